// Test support: a fresh host for every test, with a recording listener.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lumo/record.h"
#include "qem/host.h"
#include "qem/scenes.h"

// Keeps every record it is given, with its texts copied.
class recordlog : public listener {
 public:
  void take(const record& r) override { all.push_back(keep(r)); }
  std::vector<keptrecord> all;
  // The records of one kind, in order: records.of<messageof>().
  template <template <class> class kind>
  std::vector<kind<keptext>> of() const {
    std::vector<kind<keptext>> found;
    for (const keptrecord& r : all)
      if (const auto* one = std::get_if<kind<keptext>>(&r)) found.push_back(*one);
    return found;
  }
  // The kinds of the records in order, each run of one kind told once.
  std::vector<recordop> phases() const;
  void clear() { all.clear(); }
};

// Each test starts with an empty host (host::reset) and a recorder listening; the host is
// reset again afterwards, deleting every scene the test made. Scenes are made with new.
class hostfixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Declares the host's full default content.
  void fullcontent();
  // Sets the clock and runs the simulation up to it.
  void runto(double t);
  // The records of a frame that binds one texture and draws a line and a caption: begin, the
  // texture on stage 0, the scenes drawn, the line, the caption, end.
  void expectcaptionedframe(const char* texture);
  recordlog records;
};
