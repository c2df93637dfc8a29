/*
 * Saves window settings to a file and loads them again, then loads damaged files and expects the
 * caller's defaults in their place.
 */
#include "host/desktop/window_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "desktop_host_fixture.h"

namespace host {
namespace {

using WindowSettingsTest = testing::DesktopHostFixture;

TEST_F(WindowSettingsTest, WhatIsSavedOpensTheNextWindow) {
  const WindowSettings defaults;
  std::string file = path(WindowSettings::kFileName);
  EXPECT_EQ(loadWindowSettings(file, defaults), defaults) << "no file yet";
  // The two rows differ in every field and share one file, so a value left over from the first
  // save would show in the second.
  for (const WindowSettings& saved : {WindowSettings{1200, 600, false}, WindowSettings{800, 450, true}}) {
    ASSERT_TRUE(saveWindowSettings(file, saved));
    EXPECT_EQ(loadWindowSettings(file, defaults), saved);
  }
  EXPECT_FALSE(std::filesystem::exists(file + ".new")) << "the temporary file is gone";
}

TEST_F(WindowSettingsTest, ADamagedFileOpensTheDefaultWindow) {
  const WindowSettings defaults{1280, 720, false};
  // Four of these rows also hold one valid line, so getting the defaults shows that a bad line
  // rejects the whole file: "width 1200" beside "height x" must not give 1200 x 720.
  const char* texts[] = {
      "width 1200\nheight x\n",         // not a number
      "width 1200\nheight 600 7\n",     // a stray word
      "width 50\nheight 600\n",         // too small to show a menu
      "width 99999999999\nheight 600\n",
      "fullscreen yes\n",
      "width\n",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // The unnamed stream closes at the end of this statement, so the text is in the file before it
    // is loaded.
    std::ofstream(path("bad.cfg")) << text;
    EXPECT_EQ(loadWindowSettings(path("bad.cfg"), defaults), defaults);
  }
  std::ofstream(path("extra.cfg")) << "# written by a newer game\nwidth 900\ncolour-depth 30\nheight 700\n";
  EXPECT_EQ(loadWindowSettings(path("extra.cfg"), defaults), (WindowSettings{900, 700, false}))
      << "unknown keys are skipped";
}

}  // namespace
}  // namespace host
