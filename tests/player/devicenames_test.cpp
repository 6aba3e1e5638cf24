// The names Windows keeps for its devices in every folder, which the player refuses as picture
// names on every platform and writes directly on Windows.
#include "player/platform/devicenames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(reserveddevicename, isadevicesnameinanycaseandwithanyextension) {
  for (const char* name : {"CON", "con", "Prn", "AUX", "nul", "NUL.txt", "nul.tar.gz", "NUL .txt",
                           "COM1", "com9", "LPT1", "lpt9.log", "COM\xC2\xB9", "lpt\xC2\xB3.x"})
    EXPECT_TRUE(reserveddevicename(name)) << name;
}

TEST(reserveddevicename, isnoothername) {
  for (const char* name : {"", "CONS", "console", "NULL", "xnul", "a.nul", ".nul", "COM0", "COM10",
                           "LPT0", "lpt", "COMA", "COM\xC2\xB4", "COM\xC2"})
    EXPECT_FALSE(reserveddevicename(name)) << name;
}

}  // namespace
