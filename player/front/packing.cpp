/*
 * Fills rows greedily with the items in their given order, then gives up items from the end of the
 * last row until the count of those left out fits there; the result holds at least one line, empty
 * for an empty list.
 */
#include "player/front/packing.h"

std::vector<std::string> packed(const std::vector<std::string>& items, size_t width, size_t rows) {
  std::vector<std::vector<std::string>> laid(1);
  auto length = [](const std::vector<std::string>& row) {
    size_t n = 0;
    for (const std::string& item : row) n += item.size() + (n ? 2 : 0);
    return n;
  };
  size_t placed = 0;
  for (; placed < items.size(); ++placed) {
    std::string item = items[placed].substr(0, width);
    std::vector<std::string>& row = laid.back();
    if (row.empty() || length(row) + 2 + item.size() <= width) {
      row.push_back(item);
    } else if (laid.size() < rows) {
      laid.push_back({item});
    } else {
      break;
    }
  }
  if (placed < items.size()) {
    std::vector<std::string>& last = laid.back();
    auto more = [&] {
      std::string text = "+";
      text += std::to_string(items.size() - placed);
      return text += " more";
    };
    // Each item given up raises the count: in width 20 and one row, alpha, beta, gamma, delta
    // first leaves one out, then drops gamma and ends as "alpha  beta  +2 more", exactly 20.
    while (!last.empty() && length(last) + 2 + more().size() > width) {
      last.pop_back();
      --placed;
    }
    last.push_back(more());
  }
  std::vector<std::string> lines;
  for (const auto& row : laid) {
    std::string line;
    for (const std::string& item : row) line += (line.empty() ? "" : "  ") + item;
    lines.push_back(line);
  }
  return lines;
}
