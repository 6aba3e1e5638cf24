#include "player/observers/svg.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <tuple>

#include "draw/looks.h"
#include "draw/shapes.h"
#include "draw/textlayout.h"
#include "player/observers/json.h"

namespace {

constexpr int labelsize = 12;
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

unsigned component(float part) {
  return static_cast<unsigned>(std::lround(std::fmin(std::fmax(part, 0.0f), 1.0f) * 255));
}

// The colour a scene is sketched in: its look's, as at its centre facing the viewer, tinted.
unsigned scenecolour(const drawnscene& s) {
  const look& l = lookof(s.stands.effect ? *s.stands.effect : "");
  const float centre[3] = {0, 0, 0}, towards[3] = {0, 0, -1};
  const colour3 c = paintedcolour(l, centre, towards, s.scene);
  const float* tint = s.stands.tint;
  return component(tint[0]) << 24 | component(c.red * tint[1]) << 16 |
         component(c.green * tint[2]) << 8 | component(c.blue * tint[3]);
}

// Where a scene stands on the picture: a mesh's shape, a panel's unit box.
picturebox boxof(const drawnscene& s) {
  if (s.kind != scenekind::mesh) return unitboxonpicture(s.stands.frame);
  const shape& made = shapeof(s.mesh);
  return boxonpicture(s.stands.frame, made.low, made.high);
}

bool hasshape(const drawnscene& s) {
  return s.kind == scenekind::mesh || s.kind == scenekind::content || s.kind == scenekind::image;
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

// A scene's label: its name, then the effect and texture it is drawn with and its slide.
std::string scenelabel(const drawnscene& s) {
  std::string label = s.scene;
  if (s.stands.effect) label += " fx=" + *s.stands.effect;
  if (s.stands.texture) label += " tx=" + *s.stands.texture;
  if (s.slide != 0) label += " slide " + std::to_string(s.slide);
  return label;
}

// A scene's rectangle; stacked is how many rectangles drawn before stand at the same place,
// so that its label goes under theirs (and only the first is filled, faintly).
void writescene(std::ostream& out, const drawnscene& s, const picturebox& box, int stacked) {
  const unsigned colour = scenecolour(s);
  const std::string paint = rgb(colour), alpha = opacity(colour);
  const bool wire = lookof(s.stands.effect ? *s.stands.effect : "").wireframe;
  out << "<g class=\"scene\"" << attribute("data-scene", xmltext(s.scene)) << ">\n";
  out << "<rect" << attribute("x", number(box.left)) << attribute("y", number(box.top))
      << attribute("width", number(box.right - box.left))
      << attribute("height", number(box.bottom - box.top)) << attribute("fill", paint)
      << attribute("fill-opacity", number(stacked ? 0 : 0.08 * (colour >> 24) / 255.0))
      << attribute("stroke", paint) << attribute("stroke-opacity", alpha)
      << (wire ? " stroke-dasharray=\"6 4\"" : "") << "/>\n";
  out << placedtext("label", box.left + 3, box.top + labelsize * (1.0 + 1.2 * stacked), labelsize,
                    attribute("fill", paint), scenelabel(s));
  out << "</g>\n";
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
  std::map<std::tuple<double, double, double, double>, int> places;  // rectangles there
  for (const drawnscene& s : view.scenes) {
    if (!hasshape(s)) continue;
    const picturebox box = boxof(s);
    // Placements that overflow the floats leave nothing to draw.
    if (!std::isfinite(box.left + box.top + box.right + box.bottom)) continue;
    auto rounded = [](double v) { return std::round(v * 100) / 100; };
    writescene(
        out, s, box,
        places[{rounded(box.left), rounded(box.top), rounded(box.right), rounded(box.bottom)}]++);
  }
  for (const drawnline& line : view.lines) {
    std::string colour = attribute("fill", rgb(line.argb)) +
                         attribute("fill-opacity", opacity(line.argb)) +
                         attribute("data-on", xmltext(line.on));
    out << textline("line", line.x, line.y, fontof(line.on), colour, line.text);
  }
  for (size_t i = 0; i < view.captions.size(); ++i) {
    const drawncaption& c = view.captions[i];
    const glyphbox at = captionat(i, c.text.size());
    std::string rest = " fill=\"#ffffff\"" + attribute("data-scene", xmltext(c.scene));
    out << textline("caption", at.x, at.y, captionfont(), rest, c.text);
  }
  if (!view.textures.empty()) {
    std::string bound = "textures bound:";
    for (const boundtexture& t : view.textures)
      (bound += " ") += std::to_string(t.stage) + ":" + (t.texture ? *t.texture : "null");
    out << placedtext("textures", 8, frameheight - footsize / 2.0, footsize, " fill=\"#a0a0a0\"",
                      bound);
  }
  out << "</svg>\n";
}

bool writesvgfile(const std::string& path, const frameview& view) {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  writesvg(out, view);
  out.flush();
  return out.good();
}
