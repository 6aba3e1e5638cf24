#include "player/platform/commandline.h"

// The words are bytes here, as the program was given them.
std::vector<std::string> commandlinewords(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}
