// dxscene's process-wide statics: shared settings, formatted text, keys, text scenes, the
// main scene, textures and capture sources.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "lumo/record.h"
#include "qem/hoststate.h"

hoststate& thehost() {
  static hoststate* state = new hoststate;
  return *state;
}

// The value -1 means read, so it can't be stored: after ds("x", 7), ds("x", -1) returns 7 and
// changes nothing. A name never set reads as 0, the same as one set to 0, and a null name returns
// 0 without touching the table. Writes are recorded, reads are not.
int dxscene::ds(const char* name, int value) {
  if (!name) return 0;
  hoststate& h = thehost();
  if (value == -1) {
    const int* found = entryat(h.integers, nameof(name));
    return found ? *found : 0;
  }
  entryof(h.integers, nameof(name)) = value;
  if (recording()) emit(dsof<const char*>{name, value});
  return value;
}

// A null text reads and an empty one sets: after cm(name, "") a read returns "", while a name
// never set reads as null. The pointer returned points into the stored string, so the next cm that
// sets the same name may change or invalidate it.
const char* dxscene::cm(const char* name, const char* text) {
  if (!name) return nullptr;
  hoststate& h = thehost();
  if (!text) {
    const sharedtext* found = entryat(h.texts, nameof(name));
    return found && found->set ? found->text.c_str() : nullptr;
  }
  sharedtext& stored = entryof(h.texts, nameof(name));
  stored.set = true;
  stored.text.assign(text);
  if (recording()) emit(cmof<const char*>{name, stored.text.c_str()});
  return stored.text.c_str();
}

// The buffers are used in turn, so a result holds only until fmring further calls have been made;
// copy it to keep it longer. Text that does not fit is cut to fmlength - 1 characters.
const char* dxscene::fm(const char* format, ...) {
  static char ring[fmring][fmlength];
  static unsigned next = 0;
  char* out = ring[next++ % fmring];
  // The buffer still holds an older result, which a null format would otherwise return.
  out[0] = '\0';
  if (!format) return out;
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(out, fmlength, format, arguments);
  va_end(arguments);
  return out;
}

int dxscene::check(const char* kind, const char* value, const char* k, const char* v) {
  if (!kind || !value || !k || !v) return 0;
  return std::strcmp(kind, k) == 0 && std::strcmp(value, v) == 0;
}

int dxscene::instring(int c, const char* set) {
  // strchr also finds the terminator, so without this test a zero character would count as a
  // member of any set.
  if (!set || c == '\0') return 0;
  return std::strchr(set, c) != nullptr;
}

// Passing -1 only reads. Any other value is stored as 0 or 1, so _ctrl(5) returns 1.
int dxscene::_ctrl(int held) {
  hoststate& h = thehost();
  if (held != -1) h.ctrl = held != 0;
  return h.ctrl;
}

// Returns the live buffer, not a copy: what a caller writes into it is the key line from then on.
// Longer text is cut to fit, and text must not point into this buffer, since snprintf does not
// allow overlap.
char* dxscene::_key(const char* text) {
  hoststate& h = thehost();
  if (text) std::snprintf(h.keyline, sizeof h.keyline, "%s", text);
  return h.keyline;
}

// Each part keeps only its low eight bits, so 256 becomes 0 and -1 becomes 255; argb(255, 1, 2, 3)
// gives 0xff010203. The cast comes before the shift because 255 << 24 does not fit a signed int.
unsigned dxscene::argb(int a, int r, int g, int b) {
  return (static_cast<unsigned>(a & 0xff) << 24) | (static_cast<unsigned>(r & 0xff) << 16) |
         (static_cast<unsigned>(g & 0xff) << 8) | static_cast<unsigned>(b & 0xff);
}

void dxscene::message(int x, int y, unsigned colour, const char* text) {
  if (recording()) emit(messageof<const char*>{label(), x, y, colour, text ? text : ""});
}

void dxscene::display(const char* text) {
  if (recording()) emit(displayof<const char*>{label(), text ? text : ""});
}

// Null reads, so a scene once set can be replaced here but not cleared. The three accessors below
// keep the same rule.
dxscene* dxscene::_small(dxscene* scene) {
  if (scene) thehost().small = scene;
  return thehost().small;
}

dxscene* dxscene::_large(dxscene* scene) {
  if (scene) thehost().large = scene;
  return thehost().large;
}

dxscene* dxscene::_plain(dxscene* scene) {
  if (scene) thehost().plain = scene;
  return thehost().plain;
}

dxscene* dxscene::_main(dxscene* scene) {
  if (scene) thehost().main = scene;
  return thehost().main;
}

int dxscene::_active(int index) {
  if (index != -1) thehost().active = index;
  return thehost().active;
}

IDirect3DTexture9* dxscene::_captures(int index, IDirect3DTexture9* texture) {
  hoststate& h = thehost();
  if (index < 0) return nullptr;
  size_t slot = static_cast<size_t>(index);
  if (texture) {
    // Slots skipped over are filled with null: storing at index 3 in an empty table makes four
    // slots, with 0 to 2 empty. A null texture is a read and never empties a slot.
    if (slot >= h.captures.size()) h.captures.resize(slot + 1, nullptr);
    h.captures[slot] = texture;
  }
  return slot < h.captures.size() ? h.captures[slot] : nullptr;
}

// Textures are registered by the host (host::texture), which owns them; tx only finds them,
// and a texture handed in is not taken.
IDirect3DTexture9* dxscene::tx(const char* name, IDirect3DTexture9* /*texture*/) {
  if (!name) return nullptr;
  const hosttexture* found = entryat(thehost().textures, nameof(name));
  return found ? found->get() : nullptr;
}

int dxscene::random(int lo, int hi) {
  return dvscene::hostgenerator().between(lo, hi);
}

double dxscene::now() {
  return dvscene::hostsimulation().clock();
}

double dxscene::dxtime() {
  return dvscene::hostsimulation().clock();
}
