// The flip timers of a freshly loaded dossier plug-in: each class's timer starts at its own
// first pass.
#include "modules/modulefixture.h"

namespace {

using fliptimers = modulefixture;

TEST_F(fliptimers, thefirstpassofeachtimerinafreshmoduleonlystartsit) {
  fullcontent();
  void* module = open("qem-dossier");
  ASSERT_NE(module, nullptr);
  enter(module, "load_dossier");
  auto* main = new dxscene();
  dxscene::_main(main);
  dxscene::ds("alternate", 1);
  // The trial and game scenes flip the main scene while their selection is 2, the sample
  // dossier the shared flag while "alternate" is on.
  const char* const names[] = {"dossier/try", "dossier/game", "dossier/sample"};
  for (const char* name : names) {
    auto* scene = static_cast<dxscene*>(dvscene::lookup(name));
    ASSERT_NE(scene, nullptr) << name;
    scene->selection = 2;
    for (auto [clock, flipped] : {std::pair{100.0, false}, {115.0, false}, {115.5, true}}) {
      main->opt("flip", "0");
      dxscene::ds("flip", 0);
      host::clock(clock);
      scene->_restore();
      EXPECT_EQ(main->iopt("flip", 0) != 0 || dxscene::ds("flip", -1) != 0, flipped)
          << name << " at " << clock;
    }
  }
}

}  // namespace
