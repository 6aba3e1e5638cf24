// How the account writes its lines: a field name in a column of its own, items wrapped at the
// line's width, texts in double quotes with the bytes that do not print as \xHH.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// A text in double quotes, with bytes that do not print (and the quote and the backslash) as
// \xHH.
std::string quotedtext(const std::string& text);
// The same, appended to out.
void appendquoted(std::string& out, std::string_view text);

// A field's head: two blanks, the name, padded to a column of 11.
std::string field(const char* name);

// Writes head, then the items separated by blanks, wrapping at the line width; further lines
// start with indent blanks (by default, as many as head has characters).
void wrapped(std::ostream& out, const std::string& head, const std::vector<std::string>& items,
             size_t indentwidth = 0);

// head followed by text. (Written out because g++ 12 warns falsely on a literal + a
// temporary string.)
std::string tagged(const char* head, const std::string& text);
