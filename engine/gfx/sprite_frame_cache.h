#pragma once
// The sprite-frame cache: every named frame of the loaded sprite sheets.
//
// `addSpriteFramesWithFile("res/plist/UI/GameUI1.plist")` reads the frame list (see
// sheet_reader.h for the format), loads the texture it names from the same folder through the
// texture cache, and adds its frames by name. Loading a sheet that is already loaded does nothing.
// A sheet that cannot be used (missing, bad XML, missing keys, missing or damaged texture, a frame
// outside its texture) logs one line naming the sheet and is remembered as failed: later calls
// answer false at once, without reading the disk or logging again, until the sheet is removed
// (`removeSpriteFramesFromFile`) or the cache emptied. When its frame list could be read, each of
// its frames that no other sheet defines is added as a placeholder of the size the list gives
// (placeholder_frames.h), so the game keeps its layout, touch areas and bodies.
//
// A sheet whose texture is still being decoded (prefetchSheetTextures) is added at once; the
// director asks every frame (`checkDecodedSheets`) whether those decodings have ended, and a sheet
// whose picture turned out damaged is named then, in the same kind of line: its frames show the
// texture's placeholder checkerboard.
//
// Lookups of missing names answer null; nothing asserts. `getSpriteFrameOrPlaceholder` answers a
// placeholder of the default size for a name found nowhere, keeps it under that name and logs the
// name once (not when a sheet whose list could not be read has already been named: its frames are
// the likely missing ones, and the sheet's line said so). A name that two sheets both define is
// the later sheet's frame until that sheet is removed. Removing a sheet forgets only the names it
// still owns; sprites showing those frames keep them (frames are reference counted).
//
// Choice: when the metadata names no texture, the sheet's own path with ".png" in place of its
// extension is used, as the packers do.

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/ref.h"
#include "engine/gfx/placeholder_frames.h"
#include "engine/gfx/sheet_reader.h"
#include "engine/gfx/sprite_frame.h"

namespace engine {

class SpriteFrameCache {
public:
  static SpriteFrameCache* getInstance();
  static void destroyInstance();

  SpriteFrameCache(const SpriteFrameCache&) = delete;
  SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

  // True when the sheet is loaded afterwards (now or before).
  bool addSpriteFramesWithFile(const std::string& plistPath);
  // Starts decoding the textures of these sheets on worker threads (TextureCache::prefetchImage),
  // so that adding the sheets later waits at most for the slowest of them. Unreadable sheets are
  // left for addSpriteFramesWithFile to report.
  void prefetchSheetTextures(const std::vector<std::string>& plistPaths);
  bool isSpriteFramesWithFileLoaded(const std::string& plistPath) const;
  void removeSpriteFramesFromFile(const std::string& plistPath);

  // Adds (or replaces) one frame under `name`, owned by no sheet.
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;  // null when missing
  SpriteFrame* getSpriteFrameOrPlaceholder(const std::string& name);
  // The same without the log line, for a caller that has said what is missing itself.
  SpriteFrame* rememberPlaceholder(const std::string& name);
  void removeSpriteFrameByName(const std::string& name);
  void removeSpriteFrames();  // all frames and sheets
  std::size_t size() const { return frames_.size(); }
  // Names each sheet whose texture's decoding has failed since the last call (no waiting; nothing
  // when the cache was never made). The director calls it every frame.
  static void checkDecodedSheets();

private:
  SpriteFrameCache() = default;
  ~SpriteFrameCache() = default;

  bool failSheet(const std::string& sheetPath, const std::string& why, const std::vector<SheetFrame>& frames);

  struct Entry {
    RefPtr<SpriteFrame> frame;
    std::string sheet;  // full path of the sheet that added it; empty for single frames
  };
  std::unordered_map<std::string, Entry> frames_;
  std::unordered_map<std::string, std::vector<std::string>> namesOfSheet_;  // full path -> names
  std::unordered_set<std::string> failedSheets_;                            // full paths
  PlaceholderFrames placeholders_;
  bool lostUnknownFrames_ = false;  // a failed sheet whose frame names are unknown
  struct DecodingSheet {
    std::string sheetPath;
    RefPtr<Texture> texture;
  };
  std::vector<DecodingSheet> decodingSheets_;  // sheets added while their texture was decoding
};

}  // namespace engine
