// The trace's JSON: 8-bit texts as valid JSON, numbers in one locale-independent form.
#include "player/observers/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The input is a std::string so that it can hold a zero byte; the expected JSON, quotes included,
// is plain ASCII and fits a C string.
struct escape {
  std::string text;
  const char* json;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of escape.
void PrintTo(const escape& e, std::ostream* out) {
  *out << e.json;
}

class jsontext : public ::testing::TestWithParam<escape> {};

TEST_P(jsontext, writeseverybyteasvalidjson) {
  std::string out;
  appendjsontext(out, GetParam().text);
  EXPECT_EQ(out, GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(
    bytes, jsontext,
    ::testing::Values(escape{"dossier [0] (n) ", "\"dossier [0] (n) \""},
                      escape{"say \"hi\" \\ bye", "\"say \\\"hi\\\" \\\\ bye\""},
                      escape{"a\nb\tc\x1f", "\"a\\u000ab\\u0009c\\u001f\""},
                      escape{"\x7f", "\"\\u007f\""}, escape{" ~", "\" ~\""},
                      escape{"\xEB"
                             "ffect",
                             "\"\\u00ebffect\""},
                      escape{"\xC3\xA9", "\"\\u00c3\\u00a9\""},  // UTF-8 bytes are bytes too
                      escape{std::string("a\0b", 3), "\"a\\u0000b\""}, escape{"", "\"\""}));

TEST(jsonnumber, writesshortestexactforms) {
  // The auto parameter keeps a float a float: widened to double, 2.57f would need more digits than
  // "2.57".
  auto text = [](auto v) {
    std::string out;
    appendjsonnumber(out, v);
    return out;
  };
  EXPECT_EQ(text(2.57f), "2.57");
  EXPECT_EQ(text(-0.8f), "-0.8");
  EXPECT_EQ(text(1.0f), "1");
  EXPECT_EQ(text(1.0 / 60.0), "0.016666666666666666");
  // Above 2147483647, so a signed 32-bit conversion would show.
  EXPECT_EQ(text(4294932600LL), "4294932600");
  // JSON has no infinity or NaN.
  EXPECT_EQ(text(std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(text(std::nanf("")), "null");
}

TEST(jsonbuilder, placescommasbetweenmembersandelements) {
  jsonbuilder json;
  json.openobject().member("op", "state").member("n", 3).key("list").openarray();
  // Closing a level must bring back the outer one's comma state: "empty" needs a comma after the
  // closed list.
  json.value(1).null().openobject().member("k", nullptr).closeobject().closearray();
  json.key("empty").openobject().closeobject().closeobject();
  EXPECT_EQ(json.text(), R"({"op":"state","n":3,"list":[1,null,{"k":null}],"empty":{}})");
}

// An empty array or object closed is a whole element, numbers of every kind are elements,
// and a builder emptied in the middle of a value starts the next one afresh.
TEST(jsonbuilder, nestsemptyvaluesandnumbersandstartsafreshaftercleared) {
  jsonbuilder json;
  json.openobject().key("left").openarray().value(1);
  json.clear();
  json.openarray().openarray().closearray().value(1).openarray().value(2.5).value(0.5f);
  json.closearray().openobject().closeobject().value(2).closearray();
  EXPECT_EQ(json.text(), "[[],1,[2.5,0.5],{},2]");
}

}  // namespace
