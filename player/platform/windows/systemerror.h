// The system's text for an error code of GetLastError, as UTF-8 without its line end.
#pragma once

#include <string>

std::string systemerror(unsigned long code);
