// 8-bit texts made readable on a terminal.
#pragma once

#include <string>
#include <string_view>

// text with every byte that does not print (below 0x20, 0x7F and above) written \xHH with
// lower-case hex digits, and a backslash before each character of quoted.
std::string printable(std::string_view text, std::string_view quoted = "");
// The same, appended to out (in its room: nothing is allocated once out is long enough).
void appendprintable(std::string& out, std::string_view text, std::string_view quoted = "");
// How printable(text) compares with told, as std::string's compare does (below 0, 0 or above),
// without writing it out.
int compareprintable(std::string_view text, std::string_view told);

// The same for a message of several lines: each newline is kept.
std::string printablelines(std::string_view text);

// One byte written \xHH, with lower-case hex digits.
std::string hexbyte(unsigned char byte);

// A clock reading in seconds, with three decimals.
std::string seconds(double clock);
