// What the catalogue reads of its files: a picture's format and size from its first bytes,
// the name order of a folder's pictures, a text's lines as Latin-1, and where a path leads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "player/files/contentpaths.h"
#include "player/files/pictureheader.h"
#include "player/files/textlines.h"
#include "player/platform/paths.h"
#include "support/picturebytes.h"

#ifndef _WIN32
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

struct headercase {
  // This also becomes part of the test's name in the instantiation below, so it must be unique in
  // its table and hold letters, digits or underscores, without spaces or hyphens.
  const char* what;
  std::string bytes;
  pictureformat format;
  picturesize size;
};

// GoogleTest calls this to show a parameter, so a failure names its case instead of dumping the
// struct's bytes.
void PrintTo(const headercase& c, std::ostream* out) {
  *out << c.what;
}

class headers : public ::testing::TestWithParam<headercase> {};

TEST_P(headers, givetheformatandthesizeclaimed) {
  std::istringstream in(GetParam().bytes);
  pictureheader header;
  std::string why;
  ASSERT_TRUE(readpictureheader(in, header, why)) << why;
  EXPECT_EQ(header.format, GetParam().format);
  EXPECT_EQ(header.size, GetParam().size);
}

// A JPEG whose frame header comes after segments of its own, and fill bytes before a marker.
std::string jpegwithsegments() {
  // The segment's length, 0x0102, is stored high byte first and counts its own two bytes: 2 + 256
  // bytes of 'e' make 258. A reader that leaves those two out of its count lands in the wrong
  // place and misses the marker that follows.
  std::string exif = "\xff\xe1";
  exif += std::string("\x01\x02", 2) + std::string(256, 'e');  // APP1: 258 bytes long
  const std::string header = jpegheader(1920, 1080);
  // The first two bytes, the start-of-image marker, must stay in front. The three 0xff bytes then
  // stand before the next marker's own 0xff as fill.
  return header.substr(0, 2) + exif + "\xff\xff\xff" + header.substr(2);
}

// A BMP header of the oldest form (12 bytes, 16-bit sides), and one stored from the top down
// (a negative height).
std::string bmpcore(uint16_t width, uint16_t height) {
  // "BM" and 12 zeros make the 14-byte file header. Its file size and pixel offset stay 0, so the
  // sides must be found without them.
  std::string bmp = "BM" + std::string(12, '\0');
  // The size of the header that follows, 12, low byte first, is what tells this form from the
  // later ones. The explicit length 4 keeps the zero bytes, at the first of which a plain literal
  // would end.
  bmp += std::string("\x0c\x00\x00\x00", 4);
  // Each side is two bytes, low byte first: 300 is 0x012c and is written as 2c 01.
  bmp += static_cast<char>(width & 0xff);
  bmp += static_cast<char>(width >> 8);
  bmp += static_cast<char>(height & 0xff);
  bmp += static_cast<char>(height >> 8);
  return bmp + std::string(4, '\0');
}

std::string bmptopdown() {
  std::string bmp = bmppicture(3, 2, [](int, int) { return 0u; });
  // The height lies at byte 22: 14 bytes of file header, 4 of header size and 4 of width. The sign
  // gives the row order, so the size expected for this picture is still 3 by 2.
  bmp.replace(22, 4, std::string("\xfe\xff\xff\xff", 4));  // -2
  return bmp;
}

INSTANTIATE_TEST_SUITE_P(
    cases, headers,
    ::testing::Values(
        headercase{"png", pngheader(640, 480), pictureformat::png, {640, 480}},
        headercase{"pngsmallest", pngheader(1, 1), pictureformat::png, {1, 1}},
        headercase{"pngmostclaimed", pngheader(8192, 8192), pictureformat::png, {8192, 8192}},
        headercase{"jpeg", jpegheader(800, 600), pictureformat::jpeg, {800, 600}},
        headercase{"jpegafterothersegments", jpegwithsegments(), pictureformat::jpeg, {1920, 1080}},
        headercase{
            "bmp", bmppicture(5, 7, [](int, int) { return 0u; }), pictureformat::bmp, {5, 7}},
        headercase{"bmptopdown", bmptopdown(), pictureformat::bmp, {3, 2}},
        headercase{"bmpcore", bmpcore(300, 200), pictureformat::bmp, {300, 200}}),
    [](const auto& info) { return std::string(info.param.what); });

// This can share the name "headers" with the parameterized tests, since GoogleTest registers those
// under the instantiation's prefix, as "cases/headers".
TEST(headers, giveupwhenajpegsframeheaderliesbeyonditsbound) {
  // Segments of 65,533 bytes of their own, up to past mostjpegheader.
  std::string jpeg = "\xff\xd8";
  while (jpeg.size() <= mostjpegheader) jpeg += "\xff\xe2\xff\xff" + std::string(65533, 'x');
  // A frame header does follow, without a second start-of-image marker, so the refusal comes from
  // its distance and not from its absence. With the bound of 4194304 that the message names, the
  // loop adds 64 segments of 65537 bytes, and this part starts at byte 4194370.
  jpeg += jpegheader(10, 10).substr(2);
  std::istringstream in(jpeg);
  pictureheader header;
  std::string why;
  EXPECT_FALSE(readpictureheader(in, header, why));
  EXPECT_EQ(why, "it is a JPEG picture whose frame header is not within its first 4194304 bytes");
}

TEST(names, comeinnameorderwithnumbersasnumbers) {
  // The list fixes the ties as well: of equal numbers the one with a leading zero comes first
  // ("01.png", "1.png"), capitals come before small letters, and a name comes before a longer one
  // that it begins ("a2", "a2.png"). "a2.png" precedes "a10" because 2 is less than 10.
  const std::vector<std::string> ordered = {
      "",      "01.png",     "1.png",      "2.png",       "9.png",        "10.png",   "100.png",
      "A.png", "B.png",      "a.png",      "a1.png",      "a2",           "a2.png",   "a10",
      "b",     "slide1.png", "slide2.png", "slide10.png", "slide10a.png", "z\xc3\xa9"};
  // Every ordered pair is tried, so both directions are checked, and a name is never before
  // itself, as std::sort needs of its comparison.
  for (size_t i = 0; i < ordered.size(); ++i)
    for (size_t j = 0; j < ordered.size(); ++j)
      EXPECT_EQ(namebefore(ordered[i], ordered[j]), i < j) << ordered[i] << " and " << ordered[j];
}

TEST(names, ofpicturesgobytheirextensioninanycase) {
  for (const char* name : {"a.png", "a.PNG", "a.Jpg", "a.jpeg", "a.JPEG", "a.bmp", "a.b.BmP"})
    EXPECT_TRUE(picturename(name)) << name;
  // The last extension decides, so "a.png.txt" is refused while "a.b.BmP" above is taken. A name
  // that is nothing but an extension, ".png", is refused too.
  for (const char* name : {"a.gif", "a.png.txt", "png", "a.pn", "a.jpegs", "a.", ".png", ""})
    EXPECT_FALSE(picturename(name)) << name;
}

struct linescase {
  const char* what;
  std::string utf8, lines;
};

void PrintTo(const linescase& c, std::ostream* out) {
  *out << c.what;
}

class lines : public ::testing::TestWithParam<linescase> {};

TEST_P(lines, areLatin1bytes) {
  // The old text in got shows that latin1lines replaces its output rather than adding to it; the
  // "empty" case would otherwise end with this text.
  std::string got = "left from an earlier text", why;
  ASSERT_TRUE(latin1lines(GetParam().utf8, got, why)) << why;
  EXPECT_EQ(got, GetParam().lines);
}

// One line end at the end of the text is dropped, and no more: "two\n\n" keeps its first. A CR
// goes when an LF follows and stays anywhere else. Two-byte characters become one byte: c3 a9
// gives 3 * 64 + 0x29 = 0xe9.
INSTANTIATE_TEST_SUITE_P(
    cases, lines,
    ::testing::Values(linescase{"empty", "", ""}, linescase{"one", "one", "one"},
                      linescase{"lastend", "one\ntwo\n", "one\ntwo"},
                      linescase{"blanklines", "one\n\n\ntwo\n\n", "one\n\n\ntwo\n"},
                      linescase{"crlf", "one\r\ntwo\r\n", "one\ntwo"},
                      linescase{"lonecr", "one\rtwo", "one\rtwo"},
                      linescase{"crbeforeothers", "one\r\ttwo\r\xc3\xa9", "one\r\ttwo\r\xe9"},
                      linescase{"byteordermark", "\xEF\xBB\xBFone", "one"},
                      linescase{"latin1", "\xc2\xa0\xc3\xa9\xc3\xbf", "\xa0\xe9\xff"},
                      linescase{"control", "\x01\t\x7f\xc2\x80", "\x01\t\x7f\x80"}),
    [](const auto& info) { return std::string(info.param.what); });

// A text that must be refused and the whole message expected. Besides malformed UTF-8, the table
// holds well-formed text that is refused: characters above U+00FF and a NUL byte.
struct notutf8 {
  const char* what;
  std::string utf8, why;
};

void PrintTo(const notutf8& c, std::ostream* out) {
  *out << c.what;
}

class refusedlines : public ::testing::TestWithParam<notutf8> {};

TEST_P(refusedlines, namewhy) {
  std::string got, why;
  EXPECT_FALSE(latin1lines(GetParam().utf8, got, why));
  EXPECT_EQ(why, GetParam().why);
}

// Starts with a space because "line N" goes in front of it.
const std::string notutf8why = " is not UTF-8 (save the text as UTF-8)";

std::string beyond(const std::string& codepoint) {
  return "line 1 holds " + codepoint + ", beyond U+00FF: the host's texts hold Latin-1";
}

INSTANTIATE_TEST_SUITE_P(
    cases, refusedlines,
    ::testing::Values(notutf8{"stray", "a\n\x80", "line 2" + notutf8why},
                      notutf8{"cut", "a\xc3", "line 1" + notutf8why},
                      notutf8{"overlong", "\xc1\xa9", "line 1" + notutf8why},
                      notutf8{"overlongnul", "\xc0\x80", "line 1" + notutf8why},
                      notutf8{"surrogate", "\xed\xa0\x80", "line 1" + notutf8why},
                      notutf8{"beyondunicode", "\xf4\x90\x80\x80", "line 1" + notutf8why},
                      notutf8{"justbeyond", "\n\n\xc4\x80",
                              "line 3 holds U+0100, beyond U+00FF: the host's texts hold Latin-1"},
                      notutf8{"astral", "\xf0\x9f\x98\x80",
                              "line 1 holds U+1F600, beyond U+00FF: the host's texts hold Latin-1"},
                      notutf8{"crlfcounted", "a\r\nb\r\n\xe2\x82\xac",
                              "line 3 holds U+20AC, beyond U+00FF: the host's texts hold Latin-1"},
                      notutf8{"nul", std::string("a\n\0", 3),
                              "line 2 holds a NUL byte, which no host text can hold"},
                      // Each bound of the lead bytes and of the characters they write, on
                      // both sides: the first and the last character of each length, the
                      // overlong form just below it, the characters beside the surrogates.
                      notutf8{"leadbeforetwo", "\xbf\xbf", "line 1" + notutf8why},
                      notutf8{"overlongtwo", "\xc1\xbf", "line 1" + notutf8why},
                      notutf8{"lasttwo", "\xdf\xbf", beyond("U+07FF")},
                      notutf8{"overlongthree", "\xe0\x9f\xbf", "line 1" + notutf8why},
                      notutf8{"firstthree", "\xe0\xa0\x80", beyond("U+0800")},
                      notutf8{"beforesurrogates", "\xed\x9f\xbf", beyond("U+D7FF")},
                      notutf8{"lastsurrogate", "\xed\xbf\xbf", "line 1" + notutf8why},
                      notutf8{"aftersurrogates", "\xee\x80\x80", beyond("U+E000")},
                      notutf8{"lastthree", "\xef\xbf\xbf", beyond("U+FFFF")},
                      notutf8{"overlongfour", "\xf0\x8f\xbf\xbf", "line 1" + notutf8why},
                      notutf8{"firstfour", "\xf0\x90\x80\x80", beyond("U+10000")},
                      notutf8{"lastunicode", "\xf4\x8f\xbf\xbf", beyond("U+10FFFF")},
                      notutf8{"leadbeyondfour", "\xf8\x90\x80\x80", "line 1" + notutf8why},
                      notutf8{"leadthenlead", "\xc3\xc3", "line 1" + notutf8why},
                      notutf8{"leadthenascii", "\xc3(", "line 1" + notutf8why},
                      notutf8{"controlsarenolineend", "\x01\t\r\n\xc4\x80",
                              "line 2 holds U+0100, beyond U+00FF: the host's texts hold Latin-1"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(linesfile, thatcannotbeopenedsayswhy) {
  std::string lines, why;
  // The folder "none" must not exist in the temporary folder. The reason expected is the system's
  // own text for the error.
  EXPECT_FALSE(
      readtextlines(nameof(pathof(::testing::TempDir()) / "none" / "none.txt"), lines, why));
  EXPECT_EQ(why, std::strerror(ENOENT));
}

#ifndef _WIN32
// /proc/self/mem opens, but reading its first bytes (no mapping there) fails.
TEST(linesfile, thatcannotbereadsayswhy) {
  std::string lines, why;
  // The open succeeds here, so the error has to be noticed at the read; otherwise the file would
  // pass for an empty text.
  EXPECT_FALSE(readtextlines("/proc/self/mem", lines, why));
  EXPECT_EQ(why, std::strerror(EIO));
}

// A text that ends inside a sequence, or in stray continuation bytes, is refused, and one that
// ends in a CR read, without a byte past its end read: each is put at the end of a page that a
// page no one may read follows.
TEST(linesend, readnobytepastthetext) {
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  void* pages = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(pages, MAP_FAILED);
  // The border between the two pages. Once the second is PROT_NONE, reading even one byte at end
  // stops the test process with a fault.
  char* const end = static_cast<char*>(pages) + page;
  ASSERT_EQ(mprotect(end, page, PROT_NONE), 0);
  for (const std::string text : {"a\n\xc3", "a\n\xe2\x82", "a\n\xf0\x9f\x98", "a\n\x80\x80"}) {
    // Placed so that the text's last byte is the last readable one: the three bytes of "a\n\xc3"
    // start at end - 3.
    char* const at = end - text.size();
    std::copy(text.begin(), text.end(), at);
    std::string got, why;
    // The view carries its length, since no terminating NUL follows the text and looking for one
    // would run into the closed page.
    EXPECT_FALSE(latin1lines(std::string_view(at, text.size()), got, why));
    EXPECT_EQ(why, "line 2" + notutf8why) << text;
  }
  const std::string lastcr = "one\r";  // a CR at the very end, with no LF to look for after it
  char* const at = end - lastcr.size();
  std::copy(lastcr.begin(), lastcr.end(), at);
  std::string got, why;
  EXPECT_TRUE(latin1lines(std::string_view(at, lastcr.size()), got, why)) << why;
  // The CR is kept, as no LF follows it.
  EXPECT_EQ(got, lastcr);
  munmap(pages, 2 * page);
}
#endif

struct pathcase {
  const char* written;
  const char* leadsto;  // relative to the folder; null: refused
};

void PrintTo(const pathcase& c, std::ostream* out) {
  *out << c.written;
}

class paths : public ::testing::TestWithParam<pathcase> {};

TEST_P(paths, leadinsidethecataloguesfolderonly) {
  // Nothing here creates this folder or the files in it, so a path must be judged without its file
  // being there.
  const std::string folder = nameof(pathof(::testing::TempDir()) / "catalogue");
  std::string path, why;
  const bool taken = contentpath(folder, GetParam().written, path, why);
  // A refusal must give some reason, but its wording is left open.
  if (!GetParam().leadsto) {
    EXPECT_FALSE(taken) << path;
    EXPECT_FALSE(why.empty());
    return;
  }
  ASSERT_TRUE(taken) << why;
  // The path expected is the folder joined with leadsto and normalized, so "slides/../a.png" has
  // to come out without its detour. contentfile must then give the same path as contentpath.
  EXPECT_EQ(path, nameof((pathof(folder) / pathof(GetParam().leadsto)).lexically_normal()));
  EXPECT_EQ(contentfile(folder, GetParam().written), path);
}

// Going up is allowed while the path stays inside the folder: "slides/.." leads back to the folder
// itself, but "slides/../../a.png" goes one level down and two up, and so leaves it. An absolute
// path and an empty one are refused as well.
INSTANTIATE_TEST_SUITE_P(cases, paths,
                         ::testing::Values(pathcase{"a.png", "a.png"},
                                           pathcase{"slides/a.png", "slides/a.png"},
                                           pathcase{"./slides//a.png", "slides/a.png"},
                                           pathcase{"slides/../a.png", "a.png"}, pathcase{".", "."},
                                           pathcase{"slides/..", "."}, pathcase{"..", nullptr},
                                           pathcase{"../a.png", nullptr},
                                           pathcase{"slides/../../a.png", nullptr},
                                           pathcase{"/a.png", nullptr}, pathcase{"", nullptr}));

}  // namespace
