#include "support/hostfixture.h"

#include "player/script/catalog.h"

void recorder::take(const record& r) {
  recorded copy;
  copy.op = r.op;
  if (r.scene) copy.scene = r.scene;
  if (r.name) copy.name = r.name;
  copy.hastext = r.text != nullptr;
  if (r.text) copy.text = r.text;
  if (r.fx) copy.fx = r.fx;
  if (r.tx) copy.tx = r.tx;
  copy.x = r.x;
  copy.y = r.y;
  copy.argb = r.argb;
  copy.value = r.value;
  copy.depth = r.depth;
  copy.kind = r.kind;
  copy.factor = r.factor;
  copy.alpha = r.alpha;
  copy.red = r.red;
  copy.green = r.green;
  copy.blue = r.blue;
  copy.slide = r.slide;
  for (int i = 0; i < 3; ++i) {
    if (r.translation) copy.translation[i] = r.translation[i];
    if (r.scale) copy.scale[i] = r.scale[i];
  }
  for (int i = 0; i < 4; ++i)
    if (r.rotation) copy.rotation[i] = r.rotation[i];
  all.push_back(copy);
}

std::vector<recorded> recorder::of(recordop op) const {
  std::vector<recorded> found;
  for (const recorded& r : all)
    if (r.op == op) found.push_back(r);
  return found;
}

std::vector<recordop> recorder::phases() const {
  std::vector<recordop> order;
  for (const recorded& r : all)
    if (order.empty() || order.back() != r.op) order.push_back(r.op);
  return order;
}

void hostfixture::SetUp() {
  host::reset();
  listen(&records);
}

void hostfixture::TearDown() {
  host::reset();
}

void hostfixture::fullcontent() {
  std::string error;
  ASSERT_TRUE(declarecatalog(defaultcatalog, error)) << error;
}

void hostfixture::expectcaptionedframe(const char* texture) {
  EXPECT_EQ(records.phases(),
            (std::vector<recordop>{recordop::begin, recordop::texture, recordop::draw,
                                   recordop::message, recordop::display, recordop::end}));
  auto textures = records.of(recordop::texture);
  ASSERT_EQ(textures.size(), 1u);
  EXPECT_EQ(textures[0].x, 0);
  EXPECT_EQ(textures[0].text, texture);
}

void hostfixture::runto(double t) {
  host::clock(t);
  host::run();
}
