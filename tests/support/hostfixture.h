// Test support: a fresh host for every test, with a recording listener.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lumo/record.h"
#include "qem/host.h"
#include "qem/scenes.h"

// One record, with its texts copied.
struct recorded {
  recordop op;
  std::string scene, name, text, fx, tx;
  bool hastext = false;
  int x = 0, y = 0;
  unsigned argb = 0;
  int value = 0;
  float translation[3] = {}, scale[3] = {1, 1, 1}, rotation[4] = {};
  int depth = 0;
  scenekind kind = scenekind::other;
  float factor = 1;
  int alpha = 255, red = 255, green = 255, blue = 255;
  int slide = 0;
};

// Keeps every record it is given.
class recorder : public listener {
 public:
  void take(const record& r) override;
  std::vector<recorded> all;
  // The records of one kind, in order.
  std::vector<recorded> of(recordop op) const;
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
  recorder records;
};
