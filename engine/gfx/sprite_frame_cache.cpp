/*
 * Turns a sheet path into named frames through a chain of checks, each of which ends in failSheet.
 * Real frames enter the maps only after the last check, so a sheet is never half added. The
 * resolved full path identifies a sheet among the loaded, failed and decoding ones. Each entry
 * also records its owning sheet, which removal compares before erasing; placeholders and single
 * frames have an empty owner and so outlive any sheet's removal. Prefetching is optional and must
 * come before adding to be of use.
 */
#include "engine/gfx/sprite_frame_cache.h"

#include "engine/base/log.h"
#include "engine/files/file_utils.h"
#include "engine/gfx/sheet_reader.h"
#include "engine/gfx/texture_cache.h"

namespace engine {
namespace {

// Returns the pointer by reference so that getInstance and destroyInstance can assign through it.
// checkDecodedSheets reads it directly, which avoids creating a cache just to find it empty.
SpriteFrameCache*& instance() {
  static SpriteFrameCache* cache = nullptr;
  return cache;
}

// Keeps the trailing slash so that a file name can be appended directly: "res/ui/a.plist" gives
// "res/ui/". Without a slash the result is empty and the name stands alone.
std::string folderOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withPngExtension(const std::string& path) {
  auto slash = path.find_last_of('/');
  auto dot = path.find_last_of('.');
  // A dot before the last slash belongs to a folder: "res.v2/menu" must become "res.v2/menu.png",
  // not "res.png".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + ".png";
  return path.substr(0, dot) + ".png";
}

// Swaps the sides of a rotated frame before testing the bounds, because its rectangle keeps the
// upright size. A rotated 30 x 50 frame at (80, 0) covers 50 x 30 pixels, so it fails in a 128 x
// 128 texture (80 + 50 = 130). Ending exactly on the edge is allowed.
bool insideTexture(const SheetFrame& frame, const Texture& texture) {
  float w = frame.rotated ? frame.rect.size.height : frame.rect.size.width;
  float h = frame.rotated ? frame.rect.size.width : frame.rect.size.height;
  return frame.rect.origin.x >= 0 && frame.rect.origin.y >= 0 &&
         frame.rect.origin.x + w <= static_cast<float>(texture.getPixelsWide()) &&
         frame.rect.origin.y + h <= static_cast<float>(texture.getPixelsHigh());
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
  if (!instance()) instance() = new SpriteFrameCache();
  return instance();
}

void SpriteFrameCache::destroyInstance() {
  delete instance();
  instance() = nullptr;
}

void SpriteFrameCache::prefetchSheetTextures(const std::vector<std::string>& plistPaths) {
  FileUtils* files = FileUtils::getInstance();
  for (const std::string& plistPath : plistPaths) {
    const std::string sheetPath = files->fullPathForFilename(plistPath);
    if (namesOfSheet_.count(sheetPath)) continue;
    auto sheet = readSheet(files->getStringFromFile(sheetPath), nullptr);
    if (!sheet) continue;
    // Must build the same path as addSpriteFramesWithFile, or the later addImage would not find
    // the prefetched picture under its key.
    const std::string texturePath = sheet->textureFileName.empty() ? withPngExtension(sheetPath)
                                                                   : folderOf(sheetPath) + sheet->textureFileName;
    if (files->isFileExist(texturePath)) TextureCache::getInstance()->prefetchImage(texturePath);
  }
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath) {
  FileUtils* files = FileUtils::getInstance();
  const std::string sheetPath = files->fullPathForFilename(plistPath);
  if (namesOfSheet_.count(sheetPath)) return true;
  if (failedSheets_.count(sheetPath)) return false;

  std::string xml = files->getStringFromFile(sheetPath);
  if (xml.empty()) {
    // No frame names are known yet, and the empty list makes failSheet set lostUnknownFrames_.
    return failSheet(sheetPath, "cannot be read (missing or empty)", {});
  }
  std::string error;
  auto sheet = readSheet(xml, &error);
  if (!sheet) return failSheet(sheetPath, "is malformed (" + error + ")", {});
  const std::string texturePath = sheet->textureFileName.empty()
                                      ? withPngExtension(sheetPath)
                                      : folderOf(sheetPath) + sheet->textureFileName;
  // Checked first so that one sheet gives one log line, not the texture cache's as well.
  if (!files->isFileExist(texturePath)) {
    return failSheet(sheetPath, "names a missing texture '" + texturePath + "'", sheet->frames);
  }
  Texture* texture = TextureCache::getInstance()->addImage(texturePath);
  if (!texture) return failSheet(sheetPath, "has a texture that cannot be loaded", sheet->frames);
  // Every frame is checked before one is stored, so a single bad rectangle fails the whole sheet.
  // A pending texture already knows its size, so this does not wait for its pixels.
  for (const SheetFrame& frame : sheet->frames) {
    if (!insideTexture(frame, *texture)) {
      return failSheet(sheetPath,
                       "has a frame '" + frame.name + "' outside its " + std::to_string(texture->getPixelsWide()) +
                           "x" + std::to_string(texture->getPixelsHigh()) + " texture",
                       sheet->frames);
    }
  }
  // The lookup creates the entry, so a sheet with an empty frame list still counts as loaded.
  std::vector<std::string>& names = namesOfSheet_[sheetPath];
  for (const SheetFrame& frame : sheet->frames) {
    SpriteFrame* made =
        SpriteFrame::create(texture, frame.rect, frame.rotated, frame.offset, frame.originalSize);
    made->setName(frame.name);
    // Takes the name over from an earlier sheet. That sheet still lists it, but the owner stored
    // here stops its removal from erasing this frame.
    frames_[frame.name] = Entry{made, sheetPath};
    names.push_back(frame.name);
  }
  // Named by the next checkDecodedSheets when the decoding has failed, or once it does.
  if (!texture->pixelsArrived() || texture->decodeFailed()) decodingSheets_.push_back({sheetPath, RefPtr<Texture>(texture)});
  return true;
}

void SpriteFrameCache::checkDecodedSheets() {
  SpriteFrameCache* cache = instance();
  if (!cache || cache->decodingSheets_.empty()) return;
  std::vector<DecodingSheet>& sheets = cache->decodingSheets_;
  for (auto it = sheets.begin(); it != sheets.end();) {
    if (!it->texture->pixelsArrived()) {
      ++it;
      continue;
    }
    // Valid only after pixelsArrived has answered true, since that call collects the result and
    // sets the flag. The entry is then erased either way, so a sheet is reported at most once.
    if (it->texture->decodeFailed()) {
      log("SpriteFrameCache: sprite sheet '%s' has a damaged texture '%s': its frames are drawn as placeholders",
          it->sheetPath.c_str(), it->texture->getPath().c_str());
    }
    it = sheets.erase(it);
  }
}

// Always answers false so that callers can return its result directly. The logged count covers
// only placeholders really added: of 10 listed frames with 3 names already cached, it says 7.
bool SpriteFrameCache::failSheet(const std::string& sheetPath, const std::string& why,
                                 const std::vector<SheetFrame>& frames) {
  failedSheets_.insert(sheetPath);
  std::size_t stoodIn = 0;
  for (const SheetFrame& frame : frames) {
    if (frames_.count(frame.name)) continue;  // another sheet's frame stays
    SpriteFrame* placeholder = placeholders_.frameOfSize(frame.originalSize);
    if (!placeholder) continue;
    placeholder->setName(frame.name);
    frames_[frame.name] = Entry{placeholder, std::string()};
    ++stoodIn;
  }
  if (frames.empty()) {
    lostUnknownFrames_ = true;
    log("SpriteFrameCache: sprite sheet '%s' %s: the frames it holds are drawn as placeholders",
        sheetPath.c_str(), why.c_str());
  } else {
    log("SpriteFrameCache: sprite sheet '%s' %s: its %zu frames are drawn as placeholders", sheetPath.c_str(),
        why.c_str(), stoodIn);
  }
  return false;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameOrPlaceholder(const std::string& name) {
  if (SpriteFrame* frame = getSpriteFrameByName(name)) return frame;
  // A sheet whose list could not be read has been named already: its frames are not named again.
  if (!lostUnknownFrames_) {
    log("SpriteFrameCache: no sprite frame named '%s' in the loaded sheets: it is drawn as a placeholder",
        name.c_str());
  }
  // Stores the placeholder under the name, so the next request finds it above and logs nothing.
  return rememberPlaceholder(name);
}

// Looks the name up again because outside callers come here directly, and an existing frame must
// not be replaced. When no placeholder can be made, nothing is stored and the next call tries
// again.
SpriteFrame* SpriteFrameCache::rememberPlaceholder(const std::string& name) {
  if (SpriteFrame* frame = getSpriteFrameByName(name)) return frame;
  SpriteFrame* placeholder = placeholders_.frameOfSize(kPlaceholderSize);
  if (!placeholder) return nullptr;
  placeholder->setName(name);
  frames_[name] = Entry{placeholder, std::string()};
  return placeholder;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plistPath) const {
  return namesOfSheet_.count(FileUtils::getInstance()->fullPathForFilename(plistPath)) > 0;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistPath) {
  const std::string sheetPath = FileUtils::getInstance()->fullPathForFilename(plistPath);
  // Comes before the early return because a failed sheet has no entry in namesOfSheet_; this is
  // what lets it be loaded again.
  failedSheets_.erase(sheetPath);
  auto sheet = namesOfSheet_.find(sheetPath);
  if (sheet == namesOfSheet_.end()) return;
  for (const std::string& name : sheet->second) {
    auto it = frames_.find(name);
    // If sheets A and B both define a name and B came later, the entry's owner is B, so removing A
    // leaves it in place.
    if (it != frames_.end() && it->second.sheet == sheet->first) frames_.erase(it);
  }
  namesOfSheet_.erase(sheet);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (!frame) return;
  frame->setName(name);
  frames_[name] = Entry{frame, std::string()};
}

// The pointer is borrowed: a caller that keeps the frame must hold its own reference, as removing
// the entry drops the cache's.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second.frame.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

// Forgetting the failures as well lets every sheet be tried afresh, and clearing the decoding list
// ends its pending reports.
void SpriteFrameCache::removeSpriteFrames() {
  frames_.clear();
  namesOfSheet_.clear();
  failedSheets_.clear();
  decodingSheets_.clear();
  lostUnknownFrames_ = false;
}

}  // namespace engine
