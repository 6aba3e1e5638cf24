// The host content catalogue: a plain-text list of the host's own scenes, textures and
// capture sources, some of them with content from files (its format is described at the top
// of player/catalog.txt). A catalogue is read whole first, its files with it, and only then
// declared, so that one it refuses makes nothing.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The longest catalogue file, in bytes: five hundred times the default.
constexpr size_t maxcatalogbytes = 1 << 20;

// The catalogue built into the player, and the folder its paths are relative to: share/qem
// beside the player's own folder (its ../share/qem), where the build and the packages put the
// sample content.
extern const char* const defaultcatalog;
std::string defaultcatalogfolder();

// The most slides a set may have, and the most scenes, slides, textures and capture sources a
// catalogue may make in all: about 30 MB of host scenes, two hundred times the default.
constexpr int maxslides = 1000;
constexpr size_t maxcatalogitems = 20000;

// The most pixels a catalogue's pictures may have in all, each file counted once at the size
// it is loaded at (at most 1024 on a side, draw/picturesize.h): 64 pictures of 1024 by 1024,
// 256 MB as textures.
constexpr long long maxpicturepixels = 64LL << 20;

enum class catalogkind { scene, text, menu, slides, texture, capture };

// One entry, with what its files gave.
struct catalogentry {
  catalogkind kind = catalogkind::scene;
  std::string name;
  // A text's lines, one a line (a lecture "lecture/X" has those of the text "text/X").
  std::string lines;
  // A texture's picture: the file, as the messages name it; empty for none (its name painted).
  std::string picture;
  // The slides of a slide set, or of a text's own set: each one's picture as the catalogue
  // writes it (its folder's path and the file's name; empty for a slide of a count).
  std::vector<std::string> slides;
};

struct catalogue {
  std::string folder;  // where its paths lead from
  std::vector<catalogentry> entries;
  std::vector<std::string> files;  // the pictures and texts it read, as the messages name them
};

// Reads the catalogue that text lists (a UTF-8 byte order mark before it is skipped), its
// paths relative to folder, and the files they name. On an unreadable line, a name declared
// twice, a file it cannot read or a bound passed (maxcatalogitems, maxslides,
// maxpicturepixels) it fills error with "line N: WHAT" and returns false.
bool readcatalog(const std::string& text, const std::string& folder, catalogue& read,
                 std::string& error);

// Reads the default catalogue, with its folder.
bool readdefaultcatalog(catalogue& read, std::string& error);

// Declares what a catalogue read holds, in its order. The texture whose picture the platform
// cannot load (on Windows, a file WIC cannot decode) shows its name instead; notes says so.
void declarecatalog(const catalogue& read, std::vector<std::string>& notes);

// Reads and declares, as the two above; the notes are dropped.
bool declarecatalog(const std::string& text, const std::string& folder, std::string& error);
