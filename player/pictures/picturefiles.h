// The pictures of frames as files: the last frame when a run ends (--png DIR: last.png), the
// current one at the snapshot command (NAME.png) and at F2 at every live front
// (qem-frame-N.png). Each is the frame
// drawn through the device, written as PNG. Where no frame is drawn (the Linux build, Windows
// without a Direct3D device, or a device lost at that moment) it is the frame's SVG sketch
// instead, NAME.svg, and the player says so on standard error, once for each reason.
//
// The presenter's view (player/front/presenterview.h) is written beside the frame, with the
// presenter (NAME-presenter.png, qem-presenter-N.png): drawn through the device only, it has
// no sketch, and where no frame is drawn it is not written, which the player says once for each
// reason.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "player/drawing/drawnframes.h"
#include "player/observers/framemodel.h"

class picturefiles {
 public:
  // folder: where the pictures go ("" for the current folder); drawn: the drawn frames, or
  // null where none are drawn, and why then says why; notes: where the player says so.
  picturefiles(std::string folder, const framemodel& shown, drawnframes* drawn, std::string why,
               std::ostream& notes)
      : folder(std::move(folder)), shown(shown), drawn(drawn), why(std::move(why)), notes(notes) {}
  // Makes the folder when it is missing; false, with error, when it cannot be made.
  bool makefolder(std::string& error) const;
  // What may be written: free tells whether a picture at a path would be a file that the run
  // reads or writes otherwise (player/files/runfiles.h); false, with error, when it would.
  using guard = std::function<bool(const std::string& path, std::string& error)>;
  void guardedby(guard free) { allowed = std::move(free); }
  // Writes the current frame as NAME.png (or its sketch, NAME.svg); the path written, or none,
  // with error, when the file cannot be written or would be one of the run's other files
  // (refused() then tells so). Either form of NAME must be free, so that a script refused on
  // one platform is refused on every one.
  std::optional<std::string> write(const std::string& name, std::string& error);
  // Writes the presenter's view as NAME.png, drawn by paint on the device (false when it cannot
  // draw now), checked as write's pictures are. The path written; none with error when it
  // cannot be written, and none with error empty where no frame is drawn.
  using viewpainter = std::function<bool(drawing&)>;
  std::optional<std::string> writeview(const std::string& name, const viewpainter& paint,
                                       std::string& error);
  // Whether the picture NAME.png (and its sketch NAME.svg, when sketched) would be none of the
  // run's other files, as write and writeview check it; if not, error says why and refused()
  // tells so from then on. For pictures written together, so that a refusal writes none.
  bool free(const std::string& name, bool sketched, std::string& error);
  // Whether a picture was refused as one of the run's other files.
  bool refused() const { return refusal; }
  // Whether pictures can be made in the folder (a double-click from a folder this user cannot
  // write to); if not, why says so.
  bool writable(std::string& why) const;

 private:
  std::string path(const std::string& name, const char* ending) const;
  // Why no frame is drawn now.
  std::string nodrawing() const;
  // Says once what is written instead.
  void note(const std::string& told);
  std::string folder;
  const framemodel& shown;
  drawnframes* drawn;
  std::string why;
  std::ostream& notes;
  std::set<std::string> noted;  // what was told
  guard allowed;
  bool refusal = false;
};
