// The real qem-player on a pseudo-terminal: a long scripted run tells how it goes on its
// standard error stream, and the console tells at once that its record cannot be written.
#include <gtest/gtest.h>

#include "playerrun.h"
#include "posixrun.h"
#include "support/process.h"

namespace {

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// What the standard error stream of a run on a terminal shows, the script coming on standard
// input from the shell commands feed.
std::string terminalerrors(const std::string& feed) {
  const std::string out = tempfile("out.txt", "");
  return onterminal("(" + feed + ") | " + shellword(QEM_PLAYER) + " - > " + shellword(out));
}

TEST(terminal, showshowalongrungoesanderasesthelineafter) {
  // Waiting on its script for more than a second, the run then tells its line and frame.
  std::string shown = terminalerrors("echo frame; sleep 1.5; echo frame 2");
  EXPECT_TRUE(has(shown, "qem-player: line 2, frame 2 (clock 0.033)\r\x1b[K")) << shown;
  EXPECT_FALSE(has(terminalerrors("echo frame 2"), "qem-player: line")) << "a short run is quiet";
}

TEST(terminal, keepsthelineshownuntilsomethingelseistoldthere) {
  // The script's feed writes MARK on the terminal once the line shows frame 2, while the player
  // waits for its third line; the player's standard output is that terminal too.
  std::string shown = onterminal(
      "(echo frame; sleep 1.5; echo frame 2; " + whenshown("qem-player: line 2, frame 2") +
      "; printf MARK >&2; echo frame) | " + shellword(QEM_PLAYER) + " --scene dossier/try -");
  // Frame 3 ran at once after frame 2 and told nothing: the line drawn at frame 2 still stood.
  EXPECT_TRUE(has(shown, "qem-player: line 2, frame 2 (clock 0.033)MARK")) << shown;
  // The account's next words, on the same terminal, come after the line is erased.
  EXPECT_TRUE(has(shown, "MARK\r\x1b[Kframes 2-3")) << shown;
}

TEST(terminal, showsatonceaconsolerecordthatcannotbewritten) {
  // Once the console shows the sample, 'n' is the first command the record is written for;
  // once the console tells that, F10 (ESC [ 2 1 ~) quits.
  std::string shown =
      onterminal(shellword(QEM_PLAYER) + " --record /dev/full",
                 whenshown("dossier [0] (c)") + "; printf n; " +
                     whenshown("the session is not recorded") + "; printf '\\033[21~'");
  EXPECT_TRUE(has(shown, "cannot write the record /dev/full; the session is not recorded"))
      << shown;
  // And again as the player ends.
  EXPECT_TRUE(has(shown, "qem-player: cannot write the record /dev/full")) << shown;
}

}  // namespace
