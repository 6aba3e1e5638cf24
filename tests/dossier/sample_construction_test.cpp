// The sample dossier's construction and its alias table.
#include <string>

#include "sample_fixture.h"

namespace {

using sampleconstruction = samplefixture;

TEST_F(sampleconstruction, membersafterconstruction) {
  fullcontent();
  auto* s = new dossiersample(nullptr);
  EXPECT_EQ(s->mode, 'n');
  EXPECT_STREQ(s->history, "");
  EXPECT_EQ(s->historylen, 0);
  EXPECT_EQ(s->metamark, '-');
  EXPECT_EQ(s->lastkey, 'n');
  EXPECT_STREQ(s->walkdir, "x");
  EXPECT_EQ(s->walking, 0);
  EXPECT_EQ(s->current, nullptr);
  EXPECT_EQ(s->focus, nullptr);
  EXPECT_EQ(s->lecture, nullptr);
  EXPECT_EQ(s->walker, nullptr);
  EXPECT_FLOAT_EQ(s->flipperiod, 15.0f);
  EXPECT_EQ(s->nparts, 12);
  EXPECT_EQ(s->duration, 20);
  EXPECT_EQ(s->composed, 1);
  EXPECT_STREQ(s->title, "scene");
  EXPECT_STREQ(s->caption, "sample dossier");
  EXPECT_FLOAT_EQ(static_cast<float>(s->runlength), 20.0f);
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(s->switches[i], 1) << i;
  EXPECT_EQ(s->switches[11], 0);
  EXPECT_STREQ(dossierlabel, "dossier");
}

TEST_F(sampleconstruction, partslots) {
  fullcontent();
  auto* s = new dossiersample(nullptr);
  ASSERT_NE(s->parts[1], nullptr);
  EXPECT_STREQ(s->parts[1]->label(), "mesh:knot");
  EXPECT_STREQ(s->parts[1]->opt("distort", nullptr), "1");
  EXPECT_FLOAT_EQ(s->parts[1]->place[0], -3.0f);
  EXPECT_FLOAT_EQ(s->parts[1]->place[1], -2.0f);
  EXPECT_FLOAT_EQ(s->parts[1]->size[2], 5.0f);
  ASSERT_NE(s->parts[2], nullptr);
  EXPECT_STREQ(s->parts[2]->label(), "shader(fx=blue):mesh:raven") << "not the yt mesh";
  EXPECT_FLOAT_EQ(s->parts[2]->place[2], -2.0f);
  EXPECT_FLOAT_EQ(s->parts[2]->turn[1], -2.57f);
  EXPECT_FLOAT_EQ(s->parts[2]->turn[2], 0.2f);
  EXPECT_FLOAT_EQ(s->parts[2]->size[0], 0.9f);
  ASSERT_NE(s->parts[3], nullptr);
  EXPECT_STREQ(s->parts[3]->label(), "mesh:nana");
  EXPECT_FLOAT_EQ(s->parts[3]->place[0], 2.0f);
  EXPECT_FLOAT_EQ(s->parts[3]->size[1], 1.5f);
  EXPECT_FLOAT_EQ(s->parts[3]->turn[3], 1.57f);
  EXPECT_EQ(s->parts[4], dvscene::lookup("qem/morph"));
  EXPECT_EQ(s->parts[5], dvscene::lookup("lecture/casus"));
  EXPECT_EQ(s->parts[11], nullptr);
  EXPECT_EQ(s->parts[0], nullptr);
}

TEST_F(sampleconstruction, theknotisregisteredbeforeanyload) {
  auto* s = new dossiersample(nullptr);
  EXPECT_EQ(dvscene::lookup("dossier/knot"), s->parts[1]);
  ASSERT_EQ(dvscene::declarations().size(), 1u);
  EXPECT_EQ(dvscene::declarations()[0].name, "dossier/knot");
}

TEST_F(sampleconstruction, thetextchildismadeandscheduledatonce) {
  fullcontent();
  host::clock(3.0);
  host::run();
  auto* s = new dossiersample(nullptr);
  dxscene* text = s->lst("text", nullptr);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text->label(), "text/casus#1");
  EXPECT_NE(text->sc("slides", nullptr), nullptr) << "an instance with its own slides";
  double due = -1;
  EXPECT_TRUE(s->sim->pending(text, &due));
  EXPECT_EQ(due, 3.0);
  EXPECT_TRUE(s->sim->pending(s, &due));
  EXPECT_EQ(due, 3.0);
}

TEST_F(sampleconstruction, ahostwithoutthecasustextgivesnotextchild) {
  auto* s = new dossiersample(nullptr);
  EXPECT_EQ(s->lst("text", nullptr), nullptr);
  EXPECT_EQ(s->children.size(), 0u);
  EXPECT_EQ(s->parts[4], nullptr);
  EXPECT_EQ(s->parts[5], nullptr);
  EXPECT_EQ(s->sim->size(), 1u) << "only the scene itself waits";
}

TEST_F(sampleconstruction, thereschedulecallbackkeepsthescenefiring) {
  auto* s = new dossiersample(nullptr);
  runto(100.0);
  double due = 0;
  ASSERT_TRUE(s->sim->pending(s, &due));
  EXPECT_GT(due, 100.0);
}

TEST_F(sampleconstruction, thealiastable) {
  auto* s = new dossiersample(nullptr);
  EXPECT_EQ(dxscene::ds("z", -1), 1);
  const struct {
    const char* key;
    const char* value;
  } rows[] = {
      {"t:h", "text/help"},  // defined twice
      {"t:t", "text/tam"},   // first from the option "text", then replaced
      {"t:3", "text/retrieval"},
      {"b:p", ""},
      {"start", "nranblcwz1zna12345kxshvbuwfnf1nvanc"},
      {"e:w", "wall"},
      {"c:g", "ncxngx"},
      {"c:9", "nranxunc"},
      {"l:m", "lecture/imm"},
      {"s:e", "slides/eca"},
      {"v:b", "back"},
      {"x:9", "scene:9"},
      {"x:z", "text"},
      {"w:w", "water:off"},
      {"f:0", "f:0"},  // no alias: the key itself
  };
  for (const auto& row : rows) EXPECT_STREQ(s->eq(row.key, nullptr), row.value) << row.key;
  EXPECT_STREQ(s->opt("text", nullptr), "text/design");
  EXPECT_STREQ(s->opt("help", nullptr), "help");
  EXPECT_EQ(s->opt("exec", nullptr), nullptr) << "no macro has run";
}

}  // namespace
