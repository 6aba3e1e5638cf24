// Hash maps keyed by text that can be searched with a plain C string without building a
// std::string, so that reading an option or a setting allocates nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

struct texthash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const noexcept {
    return std::hash<std::string_view>{}(text);
  }
};

template <class value>
using textmap = std::unordered_map<std::string, value, texthash, std::equal_to<>>;

// Finds name in map; null when name is null or absent.
template <class value>
value* textfind(textmap<value>& map, const char* name) {
  if (!name) return nullptr;
  auto found = map.find(std::string_view(name));
  return found == map.end() ? nullptr : &found->second;
}

template <class value>
const value* textfind(const textmap<value>& map, const char* name) {
  if (!name) return nullptr;
  auto found = map.find(std::string_view(name));
  return found == map.end() ? nullptr : &found->second;
}

// Stores text under name, reusing the stored string's room when there is one.
inline std::string& textstore(textmap<std::string>& map, const char* name, const char* text) {
  if (std::string* stored = textfind(map, name)) {
    stored->assign(text);
    return *stored;
  }
  return map.emplace(name, text).first->second;
}
