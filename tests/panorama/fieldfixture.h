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
inline std::vector<recorded> recordsof(const recorder& records, recordop op,
                                       const std::string& which) {
  std::vector<recorded> found;
  for (const recorded& r : records.of(op))
    if ((op == recordop::message || op == recordop::draw ? r.scene : r.name) == which)
      found.push_back(r);
  return found;
}

// The x of every message drawn on the text scene in the colour argb.
inline std::vector<int> xsof(const recorder& records, const std::string& textscene, unsigned argb) {
  std::vector<int> xs;
  for (const recorded& r : recordsof(records, recordop::message, textscene))
    if (r.argb == argb) xs.push_back(r.x);
  return xs;
}
