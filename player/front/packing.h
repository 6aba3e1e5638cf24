// Items of a front's help and lists laid out in rows of a width, for the console's screen and
// the presenter's view alike.
#pragma once

#include <string>
#include <vector>

// Items laid out in at most rows rows of width columns, two blanks apart; items that do not
// fit are counted at the end of the last row ("+3 more"), a too long item is cut.
std::vector<std::string> packed(const std::vector<std::string>& items, size_t width, size_t rows);
