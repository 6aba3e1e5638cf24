// With both plug-ins loaded, each has its own trial scene class and class-wide state.
#include "modules/modulefixture.h"

namespace {

using trials = modulefixture;

TEST_F(trials, eachpluginkeepsitsowntrialsceneandstate) {
  fullcontent();
  void* dossiermodule = open("qem-dossier");
  void* panoramamodule = open("qem-panorama");
  ASSERT_TRUE(dossiermodule && panoramamodule);
  enter(dossiermodule, "load_dossier");
  enter(panoramamodule, "load_panorama");
  auto* dossiertry = static_cast<dxscene*>(dvscene::lookup("dossier/try"));
  auto* panoramatry = static_cast<dxscene*>(dvscene::lookup("panorama/try"));
  ASSERT_TRUE(dossiertry && panoramatry);
  EXPECT_NE(dossiertry, panoramatry);
  EXPECT_EQ(dvscene::classname(dossiertry), "dossiertry");
  EXPECT_EQ(dvscene::classname(panoramatry), "dossiertry");
  EXPECT_NE(dossiertry->parts[1], panoramatry->parts[1]) << "each builds its own sub-scenes";

  // menudots: only the dossier's copy is set by loading the dossier's trial scene.
  dxscene* dots = static_cast<dxscene*>(dvscene::lookup("menu/dots"))->parts[10];
  dossiertry->_load();
  dots->selection = 0;
  panoramatry->_render();
  EXPECT_EQ(dots->selection, 0);
  dossiertry->_render();
  EXPECT_EQ(dots->selection, 1);

  // lastflip: each copy's timer starts at its own first pass.
  auto* main = new dxscene();
  dxscene::_main(main);
  dossiertry->selection = 2;
  panoramatry->selection = 2;
  host::clock(0.0);
  dossiertry->_restore();
  host::clock(10.0);
  panoramatry->_restore();
  host::clock(15.5);
  panoramatry->_restore();
  EXPECT_EQ(main->iopt("flip", 0), 0);
  dossiertry->_restore();
  EXPECT_EQ(main->iopt("flip", 0), 2);
}

}  // namespace
