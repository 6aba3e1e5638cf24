// Output files: written beside their place and renamed into it when whole; telling files
// apart by what they are, not by their names.
#include "player/files/output.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "playerrun.h"
#include "support/process.h"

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

// /dev/stdout on a pipe is a link to no file (pipe:[N]): it is written as the device it is.
TEST(outputfile, writesstandardoutputonapipe) {
  const std::string script = tempfile("frames.play", "frame 2\n"), out = tempfile("out.jsonl", "");
  EXPECT_EQ(runshell(shellword(QEM_PLAYER) + " --trace /dev/stdout " + shellword(script) +
                     " 2>/dev/null | cat >" + shellword(out)),
            0);
  EXPECT_NE(readfile(out).find("{\"op\":\"frame\",\"n\":2,"), std::string::npos) << readfile(out);
}

TEST(outputfile, refusesamissingfolderandafolder) {
  outputfile out;
  std::string error;
  EXPECT_FALSE(out.open("/nonexistent/trace.jsonl", error));
  EXPECT_EQ(error, "No such file or directory");
  EXPECT_FALSE(out.open(::testing::TempDir(), error));
  EXPECT_EQ(error, "it is a folder");
}

TEST(outputfile, tellswhyawritefailed) {
  outputfile out;
  std::string error;
  ASSERT_TRUE(out.open("/dev/full", error)) << error;
  out.stream() << std::string(100000, 'x');
  EXPECT_FALSE(out.commit(error));
  EXPECT_EQ(error, "No space left on device");
}

// A link whose file is not there yet: the file is made where the link points (a relative
// link from the link's folder, through another link), and the links stay.
TEST(outputfile, makesthefileadanglinglinknames) {
  const std::string target = tempfile("made.jsonl", ""), first = tempfile("first", ""),
                    second = tempfile("second", "");
  for (const std::string& path : {target, first, second}) fs::remove(path);
  fs::create_symlink(fs::path(target).filename(), second);
  fs::create_symlink(second, first);
  outputfile out;
  std::string error;
  ASSERT_TRUE(out.open(first, error)) << error;
  EXPECT_EQ(fs::path(out.partial()).parent_path(), fs::path(target).parent_path());
  out.stream() << "new\n";
  ASSERT_TRUE(out.commit(error)) << error;
  EXPECT_EQ(readfile(target), "new\n");
  EXPECT_TRUE(fs::is_symlink(first));
  EXPECT_TRUE(fs::is_symlink(second));
}

TEST(outputfile, refusesaloopoflinksandleavesit) {
  const std::string one = tempfile("one", ""), two = tempfile("two", "");
  fs::remove(one);
  fs::remove(two);
  fs::create_symlink(two, one);
  fs::create_symlink(one, two);
  outputfile out;
  std::string error;
  EXPECT_FALSE(out.open(one, error));
  EXPECT_EQ(error, "Too many levels of symbolic links");
  EXPECT_EQ(fs::read_symlink(one), two);
  EXPECT_EQ(fs::read_symlink(two), one);
}

// A name of as many bytes as the file system takes, whose fresh file's name is cut to fit, and
// one a byte longer, refused before anything is written.
TEST(outputfile, writesthelongestnamethefilesystemtakesandrefusesalongerone) {
  const fs::path folder = fs::path(tempfile("", "")).parent_path();
  const std::string longest = (folder / std::string(255, 'l')).string();
  const std::string longer = (folder / std::string(256, 'l')).string();
  outputfile out, refused;
  std::string error;
  ASSERT_TRUE(out.open(longest, error)) << error;
  EXPECT_EQ(fs::path(out.partial()).filename().string().size(), 255u);
  out.stream() << "whole\n";
  ASSERT_TRUE(out.commit(error)) << error;
  EXPECT_EQ(readfile(longest), "whole\n");
  fs::remove(longest);
  EXPECT_FALSE(refused.open(longer, error));
  EXPECT_EQ(error, "File name too long");
}

// The last step failing, the run's file is whole: it stays beside the file it was to replace,
// and the message says where.
TEST(outputfile, keepsthewholefilewhenitcannotbeputinplace) {
  const std::string path = tempfile("trace.jsonl", "old\n");
  outputfile out;
  std::string error;
  ASSERT_TRUE(out.open(path, error)) << error;
  const std::string partial = out.partial();
  out.stream() << "whole\n";
  fs::remove(path);
  fs::create_directory(path);  // what stands there now cannot be replaced by a file
  EXPECT_FALSE(out.commit(error));
  EXPECT_EQ(error, "Is a directory; what this run wrote is kept in " + partial);
  EXPECT_EQ(readfile(partial), "whole\n");
  fs::remove(partial);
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

TEST(samefile, followsalinktoafilethatisnotthere) {
  const std::string target = tempfile("target.jsonl", ""), link = tempfile("dangling", "");
  fs::remove(target);
  fs::remove(link);
  fs::create_symlink(target, link);
  EXPECT_TRUE(samefile(link, target));
  EXPECT_FALSE(samefile(link, target + "x"));
}

}  // namespace
