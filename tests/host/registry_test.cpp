// The scene registry, the dictionary of keyed children and the ownership of scenes.
#include <algorithm>
#include <string>
#include <vector>

#include "support/hostfixture.h"

namespace {

using registry = hostfixture;

TEST_F(registry, keepseverydeclarationinorderandfindsthefirstprototype) {
  auto* sample = new dxscene();
  auto* duplicate = new dossier(nullptr);
  dvscene::declare("dossier/empty", nullptr, 0);
  dvscene::declare("dossier/sample", sample, 0);
  dvscene::declare("dossier/sample", duplicate, 0);
  const auto& declared = dvscene::declarations();
  ASSERT_EQ(declared.size(), 3u);
  EXPECT_EQ(declared[0].name, "dossier/empty");
  EXPECT_EQ(declared[0].prototype, nullptr);
  EXPECT_EQ(declared[2].prototype, duplicate);
  EXPECT_EQ(dvscene::lookup("dossier/sample"), sample);
  EXPECT_EQ(dvscene::lookup("dossier/empty"), nullptr);
  EXPECT_EQ(dvscene::lookup("unknown"), nullptr);
  EXPECT_EQ(dvscene::lookup(nullptr), nullptr);
  auto declares = records.of<declareof>();
  ASSERT_EQ(declares.size(), 3u);
  EXPECT_FALSE(declares[0].classname) << "a null prototype has no class";
  EXPECT_EQ(declares[1].classname, "dxscene");
  EXPECT_EQ(declares[2].classname, "dossier");
  EXPECT_EQ(dvscene::classname(nullptr), "") << "no scene, no class";
  EXPECT_EQ(dvscene::declare(nullptr, nullptr, 0), 1);
  EXPECT_EQ(dvscene::declarations().back().name, "") << "no name is the empty name";
}

TEST_F(registry, labels) {
  auto* trio = new dxscene();
  dvscene::declare("qem/trio", trio, 0);
  dvscene::declare("trio/again", trio, 0);
  EXPECT_STREQ(trio->label(), "qem/trio") << "the first name sticks";
  auto* knot = new mesh("knot");
  // The mesh already has a label from its constructor, so declaring it under another name does not
  // change it.
  dvscene::declare("dossier/knot", knot, 0);
  EXPECT_STREQ(knot->label(), "mesh:knot");
  // A shader's label is built from its option text and the label of the scene it wraps. The same
  // text is also applied as options, so fx reads "blue".
  auto* raven = new shader(new mesh("raven"), "fx=blue");
  EXPECT_STREQ(raven->label(), "shader(fx=blue):mesh:raven");
  EXPECT_STREQ(raven->opt("fx", nullptr), "blue");
  auto* parent = new dxscene();
  auto* child = new dxscene();
  // A scene without a name takes the key under which it is first entered.
  parent->lst("water", child);
  EXPECT_STREQ(child->label(), "water");
}

TEST_F(registry, instancesarenamedandgetslidesetsoftheirown) {
  auto* casus = new content(nullptr);
  dvscene::declare("text/casus", casus, 0);
  casus->giveslides();
  // Each instance is labelled with its prototype's label and a running number, and its slide set
  // with that label plus "/slides". The set must be a new scene, or turning the slides of one
  // instance would turn those of the others.
  dxscene* first = casus->create(nullptr);
  dxscene* second = casus->create("tx=a");
  EXPECT_STREQ(first->label(), "text/casus#1");
  EXPECT_STREQ(second->label(), "text/casus#2");
  EXPECT_STREQ(second->opt("tx", nullptr), "a");
  dxscene* slides = first->sc("slides", nullptr);
  ASSERT_NE(slides, nullptr);
  EXPECT_NE(slides, casus->sc("slides", nullptr));
  EXPECT_NE(slides, second->sc("slides", nullptr));
  EXPECT_STREQ(slides->label(), "text/casus#1/slides");
}

TEST_F(registry, createleavestheformattedtextsalone) {
  auto* casus = new content(nullptr);
  dvscene::declare("text/casus", casus, 0);
  casus->giveslides();
  // The three texts are held at once while create makes numbered labels, so neither a later fm
  // call nor the ten creates may overwrite them.
  const char* first = dxscene::fm("lecture/%s", "casus");
  const char* second = dxscene::fm("text/%s", "casus");
  const char* third = dxscene::fm("slides/%s", "casus");
  for (int i = 0; i < 10; ++i) casus->create(nullptr);
  EXPECT_STREQ(first, "lecture/casus");
  EXPECT_STREQ(second, "text/casus");
  EXPECT_STREQ(third, "slides/casus");
}

TEST_F(registry, resetdeleteseveryscene) {
  size_t before = dvscene::population();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(dvscene::declare("x", new dxscene(), 0), 1);
  EXPECT_EQ(dvscene::population(), before + 10);
  host::reset();
  listen(&records);
  EXPECT_EQ(dvscene::declarations().size(), 0u);
  EXPECT_EQ(dvscene::lookup("x"), nullptr);
  EXPECT_EQ(dvscene::population(), 3u) << "only the three text scenes";
  EXPECT_STREQ(dxscene::_small(nullptr)->label(), "small");
}

TEST_F(registry, childreniterateinorderonceeachwithoutchange) {
  auto* parent = new dxscene();
  const char* keys[] = {"circle", "video", "under", "back"};
  for (const char* key : keys) parent->lst(key, new dxscene());
  auto* dolphin = new dxscene();
  parent->lst("video", dolphin);  // replaced in place
  auto walk = parent->children.search();
  std::vector<std::string> seen;
  while (const dvstring* key = walk()) {
    seen.push_back(static_cast<const char*>(*key));
    EXPECT_NE(parent->children[*key], nullptr);
  }
  EXPECT_EQ(walk(), nullptr);
  EXPECT_EQ(seen, (std::vector<std::string>{"circle", "video", "under", "back"}));
  EXPECT_EQ(parent->children.size(), 4u);
  EXPECT_EQ(parent->lst("video", nullptr), dolphin);
  EXPECT_EQ(parent->children["missing"], nullptr);
  rawdictionary::iterator none(nullptr);
  EXPECT_EQ(none(), nullptr) << "a walk of no dictionary yields nothing";
}

// A walk looks each yielded key up again: that finds the key's own child, also after it was
// replaced, while any other key, and the same text at another address, find theirs.
TEST_F(registry, lookingupduringawalkfindseachkeysownchild) {
  auto* parent = new dxscene();
  // The keys differ in length on purpose, and the vector keeps their text alive for the whole
  // walk.
  const std::vector<std::string> keys = {"circle", "a key longer than sixteen bytes", "x"};
  std::vector<dxscene*> made;
  for (const std::string& key : keys) made.push_back(parent->lst(key.c_str(), new dxscene()));
  auto walk = parent->children.search();
  for (size_t i = 0; i < keys.size(); ++i) {
    const dvstring* key = walk();
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(parent->children[*key], made[i]);
    // Looks up a different key in mid-walk. At i = 2 the index wraps to 0 and must find the
    // replacement stored in the first round, not the original child.
    EXPECT_EQ(parent->children[keys[(i + 1) % keys.size()].c_str()], made[(i + 1) % keys.size()]);
    // The copy has the same text at another address, so the lookup has to compare text and not
    // just pointers.
    const std::string copy = key->str();
    EXPECT_EQ(parent->children[copy.c_str()], made[i]);
    // Replacing the child under the current key must not disturb the walk, which still has to
    // yield the remaining keys.
    made[i] = parent->lst(*key, new dxscene());
    EXPECT_EQ(parent->children[*key], made[i]) << "replaced in place";
  }
  EXPECT_EQ(walk(), nullptr);
  parent->children.clear();
  // After clear, a key found earlier must give null and not a remembered child.
  EXPECT_EQ(parent->children[keys[0].c_str()], nullptr);
}

// A cleared dictionary is empty: no key, no value and no walk of the old ones; a key entered
// after it is the first again. A null key is never entered.
TEST(dictionaries, clearedholdnothingoftheoldkeys) {
  dictionary<int> d;
  int one = 1, two = 2;
  d.enter("circle", &one);
  d.enter("video", &two);
  d.enter(nullptr, &two);
  EXPECT_EQ(d.size(), 2u);
  d.clear();
  EXPECT_EQ(d.size(), 0u);
  EXPECT_EQ(d.search()(), nullptr);
  EXPECT_EQ(d["circle"], nullptr);
  d.enter("back", &two);
  auto walk = d.search();
  const dvstring* first = walk();
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(static_cast<const char*>(*first), "back");
  EXPECT_EQ(d[*first], &two);
  EXPECT_EQ(walk(), nullptr);
  EXPECT_EQ(d.size(), 1u);
}

// Scenes deleted by their owners in any order leave the others alive and counted, and a reset
// deletes every one of those: the newest one deleted, then the new newest, and scenes older than
// the newest at a lower and at a higher address than it (under AddressSanitizer a list left
// pointing at a deleted scene fails here too).
TEST_F(registry, scenesdeletedinanyorderleavetheothersforthereset) {
  const size_t before = dvscene::population();
  std::vector<dxscene*> made;
  for (int i = 0; i < 8; ++i) made.push_back(new dxscene());
  delete made[7];
  delete made[6];
  dxscene* newest = made[5];
  auto lower = std::find_if(made.begin(), made.begin() + 5, [&](dxscene* s) { return s < newest; });
  auto higher =
      std::find_if(made.begin(), made.begin() + 5, [&](dxscene* s) { return s > newest; });
  size_t deleted = 2;
  for (auto found : {lower, higher}) {
    if (found == made.begin() + 5) continue;
    delete *found;
    *found = nullptr;
    ++deleted;
  }
  EXPECT_EQ(dvscene::population(), before + 8 - deleted);
  host::reset();
  EXPECT_EQ(dvscene::population(), 3u) << "only the three text scenes";
}

}  // namespace
