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

// The most bytes of a text that a message quotes.
constexpr size_t mostquoted = 80;

// text in single quotes, for a message that quotes a word it was given: a text longer than
// mostquoted is cut there, and says how long it was ('aaa...' (the first 80 of 1000000
// bytes)), so that a wrong file does not flood the terminal. Its bytes are left as they are
// (printable makes them readable).
std::string quotedpart(std::string_view text);

// One byte written \xHH, with lower-case hex digits.
std::string hexbyte(unsigned char byte);

// A clock reading in seconds, with three decimals.
std::string seconds(double clock);
