// What each plug-in's entry declares, through the built modules.
#include <string>
#include <utility>
#include <vector>

#include "modules/modulefixture.h"

namespace {

using registration = modulefixture;

using declared = std::vector<std::pair<std::string, std::string>>;

// The registry is flattened into pairs of scene name and class name, in order of declaration, so
// one comparison checks names, classes and order together. Each test opens a plug-in, calls its
// entry and compares the pairs or their number. The class name comes from the prototype, which
// shows which class stands behind a name that is declared more than once.
declared declarations() {
  declared all;
  for (const auto& d : dvscene::declarations())
    all.emplace_back(d.name, dvscene::classname(d.prototype));
  return all;
}

TEST_F(registration, thedossierdeclaresitsthirteenscenesinorder) {
  fullcontent();
  // The host's own content is declared first; its count marks where the plug-in's entries begin.
  size_t content = dvscene::declarations().size();
  void* module = open("qem-dossier");
  ASSERT_NE(module, nullptr);
  stderrcapture captured;
  EXPECT_EQ(enter(module, "load_dossier"), 1);
  declared all = declarations();
  // Drops the host's entries, leaving what the plug-in added.
  all.erase(all.begin(), all.begin() + static_cast<long>(content));
  EXPECT_EQ(all, (declared{
                     {"dossier/try", "dossiertry"},
                     {"dossier/knot", "mesh"},
                     {"dossier/sample", "dossiersample"},
                     {"dossier/morph", "dossiermorph"},
                     {"scene/x", "layoutscene"},
                     {"dossier/game", "dossiergame"},
                     {"dossier", "dossier"},
                     {"party/rundo", "party"},
                     {"qem/display", "display"},
                     {"qem/game", "game"},
                     {"dossier/sample", "dossier"},
                     {"dossier/0", "dossier"},
                     {"dossier/1", "panorama"},
                 }));
  // The name appears third and eleventh in the list above, and lookup must return the earlier one.
  EXPECT_EQ(dvscene::classname(dvscene::lookup("dossier/sample")), "dossiersample")
      << "the later host dossier does not hide the plug-in's own scene";
  EXPECT_EQ(captured.text(), "Loading (qem) dossier \n");
}

TEST_F(registration, thepanoramadeclaresitsthreescenesinorder) {
  void* module = open("qem-panorama");
  ASSERT_NE(module, nullptr);
  stderrcapture captured;
  EXPECT_EQ(enter(module, "load_panorama"), 1);
  // No host content was loaded here, so the whole registry is compared without trimming.
  EXPECT_EQ(declarations(), (declared{
                                {"panorama/try", "dossiertry"},
                                {"panorama/0", "panoramatest"},
                                {"panorama/1", "cameratest"},
                            }));
  EXPECT_EQ(captured.text(), "Loading (qem) panorama \n");
}

TEST_F(registration, anemptyhostloadsbothplugins) {
  void* dossiermodule = open("qem-dossier");
  void* panoramamodule = open("qem-panorama");
  ASSERT_TRUE(dossiermodule && panoramamodule);
  EXPECT_EQ(enter(dossiermodule, "load_dossier"), 1);
  EXPECT_EQ(enter(panoramamodule, "load_panorama"), 1);
  // Thirteen scenes from the first plug-in and three from the second, with no host content needed
  // by either entry.
  EXPECT_EQ(dvscene::declarations().size(), 16u);
}

}  // namespace
