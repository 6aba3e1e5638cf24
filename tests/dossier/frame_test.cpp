// The frame's declaration of one table row.
#include "common/frame.h"

#include <new>

#include "support/hostfixture.h"

namespace {

// A scene whose allocation yields nothing.
struct unallocated : dxscene {
  explicit unallocated(const char*) {}
  static void* operator new(size_t) noexcept { return nullptr; }
  static void operator delete(void*) noexcept {}
};

// A scene whose allocation throws, as new does when memory runs out.
struct unaffordable : dxscene {
  explicit unaffordable(const char*) {}
  static void* operator new(size_t) { throw std::bad_alloc(); }
  static void operator delete(void*) noexcept {}
};

using frame = hostfixture;

// The entry's loaded flag is the test program's own, so this one test makes both calls.
TEST_F(frame, anallocationthatthrowsleavestheentryloadedandtherestundone) {
  ::testing::internal::CaptureStderr();
  EXPECT_THROW(loadentry("test",
                         [] {
                           declarerow<dossier>("dossier/0", nullptr);
                           declarerow<unaffordable>("dossier/nothing", nullptr);
                           declarerow<dossier>("dossier/1", nullptr);
                         }),
               std::bad_alloc);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "no loading line";
  ASSERT_EQ(dvscene::declarations().size(), 1u);
  EXPECT_EQ(dvscene::declarations()[0].name, "dossier/0");

  ::testing::internal::CaptureStderr();
  EXPECT_EQ(loadentry("test", [] { declarerow<dossier>("dossier/1", nullptr); }), 1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(dvscene::declarations().size(), 1u) << "the flag was set before the table ran";
}

TEST_F(frame, arowwhoseprototypecomesoutnullisstilldeclared) {
  declarerow<unallocated>("dossier/nothing", nullptr);
  declarerow<dossier>("dossier/0", nullptr);
  const auto& declared = dvscene::declarations();
  ASSERT_EQ(declared.size(), 2u);
  EXPECT_EQ(declared[0].name, "dossier/nothing");
  EXPECT_EQ(declared[0].prototype, nullptr);
  EXPECT_EQ(declared[1].name, "dossier/0");
  EXPECT_NE(declared[1].prototype, nullptr);
}

}  // namespace
