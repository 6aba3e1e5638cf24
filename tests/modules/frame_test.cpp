// The plug-in frame, through the built modules.
#include "modules/modulefixture.h"
#include "support/exports.h"

namespace {

using frame = modulefixture;

// The built plug-ins are opened as real shared libraries and judged by their exported names, their
// standard error output and the scenes they declare. Opening or closing a module prints a numbered
// notification, while calling its entry prints the loading line and fills the host's registry.
TEST_F(frame, eachmoduleexportsexactlyitsentry) {
  EXPECT_EQ(exported(path("qem-dossier")), "load_dossier\n");
  EXPECT_EQ(exported(path("qem-panorama")), "load_panorama\n");
}

TEST_F(frame, notificationscountfromzeroandstartafreshafterunloading) {
  // Capturing begins before the module opens, because opening already prints the first
  // notification.
  stderrcapture captured;
  void* module = open("qem-dossier");
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(captured.text(), "qem: main 0\n");
  close(module);
  EXPECT_EQ(captured.text(), "qem: main 0\nqem: main 1\n");
  module = open("qem-dossier");
  // The counter lives in the module's own data, so loading it afresh starts again from 0.
  EXPECT_EQ(captured.text(), "qem: main 0\nqem: main 1\nqem: main 0\n");
}

TEST_F(frame, theentryrunsonce) {
  for (auto [name, entry, line] :
       {std::tuple{"qem-dossier", "load_dossier", "Loading (qem) dossier \n"},
        std::tuple{"qem-panorama", "load_panorama", "Loading (qem) panorama \n"}}) {
    void* module = open(name);
    ASSERT_NE(module, nullptr);
    // Created after opening, so the text holds the entry's line without the notification.
    stderrcapture captured;
    size_t before = dvscene::declarations().size();
    EXPECT_EQ(enter(module, entry), 1);
    size_t declared = dvscene::declarations().size();
    EXPECT_GT(declared, before);
    EXPECT_EQ(captured.text(), line);
    EXPECT_EQ(enter(module, entry), 1);
    EXPECT_EQ(dvscene::declarations().size(), declared) << "a second call declares nothing";
    EXPECT_EQ(captured.text(), line) << "and prints nothing";
  }
}

TEST_F(frame, anunloadedmodulecanbeenteredagain) {
  void* module = open("qem-panorama");
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(enter(module, "load_panorama"), 1);
  host::reset();  // the prototypes go before their code does
  close(module);
  module = open("qem-panorama");
  EXPECT_EQ(enter(module, "load_panorama"), 1);
  EXPECT_FALSE(dvscene::declarations().empty()) << "the loaded flag starts clear";
}

TEST_F(frame, bothmodulescounttheirownnotifications) {
  stderrcapture captured;
  open("qem-dossier");
  open("qem-panorama");
  // A counter shared between the modules would print 1 for the second.
  EXPECT_EQ(captured.text(), "qem: main 0\nqem: main 0\n");
}

}  // namespace
