// The one listener and the names of the records' operations.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "support/hostfixture.h"

namespace {

struct quiet : listener {
  void take(const record&) override {}
};

// A listener that ends stops listening; the end of another, at a lower or a higher address,
// leaves the listening one.
TEST(listener, alistenerthatendsstopslistening) {
  std::array<std::optional<quiet>, 3> three;
  for (auto& l : three) l.emplace();
  listen(&*three[1]);
  three[0].reset();
  three[2].reset();
  EXPECT_EQ(recordlistener, &*three[1]);
  three[1].reset();
  EXPECT_EQ(recordlistener, nullptr);
  EXPECT_FALSE(recording());
}

// Each operation's name, in the order of recordop; a value beyond them is "?".
TEST(listener, eachoperationhasitsname) {
  std::vector<std::string> names;
  for (int op = 0; op <= static_cast<int>(recordop::walk) + 1; ++op)
    names.push_back(recordname(static_cast<recordop>(op)));
  EXPECT_EQ(names, (std::vector<std::string>{"declare", "message", "display", "texture", "draw",
                                             "ds", "cm", "exec", "begin", "end", "walk", "?"}));
}

}  // namespace
