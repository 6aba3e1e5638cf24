// JSON text for the trace: one object per line, written with a small builder.
//
// Texts are 8-bit and are written byte by byte, each byte as the character of the same
// number (the text read as Latin-1): printable ASCII stays as it is, '"' and '\' get a
// backslash, and every other byte (below 0x20, 0x7F, and 0x80 to 0xFF) is written
// \u00XX with two lower-case hex digits. Any byte string therefore gives valid JSON, and
// a reader gets the bytes back by taking each character's number as a byte.
//
// Numbers are locale-independent: integers in decimal, floating-point values in the
// shortest form that reads back to the same value (std::to_chars), non-finite ones as null.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Appends text as a quoted JSON string.
void appendjsontext(std::string& out, std::string_view text);
// Appends a number.
void appendjsonnumber(std::string& out, double value);
void appendjsonnumber(std::string& out, float value);
void appendjsonnumber(std::string& out, long long value);

// Builds one JSON value. Members of objects are key() then a value; elements of arrays are
// values; commas are placed as they are needed.
class jsonbuilder {
 public:
  jsonbuilder& openobject();
  jsonbuilder& closeobject();
  jsonbuilder& openarray();
  jsonbuilder& closearray();
  jsonbuilder& key(std::string_view name);

  jsonbuilder& value(std::string_view text);
  jsonbuilder& value(const std::string& text) { return value(std::string_view(text)); }
  // A C text; null gives null.
  jsonbuilder& value(const char* text);
  jsonbuilder& value(int number) { return value(static_cast<long long>(number)); }
  jsonbuilder& value(unsigned number) { return value(static_cast<long long>(number)); }
  jsonbuilder& value(long long number);
  jsonbuilder& value(double number);
  jsonbuilder& value(float number);
  jsonbuilder& null();

  // A member in one call.
  template <class type>
  jsonbuilder& member(std::string_view name, const type& v) {
    return key(name).value(v);
  }

  const std::string& text() const { return out; }
  // Empties it for another value, keeping its room.
  void clear();

 private:
  void separate();
  std::string out;
  std::vector<bool> started;  // per open object or array: whether it has an element yet
  bool afterkey = false;
};
