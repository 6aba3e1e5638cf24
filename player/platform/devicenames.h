// The names that Windows keeps for its devices in every folder.
#pragma once

#include <string_view>

// Whether name (a file name, without a folder) names a device on Windows: CON, PRN, AUX, NUL,
// COM1 to COM9 or LPT1 to LPT9 (and COM or LPT with a superscript 1, 2 or 3), in any case,
// alone or before an extension ("nul.txt", "Con.tar.gz"), blanks after it dropped ("NUL .txt").
bool reserveddevicename(std::string_view name);
