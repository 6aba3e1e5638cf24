/*
 * Gives each test a freshly reset host with a recorder attached, and checks the shape of a
 * captioned frame from what was recorded.
 */
#include "support/hostfixture.h"

#include "player/script/catalog.h"

std::vector<recordop> recordlog::phases() const {
  std::vector<recordop> order;
  // Only neighbours are merged: draw, draw, message, draw gives draw, message, draw.
  for (const keptrecord& r : all)
    if (order.empty() || order.back() != opof(r)) order.push_back(opof(r));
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
  ASSERT_TRUE(declarecatalog(defaultcatalog, defaultcatalogfolder(), error)) << error;
}

void hostfixture::expectcaptionedframe(const char* texture) {
  EXPECT_EQ(records.phases(),
            (std::vector<recordop>{recordop::begin, recordop::texture, recordop::draw,
                                   recordop::message, recordop::display, recordop::end}));
  auto textures = records.of<textureof>();
  // A fatal check, since the lines below index the first texture.
  ASSERT_EQ(textures.size(), 1u);
  EXPECT_EQ(textures[0].stage, 0);
  EXPECT_EQ(textures[0].texture, texture);
}

void hostfixture::runto(double t) {
  host::clock(t);
  host::run();
}
