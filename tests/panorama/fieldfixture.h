// Shared by the field-test suites: the two classes with the literals each is expected to
// show, and small readers of the recorder.
#pragma once

#include <string>
#include <vector>

#include "panorama/cameratest.h"
#include "panorama/panoramatest.h"
#include "support/hostfixture.h"

template <class scene>
struct twinexpected;

template <>
struct twinexpected<panoramatest> {
  static constexpr const char* head = "panorama field test";
  static constexpr const char* line1 = "panorama test panorama test";
  static constexpr const char* line2 = "self reflections panorama casual encounters panorama";
  static constexpr int tx4 = 2;
  static constexpr int tx6 = 9;
};

template <>
struct twinexpected<cameratest> {
  static constexpr const char* head = "camera field test";
  static constexpr const char* line1 = "camera test camera test";
  static constexpr const char* line2 = "self reflections camera casual encounters camera";
  static constexpr int tx4 = 1;
  static constexpr int tx6 = 5;
};

using fieldtwins = ::testing::Types<panoramatest, cameratest>;

// The records of one kind whose scene (for messages and draws) or name (for ds and cm) is
// the given one, in order.
template <template <class> class kind>
std::vector<kind<keptext>> recordsof(const recordlog& records, const std::string& which) {
  std::vector<kind<keptext>> found;
  for (const kind<keptext>& r : records.of<kind>()) {
    const keptext* whose;
    if constexpr (requires { r.scene; }) {
      whose = &r.scene;
    } else {
      whose = &r.name;
    }
    if (*whose == which) found.push_back(r);
  }
  return found;
}

// The x of every message drawn on the text scene in the colour argb.
inline std::vector<int> xsof(const recordlog& records, const std::string& textscene,
                             unsigned argb) {
  std::vector<int> xs;
  for (const auto& r : recordsof<messageof>(records, textscene))
    if (r.argb == argb) xs.push_back(r.x);
  return xs;
}
