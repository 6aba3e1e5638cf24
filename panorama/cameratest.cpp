/*
 * Passes loading, drawing, restoring and events on to one field test, built around this scene with
 * the camera's own data.
 */
#include "panorama/cameratest.h"

cameratest::cameratest(const char*) : panorama(nullptr), field(*this, cameratwin) {}

cameratest::~cameratest() = default;

int cameratest::_load() {
  return field.load();
}

int cameratest::_render() {
  return field.render();
}

int cameratest::_restore() {
  return field.restore();
}

int cameratest::handle(const char* kind, const char* value) {
  return field.handle(kind, value);
}
