#include "lumo/names.h"

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

// The host's own names, in the order of their numbers (names.h).
constexpr const char* hostnametexts[hostnames] = {"hide", "fx", "effect", "tx", "src", "distort"};

constexpr int slotbits = 10;

struct nametable {
  nametable() { forget(); }
  void forget() {
    texts.clear();
    numbers.clear();
    for (const char* own : hostnametexts) number(own);
    recent.fill({});
  }
  nameid number(const char* text) {
    const auto known = numbers.find(std::string_view(text));
    if (known != numbers.end()) return known->second;
    const auto name = static_cast<nameid>(texts.size());
    texts.emplace_back(text);
    numbers.emplace(texts.back(), name);
    return name;
  }

  std::deque<std::string> texts;  // by number; a deque keeps each text in place
  std::unordered_map<std::string_view, nameid> numbers;  // keyed by the texts above
  // The addresses that texts were last passed at, each with the name it had there.
  struct remembered {
    const char* at = nullptr;
    const char* text = nullptr;  // the name's own text
    nameid name = 0;
  };
  std::array<remembered, size_t{1} << slotbits> recent;
};

nametable& names() {
  static nametable table;
  return table;
}

// Where an address is remembered: the high bits of the address times a large odd number.
size_t slotof(const char* at) {
  const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(at));
  return static_cast<size_t>((address * 0x9e3779b97f4a7c15ull) >> (64 - slotbits));
}

// Whether two texts are the same. Names are short: a plain loop costs less than strcmp's call.
bool same(const char* a, const char* b) {
  for (; *a == *b; ++a, ++b)
    if (*a == '\0') return true;
  return false;
}

// A text not remembered at its address: numbered, and remembered there from now on.
[[gnu::noinline]] nameid numberandremember(nametable& t, nametable::remembered& r,
                                           const char* text) {
  const nameid name = t.number(text);
  r = {text, t.texts[name].c_str(), name};
  return name;
}

}  // namespace

nameid nameof(const char* text) {
  nametable& t = names();
  nametable::remembered& r = t.recent[slotof(text)];
  if (r.at == text && same(text, r.text)) return r.name;
  return numberandremember(t, r, text);
}

const char* nametext(nameid name) {
  return names().texts[name].c_str();
}

nameid namecount() {
  return static_cast<nameid>(names().texts.size());
}

void forgetnames() {
  names().forget();
}
