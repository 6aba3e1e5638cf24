// The entry of qem-panorama, in-process.
#include "panorama/load_panorama.h"
#include "support/hostfixture.h"

namespace {

// Calls the plug-in's entry twice in one process and checks what each call prints and declares.
// The first must add three rows in a fixed order, and the second must still return 1 but print and
// add nothing.
class panoramaregistration : public hostfixture {};

// The entry runs once per loaded plug-in, so this one test makes both calls.
TEST_F(panoramaregistration, declaresitsthreerowsonceandsaysso) {
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(load_panorama(), 1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Loading (qem) panorama \n");
  const struct {
    const char* name;
    const char* classname;
  } rows[] = {
      {"panorama/try", "dossiertry"},
      {"panorama/0", "panoramatest"},
      {"panorama/1", "cameratest"},
  };
  const auto& declared = dvscene::declarations();
  // The sizes must match before the loop, which uses one index for both lists.
  ASSERT_EQ(declared.size(), std::size(rows));
  for (size_t i = 0; i < declared.size(); ++i) {
    EXPECT_EQ(declared[i].name, rows[i].name);
    EXPECT_EQ(dvscene::classname(declared[i].prototype), rows[i].classname);
    // Looking the name up must give the very prototype that was declared, not an equal one.
    EXPECT_EQ(dvscene::lookup(rows[i].name), declared[i].prototype);
  }

  ::testing::internal::CaptureStderr();
  EXPECT_EQ(load_panorama(), 1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(dvscene::declarations().size(), std::size(rows));
}

}  // namespace
