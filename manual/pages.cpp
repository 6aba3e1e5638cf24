/*
 * Builds the manual's Markdown as strings and leaves writing them to the caller. pagetext makes
 * one mode's page, with a table row for each key entry, and indextext makes the table that links
 * to those pages. Both take finished modepage values and put file names into links as given, so
 * the names must be relative to where the pages are stored. Rows keep the order of the entries.
 */
#include "manual/pages.h"

#include <algorithm>

#include "manual/keyframes.h"

namespace {

// A text for a table's cell: its bars escaped, so that they do not end the cell.
std::string cell(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '|') out += '\\';
    out += c;
  }
  return out;
}

// A text as code, in backticks.
std::string code(const std::string& text) {
  std::string out(1, '`');
  // The bars need escaping even between backticks, because a Markdown table is split into cells
  // before code is recognised.
  out += cell(text);
  out += '`';
  return out;
}

std::string imagelink(const std::string& what, const std::string& file) {
  return "![" + what + "](" + file + ")";
}

}  // namespace

std::string pagetext(const modepage& page) {
  std::string text = "# Mode " + page.mode + ": " + page.title + "\n\n";
  text += "[All modes](README.md). The keys typed after `" + page.mode + "`";
  if (!page.others.empty())
    text += " (after " + page.others + " they do the same with their texture)";
  text +=
      ", each with the help's item for it, the frame before it and the frame after it; what a "
      "key's row types first so that its change shows is told beside it.\n\n";
  text += "| key | what it does | before | after |\n|---|---|---|---|\n";
  for (const keyentry& k : page.keys) {
    // The notes are joined with <br> since a real line break would end the table row.
    std::string does = code(k.does);
    if (!k.before.empty()) does += "<br>first typed: " + code(k.before);
    if (!k.unseen.empty()) does += "<br>shows nothing: " + cell(k.unseen);
    // An entry with a reason in unseen gets "the same" in place of a second picture, and its
    // afterpicture is not read; the caller may leave that empty. The number of cells must match
    // the four columns of the heading above.
    text += "| " + code(k.key) + " | " + does + " | " +
            imagelink("before " + k.key, k.beforepicture) + " | " +
            (k.unseen.empty() ? imagelink("after " + k.key, k.afterpicture) : "the same") + " |\n";
  }
  return text;
}

// The number of frames is taken from framesafterkey, so the prose follows the constant that play
// uses. The other figures, such as the picture size, are plain text and must be changed by hand
// along with the code they describe.
std::string indextext(const std::vector<modepage>& pages) {
  std::string text =
      "# The sample dossier's keys in pictures\n\n"
      "Each page is one command mode of the sample dossier: the keys of the help's key table "
      "(`player/front/modehelp.*`) in that mode, each with the help's item for it and the frame "
      "before it and after it, as the audience sees them. The frames are drawn by the Windows "
      "build through Direct3D 9 under wine and Xvfb and made four times smaller, 256 by 192 "
      "pixels. `make manual` writes these pages from the key table; the test that every key "
      "shows (`tests/windows/everykey_test.cpp`) types the same keys from the same states.\n\n"
      "Every key starts from one state: the sample on the default host after its start macro "
      "(a frame) and out of its macro mode (`n`), then what the key's row types first so that "
      "its change shows (told beside the key), then the mode's character. The frame after is "
      "drawn " +
      std::to_string(framesafterkey) +
      " frames after the key; the frame before is the same frames at the same clock without "
      "the key, so that only the key tells them apart. A key whose change does not show in "
      "the picture says why.\n\n"
      "| mode | | keys | of them show nothing |\n|---|---|--:|--:|\n";
  for (const modepage& page : pages) {
    // Keys that show nothing are counted in both columns: a page of 12 keys, 2 of them with a
    // reason in unseen, gives 12 and 2, not 10 and 2.
    const auto unseen = std::count_if(page.keys.begin(), page.keys.end(),
                                      [](const keyentry& k) { return !k.unseen.empty(); });
    text += "| [`" + page.mode + "`](" + page.file + ") | " + page.title + " | " +
            std::to_string(page.keys.size()) + " | " + std::to_string(unseen) + " |\n";
  }
  return text;
}
