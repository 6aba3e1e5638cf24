// The reused list: emptied, it keeps its entries' room for the entries added next.
#include "player/observers/reusedlist.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The first text is too long for the buffer inside common std::string implementations, so an equal
// c_str() shows that its allocation was kept. add() hands the entry back with its old text, which
// the caller must overwrite: resize(1) leaves "a".
TEST(reusedlist, anentryaddedagainisoneusedbefore) {
  reusedlist<std::string> list;
  list.push_back(std::string("a text longer than sixteen bytes"));
  list.push_back(std::string("b"));
  const char* room = list[0].c_str();
  list.clear();
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.begin(), list.end());
  std::string& again = list.add();
  EXPECT_EQ(again.c_str(), room) << "the first entry, with its room";
  again.resize(1);
  EXPECT_EQ(list.size(), 1u);
  EXPECT_EQ(list.back(), "a");
  EXPECT_THROW(list.at(1), std::out_of_range) << "an entry kept for later is not the list's";
}

// After clear() and two additions, other still holds room for four entries; equality must ignore
// the spare ones. insert returns the new entry to be assigned, with later entries moved up: 3
// becomes 1, 3 and then 1, 2, 3.
TEST(reusedlist, insertsinplaceandcomparesonlyitsentries) {
  reusedlist<int> list, other;
  for (int i : {1, 2, 3, 4}) other.push_back(i);
  other.clear();
  for (int i : {1, 3}) other.push_back(i);
  list.push_back(3);
  list.insert(0) = 1;
  EXPECT_EQ(list, other);
  list.insert(1) = 2;
  EXPECT_EQ((std::vector<int>(list.begin(), list.end())), (std::vector<int>{1, 2, 3}));
  EXPECT_NE(list, other);
}

}  // namespace
