// The console tells at once, in its note line, that its record cannot be written: the real
// qem-player on a pseudo-terminal, a key typed and then F10.
#include <gtest/gtest.h>

#include "playerrun.h"

namespace {

TEST(consolerecord, thatcannotbewrittenistoldatonce) {
  const std::string command = std::string("'") + QEM_PLAYER + "' --record /dev/full";
  // 'n' is the first command the record is written for; F10 (ESC [ 2 1 ~) then quits.
  std::string shown = onterminal(command, "sleep 1; printf n; sleep 1; printf '\\033[21~'");
  EXPECT_NE(shown.find("cannot write the record /dev/full; the session is not recorded"),
            std::string::npos)
      << shown;
  // And at the end, as the player ends.
  EXPECT_NE(shown.find("qem-player: cannot write the record /dev/full"), std::string::npos);
}

}  // namespace
