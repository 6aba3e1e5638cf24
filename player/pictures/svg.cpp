/*
 * Writes a frame as SVG text, element by element, in the order in which they cover each other:
 * background, back pieces, scenes, front pieces, text lines, captions, labels and the list of
 * textures. The small helpers each return a piece of markup, attributes with their leading blank,
 * so that they can be strung together. xmltext and hrefof bring texts and paths into a form that
 * markup can hold. writesvgfile sends the result through an output file that is committed at the
 * end.
 */
#include "player/pictures/svg.h"

#include <cmath>
#include <cstdio>

#include "draw/textlayout.h"
#include "draw/world.h"
#include "player/files/output.h"
#include "player/observers/json.h"
#include "player/pictures/placing.h"

namespace {

constexpr int footsize = 14;

// A coordinate or size, to a hundredth of a pixel.
std::string number(double value) {
  std::string text;
  // Rounded before it is written, which keeps the digits short: 12.3456 becomes 1234.56, then
  // 1235, then 12.35.
  appendjsonnumber(text, std::round(value * 100.0) / 100.0);
  return text;
}

// "#rrggbb" of an ARGB colour.
std::string rgb(unsigned argb) {
  // Room for '#', six digits and the closing zero, exactly. The mask drops the alpha, which would
  // otherwise take two digits more; opacity writes it on its own.
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", argb & 0xffffffu);
  return text;
}

std::string opacity(unsigned argb) {
  // The top byte as a share of 255: the label backing's 0xb3 is 179, which gives 0.7.
  return number(static_cast<double>(argb >> 24) / 255.0);
}

std::string attribute(const char* name, const std::string& value) {
  // The value goes in as it stands, so a text that may hold quotes, '&' or '<' must pass through
  // xmltext first.
  return std::string(" ") + name + "=\"" + value + "\"";
}

std::string placedtext(const char* kind, double x, double y, int size, const std::string& rest,
                       const std::string& text) {
  // text is escaped here and must come raw, or it would be escaped twice; rest is ready markup and
  // is not touched.
  return "<text class=\"" + std::string(kind) + "\"" + attribute("x", number(x)) +
         attribute("y", number(y)) + attribute("font-size", std::to_string(size)) + rest + ">" +
         xmltext(text) + "</text>\n";
}

// A line of text whose top left corner is (x, y), as wide as its glyphs.
std::string textline(const char* kind, int x, int y, const font& f, const std::string& rest,
                     const std::string& text) {
  // The viewer's monospace font may be wider or narrower than the one the layout measured, so the
  // line is stretched or squeezed to the measured width. An empty text has no glyphs to fit and
  // gets no length.
  std::string width;
  if (!text.empty())
    width = attribute("textLength", number(linewidth(f, text.size()))) +
            " lengthAdjust=\"spacingAndGlyphs\"";
  // SVG places text by its baseline, while y is the top of the line, hence the ascent.
  return placedtext(kind, x, y + f.ascent, f.pixels, width + rest, text);
}

std::string rect(const picturebox& b) {
  return attribute("x", number(b.left)) + attribute("y", number(b.top)) +
         attribute("width", number(b.right - b.left)) +
         attribute("height", number(b.bottom - b.top));
}

std::string paintof(unsigned argb, const char* what = "fill") {
  // With "stroke" for what, this gives stroke and stroke-opacity.
  return attribute(what, rgb(argb)) +
         attribute((std::string(what) + "-opacity").c_str(), opacity(argb));
}

void writepiece(std::ostream& out, const worldpiece& p) {
  const unsigned colour = piececolour(p);
  out << "<g class=\"world\"" << attribute("data-piece", p.name);
  if (!p.texture.empty()) out << attribute("data-texture", xmltext(p.texture));
  // Below 0 means that the piece shows no capture.
  if (p.capture >= 0) out << attribute("data-capture", std::to_string(p.capture));
  out << ">";
  const picturebox box = unitboxonpicture(p.frame);
  switch (p.kind) {
    case piecekind::disc:
      // The ellipse fills the box: one from 100 to 300 across has its centre at 200 and a radius
      // of 100.
      out << "<ellipse" << attribute("cx", number((box.left + box.right) / 2))
          << attribute("cy", number((box.top + box.bottom) / 2))
          << attribute("rx", number((box.right - box.left) / 2))
          << attribute("ry", number((box.bottom - box.top) / 2)) << paintof(colour) << "/>";
      break;
    case piecekind::text: {
      const glyphbox at = textpieceat(p);
      out << textline("overlay", at.x, at.y, *p.textfont, paintof(colour), p.text);
      break;
    }
    case piecekind::mesh:
      out << "<rect" << rect(box) << " fill=\"none\"" << paintof(colour, "stroke") << "/>";
      break;
    case piecekind::panel: {
      // Its four corners, as it may be turned.
      std::string points;
      // The corners go round the panel in order; in another order the polygon would cross itself.
      // Each is projected on its own, because the box around a turned panel would lose its turn.
      for (const auto& [x, y] :
           {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
        const picturepoint at = topicture({x, y, 0}, p.frame);
        if (!points.empty()) points += ' ';
        points += number(at.x);
        points += ',';
        points += number(at.y);
      }
      out << "<polygon" << attribute("points", points) << paintof(colour) << "/>";
      break;
    }
  }
  out << "</g>\n";
}

// The parts of a face of the host's content.
void writeface(std::ostream& out, const std::vector<facepart>& parts) {
  // The order of the parts matters, as a later one covers those before it.
  for (const facepart& part : parts) {
    switch (part.kind) {
      case facepartkind::fill:
        out << "<rect" << rect(part.box) << paintof(part.argb) << "/>";
        break;
      case facepartkind::outline:
        out << "<rect" << rect(part.box) << " fill=\"none\"" << paintof(part.argb, "stroke")
            << attribute("stroke-width", std::to_string(part.width)) << "/>";
        break;
      case facepartkind::text:
        // The casts cut the fraction off, since textline takes whole pixels.
        out << textline("face", static_cast<int>(part.box.left), static_cast<int>(part.box.top),
                        *part.textfont, paintof(part.argb), part.text);
        break;
      case facepartkind::picture:
        // The picture as the catalogue names it, so that the sketch is the same on every
        // platform.
        out << "<image" << rect(part.box) << attribute("href", hrefof(part.text))
            << " preserveAspectRatio=\"xMidYMid meet\"/>";
        break;
      case facepartkind::texture:
        // A texture is only hinted at by a translucent grey box; its name is kept in data-texture.
        out << "<rect" << rect(part.box) << " fill=\"#808080\" fill-opacity=\"0.35\""
            << attribute("data-texture", xmltext(part.text)) << "/>";
        break;
    }
    out << "\n";
  }
}

// A scene's rectangle, or its face when it is the host's content.
void writescene(std::ostream& out, const drawnscene& s, const frameview& view) {
  const picturebox box = boxof(s);
  const unsigned colour = scenecolour(s);
  out << "<g class=\"scene\"" << attribute("data-scene", xmltext(s.label())) << ">\n";
  // Particles and water are content too, but they get the plain rectangle of the other scenes.
  if (s.drawn.kind == scenekind::content && s.drawn.face != contentface::particles &&
      s.drawn.face != contentface::water) {
    writeface(out, faceparts(faceof(s, view)));
  } else {
    const bool wire = lookfor(s).wireframe;
    out << "<rect" << rect(box) << attribute("fill", rgb(colour))
        << attribute("fill-opacity", number(0.08 * (colour >> 24) / 255.0))
        << paintof(colour, "stroke") << (wire ? " stroke-dasharray=\"6 4\"" : "") << "/>\n";
  }
  out << "</g>\n";
}

void writelabel(std::ostream& out, const placedlabel& l, const char* kind,
                std::string_view scene = "") {
  const glyphbox& b = l.backing;
  // The backing comes first, so that the text lies on it.
  out << "<rect class=\"backing\"" << attribute("x", std::to_string(b.x))
      << attribute("y", std::to_string(b.y)) << attribute("width", std::to_string(b.width))
      << attribute("height", std::to_string(b.height)) << paintof(labelbacking) << "/>\n";
  std::string rest = paintof(l.argb);
  // The note belongs to no scene and carries no data-scene.
  if (!scene.empty()) rest += attribute("data-scene", xmltext(scene));
  out << textline(kind, l.at.x, l.at.y, scenelabelfont(), rest, l.text);
}

}  // namespace

std::string hrefof(std::string_view path) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : path) {
    // Unsigned, because a byte from 0x80 up could be negative as a char and index hex out of its
    // range.
    const auto byte = static_cast<unsigned char>(c);
    // The ranges are spelled out so that no locale can add letters. '%' is not among them: a path
    // that is already escaped would be escaped again, "%20" becoming "%2520".
    if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
        (byte >= '0' && byte <= '9') ||
        std::string_view("-._~/").find(c) != std::string_view::npos) {
      out += c;
    } else {
      ((out += '%') += hex[byte >> 4]) += hex[byte & 0xf];
    }
  }
  return out;
}

std::string xmltext(std::string_view bytes) {
  std::string out;
  for (char c : bytes) {
    auto byte = static_cast<unsigned char>(c);
    char reference[12];
    // Each continue here goes on to the next byte of the loop. Both kinds of quotes are replaced,
    // so the result fits an attribute as well as an element.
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
    // A newline, 0x0a, becomes &#x240a; and 0xe9 becomes &#xe9;. The longest reference has 8
    // characters, which fits with its closing zero.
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
  out << "<rect class=\"frame\" width=\"100%\" height=\"100%\""
      << attribute("fill", rgb(argbof(1.0f, backgroundof(view)))) << "/>\n";
  for (const worldpiece& p : backpieces(view.world)) writepiece(out, p);
  for (const drawnscene& s : view.scenes)
    if (drawnonpicture(s, view)) writescene(out, s, view);
  for (const worldpiece& p : frontpieces(view.world, view.clock)) writepiece(out, p);
  for (const messageof<keptext>& line : view.lines) {
    const std::string& on = line.scene.str();
    std::string colour = attribute("fill", rgb(line.argb)) +
                         attribute("fill-opacity", opacity(line.argb)) +
                         attribute("data-on", xmltext(on));
    // The scene that a line is drawn on chooses its font.
    out << textline("line", line.x, line.y, fontof(on), colour, line.text.str());
  }
  for (size_t i = 0; i < view.captions.size(); ++i) {
    const displayof<keptext>& c = view.captions[i];
    // The place depends on the caption's index, which sets its row, and on its length in bytes,
    // one glyph each.
    const glyphbox at = captionat(i, c.text.str().size());
    std::string rest = " fill=\"#ffffff\"" + attribute("data-scene", xmltext(c.scene.str()));
    out << textline("caption", at.x, at.y, captionfont(), rest, c.text.str());
  }
  const labellayout labels = placelabels(view);
  for (const placedlabel& l : labels.labels)
    writelabel(out, l, "label", view.scenes[l.scene].label());
  if (labels.leftout > 0) writelabel(out, labels.note, "note");
  if (!view.textures.empty()) {
    std::string bound = "textures bound:";
    for (const textureof<keptext>& t : view.textures)
      (bound += " ") += std::to_string(t.stage) + ":" + (t.texture ? t.texture.str() : "null");
    // y is the baseline here, half the font size above the lower edge: 768 - 7 = 761.
    out << placedtext("textures", 8, frameheight - footsize / 2.0, footsize, " fill=\"#a0a0a0\"",
                      bound);
  }
  out << "</svg>\n";
}

bool writesvgfile(const std::string& path, const frameview& view) {
  outputfile file;
  std::string error;
  // The reason in error is dropped; callers learn only that it failed.
  if (!file.open(path, error)) return false;
  writesvg(file.stream(), view);
  // Until the commit, a snapshot that already stood at path is left as it was.
  return file.commit(error);
}
