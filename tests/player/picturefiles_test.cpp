// The picture files where no frame is drawn (the Linux build, Windows without a device): the
// frame's sketch is written and the reason told once, the presenter's view, drawn through the
// device only, is not written and that is told once; a view that would be one of the run's other
// files is refused; a folder that pictures cannot be made in is told.
#include "player/pictures/picturefiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "player/playerrun.h"

namespace {

size_t occurrences(const std::string& text, const std::string& part) {
  size_t found = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
  return found;
}

std::string freshfolder(const std::string& name) {
  const std::string folder = testfiles() + name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

TEST(picturefiles, withoutadevicewritesthesketchesandtellsoncethattheviewisnot) {
  const std::string folder = freshfolder("undrawn");
  framemodel shown;
  std::ostringstream notes;
  picturefiles pictures(folder, shown, nullptr, "no device here", notes);
  bool painted = false;
  for (const char* name : {"one", "two"}) {
    std::string error;
    EXPECT_TRUE(pictures.write(name, error)) << error;
    EXPECT_FALSE(pictures.writeview(
        std::string(name) + "-presenter",
        [&](drawing&) {
          painted = true;
          return true;
        },
        error));
    EXPECT_EQ(error, "") << "no view is no failure";
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/" + name + ".svg"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/" + name + "-presenter.png"));
  }
  EXPECT_FALSE(painted);
  EXPECT_EQ(occurrences(notes.str(), "no device here: the presenter's view is not written"), 1u)
      << notes.str();
  EXPECT_EQ(occurrences(notes.str(), "no device here: the pictures are written as their SVG"), 1u)
      << notes.str();
  EXPECT_FALSE(pictures.refused());
}

TEST(picturefiles, refusesaviewthatwouldbeoneoftherunsotherfiles) {
  framemodel shown;
  std::ostringstream notes;
  picturefiles pictures(freshfolder("guarded"), shown, nullptr, "no device here", notes);
  pictures.guardedby([](const std::string& path, std::string& error) {
    if (path.ends_with("shot-presenter.png")) error = "the picture " + path + " is the record";
    return error.empty();
  });
  std::string error;
  EXPECT_FALSE(pictures.writeview(
      "shot-presenter", [](drawing&) { return true; }, error));
  EXPECT_TRUE(error.ends_with("shot-presenter.png is the record")) << error;
  EXPECT_TRUE(pictures.refused());
}

TEST(picturefiles, tellswhetheritsfoldercanbewritten) {
  framemodel shown;
  std::ostringstream notes;
  const std::string folder = freshfolder("writable");
  std::string why;
  EXPECT_TRUE(picturefiles(folder, shown, nullptr, "", notes).writable(why)) << why;
  EXPECT_TRUE(std::filesystem::is_empty(folder)) << "the trial file is left behind";
  const std::string missing = folder + "/missing";
  EXPECT_FALSE(picturefiles(missing, shown, nullptr, "", notes).writable(why));
  EXPECT_NE(why.find("cannot write pictures in the folder " + missing), std::string::npos) << why;
}

}  // namespace
