#include "player/pictures/svg.h"

#include <cmath>
#include <cstdio>

#include "draw/textlayout.h"
#include "player/files/output.h"
#include "player/observers/json.h"
#include "player/pictures/placing.h"

namespace {

constexpr int footsize = 14;

// A coordinate or size, to a hundredth of a pixel.
std::string number(double value) {
  std::string text;
  appendjsonnumber(text, std::round(value * 100.0) / 100.0);
  return text;
}

// "#rrggbb" of an ARGB colour.
std::string rgb(unsigned argb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", argb & 0xffffffu);
  return text;
}

std::string opacity(unsigned argb) {
  return number(static_cast<double>(argb >> 24) / 255.0);
}

std::string attribute(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + value + "\"";
}

std::string placedtext(const char* kind, double x, double y, int size, const std::string& rest,
                       const std::string& text) {
  return "<text class=\"" + std::string(kind) + "\"" + attribute("x", number(x)) +
         attribute("y", number(y)) + attribute("font-size", std::to_string(size)) + rest + ">" +
         xmltext(text) + "</text>\n";
}

// A line of text whose top left corner is (x, y), as wide as its glyphs.
std::string textline(const char* kind, int x, int y, const font& f, const std::string& rest,
                     const std::string& text) {
  std::string width;
  if (!text.empty())
    width = attribute("textLength", number(linewidth(f, text.size()))) +
            " lengthAdjust=\"spacingAndGlyphs\"";
  return placedtext(kind, x, y + f.ascent, f.pixels, width + rest, text);
}

// A scene's rectangle; row is how many rectangles drawn before stand at the same place, so
// that its label goes under theirs (and only the first is filled, faintly).
void writescene(std::ostream& out, const drawnscene& s, int row) {
  const picturebox box = boxof(s);
  const unsigned colour = scenecolour(s);
  const std::string paint = rgb(colour), alpha = opacity(colour);
  const bool wire = lookfor(s).wireframe;
  out << "<g class=\"scene\"" << attribute("data-scene", xmltext(s.label())) << ">\n";
  out << "<rect" << attribute("x", number(box.left)) << attribute("y", number(box.top))
      << attribute("width", number(box.right - box.left))
      << attribute("height", number(box.bottom - box.top)) << attribute("fill", paint)
      << attribute("fill-opacity", number(row ? 0 : 0.08 * (colour >> 24) / 255.0))
      << attribute("stroke", paint) << attribute("stroke-opacity", alpha)
      << (wire ? " stroke-dasharray=\"6 4\"" : "") << "/>\n";
  const std::string label = scenelabel(s);
  const glyphbox at = labelat(box, row, label.size());
  out << textline("label", at.x, at.y, scenelabelfont(), attribute("fill", paint), label);
  out << "</g>\n";
}

}  // namespace

std::string xmltext(std::string_view bytes) {
  std::string out;
  for (char c : bytes) {
    auto byte = static_cast<unsigned char>(c);
    char reference[12];
    switch (c) {
      case '&':
        out += "&amp;";
        continue;
      case '<':
        out += "&lt;";
        continue;
      case '>':
        out += "&gt;";
        continue;
      case '"':
        out += "&quot;";
        continue;
      case '\'':
        out += "&apos;";
        continue;
      default:
        break;
    }
    if (byte >= 0x20 && byte < 0x7f) {
      out += c;
      continue;
    }
    // Control bytes as their pictures (U+2400 to U+241F, U+2421 for 0x7F); the rest as
    // the Latin-1 character of the same number.
    unsigned code = byte < 0x20 ? 0x2400u + byte : byte == 0x7f ? 0x2421u : byte;
    std::snprintf(reference, sizeof reference, "&#x%x;", code);
    out += reference;
  }
  return out;
}

void writesvg(std::ostream& out, const frameview& view) {
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\"" << attribute("width", number(framewidth))
      << attribute("height", number(frameheight))
      << attribute("viewBox", "0 0 " + number(framewidth) + " " + number(frameheight))
      << " font-family=\"monospace\">\n";
  std::string clock;
  appendjsonnumber(clock, view.clock);
  out << "<title>frame " << view.frame << ", clock " << clock << "</title>\n";
  out << "<rect class=\"frame\" width=\"100%\" height=\"100%\" fill=\"#101018\"/>\n";
  const std::vector<int> rows = labelrows(view);
  for (size_t i = 0; i < view.scenes.size(); ++i)
    if (rows[i] >= 0) writescene(out, view.scenes[i], rows[i]);
  for (const messageof<keptext>& line : view.lines) {
    const std::string& on = line.scene.str();
    std::string colour = attribute("fill", rgb(line.argb)) +
                         attribute("fill-opacity", opacity(line.argb)) +
                         attribute("data-on", xmltext(on));
    out << textline("line", line.x, line.y, fontof(on), colour, line.text.str());
  }
  for (size_t i = 0; i < view.captions.size(); ++i) {
    const displayof<keptext>& c = view.captions[i];
    const glyphbox at = captionat(i, c.text.str().size());
    std::string rest = " fill=\"#ffffff\"" + attribute("data-scene", xmltext(c.scene.str()));
    out << textline("caption", at.x, at.y, captionfont(), rest, c.text.str());
  }
  if (!view.textures.empty()) {
    std::string bound = "textures bound:";
    for (const textureof<keptext>& t : view.textures)
      (bound += " ") += std::to_string(t.stage) + ":" + (t.texture ? t.texture.str() : "null");
    out << placedtext("textures", 8, frameheight - footsize / 2.0, footsize, " fill=\"#a0a0a0\"",
                      bound);
  }
  out << "</svg>\n";
}

bool writesvgfile(const std::string& path, const frameview& view) {
  outputfile file;
  std::string error;
  if (!file.open(path, error)) return false;
  writesvg(file.stream(), view);
  return file.commit(error);
}
