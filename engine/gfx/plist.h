#pragma once
// A reader for XML property lists (the file format of sprite-sheet frame lists).
//
// `parsePlist` turns the document into a tree of values: dictionaries (keys in file order),
// arrays, strings, reals, integers, booleans; <date> and <data> are kept as their text. It fails
// (with a one-line reason) on XML errors, on a missing <plist> root, on unknown elements and on
// values nested deeper than `kPlistMaxDepth` (a frame list needs four levels; the cap keeps a
// hostile file from exhausting the stack).
// `parseNumberList` reads the brace strings the frame lists use for points, sizes and rectangles:
// "{1,2}" gives {1, 2} and "{{0,0},{64,32}}" gives {0, 0, 64, 32}.

#include <optional>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kPlistMaxDepth = 64;

struct PlistValue {
  enum class Kind { String, Real, Integer, Bool, Dict, Array, Date, Data };
  struct Entry;

  Kind kind = Kind::String;
  std::string text;       // String, Date, Data
  double number = 0;      // Real, Integer
  bool boolean = false;   // Bool
  std::vector<Entry> entries;      // Dict
  std::vector<PlistValue> items;   // Array

  bool isDict() const { return kind == Kind::Dict; }
  // The value under `key` of a dictionary (the first one), or null.
  const PlistValue* find(const std::string& key) const;
  // A string, or the text of a number; empty for other kinds.
  std::string asString() const;
  // True for <true/>, and for non-zero numbers.
  bool asBool() const;
};

struct PlistValue::Entry {
  std::string key;
  PlistValue value;
};

// The root value of an XML property list, or nothing (reason in `error`).
std::optional<PlistValue> parsePlist(const std::string& xml, std::string* error = nullptr);

// The numbers of a brace string, in order; nothing if it holds anything but numbers, braces,
// commas and spaces, or no number at all.
std::optional<std::vector<float>> parseNumberList(const std::string& text);

}  // namespace engine
