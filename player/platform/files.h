// Making a file only if nothing is there, and the number of the running process: for the
// player's fresh files beside the ones it replaces.
#pragma once

#include <string>

// Creates a new, empty file at path, only if nothing is there (with the permissions a new
// file gets); false with error when it cannot, alreadythere telling whether something was.
bool createnewfile(const std::string& path, bool& alreadythere, std::string& error);

// The process's number, to name its files apart from another run's.
long processnumber();
