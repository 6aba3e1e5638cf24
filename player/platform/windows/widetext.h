// Between the program's UTF-8 text and the wide (UTF-16) text of the system's calls.
#pragma once

#include <string>
#include <string_view>

std::wstring widetext(std::string_view text);
std::string utf8text(std::wstring_view text);
