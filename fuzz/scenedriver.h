// Drives one plug-in scene from a fuzz input, as the host would: a fresh host with the full
// content, part of it or none, the plug-in's scenes declared, one of them the main scene and
// loaded, then a sequence of operations read from the input.
//
// The input, byte by byte:
//   byte 0     the host: odd for none; even below 0x80 for the full content (the default
//              catalogue, player/catalog.txt); even from 0x80 on for part of it, each entry
//              of the catalogue kept when its bit is set in the bytes that follow (one bit an
//              entry, lowest first, a new byte every eight entries)
//   byte 1     the scene under test: (byte - '0') modulo the number of the plug-in's scenes
//   then operations, each an operation byte and its operands, each performed as the player's
//   session performs a script's command (session::perform):
//     F        a frame: the clock one step (1/60) on, the simulation run, _restore, _render
//     N n      n + 1 frames
//     W n      a frame whose step is n / 2 seconds: the clock set that less one step ahead
//              (never below 0), then a frame
//     R, D, L  _restore; _render (the clock unchanged); _load again
//     C n      Control held (n odd) or released (n even)
//     T n      the clock set to n minutes (it may go back). Up to four hours and a quarter:
//              after a jump the simulation fires every event it passed, a hundred thousand a
//              frame at most, and months of them would only make the instrumented run slow
//     S n      selection = n as a signed byte; I n: selection = INT_MIN (n even) or INT_MAX
//     U        the integer option "update" raised
//     O n TEXT the option named by n ('a' the first of a table of the options that the
//              scenes read, 'b' the second, and so on, round) set to TEXT
//     G n TEXT the shared setting named by n (in the same way): a text (cm) set to TEXT, or
//              an integer (ds) set to the first byte of TEXT as a signed byte
//     X TEXT   dossier::exec(TEXT)
//     V KIND TEXT  the event pair (KIND, TEXT)
//     K TEXT   the event pair ("key", TEXT)
//     any other byte: the event pair ("key", the byte as a one-character text)
//   TEXT, one byte chosen from:
//     'A'...'H' "space", "back", "return", "tab", "up", "down", "left", "right"
//     '~' null; '_' the empty text; '*' c: 100 000 times the character c
//     '#' n bytes: the next n bytes, whatever they are (a NUL ends the text early)
//     any other byte: that byte as a one-character text (the byte 0: the empty text)
//   KIND: 'k', 's', 'a', 't', 'm' for "key", "shift", "arrow", "stop", "amico"; any other
//     byte reads as a TEXT.
//   An operation with a null TEXT or KIND does nothing: the host would only read, and no
//   command can hold a null text.
// A missing byte reads as 0. One input runs at most 10 000 frames and 2 reloads and has at
// most 1 long text (later ones are a single character): beyond that an input would only be
// slow, and an input that runs long must mean a hang. The host is reset again at the end,
// deleting every scene. When the process ends it writes how many inputs ran on each host.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// One plug-in's side of a fuzz target.
struct fuzzplugin {
  // Declares the plug-in's scenes: the registration table that its entry runs. The entry
  // itself runs it only once per process, and every input needs a fresh host.
  void (*declare)();
  // Sets the plug-in's class-wide state back to how the plug-in starts. The sample dossier's
  // flip timer is a function-local static that cannot be reached, so an input that turns
  // "alternate" on may flip as earlier inputs left that timer.
  void (*forget)();
  // The registered names of the scenes under test.
  std::span<const char* const> scenes;
};

void runscenes(const fuzzplugin& plugin, const uint8_t* data, size_t size);
