#include "engine/gfx/sprite_frame_cache.h"

#include "engine/base/log.h"
#include "engine/files/file_utils.h"
#include "engine/gfx/sheet_reader.h"
#include "engine/gfx/texture_cache.h"

namespace engine {
namespace {

SpriteFrameCache*& instance() {
  static SpriteFrameCache* cache = nullptr;
  return cache;
}

std::string folderOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withPngExtension(const std::string& path) {
  auto slash = path.find_last_of('/');
  auto dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + ".png";
  return path.substr(0, dot) + ".png";
}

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
    const std::string texturePath = sheet->textureFileName.empty() ? withPngExtension(sheetPath)
                                                                   : folderOf(sheetPath) + sheet->textureFileName;
    if (files->isFileExist(texturePath)) TextureCache::getInstance()->prefetchImage(texturePath);
  }
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath) {
  FileUtils* files = FileUtils::getInstance();
  const std::string sheetPath = files->fullPathForFilename(plistPath);
  if (namesOfSheet_.count(sheetPath)) return true;

  std::string xml = files->getStringFromFile(sheetPath);
  if (xml.empty()) {
    log("SpriteFrameCache: cannot read sprite sheet '%s'", sheetPath.c_str());
    return false;
  }
  std::string error;
  auto sheet = readSheet(xml, &error);
  if (!sheet) {
    log("SpriteFrameCache: sprite sheet '%s' is malformed: %s", sheetPath.c_str(), error.c_str());
    return false;
  }
  const std::string texturePath = sheet->textureFileName.empty()
                                      ? withPngExtension(sheetPath)
                                      : folderOf(sheetPath) + sheet->textureFileName;
  // Checked first so that one sheet gives one log line, not the texture cache's as well.
  if (!files->isFileExist(texturePath)) {
    log("SpriteFrameCache: sprite sheet '%s' names a missing texture '%s'", sheetPath.c_str(),
        texturePath.c_str());
    return false;
  }
  Texture* texture = TextureCache::getInstance()->addImage(texturePath);
  if (!texture) return false;  // the texture cache has said why
  for (const SheetFrame& frame : sheet->frames) {
    if (!insideTexture(frame, *texture)) {
      log("SpriteFrameCache: sprite sheet '%s': frame '%s' lies outside its %dx%d texture",
          sheetPath.c_str(), frame.name.c_str(), texture->getPixelsWide(),
          texture->getPixelsHigh());
      return false;
    }
  }
  std::vector<std::string>& names = namesOfSheet_[sheetPath];
  for (const SheetFrame& frame : sheet->frames) {
    SpriteFrame* made =
        SpriteFrame::create(texture, frame.rect, frame.rotated, frame.offset, frame.originalSize);
    made->setName(frame.name);
    frames_[frame.name] = Entry{made, sheetPath};
    names.push_back(frame.name);
  }
  return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plistPath) const {
  return namesOfSheet_.count(FileUtils::getInstance()->fullPathForFilename(plistPath)) > 0;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistPath) {
  auto sheet = namesOfSheet_.find(FileUtils::getInstance()->fullPathForFilename(plistPath));
  if (sheet == namesOfSheet_.end()) return;
  for (const std::string& name : sheet->second) {
    auto it = frames_.find(name);
    if (it != frames_.end() && it->second.sheet == sheet->first) frames_.erase(it);
  }
  namesOfSheet_.erase(sheet);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (!frame) return;
  frame->setName(name);
  frames_[name] = Entry{frame, std::string()};
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second.frame.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeSpriteFrames() {
  frames_.clear();
  namesOfSheet_.clear();
}

}  // namespace engine
