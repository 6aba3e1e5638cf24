#include "player/observers/svg.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <vector>

#include "player/observers/json.h"

namespace {

struct textsize {
  const char* on;
  int pixels;
};

// The size of each text scene's lines; a line on any other scene has the last row's size.
const textsize textsizes[] = {{"small", 16}, {"plain", 24}, {"large", 36}, {nullptr, 20}};

int linesize(const std::string& on) {
  const textsize* row = textsizes;
  while (row->on && on != row->on) ++row;
  return row->pixels;
}

constexpr int captionsize = 32;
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

std::string attribute(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + value + "\"";
}

std::string placedtext(const char* kind, double x, double y, int size, const std::string& rest,
                       const std::string& text) {
  return "<text class=\"" + std::string(kind) + "\"" + attribute("x", number(x)) +
         attribute("y", number(y)) + attribute("font-size", std::to_string(size)) + rest + ">" +
         xmltext(text) + "</text>\n";
}

// A scene's label: its name, then its effect and texture options when it has them.
std::string scenelabel(const drawnscene& s) {
  std::string label = s.scene;
  if (s.fx) label += " fx=" + *s.fx;
  if (s.tx) label += " tx=" + *s.tx;
  return label;
}

// A scene's square; stacked is how many squares drawn before stand at the same place, so
// that its label goes under theirs.
void writescene(std::ostream& out, const drawnscene& s, int stacked) {
  double width = 2.0 * unitpixels * std::fabs(s.scale[0]);
  double height = 2.0 * unitpixels * std::fabs(s.scale[1]);
  double left = framewidth / 2.0 + unitpixels * s.translation[0] - width / 2.0;
  double top = frameheight / 2.0 - unitpixels * s.translation[1] - height / 2.0;
  out << "<g class=\"scene\"" << attribute("data-scene", xmltext(s.scene)) << ">\n";
  out << "<rect" << attribute("x", number(left)) << attribute("y", number(top))
      << attribute("width", number(width)) << attribute("height", number(height))
      << " fill=\"#4a7fd0\" fill-opacity=\"0.08\" stroke=\"#4a7fd0\" stroke-opacity=\"0.7\"/>\n";
  out << placedtext("label", left + 3, top + labelsize * (1.0 + 1.2 * stacked), labelsize,
                    " fill=\"#8fb4ee\"", scenelabel(s));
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
      << " font-family=\"sans-serif\">\n";
  std::string clock;
  appendjsonnumber(clock, view.clock);
  out << "<title>frame " << view.frame << ", clock " << clock << "</title>\n";
  out << "<rect class=\"frame\" width=\"100%\" height=\"100%\" fill=\"#101018\"/>\n";
  std::map<std::vector<float>, int> places;  // translation and scale -> squares there
  for (const drawnscene& s : view.scenes) {
    std::vector<float> place{s.translation[0], s.translation[1], s.scale[0], s.scale[1]};
    writescene(out, s, places[place]++);
  }
  for (const drawnline& line : view.lines) {
    int size = linesize(line.on);
    std::string colour = attribute("fill", rgb(line.argb)) +
                         attribute("fill-opacity", opacity(line.argb)) +
                         attribute("data-on", xmltext(line.on));
    out << placedtext("line", line.x, line.y + size, size, colour, line.text);
  }
  for (size_t i = 0; i < view.captions.size(); ++i) {
    const drawncaption& c = view.captions[i];
    std::string rest =
        " text-anchor=\"middle\" fill=\"#ffffff\"" + attribute("data-scene", xmltext(c.scene));
    out << placedtext("caption", framewidth / 2.0, captionsize * (1.5 + 1.25 * i), captionsize,
                      rest, c.text);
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
