// The host content catalogue: a plain-text list of the host's own scenes, textures and
// capture sources (its format is described at the top of player/catalog.txt).
#pragma once

#include <cstddef>
#include <string>

// The longest catalogue file, in bytes: five hundred times the default.
constexpr size_t maxcatalogbytes = 1 << 20;

// The catalogue built into the player.
extern const char* const defaultcatalog;

// The most slides a set may have, and the most scenes, slides, textures and capture sources a
// catalogue may make in all: about 30 MB of host scenes, two hundred times the default.
constexpr int maxslides = 1000;
constexpr size_t maxcatalogitems = 20000;

// Declares the content that text lists (a UTF-8 byte order mark before it is skipped). On an
// unreadable line, a name declared twice or a line past maxcatalogitems it declares the lines
// before it, fills error with "line N: WHAT" and returns false.
bool declarecatalog(const std::string& text, std::string& error);
