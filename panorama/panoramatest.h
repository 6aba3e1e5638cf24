// The panorama field test, declared as "panorama/0": the host panorama with a title, two
// scrolling lines, three prepared slide sets and six timed stages.
#pragma once

#include "panorama/fieldtest.h"
#include "qem/scenes.h"

class panoramatest : public panorama {
 public:
  // The option string is not used; the base gets none.
  explicit panoramatest(const char* options);
  ~panoramatest() override;
  int _load() override;
  int _render() override;
  int _restore() override;
  int handle(const char* kind, const char* value) override;

  fieldtest field;
};
