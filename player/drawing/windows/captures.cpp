#include "player/drawing/windows/captures.h"

#include <algorithm>

#include "platform/windows/gdipaint.h"
#include "player/drawing/windows/capturepattern.h"

void paintcaptures(const frameview& view, const std::vector<worldpiece>& pieces,
                   const std::vector<session::capturesource>& sources) {
  for (size_t i = 0; i < sources.size(); ++i) {
    const session::capturesource& source = sources[i];
    const bool shown =
        std::any_of(view.scenes.begin(), view.scenes.end(),
                    [&](const drawnscene& s) { return s.stands.texture == source.name; }) ||
        std::any_of(pieces.begin(), pieces.end(),
                    [&](const worldpiece& p) { return p.capture == static_cast<int>(i); });
    if (shown)
      gdipaint(source.texture, hosttexturesize, hosttexturesize, false,
               [&](HDC dc) { paintcapturepattern(dc, source.name.c_str(), view.clock); });
  }
}
