// The picture of the last frame: a frame starts it afresh, a command that draws replaces it,
// one that draws nothing leaves it.
#include "player/observers/picture.h"

#include <gtest/gtest.h>

namespace {

record message(const char* text) {
  record r{recordop::message};
  r.scene = "small";
  r.text = text;
  return r;
}

std::vector<std::string> texts(const picture& p) {
  std::vector<std::string> all;
  for (const drawnline& line : p.last().lines) all.push_back(line.text);
  return all;
}

TEST(picture, keepsthelastframeuntilsomethingdrawsanew) {
  picture p;
  command c;
  p.frame(1, 0.5);
  p.take(message("one"));
  p.take(message("two"));
  record setting{recordop::ds};
  setting.name = "flip";
  p.begin(c, 1);    // a key: it draws nothing
  p.take(setting);  // and changes a setting, which is not drawing
  EXPECT_EQ(texts(p), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(p.last().frame, 1);
  p.begin(c, 2);  // a render: it draws
  p.take(message("three"));
  EXPECT_EQ(texts(p), (std::vector<std::string>{"three"}));
  EXPECT_EQ(p.last().frame, 1);  // still the number of the last frame begun
  p.frame(2, 1.0);               // a frame that draws nothing shows nothing
  EXPECT_TRUE(texts(p).empty());
  EXPECT_EQ(p.last().clock, 1.0);
}

}  // namespace
