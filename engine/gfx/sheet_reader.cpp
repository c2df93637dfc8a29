/*
 * Turns the text of a sprite-sheet property list into a SheetDescription, or into one reason for
 * refusing it. `readSheet` parses the XML, looks at the metadata, then hands each entry of the
 * frames dictionary to `readFrame`, which fills one SheetFrame or writes an error. The first fault
 * ends the reading, so a caller gets the whole sheet or nothing. Rectangles, sizes and offsets
 * arrive as strings, which `numbers` splits and checks for length.
 */
#include "engine/gfx/sheet_reader.h"

#include "engine/gfx/plist.h"

namespace engine {
namespace {

// The first of `keys` present in `dict`, or null.
const PlistValue* findAny(const PlistValue& dict, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    if (const PlistValue* value = dict.find(key)) return value;
  }
  return nullptr;
}

// Takes null so that a lookup can be passed in directly: a missing key, a value that is not a
// string and a list of the wrong length all come back as nullopt.
std::optional<std::vector<float>> numbers(const PlistValue* value, std::size_t count) {
  if (!value || value->kind != PlistValue::Kind::String) return std::nullopt;
  auto list = parseNumberList(value->text);
  if (!list || list->size() != count) return std::nullopt;
  return list;
}

// Expects a freshly made `frame`, since `rotated` and `offset` are written only when their keys
// are present. On false, `error` is set and `frame` may be half filled.
bool readFrame(const std::string& name, const PlistValue& dict, SheetFrame& frame,
               std::string& error) {
  if (!dict.isDict()) {
    error = "frame '" + name + "' is not a dictionary";
    return false;
  }
  frame.name = name;
  auto rect = numbers(findAny(dict, {"frame", "textureRect"}), 4);
  if (!rect) {
    error = "frame '" + name + "' has no rectangle \"{{x,y},{w,h}}\"";
    return false;
  }
  frame.rect = Rect{(*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]};
  if (frame.rect.size.width < 0 || frame.rect.size.height < 0) {
    error = "frame '" + name + "' has a negative size";
    return false;
  }
  if (const PlistValue* rotated = findAny(dict, {"rotated", "textureRotated"})) {
    frame.rotated = rotated->asBool();
  }
  // Set before the source size is looked up, because the centre calculation below needs an
  // original size even when the sheet gives none.
  frame.originalSize = frame.rect.size;
  if (const PlistValue* source = findAny(dict, {"sourceSize", "spriteSourceSize"})) {
    auto size = numbers(source, 2);
    if (!size || (*size)[0] < 0 || (*size)[1] < 0) {
      error = "frame '" + name + "' has a bad original size";
      return false;
    }
    frame.originalSize = Size{(*size)[0], (*size)[1]};
  }
  // An explicit offset wins; `sourceColorRect` is consulted only when neither offset key exists.
  if (const PlistValue* offset = findAny(dict, {"offset", "spriteOffset"})) {
    auto point = numbers(offset, 2);
    if (!point) {
      error = "frame '" + name + "' has a bad offset";
      return false;
    }
    frame.offset = Vec2{(*point)[0], (*point)[1]};
  } else if (auto kept = numbers(dict.find("sourceColorRect"), 4)) {
    // The kept rectangle inside the original, top-left origin: its centre against the original's.
    float w = frame.rect.size.width, h = frame.rect.size.height;
    // The y term is subtracted the other way round to turn top-down into y up. A 60x40 rectangle
    // kept at (10, 5) of a 100x80 original gives x = 10 + 30 - 50 = -10 and y = 40 - (5 + 20) =
    // 15.
    frame.offset = Vec2{(*kept)[0] + w / 2 - frame.originalSize.width / 2,
                        frame.originalSize.height / 2 - ((*kept)[1] + h / 2)};
  }
  return true;
}

}  // namespace

std::optional<SheetDescription> readSheet(const std::string& xml, std::string* error) {
  std::string reason;
  auto fail = [&](const std::string& why) -> std::optional<SheetDescription> {
    if (error) *error = why;
    return std::nullopt;
  };
  auto root = parsePlist(xml, &reason);
  if (!root) return fail(reason);
  if (!root->isDict()) return fail("the top level is not a dictionary");

  SheetDescription sheet;
  if (const PlistValue* metadata = root->find("metadata")) {
    if (const PlistValue* format = metadata->find("format")) {
      // Formats 1 to 3, compared as read (a huge number must not be cast to an int).
      const double version = format->number;
      // Written as a negated range so that a NaN is refused too. A sheet without metadata or
      // without a format is still read.
      if (format->kind != PlistValue::Kind::Integer || !(version >= 1 && version < 4)) {
        return fail("unsupported frame-list format '" + format->asString() + "'");
      }
    }
    if (const PlistValue* texture = findAny(*metadata, {"realTextureFileName", "textureFileName"})) {
      sheet.textureFileName = texture->asString();
    }
  }
  const PlistValue* frames = root->find("frames");
  if (!frames || !frames->isDict()) return fail("no \"frames\" dictionary");
  for (const PlistValue::Entry& entry : frames->entries) {
    SheetFrame frame;
    if (!readFrame(entry.key, entry.value, frame, reason)) return fail(reason);
    // `readFrame` has succeeded here, so the entry is known to be a dictionary. Each alias is a
    // full copy of the frame under another name.
    if (const PlistValue* aliases = entry.value.find("aliases")) {
      for (const PlistValue& alias : aliases->items) {
        SheetFrame copy = frame;
        copy.name = alias.asString();
        if (!copy.name.empty()) sheet.frames.push_back(std::move(copy));
      }
    }
    // Moved only after the aliases have been copied from it.
    sheet.frames.push_back(std::move(frame));
  }
  return sheet;
}

}  // namespace engine
