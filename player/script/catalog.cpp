// Reading a catalogue: its lines, the names they declare, the files they name, the bounds.
#include "player/script/catalog.h"

#include <cctype>
#include <map>
#include <sstream>

#include "draw/picturesize.h"
#include "player/observers/text.h"
#include "player/platform/module.h"
#include "player/platform/paths.h"
#include "player/script/byteordermark.h"
#include "player/script/catalogfiles.h"

namespace {

// The kinds of entry: the word, the paths a line may give after the name, and the most
// scenes, textures and capture sources each makes besides a slide set's slides (a text its
// slide set, a menu its part, a capture source its texture).
struct kindrow {
  const char* word;
  catalogkind kind;
  size_t paths;
  size_t makes;
};
const kindrow kinds[] = {
    {"scene", catalogkind::scene, 0, 1},     {"text", catalogkind::text, 2, 2},
    {"menu", catalogkind::menu, 0, 2},       {"slides", catalogkind::slides, 1, 1},
    {"texture", catalogkind::texture, 1, 1}, {"capture", catalogkind::capture, 0, 2}};

const kindrow* findkind(const std::string& word) {
  for (const kindrow& k : kinds)
    if (word == k.word) return &k;
  return nullptr;
}

// A word after the name, and whether it was in double quotes.
struct pathword {
  std::string text;
  bool quoted = false;
};

// The words after the name: blank-separated, or in double quotes, which may hold blanks.
bool pathwords(std::istream& rest, std::vector<pathword>& words, std::string& why) {
  words.clear();
  for (char c; rest >> c;) {
    pathword word{"", c == '"'};
    if (!word.quoted) {
      rest.unget();
      rest >> word.text;
    } else if (!std::getline(rest, word.text, '"') || rest.eof()) {
      why = "expected a closing '\"' after " + quotedpart("\"" + word.text);
      return false;
    } else if (const int next = rest.peek(); next != EOF && !std::isspace(next)) {
      why = "expected a blank after " + quotedpart("\"" + word.text + "\"");
      return false;
    } else if (word.text.empty()) {
      why = "expected a path inside the quotes";
      return false;
    }
    words.push_back(std::move(word));
  }
  return true;
}

// Whether a slide set's word is its count, not its folder: digits, with a sign or none, unquoted.
bool countword(const pathword& word) {
  const size_t digits = word.text.find_first_of("+-") == 0 ? 1 : 0;
  return !word.quoted && digits < word.text.size() &&
         word.text.find_first_not_of("0123456789", digits) == std::string::npos;
}

// A slide count: a whole number from 0 to maxslides.
bool slidecount(const std::string& word, size_t& count) {
  std::istringstream number(word);
  int n = 0;
  if (!(number >> n) || !number.eof() || n < 0 || n > maxslides) return false;
  count = static_cast<size_t>(n);
  return true;
}

// Gives each lecture "lecture/X" the lines of the text "text/X", when the catalogue has one.
void linklectures(std::vector<catalogentry>& entries) {
  std::map<std::string, const std::string*> texts;
  for (const catalogentry& e : entries)
    if (e.kind == catalogkind::text && e.name.starts_with("text/"))
      texts.emplace(e.name.substr(5), &e.lines);
  for (catalogentry& e : entries) {
    if (e.kind != catalogkind::scene || !e.name.starts_with("lecture/")) continue;
    if (auto found = texts.find(e.name.substr(8)); found != texts.end()) e.lines = *found->second;
  }
}

}  // namespace

std::string defaultcatalogfolder() {
  const std::string self = programfolder();
  return nameof(pathof(self.empty() ? "." : self).parent_path() / "share" / "qem");
}

bool readcatalog(const std::string& text, const std::string& folder, catalogue& read,
                 std::string& error) {
  std::string unmarked = text;
  dropbyteordermark(unmarked);
  std::istringstream lines(unmarked);
  read = catalogue{folder, {}, {}};
  // The line each name was first declared on: scene names (of every kind that makes a scene),
  // textures and capture sources each have names of their own.
  std::map<std::string, int> scenes, textures, captures;
  size_t made = 0;  // scenes, slides, textures and capture sources
  contentfiles files(folder);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    auto fail = [&](const std::string& what) {
      error = "line " + std::to_string(number) + ": " + what;
      read = catalogue{};
      return false;
    };
    if (line.find('\0') != std::string::npos) return fail("a NUL byte, which no name can hold");
    if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream wordsafter(line);
    std::string kind, name;
    if (!(wordsafter >> kind)) continue;
    if (!(wordsafter >> name)) return fail("expected a name after " + quotedpart(kind));
    const kindrow* row = findkind(kind);
    if (!row) {
      std::string known;
      for (const kindrow& k : kinds) known += (known.empty() ? "" : ", ") + std::string(k.word);
      return fail("unknown kind " + quotedpart(kind) + " (" + known + ")");
    }
    std::vector<pathword> words;
    std::string why;
    if (!pathwords(wordsafter, words, why)) return fail(why);
    if (words.size() > row->paths) return fail("unexpected " + quotedpart(words[row->paths].text));
    // A slide set's one word may be its count instead of its folder (3 when it has neither).
    size_t count = 0;
    if (row->kind == catalogkind::slides && (words.empty() || countword(words[0]))) {
      count = 3;
      if (!words.empty() && !slidecount(words[0].text, count))
        return fail("expected a slide count from 0 to " + std::to_string(maxslides) + ", not " +
                    quotedpart(words[0].text));
      words.clear();
    }
    std::vector<std::string> paths;
    for (pathword& w : words) paths.push_back(std::move(w.text));
    auto* names = row->kind == catalogkind::texture   ? &textures
                  : row->kind == catalogkind::capture ? &captures
                                                      : &scenes;
    if (auto [first, fresh] = names->emplace(name, number); !fresh)
      return fail(quotedpart(name) + " is declared twice (first on line " +
                  std::to_string(first->second) + ")");
    catalogentry entry{row->kind, name, "", "", std::vector<std::string>(count)};
    if (!files.read(paths, entry, why)) return fail(why);
    made += row->makes + entry.slides.size();
    if (made > maxcatalogitems)
      return fail("the catalogue makes more than " + std::to_string(maxcatalogitems) +
                  " scenes, slides, textures and capture sources");
    if (files.pixels() > maxpicturepixels)
      return fail("the catalogue's pictures pass " + std::to_string(maxpicturepixels) +
                  " pixels in all (each file counted once, at the size it is loaded at: at most " +
                  std::to_string(largestside) + " on a side)");
    read.entries.push_back(std::move(entry));
  }
  linklectures(read.entries);
  read.files = files.files();
  return true;
}

bool readdefaultcatalog(catalogue& read, std::string& error) {
  return readcatalog(defaultcatalog, defaultcatalogfolder(), read, error);
}
