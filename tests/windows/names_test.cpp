// Files on Windows: names beyond the code page reach the file system as they were given, the
// devices NUL and CON are written as devices, and a file that another program holds open or
// that is read-only is told, with nothing lost.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "player/platform/paths.h"
#include "player/playerrun.h"
#include "support/process.h"
#include "support/windows/starting.h"
#include "windows/running.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// "Jürgen-Ω": ü is in the usual ANSI code page (1252), Ω is not.
const std::string beyond = "J\xC3\xBCrgen-\xCE\xA9";
const std::wstring beyondwide = L"J\u00FCrgen-\u03A9";

TEST(paths, takeandgivenamesasutf8) {
  EXPECT_EQ(pathof(beyond).native(), beyondwide);
  EXPECT_EQ(nameof(fs::path(beyondwide)), beyond);
  EXPECT_EQ(nameof(pathof(beyond) / pathof("Spur.jsonl")), beyond + "\\Spur.jsonl");
}

// The unpacked player in a folder named beyond the code page finds its plug-ins and its
// content, and writes its trace and pictures under names beyond it.
TEST(names, beyondthecodepagereachthefilesystem) {
  const std::string top = testfiles() + beyond;
  const fs::path folder = fs::path(wide(top));
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  const fs::path player = fs::path(wide(QEM_PLAYER));
  fs::create_directories(folder / L"bin");
  fs::create_directories(folder / L"lib");
  for (const wchar_t* file : {L"qem-player.exe", L"qem.dll", L"lumo.dll"})
    fs::copy_file(player.parent_path() / file, folder / L"bin" / file);
  for (const wchar_t* file : {L"qem-dossier.dll", L"qem-panorama.dll"})
    fs::copy_file(fs::path(wide(QEM_PLUGIN_DIR)) / file, folder / L"lib" / file);
  fs::copy(player.parent_path().parent_path() / L"share", folder / L"share",
           fs::copy_options::recursive);

  const std::string out = tempfile("out.txt", ""), err = tempfile("err.txt", "");
  const std::string trace = top + "/Spur-\xC3\xBC-\xCE\xA9.jsonl",
                    pictures = top + "/Bilder \xC3\x9C";
  EXPECT_EQ(runprogram(top + "/bin/qem-player.exe", {"--trace", trace, "--png", pictures, "NUL"},
                       out, err),
            0)
      << readfile(err);
  EXPECT_TRUE(has(readfile(out), "== qem-dossier.dll: load_dossier"));
  EXPECT_TRUE(fs::is_regular_file(folder / L"Spur-\u00FC-\u03A9.jsonl"));
  EXPECT_TRUE(fs::is_regular_file(folder / L"Bilder \u00DC" / L"last.png") ||
              fs::is_regular_file(folder / L"Bilder \u00DC" / L"last.svg"));
  fs::remove_all(folder, ignored);
}

TEST(names, nulisthenulldeviceasaninputandanoutput) {
  const std::string out = tempfile("out.txt", ""), err = tempfile("err.txt", "");
  EXPECT_EQ(runprogram(QEM_PLAYER,
                       {"--trace", "NUL", "--record", "nul", "--snapshot", "Nul.svg", "--frames",
                        "2", "NUL"},
                       out, err),
            0)
      << readfile(err);
  EXPECT_TRUE(has(readfile(out), "== main scene: dossier/sample"));
}

// CON is the console, where the player has one (a console of its own here).
TEST(names, conistheconsole) {
  runningplayer player;
  startplayer(player, {"--trace", "CON", "--frames", "2", "NUL"}, {.console = true});
  ASSERT_TRUE(player.process.hProcess);
  EXPECT_EQ(player.wait(30s), 0) << readfile(player.errpath);
  EXPECT_FALSE(has(readfile(player.errpath), "qem-player:")) << readfile(player.errpath);
}

// The run's trace is whole when the last step, putting it in place, is refused: it stays
// beside the file it was to replace, and the message says where.
TEST(names, keepsthetracebesideafilethatanotherprogramholdsopen) {
  const std::string trace = freshfile("trace.jsonl", "old\n");
  const std::string script = tempfile("short.play", "frame 3\n");
  HANDLE held = CreateFileW(wide(trace).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const std::string out = tempfile("out.txt", ""), err = tempfile("err.txt", "");
  const int status = runprogram(QEM_PLAYER, {"--trace", trace, script}, out, err);
  CloseHandle(held);
  EXPECT_EQ(status, 1);
  const std::string told = readfile(err);
  EXPECT_TRUE(
      has(told, "qem-player: cannot write the trace " + trace + ": another program holds it open"))
      << told;
  EXPECT_EQ(readfile(trace), "old\n");
  ASSERT_EQ(besides(trace).size(), 1u);
  const std::string kept = (fs::path(trace).parent_path() / besides(trace)[0]).string();
  EXPECT_TRUE(has(told, "; what this run wrote is kept in ")) << told;
  expectwholerecords(readfile(kept));
  EXPECT_TRUE(has(readfile(kept), "{\"op\":\"frame\",\"n\":3,"));
  fs::remove(kept);
}

TEST(names, refusesareadonlyfilewiththesystemsreason) {
  const std::string trace = tempfile("trace.jsonl", "old\n");
  ASSERT_TRUE(SetFileAttributesW(wide(trace).c_str(), FILE_ATTRIBUTE_READONLY));
  const std::string out = tempfile("out.txt", ""), err = tempfile("err.txt", "");
  EXPECT_EQ(runprogram(QEM_PLAYER, {"--trace", trace, "NUL"}, out, err), 1);
  EXPECT_TRUE(has(readfile(err), "cannot write the trace " + trace + ": Permission denied"))
      << readfile(err);
  SetFileAttributesW(wide(trace).c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(readfile(trace), "old\n");
  EXPECT_TRUE(besides(trace).empty());
}

}  // namespace
