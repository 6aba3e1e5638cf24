// Writing script lines, the reader's twin (script.h): texts in the script's escapes and the
// lines that send events, for the record and the live fronts.
#pragma once

#include <string>
#include <string_view>

// text in the script's escapes, so that it reads back as the same bytes wherever a script
// line holds a word or a text: printable ASCII as it is, but a backslash as \\, and '#', the
// blank and every byte that does not print as \xHH.
std::string scripttext(std::string_view text);

// The script line that sends the event (kind, value): "key c" for a one-character key,
// else "event KIND VALUE" ("event KIND" for an empty value).
std::string eventline(std::string_view kind, std::string_view value);
