// Output files: written beside their place and renamed into it when whole; telling files
// apart by what they are, not by their names.
#include "player/files/output.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "playerrun.h"

namespace {

namespace fs = std::filesystem;

TEST(outputfile, leavestheoldfileuntilthenewoneiswhole) {
  const std::string path = tempfile("trace.jsonl", "old\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  std::string error;
  {
    outputfile out;
    ASSERT_TRUE(out.open(path, error)) << error;
    ASSERT_FALSE(out.partial().empty());
    out.stream() << "new\n";
    out.stream().flush();
    EXPECT_EQ(readfile(path), "old\n");
    EXPECT_EQ(readfile(out.partial()), "new\n");
    const std::string partial = out.partial();
    ASSERT_TRUE(out.commit(error)) << error;
    EXPECT_FALSE(fs::exists(partial));
  }
  EXPECT_EQ(readfile(path), "new\n");
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(outputfile, notcommitteditleavestheoldfileandnopartone) {
  const std::string path = tempfile("trace.jsonl", "old\n");
  std::string partial, error;
  {
    outputfile out;
    ASSERT_TRUE(out.open(path, error)) << error;
    out.stream() << "half a rec";
    partial = out.partial();
  }
  EXPECT_EQ(readfile(path), "old\n");
  EXPECT_FALSE(fs::exists(partial));
}

TEST(outputfile, replacesthefilealinknamesandkeepsthelink) {
  const std::string file = tempfile("real.jsonl", "old\n"), link = tempfile("link.jsonl", "");
  fs::remove(link);
  fs::create_symlink(file, link);
  outputfile out;
  std::string error;
  ASSERT_TRUE(out.open(link, error)) << error;
  out.stream() << "new\n";
  ASSERT_TRUE(out.commit(error)) << error;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(readfile(file), "new\n");
}

TEST(outputfile, makesafilethatwasnotthereandwritesadevicedirectly) {
  const std::string path = tempfile("new.svg", "");
  fs::remove(path);
  std::string error;
  outputfile made, device;
  ASSERT_TRUE(made.open(path, error)) << error;
  EXPECT_FALSE(fs::exists(path)) << "not before it is whole";
  made.stream() << "<svg/>";
  ASSERT_TRUE(made.commit(error)) << error;
  EXPECT_EQ(readfile(path), "<svg/>");
  ASSERT_TRUE(device.open("/dev/null", error)) << error;
  EXPECT_TRUE(device.partial().empty());
  EXPECT_TRUE(device.commit(error)) << error;
}

TEST(outputfile, refusesamissingfolderandafolder) {
  outputfile out;
  std::string error;
  EXPECT_FALSE(out.open("/nonexistent/trace.jsonl", error));
  EXPECT_EQ(error, "No such file or directory");
  EXPECT_FALSE(out.open(::testing::TempDir(), error));
  EXPECT_EQ(error, "it is a folder");
}

TEST(outputfile, tellsawritethatfailed) {
  outputfile out;
  std::string error;
  ASSERT_TRUE(out.open("/dev/full", error)) << error;
  out.stream() << std::string(100000, 'x');
  EXPECT_FALSE(out.commit(error));
  EXPECT_EQ(error, "writing it failed");
}

TEST(samefile, byidentityforfilesthatexistandbynameforothers) {
  const std::string file = tempfile("a.play", "frame\n"), other = tempfile("b.play", "frame\n");
  const std::string link = tempfile("l.play", "");
  fs::remove(link);
  fs::create_symlink(file, link);
  fs::path p(file);
  const std::string spelled = (p.parent_path() / "." / p.filename()).string();
  EXPECT_TRUE(samefile(file, file));
  EXPECT_TRUE(samefile(file, link));
  EXPECT_TRUE(samefile(spelled, file));
  EXPECT_FALSE(samefile(file, other)) << "the same text is not the same file";
  const std::string missing = ::testing::TempDir() + "qemplayer_missing.jsonl";
  EXPECT_TRUE(samefile(missing, ::testing::TempDir() + "./qemplayer_missing.jsonl"));
  EXPECT_FALSE(samefile(missing, file));
}

}  // namespace
