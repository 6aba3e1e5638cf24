// The command line's words as UTF-8 text on every platform. On Windows they are read from the
// command line's wide (UTF-16) form: main's narrow words hold them in the code page, which
// loses every letter beyond it.
#pragma once

#include <string>
#include <vector>

// The words of the command line (argc and argv as main was given them), the program's first.
std::vector<std::string> commandlinewords(int argc, char** argv);

// The same words as main's argc and argv.
class utf8arguments {
 public:
  utf8arguments(int argc, char** argv) : words(commandlinewords(argc, argv)) {
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
  }
  utf8arguments(const utf8arguments&) = delete;
  utf8arguments& operator=(const utf8arguments&) = delete;
  int count() const { return static_cast<int>(words.size()); }
  char** values() { return pointers.data(); }

 private:
  std::vector<std::string> words;
  std::vector<char*> pointers;
};
