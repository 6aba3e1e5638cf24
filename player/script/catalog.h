// The host content catalogue: a plain-text list of the host's own scenes, textures and
// capture sources (its format is described at the top of player/catalog.txt).
#pragma once

#include <string>

// The catalogue built into the player.
extern const char* const defaultcatalog;

// Declares the content that text lists. On an unreadable line it declares the lines before
// it, fills error with "line N: WHAT" and returns false.
bool declarecatalog(const std::string& text, std::string& error);
