// The plug-in frame: the load notification (DllMain, frame.cpp) and the shape of an entry.
//
// An entry is its registration table, written as one declarerow per row:
//
//   extern "C" QEM_EXPORT int load_example() {
//     return loadentry("example", [] {
//       declarerow<examplescene>("example/scene", nullptr);
//     });
//   }
#pragma once

#include "lumo/dvscene.h"

// Runs the entry once: sets the plug-in's loaded flag, runs the table, writes the line
// "Loading (qem) WORD " and returns 1. A later call returns 1 and does nothing. An exception
// from the table leaves the flag set and the rest of the table undone.
int loadentry(const char* word, void (*table)());

// One row: builds the prototype with the row's option string and declares it. A prototype
// that comes out null (its allocation yielded nothing) is declared all the same.
template <class scene>
void declarerow(const char* name, const char* options) {
  dvscene::declare(name, new scene(options), 0);
}
