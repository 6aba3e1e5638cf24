/*
 * Builds JSON text by appending straight to one string. Opening, key and value calls first pass
 * through separate(), which decides from a stack of flags, one per open object or array, whether a
 * comma is due. A key leaves a mark that the next value uses up, so the two must come in that
 * order, and each close must match an open.
 */
#include "player/observers/json.h"

#include <charconv>
#include <cmath>

namespace {

template <class number>
void appendnumber(std::string& out, number value) {
  char digits[64];
  auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, error == std::errc() ? end : digits);
}

}  // namespace

void appendjsontext(std::string& out, std::string_view text) {
  static const char hex[] = "0123456789abcdef";
  out += '"';
  for (char c : text) {
    // Plain char may be negative from 0x80 up, which would index outside hex.
    auto byte = static_cast<unsigned char>(c);
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += c;
    } else if (byte >= 0x20 && byte < 0x7f) {
      out += c;
    } else {
      out += "\\u00";
      out += hex[byte >> 4];
      out += hex[byte & 0xf];
    }
  }
  out += '"';
}

void appendjsonnumber(std::string& out, double value) {
  // JSON has no infinity or NaN, which to_chars would write as inf or nan.
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  appendnumber(out, value);
}

// Widened to double, 0.1f would come out as 0.10000000149011612 instead of 0.1.
void appendjsonnumber(std::string& out, float value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  appendnumber(out, value);
}

void appendjsonnumber(std::string& out, long long value) {
  appendnumber(out, value);
}

void jsonbuilder::separate() {
  if (afterkey) {
    afterkey = false;
    return;
  }
  if (started.empty()) return;
  // In [1,2] the 1 finds false and sets it; the 2 finds true and gets the comma.
  if (started.back()) out += ',';
  started.back() = true;
}

void jsonbuilder::clear() {
  out.clear();
  started.clear();
  afterkey = false;
}

jsonbuilder& jsonbuilder::openobject() {
  separate();
  out += '{';
  started.push_back(false);
  return *this;
}

jsonbuilder& jsonbuilder::closeobject() {
  out += '}';
  // The enclosing level was already marked as started when this object opened.
  started.pop_back();
  return *this;
}

jsonbuilder& jsonbuilder::openarray() {
  separate();
  out += '[';
  started.push_back(false);
  return *this;
}

jsonbuilder& jsonbuilder::closearray() {
  out += ']';
  started.pop_back();
  return *this;
}

jsonbuilder& jsonbuilder::key(std::string_view name) {
  separate();
  appendjsontext(out, name);
  out += ':';
  afterkey = true;
  return *this;
}

jsonbuilder& jsonbuilder::value(std::string_view text) {
  separate();
  appendjsontext(out, text);
  return *this;
}

jsonbuilder& jsonbuilder::value(const char* text) {
  // null() separates by itself; doing so here too could write two commas.
  if (!text) return null();
  return value(std::string_view(text));
}

jsonbuilder& jsonbuilder::value(long long number) {
  separate();
  appendjsonnumber(out, number);
  return *this;
}

jsonbuilder& jsonbuilder::value(double number) {
  separate();
  appendjsonnumber(out, number);
  return *this;
}

jsonbuilder& jsonbuilder::value(float number) {
  separate();
  appendjsonnumber(out, number);
  return *this;
}

jsonbuilder& jsonbuilder::null() {
  separate();
  out += "null";
  return *this;
}
