#pragma once
// The window as the player left it: its size and whether it was full screen, kept in
// "<data>/window.cfg" beside the store (not in the game's store, which holds only the game's own
// values). The program reads it at a window launch (unless --window or --fullscreen says
// otherwise) and writes it when the window closes.
//
// The file is a few "key value" lines:
//   width 1200
//   height 600
//   fullscreen 0
// Unknown keys are skipped; a size outside kMinSide..kMaxSide or a malformed value leaves the
// default in place (the window always opens), and the reason is logged.

#include <string>

namespace host {

struct WindowSettings {
  static constexpr int kMinSide = 200;    // px: smaller windows cannot show a menu
  static constexpr int kMaxSide = 16384;
  static constexpr const char* kFileName = "window.cfg";

  int width = 1024;
  int height = 768;
  bool fullscreen = false;

  bool operator==(const WindowSettings&) const = default;
};

// What the file at `path` says, over `defaults`; the defaults when there is no file.
WindowSettings loadWindowSettings(const std::string& path, const WindowSettings& defaults);
// Writes the file (through a temporary file, so a crash leaves the old one); false when it cannot.
bool saveWindowSettings(const std::string& path, const WindowSettings& settings);

}  // namespace host
