// The symbols a built module exports.
#pragma once

#include <string>

// The names the module file exports, one a line: its defined dynamic symbols on ELF (nm -D),
// the names of its export table on Windows.
std::string exported(const std::string& file);
