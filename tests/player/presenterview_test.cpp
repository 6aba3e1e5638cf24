// The presenter's view: every part inside the picture, none over another or over the frame,
// however long what it tells.
#include "player/front/presenterview.h"

#include <gtest/gtest.h>

namespace {

// Edges in picture pixels, with right and bottom just past the content, so a box may end at 1024
// or 768 exactly.
struct box {
  double left, top, right, bottom;
};

// The width comes from the line's font and its count of characters, the height from the font's
// pixels.
box boxof(const presenterline& l) {
  return {static_cast<double>(l.x), static_cast<double>(l.y),
          static_cast<double>(l.x + linewidth(*l.f, l.text.size())),
          static_cast<double>(l.y + l.f->pixels)};
}

// The comparisons are strict: a line ending at 20 and one starting at 20 touch without
// overlapping.
bool overlap(const box& a, const box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Long texts and long lists in nearly every part, to press the layout for room. The numbers are
// picked for the texts looked for later: 3 * 3600 + 2 * 60 + 5 seconds reads 3:02:05, and a rate
// of 59.94 reads 59.9.
presenterinfo crowded() {
  presenterinfo info;
  info.status = "dossier [12] (x) " + std::string(300, 's');
  for (int i = 0; i < 80; ++i) info.help.push_back("k=a child of a long name " + std::to_string(i));
  info.keyline = std::string(200, 'k');
  for (int i = 0; i < 40; ++i) info.changed.push_back("setting" + std::to_string(i) + "=1");
  info.elapsed = 3 * 3600 + 2 * 60 + 5;
  info.clock = "21:05:33";
  info.rate = 59.94;
  info.dropped = 12345678;
  info.record = "recording to C:\\Users\\someone\\" + std::string(400, 'r') + ".play";
  for (int i = 0; i < 60; ++i) info.keys.push_back(std::to_string(i) + " a key of the front");
  info.note = "cannot write the folder " + std::string(300, 'f');
  return info;
}

TEST(presenterview, keepseverypartinsidethepictureandapartfromtheothers) {
  for (const presenterinfo& info : {presenterinfo{}, crowded()}) {
    const presenterpicture p = presenterlayout(info);
    const box frame{p.frame.left, p.frame.top, p.frame.right, p.frame.bottom};
    // 1024 * 0.6 is 614.4, so half a pixel of tolerance admits a width rounded to 614. The ratio
    // admits no separate rounding of the height: 614 by 461 would fail it.
    EXPECT_NEAR(p.frame.right - p.frame.left, 1024 * 0.6, 0.5);
    EXPECT_NEAR((p.frame.right - p.frame.left) / (p.frame.bottom - p.frame.top), 4.0 / 3, 1e-9);
    for (size_t i = 0; i < p.lines.size(); ++i) {
      const box b = boxof(p.lines[i]);
      EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.right <= 1024 && b.bottom <= 768)
          << p.lines[i].text;
      EXPECT_FALSE(overlap(b, frame)) << p.lines[i].text;
      // Comparing with the earlier lines alone covers each pair once and keeps a line from being
      // compared with itself.
      for (size_t j = 0; j < i; ++j)
        EXPECT_FALSE(overlap(b, boxof(p.lines[j]))) << p.lines[i].text << " / " << p.lines[j].text;
    }
  }
}

TEST(presenterview, tellsthetimesandwhatwasleftout) {
  const presenterpicture p = presenterlayout(crowded());
  // Looks for a part of a line, so a text still counts when the layout puts words around it or
  // cuts its end, as it may with the long record path.
  auto has = [&](const std::string& text) {
    for (const presenterline& l : p.lines)
      if (l.text.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("3:02:05"));
  EXPECT_TRUE(has("21:05:33"));
  EXPECT_TRUE(has("59.9 fps, 12345678 dropped"));
  EXPECT_TRUE(has(" more")) << "the help that does not fit is counted";
  EXPECT_TRUE(has("recording to C:\\Users"));
  EXPECT_TRUE(has("0 a key of the front"));
}

// Fractions of a second are dropped, not rounded, and hours appear from 3600 on. A negative
// elapsed time reads as zero, and a time of day past midnight wraps: 86461 - 86400 leaves 61
// seconds, 00:01:01.
TEST(presenterview, formatstimes) {
  EXPECT_EQ(elapsedtime(0), "0:00");
  EXPECT_EQ(elapsedtime(59.9), "0:59");
  EXPECT_EQ(elapsedtime(3599), "59:59");
  EXPECT_EQ(elapsedtime(3600), "1:00:00");
  EXPECT_EQ(elapsedtime(-3), "0:00");
  EXPECT_EQ(timeofday(0), "00:00:00");
  EXPECT_EQ(timeofday(13 * 3600 + 7 * 60 + 9.7), "13:07:09");
  EXPECT_EQ(timeofday(86400 + 61), "00:01:01");
}

// The largest 4 to 3 box is centred in whole pixels. At 1920x1080 the height allows 1440 columns,
// and half of the 480 left over puts the left edge at 240. At 2560x1600, 427 columns are left
// over: 213 go left and 214 right.
TEST(presenterview, fitstheprogramsframeat4to3withbarsbesideitorabove) {
  const struct {
    int width, height;
    picturebox fitted;
  } rows[] = {
      {1024, 768, {0, 0, 1024, 768}},      // the program's window
      {1920, 1080, {240, 0, 1680, 1080}},  // a wide screen: bars left and right
      {1280, 1024, {0, 32, 1280, 992}},    // a taller one: bars over and under
      {2560, 1600, {213, 0, 2346, 1600}},  // 2133 wide, the odd pixel on the right
      {801, 600, {0, 0, 800, 600}},
      {0, 0, {0, 0, 0, 0}},  // a window made as small as it goes
  };
  for (const auto& row : rows) {
    const picturebox b = programbox(row.width, row.height);
    EXPECT_EQ(b.left, row.fitted.left) << row.width << "x" << row.height;
    EXPECT_EQ(b.top, row.fitted.top) << row.width << "x" << row.height;
    EXPECT_EQ(b.right, row.fitted.right) << row.width << "x" << row.height;
    EXPECT_EQ(b.bottom, row.fitted.bottom) << row.width << "x" << row.height;
  }
}

// The lines of small and large are passed over. The two status lines are joined by two blanks, and
// the first keeps its own trailing blank, hence three in the expected text.
TEST(presenterview, readsthestatuslinesthatascenedrawsonitself) {
  frameview view;
  view.lines.push_back({"small", 0, 0, 0, "a title"});
  view.lines.push_back({"dossier/sample", 100, 568, 0, "dossier [0] (x) "});
  view.lines.push_back({"large", 0, 0, 0, "scrolling"});
  view.lines.push_back({"dossier/try", 0, 0, 0, "pelundrix [3]"});
  EXPECT_EQ(statuslines(view), "dossier [0] (x)   pelundrix [3]");
}

}  // namespace
