// Kept records: a record kept again in the place of another takes every text of its own, in
// the room of the texts kept there before.
#include "support/hostfixture.h"

namespace {

// Builds a draw record with four texts chosen by the test and the rest fixed, such as mesh "knot"
// and count 7. Its texts are plain pointers, so they must stay valid until keep or keepin has read
// them.
drawof<const char*> drawing(const char* scene, const char* fx, const char* tx, const char* lines) {
  return {scene,
          fx,
          tx,
          {1, 2, 3},
          {1, 1, 1},
          {0, 0, 0, 0},
          2,
          scenekind::content,
          "knot",
          "src:",
          0.5f,
          255,
          10,
          20,
          30,
          4,
          true,
          0.25f,
          contentface::text,
          lines,
          nullptr,
          7};
}

TEST(keptrecords, akeptrecordkeptagaintakeseverytextofthenewone) {
  auto kept = std::get<drawof<keptext>>(keep(drawing("a scene label longer than sixteen bytes",
                                                     "color-red", nullptr, "one line\ntwo lines")));
  // Taken before keepin, to compare addresses afterwards: the new label's 24 characters fit where
  // 39 stood.
  const char* room = kept.scene.c_str();
  // fx goes from a text to null and tx from null to a text, so a leftover and a lost text both
  // show.
  drawof<const char*> again = drawing("another label, no longer", nullptr, "tx:a", "three");
  again.depth = 5;
  keepin(kept, again);
  EXPECT_EQ(kept.scene, "another label, no longer");
  EXPECT_EQ(kept.scene.c_str(), room) << "kept in the room of the text before";
  EXPECT_FALSE(kept.fx) << "null is none";
  EXPECT_EQ(kept.tx, "tx:a");
  EXPECT_EQ(kept.mesh, "knot");
  EXPECT_EQ(kept.source, "src:");
  EXPECT_EQ(kept.lines, "three");
  EXPECT_FALSE(kept.picture);
  EXPECT_EQ(kept.depth, 5);
  EXPECT_EQ(kept.count, 7);
}

TEST(keptrecords, arecordofanotherkindtakestheplaceafresh) {
  keptrecord kept = keep(messageof<const char*>{"small", 1, 2, 3, "a line"});
  keepin(kept, record(cmof<const char*>{"meta:c", "x"}));
  // An ASSERT, since std::get below would throw if the message were still held.
  ASSERT_TRUE(std::holds_alternative<cmof<keptext>>(kept));
  EXPECT_EQ(std::get<cmof<keptext>>(kept).name, "meta:c");
  // The same kind again, with null after "x": the old value must not linger.
  keepin(kept, record(cmof<const char*>{"bgcolor", nullptr}));
  EXPECT_EQ(std::get<cmof<keptext>>(kept).name, "bgcolor");
  EXPECT_FALSE(std::get<cmof<keptext>>(kept).value);
}

}  // namespace
