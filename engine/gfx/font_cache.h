#pragma once
// Fonts for labels: TrueType and OpenType files (CFF outlines included) opened through SDL2_ttf,
// cached by (file, size) for the life of the process.
//
// Relative file names are resources ("res/fonts/edo.ttf"). An empty name means the system font:
// SDL2_ttf has none, so the engine names a font file for it. It is a setting
// (`setSystemFontFile`); until something sets it, it is kDefaultSystemFontFile, the Liberation
// Sans that Debian's fonts-liberation2 installs.
//
// A font that cannot be opened gives null and one log line per file, whatever the size; the
// failure is remembered with the file's state (engine/files/file_state.h), so further labels in
// that font do not try the file again until it appears or changes.

#include <map>
#include <string>
#include <utility>

#include "engine/files/file_state.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

inline constexpr const char* kDefaultSystemFontFile =
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

class FontCache {
public:
  static FontCache* getInstance();
  // Closes every font (and SDL2_ttf when this cache started it).
  static void destroyInstance();

  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // The font `file` at `pointSize` (1 pixel per point), or null. Empty `file` = the system font.
  TTF_Font* getFont(const std::string& file, int pointSize);

  void setSystemFontFile(const std::string& file) { systemFontFile_ = file; }
  const std::string& getSystemFontFile() const { return systemFontFile_; }

private:
  FontCache();
  ~FontCache();

  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;  // (full path, size) -> font
  std::map<std::string, FileState> failures_;               // full path -> the file that failed
  std::string systemFontFile_ = kDefaultSystemFontFile;
  bool startedTtf_ = false;
};

}  // namespace engine
