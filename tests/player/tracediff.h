// How the trace of a recorded session's replay differs from the live one, told so that a
// failure explains itself.
#pragma once

#include <string>

// Empty when the traces are the same. Otherwise: the first line where they differ (or where
// one ends first) in each, and the record's lines around the command that was running there.
std::string replaydifference(const std::string& live, const std::string& replay,
                             const std::string& record);
