/*
 * Passes each scene call on to field, which calls back into the panorama base; field is built
 * after that base, which its constructor already writes to.
 */
#include "panorama/panoramatest.h"

panoramatest::panoramatest(const char*) : panorama(nullptr), field(*this, panoramatwin) {}

panoramatest::~panoramatest() = default;

int panoramatest::_load() {
  return field.load();
}

int panoramatest::_render() {
  return field.render();
}

int panoramatest::_restore() {
  return field.restore();
}

int panoramatest::handle(const char* kind, const char* value) {
  return field.handle(kind, value);
}
