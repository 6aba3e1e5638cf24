// The camera field test, declared as "panorama/1": the twin of the panorama field test, with
// the camera's texts, its one prepared slide set and its own layer textures.
#pragma once

#include "panorama/fieldtest.h"
#include "qem/scenes.h"

class cameratest : public panorama {
 public:
  // The option string is not used; the base gets none.
  explicit cameratest(const char* options);
  ~cameratest() override;
  int _load() override;
  int _render() override;
  int _restore() override;
  int handle(const char* kind, const char* value) override;

  fieldtest field;
};
