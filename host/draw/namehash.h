// A hash of a name that is the same in every run and on every platform (FNV-1a), for the
// colours and patterns that the drawing gives each name of its own.
#pragma once

#include <cstdint>
#include <string_view>

constexpr std::uint32_t namehash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}
