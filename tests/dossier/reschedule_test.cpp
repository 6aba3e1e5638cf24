// The simulation callback of the trial, game, sample and morph scenes: each firing takes the
// scene out of its simulation and brings it back after an exponentially distributed delay of
// mean 5.0.
#include <type_traits>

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

// The delay is the generator's next exponential draw of mean 5.0, kept in double precision
// (the morph scene draws its new selection first).
TYPED_TEST(reschedule, thedelayisthegeneratorsnextdrawunrounded) {
  auto* scene = new TypeParam(nullptr);
  host::clock(1000.0);
  for (uint64_t seed : {7u, 8u, 9u}) {
    dvscene::hostgenerator().seed(seed);
    generator same(seed);
    if constexpr (std::is_same_v<TypeParam, dossiermorph>) same.between(0, 2);
    const double delay = same.exponential(5.0);
    EXPECT_EQ((*scene)(), 0);
    double due = 0.0;
    ASSERT_TRUE(scene->sim->pending(scene, &due));
    EXPECT_EQ(due, 1000.0 + delay) << seed;
    EXPECT_NE(due, 1000.0 + static_cast<float>(delay)) << seed;
  }
}

}  // namespace
