// What a frame (or a render) showed, as the account tells it, and how two such screens differ.
//
// A screen is filled anew at every step, in the room of the one before (reusedlist), so that
// telling frame after frame allocates nothing once its lists have been as long.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lumo/record.h"
#include "player/observers/reusedlist.h"

// A line as the account tells it: the text scene it is drawn on (as told, bytes that do not
// print as \xHH), its y and text, and the xs it was drawn at. Lines are told apart by text
// scene, y and text, so a line that only scrolls stays the same line.
struct shownline {
  std::string on;
  int y = 0;
  std::string text;
  std::vector<int> xs;
  friend bool operator==(const shownline&, const shownline&) = default;
};

// A caption: its text, and the scene that showed it (as told).
struct showncaption {
  std::string text, scene;
  friend bool operator==(const showncaption&, const showncaption&) = default;
};

// A scene as the account names it: its label, its look ("fx=... tx=...", empty when it has
// none), and how many times it was drawn.
struct shownscene {
  std::string label;
  std::string looks;
  int times = 0;
  friend bool operator==(const shownscene&, const shownscene&) = default;
};

struct screen {
  reusedlist<shownline> lines;        // in the order of text scene, y and text
  reusedlist<showncaption> captions;  // in the order shown
  reusedlist<shownscene> scenes;      // in the order of label and look
  reusedlist<std::string> textures;   // bound, sorted, once each
  bool drawn = false;                 // whether anything was drawn at all

  // Adds what a record shows; false for a record that shows nothing.
  bool take(const record& r);
  // The same lines (wherever they have scrolled to), captions, scenes and textures.
  bool sameview(const screen& other) const;
  bool samelines(const screen& other) const;
  // Empties it, keeping the room.
  void clear();

 private:
  void takeline(const messageof<const char*>& m);
  void takescene(const drawof<const char*>& d);
  void taketexture(const char* texture);
  size_t lastline = 0;  // the line the last text draw went to: the next one often goes there too
  std::string label, looks, part;  // a drawn scene's, as told, being worked out
};

// The scenes of now: in full, every one drawn; else those that came (+), went (-), or came
// back under the same label with another look (~) since before.
std::vector<std::string> sceneitems(const screen& now, const screen& before, bool full);
