// The simulation callback of the trial, game, sample and morph scenes: each firing takes the
// scene out of its simulation and brings it back after an exponentially distributed delay of
// mean 5.0.
#include "common/trial.h"
#include "dossier/game.h"
#include "dossier/morph.h"
#include "dossier/sample/sample.h"
#include "support/hostfixture.h"

namespace {

template <class scene>
class reschedule : public hostfixture {};
using rescheduled = ::testing::Types<dossiertry, dossiergame, dossiersample, dossiermorph>;
TYPED_TEST_SUITE(reschedule, rescheduled);

TYPED_TEST(reschedule, eachfiringcomesbackafteradelayofmean5) {
  auto* scene = new TypeParam(nullptr);
  host::clock(100.0);
  constexpr int firings = 4000;
  double total = 0.0;
  for (int i = 0; i < firings; ++i) {
    EXPECT_EQ((*scene)(), 0);
    double due = 0.0;
    ASSERT_TRUE(scene->sim->pending(scene, &due));
    ASSERT_GE(due, 100.0);
    total += due - 100.0;
  }
  EXPECT_NEAR(total / firings, 5.0, 0.5);
}

}  // namespace
