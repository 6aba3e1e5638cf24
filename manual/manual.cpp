// The picture manual: manual FOLDER writes a page for each mode of the sample dossier into
// FOLDER (MODE.md), with the frames before and after each of its keys as small PNG files
// (MODE/KEY.png, and MODE/start.png or MODE/KEY-start.png before), and the index README.md. Each
// key is played and drawn in-process (keyframes.h); the same keys and states give the same
// files, byte for byte. make manual runs it under wine into docs/manual/.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "manual/keyframes.h"
#include "manual/pages.h"
#include "manual/shrink.h"
#include "player/drawing/windows/png.h"

namespace {

constexpr int smaller = 4;  // 1024 by 768 made 256 by 192

// A key in a file's name: lower-case letters, digits and words as they are, any other byte as
// x and its hex digits (a file system may not tell cases apart).
std::string filekey(const std::string& key) {
  std::string name;
  for (unsigned char c : key) {
    if (std::islower(c) || std::isdigit(c)) {
      name += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "x%02x", c);
      name += hex;
    }
  }
  return name;
}

bool writesmall(const std::filesystem::path& folder, const std::string& file, const pixels& frame,
                std::string& error) {
  return writepngfile((folder / file).string(), framewidth / smaller, frameheight / smaller,
                      shrunk(frame, framewidth, frameheight, smaller), error);
}

bool writetext(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  return static_cast<bool>(out.flush());
}

int fail(const std::string& why) {
  std::fprintf(stderr, "manual: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return fail("usage: manual FOLDER");
  const std::filesystem::path folder = argv[1];
  keyplayer player;
  std::string error;
  if (!player.ready(error)) return fail(error);
  const std::vector<keyplayer::tablekey> keys = player.keys();
  if (keys.empty()) return fail("the sample dossier did not load on the default host");
  std::vector<modepage> pages;
  for (const modetitle& m : modetitles()) {
    const std::string mode(1, m.modes[0]);
    modepage page{mode + ".md", mode, m.title, std::string(m.modes).substr(1), {}};
    std::filesystem::create_directories(folder / mode);
    std::map<std::string, std::string> starts;  // the picture before, by what is typed first
    for (const auto& [k, does] : keys) {
      if (k.mode != m.modes[0]) continue;
      keyframes frames;
      if (!player.play(k, frames, error))
        return fail("mode " + mode + ", key " + k.key + ": " + error);
      keyentry entry{k.key, does, keybefore(k), k.row->unseen ? k.row->unseen : "", "", ""};
      const std::string key = filekey(k.key);
      auto [start, fresh] = starts.try_emplace(
          entry.before, mode + "/" + (entry.before.empty() ? "" : key + "-") + "start.png");
      if (fresh && !writesmall(folder, start->second, frames.without, error)) return fail(error);
      entry.beforepicture = start->second;
      if (entry.unseen.empty()) {
        entry.afterpicture = mode + "/" + key + ".png";
        if (!writesmall(folder, entry.afterpicture, frames.with, error)) return fail(error);
      }
      page.keys.push_back(std::move(entry));
    }
    if (!writetext(folder / page.file, pagetext(page))) return fail("cannot write " + page.file);
    pages.push_back(std::move(page));
  }
  if (!writetext(folder / "README.md", indextext(pages))) return fail("cannot write README.md");
  return 0;
}
