// The literals in which the two field tests differ. Everything else they share (fieldtest).
#pragma once

#include <span>

// A slide set that the field test prepares, with its movie number.
struct fieldslides {
  const char* name;
  int movie;
};

struct fieldtwin {
  const char* head;                     // default of "text:head"
  const char* line1;                    // default of "text:scroll:1"
  const char* line2;                    // default of "text:scroll:2"
  std::span<const fieldslides> slides;  // in the order in which they are prepared
  int tx4;                              // "tx" of "particles/4" at the first frame
  int tx6;                              // "tx" of "particles/6" at the first frame
};

extern const fieldtwin panoramatwin;  // "panorama/0"
extern const fieldtwin cameratwin;    // "panorama/1"
