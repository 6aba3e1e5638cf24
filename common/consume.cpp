/*
 * Turns a handled key event into its visible trace and its return value.
 */
#include "common/consume.h"

#include "platform/winapi.h"

int consume(dxscene& scene, const char* kind, const char* value) {
  // A null kind or value is written as empty text: "key" with null gives "key: ".
  wsprintfA(dxscene::_key(nullptr), "%s: %s", kind ? kind : "", value ? value : "");
  scene.result = scene.fallback;
  return scene.result;
}
