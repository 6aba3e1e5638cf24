// The order of a field test's frame: the stage set-up, the ramp, the panorama's own rendering,
// the first-frame set-up, then the title, the lead copies and the repeats of each line.
#include <string>
#include <vector>

#include "fieldfixture.h"

namespace {

// A frame's records, one text each. The scene's own draw is "draw scene"; the slides drawn
// inside a set are left out.
std::vector<std::string> frametrace(const recordlog& records) {
  std::vector<std::string> trace;
  for (const keptrecord& r : records.all) {
    std::visit(overloaded{
                   [&](const execof<keptext>& e) { trace.push_back("exec " + e.text.str()); },
                   [&](const cmof<keptext>& c) {
                     trace.push_back("cm " + c.name.str() + " " + c.value.str());
                   },
                   [&](const dsof<keptext>& d) {
                     trace.push_back("ds " + d.name.str() + " " + std::to_string(d.value));
                   },
                   [&](const drawof<keptext>& d) {
                     if (d.depth == 0) trace.push_back("draw scene");
                     if (d.depth == 1) trace.push_back("draw " + d.scene.str());
                   },
                   [&](const messageof<keptext>& m) {
                     trace.push_back(m.scene.str() + " " + std::to_string(m.x) + "," +
                                     std::to_string(m.y) + " " + m.text.str());
                   },
                   [&](const auto&) { trace.push_back("other"); },
               },
               r);
  }
  return trace;
}

class fieldframe : public hostfixture {};

// Two frames of stage 5 on the camera field test, with both lines fast enough to repeat: the
// first raises "update" at clock 0 and is the first after loading; the second comes at the
// middle of the ramp, with layers 1 to 4 brought back before the base draws them.
TEST_F(fieldframe, eachframerunsitsstepsinorder) {
  using expected = twinexpected<cameratest>;
  const std::string head = expected::head, line1 = expected::line1, line2 = expected::line2;
  fullcontent();
  auto* scene = new cameratest(nullptr);
  scene->iopt("speed:1", 600);  // a spacing of 23 * 23 = 529
  scene->iopt("speed:2", 800);  // a spacing of 48 * 16 = 768
  scene->_load();
  scene->selection = 5;
  scene->iopt("update", 1);
  const std::vector<std::string> sets = {
      "draw slides/panorama/persons", "draw slides/panorama/things", "draw slides/panorama/places",
      "draw slides/panorama/media",   "draw slides/camera/persons",  "draw slides/camera/media",
      "draw alt/camera/persons"};

  std::vector<std::string> first = {"exec n:ran:bclw:z", "cm bgcolor (0,0,33)", "ds walk:speed 10",
                                    "draw scene",        "draw particles/1",    "draw particles/2",
                                    "draw particles/3",  "draw particles/4",    "draw particles/5",
                                    "draw particles/6"};
  first.insert(first.end(), sets.begin(), sets.end());
  first.insert(first.end(), {"ds shift:10 1", "ds 10 0", "ds total 9", "small 800,350 " + head,
                             "large 1024,550 " + line1, "plain 1024,600 " + line2,
                             "large 953,550 " + line1, "plain 992,600 " + line2});
  records.clear();
  scene->_render();
  EXPECT_EQ(frametrace(records), first);

  std::vector<std::string> second = {
      "cm bgcolor (25,0,18)", "ds walk:speed 110", "draw scene",      "draw particles/1",
      "draw particles/2",     "draw particles/3",  "draw particles/4"};
  second.insert(second.end(), sets.begin(), sets.end());
  second.insert(second.end(),
                {"small 800,350 " + head, "large 424,550 " + line1, "plain 224,600 " + line2,
                 "large 353,550 " + line1, "large 882,550 " + line1, "plain 192,600 " + line2,
                 "plain 960,600 " + line2});
  host::clock(75.0);
  records.clear();
  scene->_render();
  EXPECT_EQ(frametrace(records), second);
}

}  // namespace
