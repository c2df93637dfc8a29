/*
 * Tests screen capture in three layers: turning design rectangles into pixel rectangles and names
 * into paths, saving part of a renderer's frame, and the full request cycle. In that cycle
 * captureScreen fills a single pending slot, and the next Director::runFrame given a renderer
 * serves it and calls one of the two callbacks. The slot, the director and FileUtils outlive a
 * single test, so the last fixture sets them up and puts them back.
 */
#include "engine/gfx/screen_capture.h"

#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <filesystem>

#include "engine/gfx/gfx_fixture.h"
#include "engine/app/director.h"
#include "engine/files/file_utils.h"
#include "engine/gfx/sdl_renderer.h"

namespace engine {
namespace {

using gfx_test::colorAt;
using gfx_test::TempDir;

TEST(ScreenCapture, DesignRectanglesBecomeTruncatedPixelRectangles) {
  struct Case {
    Viewport viewport;
    Rect design;
    SDL_Rect expected;
  };
  // The pixel top comes from the design rectangle's upper edge: 768 - (20 + 50) = 698 in the first
  // case. In the second, that edge is at 96 + 576 = 672, and 840 - 672 x 1.25 = 0.
  const Case cases[] = {
      // The design size exactly: y flips.
      {Viewport::unscaled(Size{1024, 768}), Rect{10, 20, 100, 50}, SDL_Rect{10, 698, 100, 50}},
      // A 1280 x 720 frame: scale 1.25, 96 design points cropped at the top and the bottom.
      {Viewport{1.25f, Vec2{0, 840}, Size{1280, 720}}, Rect{0, 96, 1024, 576},
       SDL_Rect{0, 0, 1280, 720}},
      // Fractions are cut off.
      {Viewport{1.5f, Vec2{0.4f, 100}, Size{200, 100}}, Rect{1, 1, 3.3f, 3.3f},
       SDL_Rect{1, 93, 4, 4}},
  };
  // In the fractional case x is 0.4 + 1.5 = 1.9, cut to 1, and the top is 100 - 4.3 x 1.5 = 93.55,
  // cut to 93. The size is cut separately, 3.3 x 1.5 = 4.95 to 4; subtracting truncated edges
  // would give 5.
  for (const Case& c : cases) {
    SDL_Rect r = captureRectInPixels(c.viewport, c.design);
    EXPECT_EQ(r.x, c.expected.x);
    EXPECT_EQ(r.y, c.expected.y);
    EXPECT_EQ(r.w, c.expected.w);
    EXPECT_EQ(r.h, c.expected.h);
  }
}

TEST(ScreenCapture, RelativeNamesGoToTheWritableDirectory) {
  // A separator is added only where the directory lacks one, and an absolute name ignores the
  // directory.
  EXPECT_EQ(captureTargetPath("ResultScreenShot.png", "/data/gt/"), "/data/gt/ResultScreenShot.png");
  EXPECT_EQ(captureTargetPath("ResultScreenShot.png", "/data/gt"), "/data/gt/ResultScreenShot.png");
  EXPECT_EQ(captureTargetPath("/tmp/shot.jpg", "/data/gt/"), "/tmp/shot.jpg");
}

class CaptureToFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    renderer = SdlRenderer::createOffscreen(40, 30);
    ASSERT_TRUE(renderer);
    renderer->clear(Color4B{0, 0, 0, 0});
    // Upper half red, lower half blue, and a half-transparent green square bottom-left.
    fill(Rect{0, 15, 40, 15}, Color4B{255, 0, 0, 255});
    fill(Rect{0, 0, 40, 15}, Color4B{0, 0, 255, 255});
    // Drawn last so that it blends over the blue; the mixed-colour check depends on this order.
    fill(Rect{0, 0, 5, 5}, Color4B{0, 255, 0, 100});
  }
  void fill(const Rect& r, Color4B c) { gfx_test::fillRect(*renderer, r, c); }

  TempDir dir;
  gfx_test::LogCapture logs;
  std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(CaptureToFileTest, SavesThePixelsUprightWithoutAlpha) {
  ASSERT_TRUE(captureToFile(*renderer, Rect{0, 0, 20, 30}, dir / "shot.png"));
  SDL_Surface* raw = IMG_Load((dir / "shot.png").c_str());
  ASSERT_NE(raw, nullptr);
  // Checked on the raw surface, since an alpha of 255 after loading would not prove that the file
  // has no alpha channel.
  EXPECT_FALSE(SDL_ISPIXELFORMAT_ALPHA(raw->format->format));
  SDL_FreeSurface(raw);
  auto image = loadImageFile(dir / "shot.png");
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, 20);
  ASSERT_EQ(image->height, 30);
  EXPECT_EQ(colorAt(*image, 10, 0), (Color4B{255, 0, 0, 255}));    // the top is red
  EXPECT_EQ(colorAt(*image, 10, 29), (Color4B{0, 0, 255, 255}));   // the bottom is blue
  Color4B mixed = colorAt(*image, 1, 28);  // green over blue, stored opaque
  EXPECT_EQ(mixed.a, 255);
  // Alpha 100 of 255 leaves about 100 green and 155 blue; the limits allow for rounding.
  EXPECT_GT(mixed.g, 90);
  EXPECT_GT(mixed.b, 140);
}

TEST_F(CaptureToFileTest, FileNamesPickTheFormatOrFail) {
  const std::pair<const char*, bool> cases[] = {
      {"shot.png", true}, {"shot.jpg", true},  {"shot.PNG", true},  {"shot.jpeg", false},
      {"shot.bmp", false}, {"shot", false},    {"shot.png.tmp", false},
  };
  for (const auto& [name, saved] : cases) {
    const std::string path = dir / name;
    EXPECT_EQ(captureToFile(*renderer, Rect{0, 0, 40, 30}, path), saved) << name;
    // A refused name must not leave a file behind either.
    EXPECT_EQ(std::filesystem::exists(path), saved) << name;
  }
  auto jpg = loadImageFile(dir / "shot.jpg");
  ASSERT_TRUE(jpg);
  // Row 2 lies in the red half; the loose limits absorb JPEG loss.
  EXPECT_GT(colorAt(*jpg, 20, 2).r, 230);
  EXPECT_LT(colorAt(*jpg, 20, 2).b, 30);
}

TEST_F(CaptureToFileTest, RectanglesAreClippedToTheFrameAndEmptyOnesFail) {
  // x runs 30..80 and is cut at 40, y runs -10..10 and is cut at 0, leaving 10 x 10 pixels in the
  // blue bottom-right corner.
  ASSERT_TRUE(captureToFile(*renderer, Rect{30, -10, 50, 20}, dir / "corner.png"));
  auto corner = loadImageFile(dir / "corner.png");
  ASSERT_TRUE(corner);
  EXPECT_EQ(corner->width, 10);
  EXPECT_EQ(corner->height, 10);
  EXPECT_EQ(colorAt(*corner, 5, 5), (Color4B{0, 0, 255, 255}));
  EXPECT_FALSE(captureToFile(*renderer, Rect{50, 0, 10, 10}, dir / "outside.png"));
  // A width of 0.5 truncates to zero pixels, which counts as empty.
  EXPECT_FALSE(captureToFile(*renderer, Rect{5, 5, 0.5f, 10}, dir / "thin.png"));
  EXPECT_FALSE(std::filesystem::exists(dir / "outside.png"));
  EXPECT_FALSE(captureToFile(*renderer, Rect{0, 0, 10, 10}, dir / "missing-folder/x.png"));
}

// The whole path: a request, the director's next drawn frame, the callbacks.
class CaptureScreenTest : public ::testing::Test {
protected:
  void SetUp() override {
    // FileUtils is not recreated here, so its old path is kept for TearDown to restore.
    oldWritablePath = FileUtils::getInstance()->getWritablePath();
    FileUtils::getInstance()->setWritablePath(dir.path());
    // A 16:9 frame: scale 0.25, and 24 pixels of the design area cropped at the top and bottom.
    Director::getInstance()->setFrameSize(Size{256, 144});
    renderer = SdlRenderer::createOffscreen(256, 144);
    ASSERT_TRUE(renderer);
    // Must follow setFrameSize, as the viewport is worked out from the director's frame.
    renderer->setViewport(Viewport::fromDirector());
  }
  void TearDown() override {
    // This also drops a request still pending, whose callbacks point into this fixture.
    Director::destroyInstance();
    FileUtils::getInstance()->setWritablePath(oldWritablePath);
    AutoreleasePool::current().drain();
  }
  // Draws the design area's upper half red and lower half blue, then runs one frame.
  void drawFrame(Renderer* drawnBy) {
    // The picture is painted before runFrame, which captures what is there. `drawnBy` is separate
    // from `renderer` so that a test can hand the director none, or one that cannot be read.
    renderer->clear(Color4B{0, 0, 0, 255});
    fill(Rect{0, 384, 1024, 384}, Color4B{255, 0, 0, 255});
    fill(Rect{0, 0, 1024, 384}, Color4B{0, 0, 255, 255});
    Director::getInstance()->runFrame(1.0f / 60, drawnBy);
  }
  void fill(const Rect& r, Color4B c) { gfx_test::fillRect(*renderer, r, c); }

  TempDir dir;
  std::string oldWritablePath;
  gfx_test::LogCapture logs;
  std::unique_ptr<SdlRenderer> renderer;
  std::vector<std::string> saved;
  int failed = 0;
  CaptureSavedCallback onSaved = [this](const std::string& path) { saved.push_back(path); };
  CaptureFailedCallback onFailed = [this] { ++failed; };
};

TEST_F(CaptureScreenTest, SavesAfterTheNextDrawnFrameIntoTheWritableDirectory) {
  // The result popup's area: the middle of the visible height, a band 0.6 of it high.
  captureScreen(Rect{100, 240, 824, 288}, "ResultScreenShot.png", onSaved, onFailed);
  EXPECT_TRUE(isScreenCapturePending());
  Director::getInstance()->runFrame(1.0f / 60, nullptr);  // nothing drawn: still waiting
  EXPECT_TRUE(saved.empty());
  EXPECT_TRUE(isScreenCapturePending());
  drawFrame(renderer.get());
  EXPECT_FALSE(isScreenCapturePending());
  // The callback receives the full path even though the request gave a bare name.
  ASSERT_EQ(saved, std::vector<std::string>{dir / "ResultScreenShot.png"});
  EXPECT_EQ(failed, 0);
  auto image = loadImageFile(saved[0]);
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, 206);   // 824 x 0.25
  ASSERT_EQ(image->height, 72);   // 288 x 0.25
  EXPECT_EQ(colorAt(*image, 100, 0), (Color4B{255, 0, 0, 255}));
  // The red half ends at design y 384. The area's top is 528, so (528 - 384) x 0.25 = 36 rows are
  // red, 0 to 35.
  EXPECT_EQ(colorAt(*image, 100, 35), (Color4B{255, 0, 0, 255}));
  EXPECT_EQ(colorAt(*image, 100, 36), (Color4B{0, 0, 255, 255}));
  EXPECT_EQ(colorAt(*image, 100, 71), (Color4B{0, 0, 255, 255}));
  // Served once: the next frame saves nothing.
  drawFrame(renderer.get());
  EXPECT_EQ(saved.size(), 1u);
}

TEST_F(CaptureScreenTest, ALaterRequestReplacesThePendingOne) {
  int firstCalls = 0;
  // Both callbacks count, so zero means the replaced request is dropped silently, not reported as
  // failed.
  captureScreen(Rect{0, 0, 100, 100}, "first.png", [&](const std::string&) { ++firstCalls; },
                [&] { ++firstCalls; });
  captureScreen(Rect{0, 0, 1024, 768}, dir / "second.jpg", onSaved, onFailed);
  drawFrame(renderer.get());
  EXPECT_EQ(firstCalls, 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "first.png"));
  ASSERT_EQ(saved, std::vector<std::string>{dir / "second.jpg"});
  auto image = loadImageFile(saved[0]);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 256);
  EXPECT_EQ(image->height, 144);  // clipped to the frame
}

TEST_F(CaptureScreenTest, FailuresCallOnFailed) {
  // Three separate causes follow: an unsupported extension, an area wholly outside the frame, and
  // a renderer without pixels. The running count shows that each reports exactly once.
  captureScreen(Rect{0, 0, 100, 100}, "shot.gif", onSaved, onFailed);
  drawFrame(renderer.get());
  EXPECT_EQ(failed, 1);
  // The design area's bottom 96 points are cropped away on this frame.
  captureScreen(Rect{0, 0, 1024, 90}, "cropped.png", onSaved, onFailed);
  drawFrame(renderer.get());
  EXPECT_EQ(failed, 2);
  // It only records draw calls, so there is no frame to read back.
  gfx_test::RecordingRenderer cannotRead;
  captureScreen(Rect{0, 0, 100, 100}, "shot.png", onSaved, onFailed);
  drawFrame(&cannotRead);
  EXPECT_EQ(failed, 3);
  EXPECT_TRUE(saved.empty());
}

TEST_F(CaptureScreenTest, ARequestFromACallbackWaitsForTheNextFrame) {
  captureScreen(Rect{0, 0, 1024, 768}, "a.png", [&](const std::string& path) {
    saved.push_back(path);
    // The slot must be free before the callback runs; clearing it afterwards would wipe out this
    // new request.
    captureScreen(Rect{0, 0, 1024, 768}, "b.png", onSaved, onFailed);
  }, onFailed);
  drawFrame(renderer.get());
  EXPECT_EQ(saved.size(), 1u);
  EXPECT_TRUE(isScreenCapturePending());
  drawFrame(renderer.get());
  EXPECT_EQ(saved, (std::vector<std::string>{dir / "a.png", dir / "b.png"}));
}

TEST_F(CaptureScreenTest, ADirectorTornDownWithARequestLeavesNoStaleSlot) {
  captureScreen(Rect{0, 0, 10, 10}, "never.png", onSaved, onFailed);
  Director::destroyInstance();
  EXPECT_FALSE(isScreenCapturePending());
  // The new director knows nothing of the frame size given in SetUp, and the capture needs it to
  // place the rectangle.
  Director::getInstance()->setFrameSize(Size{256, 144});
  captureScreen(Rect{0, 0, 1024, 768}, "after.png", onSaved, onFailed);
  drawFrame(renderer.get());
  // Both requests share `onSaved`, so a leftover first one would show up here as well.
  EXPECT_EQ(saved, std::vector<std::string>{dir / "after.png"});
}

}  // namespace
}  // namespace engine
