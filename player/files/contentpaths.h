// The files a catalogue names for the host's content, each by a path relative to the
// catalogue's folder (UTF-8, '/' between folders on every platform): where such a path leads,
// refused when it would lead outside that folder, and the pictures of a folder in name order.
#pragma once

#include <string>
#include <vector>

// The file that the path written in a catalogue leads to from the catalogue's folder, as the
// messages name it. False, with why, for a path that is absolute, that climbs out of folder
// with "..", or that leads outside it through a link: a catalogue reads its own content only.
bool contentpath(const std::string& folder, const std::string& written, std::string& path,
                 std::string& why);

// The file that the path written leads to from folder, as the messages name it, without the
// checks of contentpath: for a path that contentpath took.
std::string contentfile(const std::string& folder, const std::string& written);

// Whether a file name ends in a picture's extension: .png, .jpg, .jpeg or .bmp, in any case.
bool picturename(const std::string& name);

// Name order: byte by byte, but a run of digits against a run of digits by the number it
// writes ("slide2" before "slide10"), and names that write the same numbers ("01", "1") by
// their bytes; the same on every platform.
bool namebefore(const std::string& a, const std::string& b);

// The names of the pictures in folder (the regular files that picturename takes), in name
// order. False, with why, when the folder cannot be read.
bool picturesin(const std::string& folder, std::vector<std::string>& names, std::string& why);
