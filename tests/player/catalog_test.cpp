// The catalogue reader: what it refuses and where, the bounds on what it makes, and what its
// entries take from files (pictures, folders of pictures, texts), relative to its folder.
#include "player/script/catalog.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "player/platform/paths.h"
#include "playerrun.h"
#include "support/hostfixture.h"
#include "support/picturebytes.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder for the test's catalogue and its files.
class reading : public hostfixture {
 protected:
  // The base's SetUp runs first, as the lines after it use tempfile. That gives a name ending the
  // way of a file, so whatever stands under it is removed before a folder takes its place:
  // create_directory makes no folder over an existing file.
  void SetUp() override {
    hostfixture::SetUp();
    folder = tempfile("content", "");
    fs::remove(folder);
    fs::create_directory(folder);
  }
  // Writes the file name (a path in the folder, '/' between folders) with bytes.
  void file(const std::string& name, const std::string& bytes) const {
    // Both parts go through pathof rather than straight into a path. The folders on the way are
    // made as needed, so a name like "deck/folder.png/x.png" gives a folder called folder.png.
    const fs::path path = pathof(folder) / pathof(name);
    fs::create_directories(path.parent_path());
    // Binary mode keeps line ends and picture bytes as given on platforms that would translate
    // them. The stream is a temporary, closed at the end of the statement, so the bytes are in the
    // file before a test reads the catalogue.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // The name of the file that name leads to in the folder, as the messages give it.
  std::string inside(const std::string& name) const {
    // The path is tidied by its text alone, without a look at the disk, so this also names files
    // that do not exist, such as none.png in the rows about missing files.
    return nameof((pathof(folder) / pathof(name)).lexically_normal());
  }
  // The same picture header, claiming side by side pixels, in count files sub/pK.png.
  void pictures(const std::string& sub, int count, uint32_t side) const {
    // Numbers run from 1 to count. The files hold a header and no pixel data, so a test can claim
    // millions of pixels at the cost of a few bytes a file.
    for (int k = 1; k <= count; ++k)
      file(sub + "/p" + std::to_string(k) + ".png", pngheader(side, side));
  }
  // The content scene declared under name.
  static content* declaredscene(const std::string& name) {
    // Gives null when what lookup finds is no content, or when it finds nothing and returns null.
    return dynamic_cast<content*>(dvscene::lookup(name.c_str()));
  }
  // The name of the folder as a string, the form in which the reader takes it as the base of the
  // catalogue's relative paths.
  std::string folder;
};

// One catalogue that must be refused: the files to lay out first, the catalogue's text and the
// message expected. The rows below fill the members by position, so their order here matters.
struct refused {
  // Also the last part of the test's name, so it must be unique among the rows and hold nothing
  // but letters, digits and underscores, as GoogleTest asks.
  const char* what;
  std::map<std::string, std::string> files;  // name in the folder -> bytes
  std::string text;
  // The whole message, each "{NAME}" the file NAME in the folder; when reasoned, what comes
  // after it is the system's own reason, which the platforms word apart.
  std::string error;
  // False unless a row says otherwise, so rows whose whole message is known leave it out.
  bool reasoned = false;
};

// GoogleTest finds this by its name and argument type when it prints a parameter. Without it a
// failing row would be shown as the raw bytes of the struct.
void PrintTo(const refused& r, std::ostream* out) {
  *out << r.what;
}

// Joins the folder and its helpers to a row as the parameter, so each row starts from a fresh
// folder.
class refuses : public reading, public ::testing::WithParamInterface<refused> {};

// Lays out the row's files, turns the expected message into one with real file names, reads the
// catalogue and compares. The checks are EXPECTs, so a catalogue wrongly accepted still shows its
// message and what it declared.
TEST_P(refuses, thelinewithitsreasonanddeclaresnothing) {
  const refused& r = GetParam();
  for (const auto& [name, bytes] : r.files) file(name, bytes);
  std::string expected = r.error;
  for (size_t open; (open = expected.find('{')) != std::string::npos;) {
    const size_t close = expected.find('}', open);
    expected.replace(open, close - open + 1, inside(expected.substr(open + 1, close - open - 1)));
  }
  std::string error;
  EXPECT_FALSE(declarecatalog(r.text, folder, error));
  if (r.reasoned) {
    // The expected text is compared as a prefix, and the message must be longer than it: an empty
    // reason from the system would otherwise pass.
    EXPECT_EQ(error.substr(0, expected.size()), expected) << error;
    EXPECT_GT(error.size(), expected.size()) << "no reason after " << error;
  } else {
    EXPECT_EQ(error, expected);
  }
  EXPECT_TRUE(dvscene::declarations().empty());
}

const std::string latin1beyond = "caf\xc3\xa9\n\xe2\x82\xac\n";  // café, then the euro sign

INSTANTIATE_TEST_SUITE_P(
    lines, refuses,
    ::testing::Values(
        refused{"scenetwice",
                {},
                "scene a\n\nscene a\n",
                "line 3: 'a' is declared twice (first on line 1)"},
        refused{"sceneandtext",
                {},
                "scene a\ntext a\n",
                "line 2: 'a' is declared twice (first on line 1)"},
        refused{"slidestwice",
                {},
                "slides s\nmenu s\n",
                "line 2: 's' is declared twice (first on line 1)"},
        refused{"texturetwice",
                {},
                "texture a\nscene a\ntexture a\n",
                "line 3: 'a' is declared twice (first on line 1)"},
        refused{"capturetwice",
                {},
                "capture c\ncapture c\n",
                "line 2: 'c' is declared twice (first on line 1)"},
        refused{"nul",
                {},
                std::string("scene a\nscene b\0c\n", 17),
                "line 2: a NUL byte, which no name can hold"},
        refused{"slidecount",
                {},
                "slides s 1001\n",
                "line 1: expected a slide count from 0 to 1000, not '1001'"},
        refused{"negativecount",
                {},
                "slides s -3\n",
                "line 1: expected a slide count from 0 to 1000, not '-3'"},
        // What a message quotes is cut, and says how much there was.
        refused{"longkind",
                {},
                std::string(1000000, 'k') + " a\n",
                "line 1: unknown kind "
                "'kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk"
                "...' (the first 80 of 1000000 bytes) (scene, text, menu, slides, texture, "
                "capture)"},
        refused{"longestquoted",
                {},
                "scene a " + std::string(80, '\x01') + "\n",
                "line 1: unexpected '" + std::string(80, '\x01') + "'"},
        refused{"toomuch",
                {},
                slidesets(2000),
                "line 20: the catalogue makes more than 20000 scenes, slides, textures and "
                "capture sources"},
        // The words after a name: as many as the kind takes, a path in quotes whole.
        refused{"scenewithapath", {}, "scene a x.png\n", "line 1: unexpected 'x.png'"},
        refused{"texturewithtwo", {}, "texture a x.png y.png\n", "line 1: unexpected 'y.png'"},
        refused{"slideswithtwo", {}, "slides s 3 x\n", "line 1: unexpected 'x'"},
        refused{"textwiththree", {}, "text t t.txt f g\n", "line 1: unexpected 'g'"},
        refused{"capturewithapath", {}, "capture c x.png\n", "line 1: unexpected 'x.png'"},
        refused{"openquote",
                {},
                "texture a \"my pictures/a.png\n",
                "line 1: expected a closing '\"' after '\"my pictures/a.png'"},
        refused{
            "quotethenmore", {}, "texture a \"a\".png\n", "line 1: expected a blank after '\"a\"'"},
        refused{"emptyquotes", {}, "texture a \"\"\n", "line 1: expected a path inside the quotes"},
        // Paths that lead outside the catalogue's folder.
        refused{"climbs",
                {},
                "scene a\ntexture t ../up.png\n",
                "line 2: cannot take the picture '../up.png': it leads outside the catalogue's "
                "folder"},
        refused{"climbsinside",
                {},
                "slides s pictures/../../up\n",
                "line 1: cannot take the folder 'pictures/../../up': it leads outside the "
                "catalogue's folder"},
        refused{"absolute",
                {},
                "text t /etc/hostname\n",
                "line 1: cannot take the text '/etc/hostname': expected a path relative to the "
                "catalogue's folder"},
        // Pictures: missing, not pictures, cut short, claiming too much or nothing.
        refused{"missingpicture",
                {},
                "scene a\ntexture t none.png\n",
                "line 2: cannot read the picture {none.png}: ",
                true},
        refused{"pictureisafolder",
                {{"f.png/x", ""}},
                "texture t f.png\n",
                "line 1: cannot read the picture {f.png}: it is a folder"},
        refused{"notapicture",
                {{"x.png", "hello"}},
                "texture t x.png\n",
                "line 1: cannot read the picture {x.png}: it is not a PNG, JPEG or BMP picture"},
        refused{"emptypicture",
                {{"x.png", ""}},
                "texture t x.png\n",
                "line 1: cannot read the picture {x.png}: it is not a PNG, JPEG or BMP picture"},
        refused{"gif",
                {{"x.png", "GIF89a\x01\x00\x01\x00"}},
                "texture t x.png\n",
                "line 1: cannot read the picture {x.png}: it is not a PNG, JPEG or BMP picture"},
        refused{"pngcut",
                {{"x.png", pngheader(10, 10).substr(0, 20)}},
                "texture t x.png\n",
                "line 1: cannot read the picture {x.png}: it is a PNG picture cut short or "
                "damaged before its size"},
        refused{"pngwithoutihdr",
                {{"x.png", "\x89PNG\r\n\x1a\n" + std::string(16, 'x')}},
                "texture t x.png\n",
                "line 1: cannot read the picture {x.png}: it is not a PNG, JPEG or BMP picture"},
        refused{"jpegwithoutframe",
                {{"x.jpg", "\xff\xd8\xff\xd9"}},
                "texture t x.jpg\n",
                "line 1: cannot read the picture {x.jpg}: it is a JPEG picture without a frame "
                "header"},
        refused{"jpegcut",
                {{"x.jpg", jpegheader(10, 10).substr(0, 24)}},
                "texture t x.jpg\n",
                "line 1: cannot read the picture {x.jpg}: it is a JPEG picture cut short or "
                "damaged before its size"},
        refused{"bmpcut",
                {{"x.bmp", "BM1234"}},
                "texture t x.bmp\n",
                "line 1: cannot read the picture {x.bmp}: it is a BMP picture cut short or "
                "damaged before its size"},
        refused{"widerthanclaimable",
                {{"x.png", pngheader(8193, 10)}},
                "texture t x.png\n",
                "line 1: cannot read the picture {x.png}: it claims 8193 by 10 pixels, more "
                "than 8192 on a side"},
        refused{"tallerthanclaimable",
                {{"x.jpg", jpegheader(10, 8193)}},
                "texture t x.jpg\n",
                "line 1: cannot read the picture {x.jpg}: it claims 10 by 8193 pixels, more "
                "than 8192 on a side"},
        refused{"enormous",
                {{"x.png", pngheader(0xffffffff, 0xffffffff)}},
                "texture t x.png\n",
                "line 1: cannot read the picture {x.png}: it claims 2147483647 by 2147483647 "
                "pixels, more than 8192 on a side"},
        refused{"nopixels",
                {{"x.png", pngheader(0, 10)}},
                "texture t x.png\n",
                "line 1: cannot read the picture {x.png}: it claims no pixels (0 by 10)"},
        // Folders of pictures: missing, a file, more pictures than a set holds, a bad one.
        refused{"missingfolder",
                {},
                "slides s none\n",
                "line 1: cannot read the folder {none}: ",
                true},
        refused{"folderisafile",
                {{"x.png", pngheader(1, 1)}},
                "slides s x.png\n",
                "line 1: cannot read the folder {x.png}: ",
                true},
        refused{"badpictureinafolder",
                {{"f/1.png", pngheader(1, 1)}, {"f/2.PNG", "no picture"}},
                "slides s f\n",
                "line 1: cannot read the picture {f/2.PNG}: it is not a PNG, JPEG or BMP "
                "picture"},
        refused{"textsfolder",
                {{"t.txt", "a\n"}},
                "text t t.txt none\n",
                "line 1: cannot read the folder {none}: ",
                true},
        // Texts: missing, too long, not UTF-8, beyond Latin-1, a NUL.
        refused{"missingtext",
                {},
                "text t none.txt\n",
                "line 1: cannot read the text {none.txt}: ",
                true},
        refused{"textisafolder",
                {{"t.txt/x", ""}},
                "text t t.txt\n",
                "line 1: cannot read the text {t.txt}: it is a folder"},
        refused{"longtext",
                {{"t.txt", std::string(65537, 'a')}},
                "text t t.txt\n",
                "line 1: cannot read the text {t.txt}: it is longer than 65536 bytes"},
        refused{"latin1text",
                {{"t.txt", "one\ncaf\xe9\n"}},
                "text t t.txt\n",
                "line 1: cannot read the text {t.txt}: line 2 is not UTF-8 (save the text as "
                "UTF-8)"},
        refused{"beyondlatin1",
                {{"t.txt", latin1beyond}},
                "text t t.txt\n",
                "line 1: cannot read the text {t.txt}: line 2 holds U+20AC, beyond U+00FF: the "
                "host's texts hold Latin-1"},
        refused{"nulintext",
                {{"t.txt", std::string("a\0b", 3)}},
                "text t t.txt\n",
                "line 1: cannot read the text {t.txt}: line 1 holds a NUL byte, which no host "
                "text can hold"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(reading, takesabyteordermarkandwhatcomesuptoitsbound) {
  std::string error;
  // 19 sets of 1000 slides, and four more things: 19,023 of 20,000.
  EXPECT_TRUE(
      declarecatalog("\xEF\xBB\xBF"
                     "texture a\ncapture a\nscene a\n" +
                         slidesets(19),
                     folder, error))
      << error;
  // The 19 slide sets and scene a. The texture and the capture are not among the scene
  // declarations.
  EXPECT_EQ(dvscene::declarations().size(), 20u);
}

// The slides of the set declared as name: each one's picture, in order.
std::vector<std::string> slidesof(const std::string& name) {
  // A missing set gives one entry that says so. A comparison then fails with a readable text
  // instead of a crash, and a missing set is not mistaken for an empty one.
  auto* set = dynamic_cast<content*>(dvscene::lookup(name.c_str()));
  return set ? set->slidepictures : std::vector<std::string>{"(no set " + name + ")"};
}

TEST_F(reading, makesaslideforeachpictureofafolderbyitsextensioninnameorder) {
  // Every file gets a PNG header, whatever its extension: the extension decides which files of a
  // folder are taken, and the header's own bytes decide what kind of picture it is.
  for (const char* name :
       {"b.PNG", "a.jpg", "c.JpEg", "d.bmp", "slide10.png", "slide2.png", "slide02.png", "Z.png"})
    file(std::string("deck/") + name, pngheader(4, 3));
  file("deck/e.gif", "GIF89a");                    // not a picture's extension
  file("deck/notes.txt", "hello");                 // nor this
  file("deck/png", "no extension");                // a name, not an extension
  file("deck/folder.png/x.png", pngheader(1, 1));  // a folder, whatever its name
  std::string error;
  ASSERT_TRUE(declarecatalog("slides s deck\nslides t deck/\n", folder, error)) << error;
  // Capitals come before small letters, so Z.png leads. Digits compare as numbers, so slide2 comes
  // before slide10, which a plain comparison of characters would turn round. 02 and 2 are equal as
  // numbers, and there the one with the leading zero goes first.
  const std::vector<std::string> order = {"deck/Z.png",      "deck/a.jpg",      "deck/b.PNG",
                                          "deck/c.JpEg",     "deck/d.bmp",      "deck/slide02.png",
                                          "deck/slide2.png", "deck/slide10.png"};
  EXPECT_EQ(slidesof("s"), order);
  EXPECT_EQ(slidesof("t"), order);  // a folder written with its last '/' gives the same names
  // Eight pictures were taken, so s/8 is the last slide and s/9 must not be found.
  EXPECT_NE(declaredscene("s")->lst("s/8", nullptr), nullptr);
  EXPECT_EQ(declaredscene("s")->lst("s/9", nullptr), nullptr);
}

TEST_F(reading, takesasetsmostpicturesandnomore) {
  // Pictures of one pixel keep both folders far below the bound on pixels, so the count of
  // pictures alone decides.
  pictures("most", maxslides, 1);
  pictures("more", maxslides + 1, 1);
  std::string error;
  EXPECT_TRUE(declarecatalog("slides s most\n", folder, error)) << error;
  EXPECT_EQ(slidesof("s").size(), static_cast<size_t>(maxslides));
  // Both readings declare a set called s, so the host is reset between them.
  host::reset();
  EXPECT_FALSE(declarecatalog("slides s more\n", folder, error));
  EXPECT_EQ(error, "line 1: the folder " + inside("more") + " holds more than 1000 pictures");
}

TEST_F(reading, countsafoldersslidesamongwhatitmakes) {
  pictures("most", maxslides, 1);
  std::string error;
  // 18 and 19 sets of 1000 slides before a folder of 1000 pictures: 19,019 and 20,020 things.
  EXPECT_TRUE(declarecatalog(slidesets(18) + "slides f most\n", folder, error)) << error;
  host::reset();
  // 19 * 1001 + 1001 is 20,020. The 19 sets take one line each, so the folder's line is the 20th,
  // the one the message names.
  EXPECT_FALSE(declarecatalog(slidesets(19) + "slides f most\n", folder, error));
  EXPECT_EQ(error,
            "line 20: the catalogue makes more than 20000 scenes, slides, textures and capture "
            "sources");
}

TEST_F(reading, takespathsonlinesendinginCRLF) {
  // The blank in the folder's name makes the quotes necessary. A carriage return left on a line
  // would stand right after the closing quote, where a blank is expected, or become part of the
  // count 2.
  file("my deck/a.png", pngheader(1, 1));
  file("t.txt", "a line\n");
  std::string error;
  ASSERT_TRUE(declarecatalog(
      "slides s \"my deck\"\r\ntexture t \"my deck/a.png\"\r\ntext x t.txt \"my deck\"\r\n"
      "slides n 2\r\n",
      folder, error))
      << error;
  EXPECT_EQ(slidesof("s"), std::vector<std::string>{"my deck/a.png"});
  // The line end that closes the file is not kept.
  EXPECT_EQ(declaredscene("x")->lines, "a line");
  // A set made by a count has that many slides with empty picture names.
  EXPECT_EQ(slidesof("n"), std::vector<std::string>(2));
}

TEST_F(reading, keepsacountwhereitisone) {
  // A folder called 5 exists, so the first line below could mean either. An unquoted number is
  // taken as a count, and quotes make it a path.
  file("5/a.png", pngheader(1, 1));
  std::string error;
  ASSERT_TRUE(declarecatalog("slides count 5\nslides folder \"5\"\nslides plain\n", folder, error))
      << error;
  EXPECT_EQ(slidesof("count"), std::vector<std::string>(5));
  EXPECT_EQ(slidesof("folder"), std::vector<std::string>{"5/a.png"});
  // With neither a count nor a folder a set gets three slides, without pictures.
  EXPECT_EQ(slidesof("plain"), std::vector<std::string>(3));
}

TEST_F(reading, readsatextslinesasLatin1anditsownslides) {
  // The literal is split after the mark because c, a and f are hex digits: written in one piece,
  // the last escape would swallow them.
  file("texts/t.txt",
       "\xEF\xBB\xBF"
       "caf\xc3\xa9\r\n\r\nlast\n");
  // Written before 1.bmp, but expected after it: the order comes from the names, not from when the
  // files were made.
  file("slides/t/2.png", pngheader(1, 1));
  file("slides/t/1.bmp", bmppicture(2, 1, [](int, int) { return 0u; }));
  std::string error;
  ASSERT_TRUE(declarecatalog("text text/t texts/t.txt slides/t\ntext text/plain\n", folder, error))
      << error;
  content* t = declaredscene("text/t");
  ASSERT_NE(t, nullptr);
  // The mark is gone, the two bytes of é have become the single byte E9, CRLF has become LF, the
  // empty line in the middle stays and the last line end is dropped.
  EXPECT_EQ(t->lines, "caf\xe9\n\nlast");
  auto* own = static_cast<content*>(t->sc("slides", nullptr));
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->slidepictures, (std::vector<std::string>{"slides/t/1.bmp", "slides/t/2.png"}));
  // An instance has its lines and slide set of its own, with the same pictures.
  auto* made = static_cast<content*>(t->create(nullptr));
  // Changes to an instance's slide set must not reach the declared one, so the pointers have to
  // differ while the pictures are equal.
  auto* madeslides = static_cast<content*>(made->sc("slides", nullptr));
  EXPECT_EQ(made->lines, t->lines);
  ASSERT_NE(madeslides, own);
  EXPECT_EQ(madeslides->slidepictures, own->slidepictures);
  // A text without a file has no lines and an empty slide set.
  content* plain = declaredscene("text/plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->lines, "");
  EXPECT_TRUE(static_cast<content*>(plain->sc("slides", nullptr))->slidepictures.empty());
}

TEST_F(reading, givesalecturethelinesofitstext) {
  file("x.txt", "the x lecture\n");
  std::string error;
  ASSERT_TRUE(declarecatalog(
      "scene lecture/x\nscene lecture/y\ntext text/x x.txt\nscene lecture/z\ntext text/z x.txt\n"
      "scene other/x\n",
      folder, error))
      << error;
  // A lecture takes the lines of the text whose name has the same part after the prefix: lecture/x
  // from text/x. As the text may come later in the catalogue, the lines cannot be settled while
  // the scene's own line is read.
  EXPECT_EQ(declaredscene("lecture/x")->lines, "the x lecture");  // its text comes after it
  EXPECT_EQ(declaredscene("lecture/y")->lines, "");               // no text of its own
  EXPECT_EQ(declaredscene("lecture/z")->lines, "the x lecture");
  EXPECT_EQ(declaredscene("other/x")->lines, "");  // not a lecture
}

TEST_F(reading, paintsatexturefromapictureinquotes) {
  file("my pictures/a.jpg", jpegheader(640, 480));
  std::string error;
  catalogue read;
  // Reading and declaring are done here as two steps, so the entries can be looked at in between.
  // The entries follow the order of the lines, and a texture without a path has an empty picture.
  ASSERT_TRUE(readcatalog("texture a \"my pictures/a.jpg\"\ntexture b\n", folder, read, error))
      << error;
  ASSERT_EQ(read.entries.size(), 2u);
  EXPECT_EQ(read.entries[0].picture, inside("my pictures/a.jpg"));
  EXPECT_EQ(read.entries[1].picture, "");
  // The file list holds the picture's full name once; texture b adds nothing to it.
  EXPECT_EQ(read.files, std::vector<std::string>{inside("my pictures/a.jpg")});
  std::vector<std::string> notes;
  declarecatalog(read, notes);
  EXPECT_NE(dxscene::tx("a", nullptr), nullptr);
  EXPECT_TRUE(notes.empty());  // no device here to paint it for
}

// The pictures' pixels, each counted at the size it is loaded at, each file once.
TEST_F(reading, takesthepicturesmostpixelsandnomore) {
  // 64 pictures of 1024 by 1024 pixels: the most. The last claims 2048 by 2048, loaded at
  // 1024 by 1024 all the same; the set named twice counts once.
  pictures("full", 63, 1024);
  // Stands beside p1.png to p63.png and becomes the 64th picture of the folder. It counts as 1024
  // by 1024, so the folder comes to 64 * 1,048,576 = 67,108,864 pixels, exactly the bound.
  file("full/big.png", pngheader(2048, 2048));
  file("one.png", pngheader(1, 1));
  // The second set and the texture name files already counted, so they add nothing. Counting them
  // again would pass the bound and refuse a catalogue that must be taken.
  const std::string most = "slides s full\nslides again full\ntexture t full/p1.png\n";
  std::string error;
  EXPECT_TRUE(declarecatalog(most, folder, error)) << error;
  host::reset();
  // One more file of a single pixel makes 67,108,865, one above the bound, and the message names
  // its line, the fourth.
  EXPECT_FALSE(declarecatalog(most + "texture u one.png\n", folder, error));
  EXPECT_EQ(error,
            "line 4: the catalogue's pictures pass 67108864 pixels in all (each file counted "
            "once, at the size it is loaded at: at most 1024 on a side)");
}

TEST_F(reading, refusesalinkthatleadsoutsideitsfolder) {
  // Made by tempfile and so not in the catalogue's folder. The path link.png has no ".." in it, so
  // its text alone does not show where it leads; the link has to be followed.
  const std::string outside = tempfile("outside.png", pngheader(1, 1));
  std::error_code failed;
  // The overload with an error code does not throw, so a system or account that may not make links
  // skips the test instead of failing it.
  fs::create_symlink(pathof(outside), pathof(folder) / "link.png", failed);
  if (failed) GTEST_SKIP() << "no symbolic link here: " << failed.message();
  std::string error;
  EXPECT_FALSE(declarecatalog("texture t link.png\n", folder, error));
  EXPECT_EQ(error,
            "line 1: cannot take the picture 'link.png': it leads outside the catalogue's folder "
            "through a link");
}

TEST_F(reading, thedefaultonefindsitscontentbesidetheprogram) {
  catalogue read;
  std::string error;
  ASSERT_TRUE(readdefaultcatalog(read, error)) << error;
  // The pointers lead into read.entries, so read must stay unchanged while the map is in use.
  // Where entries of different kinds share a name, the later one is kept.
  std::map<std::string, const catalogentry*> entries;
  for (const catalogentry& e : read.entries) entries[e.name] = &e;
  for (const char* lecture : {"imm", "convergence", "standards", "retrieval", "environments",
                              "casus", "design", "eca", "awc", "step", "tam", "qem"}) {
    // at throws for a name the catalogue does not have, which fails the test instead of passing a
    // null pointer on to the checks below.
    const catalogentry* text = entries.at(std::string("text/") + lecture);
    EXPECT_FALSE(text->lines.empty()) << lecture;
    EXPECT_FALSE(text->slides.empty()) << lecture;
    // The shipped lectures must carry the lines of their texts, the pairing by name that the test
    // of lectures above tries on a small catalogue.
    EXPECT_EQ(entries.at(std::string("lecture/") + lecture)->lines, text->lines) << lecture;
  }
  for (const char* texture : {"z", "2", "3", "7"}) EXPECT_NE(entries.at(texture)->picture, "");
  EXPECT_EQ(entries.at("slides/panorama/persons")->slides.size(), 3u);
}

}  // namespace
