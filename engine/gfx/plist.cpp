/*
 * Reads a property list in two stages: pugixml builds the XML tree, then a recursive walk copies
 * it into PlistValue nodes. The first problem stops the walk, and its reason passes up unchanged
 * through the recursion to the caller. The lookups work on the finished tree and need no XML.
 * Number strings are scanned separately, since the tree keeps them as plain text.
 */
#include "engine/gfx/plist.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {
namespace {

// Fills `out` according to the element's name and calls itself for array items and dictionary
// values. After a failure `out` may be half filled, so callers drop it.
bool readValue(const pugi::xml_node& node, PlistValue& out, std::string& error, int depth) {
  // The top value has depth 1, so 64 nested levels pass and the 65th fails.
  if (depth > kPlistMaxDepth) {
    error = "nested deeper than " + std::to_string(kPlistMaxDepth) + " levels";
    return false;
  }
  const char* name = node.name();
  if (std::strcmp(name, "string") == 0) {
    out.kind = PlistValue::Kind::String;
    out.text = node.text().get();
  } else if (std::strcmp(name, "real") == 0 || std::strcmp(name, "integer") == 0) {
    out.kind = name[0] == 'r' ? PlistValue::Kind::Real : PlistValue::Kind::Integer;
    out.text = node.text().get();
    char* end = nullptr;
    out.number = std::strtod(out.text.c_str(), &end);
    // strtod leaves `end` at the start when it finds no number, which is how
    // <integer>abc</integer> is told from a real zero.
    if (out.text.empty() || end == out.text.c_str()) {
      error = std::string("<") + name + "> without a number";
      return false;
    }
  } else if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
    out.kind = PlistValue::Kind::Bool;
    out.boolean = name[0] == 't';
  } else if (std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0) {
    out.kind = std::strcmp(name, "date") == 0 ? PlistValue::Kind::Date : PlistValue::Kind::Data;
    out.text = node.text().get();
  } else if (std::strcmp(name, "array") == 0) {
    out.kind = PlistValue::Kind::Array;
    for (pugi::xml_node child : node.children()) {
      if (child.type() != pugi::node_element) continue;
      PlistValue item;
      if (!readValue(child, item, error, depth + 1)) return false;
      out.items.push_back(std::move(item));
    }
  } else if (std::strcmp(name, "dict") == 0) {
    out.kind = PlistValue::Kind::Dict;
    pugi::xml_node child = node.first_child();
    // Keys and values are siblings, so each full turn takes two elements:
    // <key>a</key><integer>1</integer> becomes the entry a = 1.
    while (child) {
      if (child.type() != pugi::node_element) {
        child = child.next_sibling();
        continue;
      }
      if (std::strcmp(child.name(), "key") != 0) {
        error = std::string("<dict> holds <") + child.name() + "> where a <key> belongs";
        return false;
      }
      PlistValue::Entry entry;
      entry.key = child.text().get();
      pugi::xml_node valueNode = child.next_sibling();
      while (valueNode && valueNode.type() != pugi::node_element) valueNode = valueNode.next_sibling();
      if (!valueNode) {
        error = "key '" + entry.key + "' has no value";
        return false;
      }
      if (!readValue(valueNode, entry.value, error, depth + 1)) return false;
      // Repeated keys are all kept here; `find` settles which one counts.
      out.entries.push_back(std::move(entry));
      // Go on after the value; stepping on from the key would take the value for the next key.
      child = valueNode.next_sibling();
    }
  } else {
    error = std::string("unknown element <") + name + ">";
    return false;
  }
  return true;
}

}  // namespace

// A linear search in file order. The pointer leads into this tree, so it holds only while the tree
// lives and its entries are not changed.
const PlistValue* PlistValue::find(const std::string& key) const {
  for (const Entry& entry : entries) {
    if (entry.key == key) return &entry.value;
  }
  return nullptr;
}

std::string PlistValue::asString() const {
  switch (kind) {
    case Kind::String:
    case Kind::Real:
    case Kind::Integer:
    case Kind::Date:
    case Kind::Data:
      return text;
    case Kind::Bool:
    case Kind::Dict:
    case Kind::Array:
      break;
  }
  return {};
}

// Strings are not interpreted: <string>true</string> gives false.
bool PlistValue::asBool() const {
  if (kind == Kind::Bool) return boolean;
  if (kind == Kind::Real || kind == Kind::Integer) return number != 0;
  return false;
}

std::optional<PlistValue> parsePlist(const std::string& xml, std::string* error) {
  pugi::xml_document document;
  pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    if (error) *error = std::string("XML error: ") + parsed.description() + " at byte " +
                        std::to_string(parsed.offset);
    return std::nullopt;
  }
  pugi::xml_node root = document.child("plist");
  if (!root) {
    if (error) *error = "no <plist> root element";
    return std::nullopt;
  }
  // Only the first element under <plist> is read; later ones are ignored.
  pugi::xml_node top = root.first_child();
  while (top && top.type() != pugi::node_element) top = top.next_sibling();
  if (!top) {
    if (error) *error = "empty <plist>";
    return std::nullopt;
  }
  PlistValue value;
  // A local reason lets the walk write its message even when the caller passed no `error`.
  std::string reason;
  if (!readValue(top, value, reason, 1)) {
    if (error) *error = reason;
    return std::nullopt;
  }
  return value;
}

std::optional<std::vector<float>> parseNumberList(const std::string& text) {
  std::vector<float> numbers;
  const char* p = text.c_str();
  while (*p) {
    // Braces and commas only separate numbers and their nesting is not checked, so "{1,2}" and "1
    // 2" give the same list.
    if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t') {
      ++p;
      continue;
    }
    char* end = nullptr;
    float value = std::strtof(p, &end);
    // Nothing was consumed, so this is no number; going on would loop here for ever.
    if (end == p) return std::nullopt;
    numbers.push_back(value);
    p = end;
  }
  if (numbers.empty()) return std::nullopt;
  return numbers;
}

}  // namespace engine
