// The account's changes: each setting once, in the order it first changed, from its value
// before to its value after; the list is refilled in its own room after it is told.
#include "player/account/changes.h"

#include <gtest/gtest.h>

namespace {

// Three changes to "flip" give one entry, in the place of the first, from the value before the
// first to the last integer.
TEST(changes, eachsettingoncefromitsvaluebeforetoitsvalueafter) {
  settings known;
  changelist changed;
  EXPECT_TRUE(known.take(dsof<const char*>{"flip", 1}, changed));
  EXPECT_TRUE(known.take(cmof<const char*>{"flip", "a \"text\""}, changed));
  EXPECT_TRUE(known.take(dsof<const char*>{"flip", 2}, changed));
  EXPECT_TRUE(known.take(dsof<const char*>{"z\x01", 0}, changed));
  // An exec is no setting: take returns false and the list stays as it was.
  EXPECT_FALSE(known.take(execof<const char*>{"c1"}, changed));
  EXPECT_EQ(changed.items(true), (std::vector<std::string>{"flip=unset->2", "z\\x01=unset->0"}))
      << "the integer and the text of one name are two settings, told under one name";
  // Clearing empties only the list. The settings keep their values, so the next change to "flip"
  // starts from 2.
  changed.clear();
  known.take(dsof<const char*>{"flip", 3}, changed);
  known.take(dsof<const char*>{"flip", 2}, changed);
  EXPECT_TRUE(changed.items(true).empty()) << "written back to the value it had";
  // A null text is told as an empty one in quotes.
  known.take(cmof<const char*>{"flip", nullptr}, changed);
  EXPECT_EQ(changed.items(false), (std::vector<std::string>{"flip=\"\""}));
}

TEST(changes, mergedrunsmoveonthevalueafter) {
  settings known;
  changelist frame, run;
  known.take(dsof<const char*>{"walk:speed", 10}, frame);
  // The run takes unset->10 here and 10->12 below; the merge keeps the first "before" and the last
  // "after", which gives unset->12.
  run.merge(frame);
  // Cleared after the merge, so that the second merge brings the second frame's changes alone.
  frame.clear();
  known.take(dsof<const char*>{"walk:speed", 12}, frame);
  known.take(cmof<const char*>{"bgcolor", "(1,0,2)"}, frame);
  run.merge(frame);
  EXPECT_EQ(run.items(true),
            (std::vector<std::string>{"walk:speed=unset->12", "bgcolor=unset->\"(1,0,2)\""}));
}

TEST(changes, toldwhetherthevaluegrowsorshrinksandanunnamedsettingisone) {
  settings known;
  changelist changed;
  known.take(dsof<const char*>{nullptr, 1}, changed);
  known.take(dsof<const char*>{"a", 1}, changed);
  known.take(dsof<const char*>{"b", 9}, changed);
  EXPECT_EQ(changed.items(true),
            (std::vector<std::string>{"=unset->1", "a=unset->1", "b=unset->9"}))
      << "a setting without a name is told with an empty one, apart from the others";
  changed.clear();
  known.take(dsof<const char*>{"a", 2}, changed);
  known.take(dsof<const char*>{"b", 1}, changed);
  // The unnamed setting is 1 already, so this write is no change and is not told.
  known.take(dsof<const char*>{nullptr, 1}, changed);
  EXPECT_EQ(changed.items(true), (std::vector<std::string>{"a=1->2", "b=9->1"}));
  EXPECT_EQ(changed.items(false), (std::vector<std::string>{"a=2", "b=1"}));
}

}  // namespace
