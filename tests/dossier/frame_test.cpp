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

using frame = hostfixture;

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
