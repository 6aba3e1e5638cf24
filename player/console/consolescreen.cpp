/*
 * Paints the whole screen anew from the gathered content on each call. The height is split first
 * into a title row, a bottom block of fixed size and the rest for the frame; a running row number
 * then walks down the bottom block. Text reaches the screen through one function that clips it to
 * the edges. The colour pairs must have been set up before coloured lines are drawn.
 */
#include "player/console/consolescreen.h"

#include <curses.h>

#include <algorithm>

#include "draw/projection.h"
#include "player/front/packing.h"
#include "player/observers/text.h"

namespace {

// The rows under the frame: more for the scenes drawn and the help on a tall terminal.
struct bottomlayout {
  int drawn, help;
  // The first 2 are the info and changed rows, the last 2 the keys or a note: 2 + 2 + 2 + 2 = 8
  // rows on a short terminal, 3 + 2 + 4 + 2 = 11 on a tall one.
  int rows() const { return drawn + 2 + help + 2; }
};

bottomlayout layoutfor(int lines) {
  return lines >= 36 ? bottomlayout{3, 4} : bottomlayout{2, 2};
}

// The colour pair of an ARGB colour: one of the terminal's eight colours (pair n is colour
// n on the default background), each channel on when it is over half; black shows white.
int colourpair(unsigned argb) {
  int red = (argb >> 16 & 0xff) > 0x7f, green = (argb >> 8 & 0xff) > 0x7f,
      blue = (argb & 0xff) > 0x7f;
  // ncurses numbers red, green and blue as 1, 2 and 4, so the sum is the number of the mixed
  // colour: 0xffff8000 has red and green over half and gives 3, yellow.
  int colour = red * COLOR_RED + green * COLOR_GREEN + blue * COLOR_BLUE;
  return colour == COLOR_BLACK ? COLOR_WHITE : colour;
}

// Writes text at row and column, cut to the screen's width; a column left of the screen
// cuts the text's start.
void put(int row, int column, const std::string& text, attr_t look = A_NORMAL) {
  if (row < 0 || row >= LINES || column >= COLS) return;
  std::string shown = text;
  if (column < 0) {
    // At column -3 the first 3 characters go and the rest starts at column 0.
    shown.erase(0, std::min(shown.size(), static_cast<size_t>(-column)));
    column = 0;
  }
  shown.resize(std::min(shown.size(), static_cast<size_t>(COLS - column)));
  attron(look);
  mvaddstr(row, column, shown.c_str());
  attroff(look);
}

void putrows(int row, const std::vector<std::string>& items, int rows, attr_t look = A_NORMAL) {
  std::vector<std::string> lines = packed(items, static_cast<size_t>(COLS), rows);
  for (size_t i = 0; i < lines.size(); ++i) put(row + static_cast<int>(i), 0, lines[i], look);
}

std::string drawnitem(const drawnscene& s) {
  std::string item = printable(s.label());
  std::string look;
  if (s.drawn.fx) look += "fx=" + printable(s.drawn.fx.str());
  if (s.drawn.tx)
    look += std::string(look.empty() ? "" : " ") + "tx=" + printable(s.drawn.tx.str());
  return look.empty() ? item : item + "[" + look + "]";
}

void drawframe(const frameview& view, int top, int height) {
  std::string captions;
  for (const displayof<keptext>& c : view.captions)
    captions += (captions.empty() ? "" : " | ") + printable(c.text.str());
  for (const messageof<keptext>& line : view.lines) {
    // A line outside the frame's height would land on the title or the bottom rows. With a height
    // of 20, y = 767 gives 767 * 20 / 768 = 19, the frame's last row.
    if (line.y < 0 || line.y >= frameheight) continue;
    int row = top + line.y * height / frameheight;
    // The product is taken as long long so that a large x cannot overflow it; an x beyond either
    // side is left to put to cut.
    int column = static_cast<int>(static_cast<long long>(line.x) * COLS / framewidth);
    put(row, column, printable(line.text.str()), COLOR_PAIR(colourpair(line.argb)) | A_BOLD);
  }
  // Written last, so that the captions stay on top of a text line that falls on the same row.
  put(top, std::max(0, (COLS - static_cast<int>(captions.size())) / 2), captions, A_BOLD);
}

}  // namespace

void startcolours() {
  if (!has_colors()) return;
  start_color();
  use_default_colors();
  // The background -1 means the terminal's own, which works only after use_default_colors.
  for (short colour = 1; colour < 8; ++colour) init_pair(colour, colour, -1);
}

void drawscreen(const screencontent& content) {
  // This blanks only ncurses's buffer; the terminal changes at refresh, so a full repaint does not
  // flicker.
  erase();
  bottomlayout bottom = layoutfor(LINES);
  int height = std::max(1, LINES - 1 - bottom.rows());
  std::string bar = " " + content.title;
  // Filled up with blanks so that the reversed bar spans the whole width.
  bar.resize(static_cast<size_t>(std::max(COLS, 0)), ' ');
  put(0, 0, bar, A_REVERSE);
  if (content.view) drawframe(*content.view, 1, height);

  int row = LINES - bottom.rows();
  std::vector<std::string> drawn{"drawn:"};
  std::vector<std::string> bound;
  if (content.view) {
    for (const drawnscene& s : content.view->scenes) drawn.push_back(drawnitem(s));
    for (const textureof<keptext>& t : content.view->textures)
      bound.push_back(t.texture ? printable(t.texture.str()) : "null");
  }
  putrows(row, drawn, bottom.drawn);
  row += bottom.drawn;
  std::string info = "texture: " + (bound.empty() ? std::string("-") : bound.back()) +
                     "   key line: " + printable(content.keyline) + "   " + content.lastevent;
  put(row++, 0, info);
  std::vector<std::string> changed{"changed:"};
  changed.insert(changed.end(), content.changed.begin(), content.changed.end());
  putrows(row++, changed, 1);
  putrows(row, content.help, bottom.help, A_BOLD);
  row += bottom.help;
  if (content.note.empty()) {
    putrows(row, content.keys, 2, A_DIM);
  } else {
    put(row, 0, content.note, A_REVERSE);
    putrows(row + 1, content.keys, 1, A_DIM);
  }
  refresh();
}
