// The twin table: the panorama field test and the camera field test.
#include "panorama/fieldtwin.h"

namespace {

// fieldtest::load goes through these in order, passing over a set that the scene does not have;
// the first one shares "movie:7" with the value 7.
constexpr fieldslides panoramaslides[] = {
    {"slides/panorama/persons", 7},
    {"slides/panorama/things", 2},
    {"slides/panorama/places", 9},
};

constexpr fieldslides cameraslides[] = {
    {"slides/camera/persons", 7},
};

}  // namespace

// The extern declaration in the header gives this constant external linkage; constexpr alone would
// keep it local.
constexpr fieldtwin panoramatwin = {
    "panorama field test",
    "panorama test panorama test",
    "self reflections panorama casual encounters panorama",
    panoramaslides,
    2,
    9,
};

constexpr fieldtwin cameratwin = {
    "camera field test",
    "camera test camera test",
    "self reflections camera casual encounters camera",
    cameraslides,
    1,
    5,
};
