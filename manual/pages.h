// The picture manual's pages, in Markdown: one for each mode of the sample, a row for each of
// its keys with the frames before and after it, and the index of the modes.
#pragma once

#include <string>
#include <vector>

struct keyentry {
  std::string key;                          // as typed: "w", or a named event's value ("up")
  std::string does;                         // the help's item for it
  std::string before;                       // what its row types first, or ""
  std::string unseen;                       // why it shows nothing, or "" when it shows
  std::string beforepicture, afterpicture;  // the pictures' files, from the manual's folder
};

struct modepage {
  std::string file;    // its file, from the manual's folder ("x.md")
  std::string mode;    // the mode's character ("x")
  std::string title;   // what the help heads it with ("show or hide a child")
  std::string others;  // other modes of the page, whose keys do the same ("z 0-9"), or ""
  std::vector<keyentry> keys;
};

std::string pagetext(const modepage& page);
// The index: how the pictures are made, and each page with how many of its keys show.
std::string indextext(const std::vector<modepage>& pages);
