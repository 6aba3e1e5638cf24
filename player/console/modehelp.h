// The help for the sample dossier's command modes: the mode read from the status line it
// draws, and what the characters of that mode do, with the names that its alias table gives
// them ("x:w" is "water").
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The mode of a status line "%s [%d] (%c) " ("dossier [3] (x) " is mode 'x'); none when
// the text is not one.
std::optional<char> statusmode(std::string_view text);

// The alias that a key has in the main scene's table, or none (session::alias).
using aliasreader = std::function<std::optional<std::string>(const std::string& key)>;

// The help for mode (n: no mode), one item each: the mode's name, its own commands, then
// "c=NAME" for each character c whose alias "MODE:c" in the scene's table (alias) names what
// the command acts on, then how to leave the mode.
std::vector<std::string> modehelp(char mode, const aliasreader& alias);
