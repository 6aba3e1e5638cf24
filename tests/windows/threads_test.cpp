// The load notification for every reason that Windows reports: a thread that starts and
// ends while a plug-in is loaded is told to the plug-in's DllMain as well.
#include <thread>

#include "modules/modulefixture.h"

namespace {

using notification = modulefixture;

TEST_F(notification, countsathreadsattachanddetachbetweenloadandunload) {
  stderrcapture captured;
  void* module = open("qem-dossier");
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(captured.text(), "qem: main 0\n");  // process attach
  std::thread([] {}).join();
  EXPECT_EQ(captured.text(), "qem: main 0\nqem: main 1\nqem: main 2\n")
      << "thread attach, then thread detach";
  close(module);
  EXPECT_EQ(captured.text(), "qem: main 0\nqem: main 1\nqem: main 2\nqem: main 3\n")
      << "process detach";
}

TEST_F(notification, eachloadedplugincountsthethreaditself) {
  void* dossier = open("qem-dossier");
  void* panorama = open("qem-panorama");
  ASSERT_NE(dossier, nullptr);
  ASSERT_NE(panorama, nullptr);
  stderrcapture captured;
  std::thread([] {}).join();
  EXPECT_EQ(captured.text(), "qem: main 1\nqem: main 1\nqem: main 2\nqem: main 2\n");
}

}  // namespace
