// What a catalogue's entries take from files, each named by a path relative to the
// catalogue's folder (files/contentpaths.h): a texture's picture, a slide set's pictures (one
// slide per picture of a folder, in name order), a text's lines and its own slide set. Every
// picture is checked by what its first bytes claim (files/pictureheader.h) and counted at the
// size it is loaded at, so that every platform refuses the same catalogues.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "player/script/catalog.h"

class contentfiles {
 public:
  explicit contentfiles(std::string folder) : folder(std::move(folder)) {}
  // Gives the entry what its paths name: a texture its picture (paths[0]), a slide set the
  // pictures of a folder (paths[0]), a text its lines (paths[0]) and the pictures of a folder
  // (paths[1]) as its own slides. False, with why, for a path it does not take or a file it
  // cannot read.
  bool read(const std::vector<std::string>& paths, catalogentry& entry, std::string& why);
  // The pixels of the pictures read so far, each file once, at the size it is loaded at.
  long long pixels() const { return total; }
  // The pictures and texts read so far, each once, as the messages name them.
  const std::vector<std::string>& files() const { return inorder; }

 private:
  // The picture the path written leads to: its file as path.
  bool picture(const std::string& written, std::string& path, std::string& why);
  // The pictures of the folder written, each as the catalogue writes it (FOLDER/NAME).
  bool slides(const std::string& written, std::vector<std::string>& pictures, std::string& why);
  bool text(const std::string& written, std::string& lines, std::string& why);
  std::string folder;
  std::set<std::string> counted;     // the files read, each counted once
  std::vector<std::string> inorder;  // the same, in the order read
  long long total = 0;
};
