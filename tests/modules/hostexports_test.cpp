// What the host libraries export: the host itself (the scene classes, the registry, the host's
// controls), and none of the player's own utilities, which live in the player.
#include <gtest/gtest.h>

#include <string>

#include "support/exports.h"

namespace {

// Parts of the mangled names, the same on ELF and in a PE export table.
const char* const hostnames[] = {"4host5reset", "7dvscene7declare", "7dxscene3opt"};
const char* const playerutilities[] = {
    "openmodule",    "modulesymbol",  "closemodule",       "programfolder",
    "stopsignal",    "endbysignal",   "tellcrashes",       "catchstopsignals",
    "binarystdio",   "isterminal",    "standardinputpath", "plugclosedstandardstreams",
    "createnewfile", "processnumber", "crashmessage",      "keepstopsignal"};

TEST(hostexports, thehostandnoneoftheplayersutilities) {
  const std::string qem = exported(QEM_LIBRARY), lumo = exported(LUMO_LIBRARY);
  const std::string both = qem + lumo;
  for (const char* name : hostnames) EXPECT_NE(both.find(name), std::string::npos) << name;
  for (const char* name : playerutilities) {
    EXPECT_EQ(qem.find(name), std::string::npos) << "qem exports " << name;
    EXPECT_EQ(lumo.find(name), std::string::npos) << "lumo exports " << name;
  }
}

}  // namespace
