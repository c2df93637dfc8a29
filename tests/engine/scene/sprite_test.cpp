/*
 * Builds a small sprite sheet on disk, loads it through the real caches, and checks sprites
 * against it in two ways. Pixel tests draw with an offscreen renderer and compare colours with the
 * source picture, while geometry tests read a sprite's quad or the calls kept by a recording
 * renderer. The picture gives each pixel its own colour, so a colour read back tells which texel
 * was drawn. The frame and texture caches are shared by the whole process, so each test fills them
 * in SetUp and destroys them in TearDown.
 */
#include "engine/scene/sprite.h"

#include "engine/gfx/placeholder_frames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/gfx/gfx_fixture.h"
#include "engine/gfx/sdl_renderer.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/gfx/texture_cache.h"

namespace engine {
namespace {

using gfx_test::colorAt;
using gfx_test::TempDir;

// A picture whose every pixel differs, so any turn or mirror shows: red = 30 x, green = 60 y.
Image picture(int w, int h) {
  // Sizes must stay within 9 x 5: red reaches 250 at x = 8 and green 250 at y = 4, and one step
  // further would wrap in eight bits and repeat colours.
  Image image(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = image.pixel(x, y);
      p[0] = static_cast<std::uint8_t>(30 * x + 10), p[1] = static_cast<std::uint8_t>(60 * y + 10);
      p[2] = 200, p[3] = 255;
    }
  }
  return image;
}

// A 32 x 32 atlas holding an 8 x 4 picture three ways: as is at (0, 0); turned a quarter clockwise
// at (20, 2) (so it covers 4 x 8 texels there); and trimmed out of a 16 x 10 original with its
// kept 8 x 4 part at (0, 20) in the atlas and at (6, 1) in the original.
class SpriteTest : public ::testing::Test {
protected:
  // The sides differ, so a frame whose width and height get swapped fails the size checks.
  static constexpr int kW = 8, kH = 4;

  void SetUp() override {
    Image atlas = gfx_test::solidImage(32, 32, Color4B{0, 0, 0, 0});
    Image upright = picture(kW, kH);
    for (int v = 0; v < kH; ++v) {
      for (int u = 0; u < kW; ++u) {
        std::memcpy(atlas.pixel(u, v), upright.pixel(u, v), 4);
        // The top row becomes the right-hand column: pixel (0, 0) lands at (23, 2) and (7, 0) at
        // (23, 9).
        std::memcpy(atlas.pixel(20 + (kH - 1 - v), 2 + u), upright.pixel(u, v), 4);
        std::memcpy(atlas.pixel(u, 20 + v), upright.pixel(u, v), 4);
      }
    }
    gfx_test::writePng(dir / "atlas.png", atlas);
    // Builds one plist entry. The rect gives the upright size even for a turned frame: "turned"
    // says {8,4} although it covers 4 x 8 texels in the atlas.
    auto frame = [](const char* name, const char* rect, bool rotated, const char* offset,
                    const char* source) {
      return std::string("<key>") + name + "</key><dict><key>frame</key><string>" + rect +
             "</string><key>offset</key><string>" + offset + "</string><key>rotated</key>" +
             (rotated ? "<true/>" : "<false/>") + "<key>sourceSize</key><string>" + source +
             "</string></dict>";
    };
    gfx_test::writeFile(
        dir / "atlas.plist",
        "<plist version=\"1.0\"><dict><key>frames</key><dict>" +
            frame("plain", "{{0,0},{8,4}}", false, "{0,0}", "{8,4}") +
            frame("turned", "{{20,2},{8,4}}", true, "{0,0}", "{8,4}") +
            // kept centre (10, 3) against the original's (8, 5): offset (2, 2) with y up
            frame("trimmed", "{{0,20},{8,4}}", false, "{2,2}", "{16,10}") +
            "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
            "<key>textureFileName</key><string>atlas.png</string></dict></dict></plist>");
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir / "atlas.plist"));
  }
  // Without this, frames and textures of one test would still be cached in the next, which writes
  // its own atlas in its own folder. The drain then releases what the test left in the autorelease
  // pool.
  void TearDown() override {
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    AutoreleasePool::current().drain();
  }

  // Draws `sprite` with its content origin at world (1, 1) on a 20 x 14 frame, 1 pixel per point.
  Image drawn(Sprite* sprite) {
    // The frame has room for the largest box drawn here, 16 x 10, plus the margin of 1. Clearing
    // to transparent makes alpha 0 mean that nothing was drawn on a pixel.
    auto renderer = SdlRenderer::createOffscreen(20, 14);
    renderer->clear(Color4B{0, 0, 0, 0});
    DrawContext context;
    context.world = AffineTransform{1, 0, 0, 1, 1, 1};
    sprite->draw(*renderer, context);
    auto image = renderer->readPixels(SDL_Rect{0, 0, 20, 14});
    return image ? *image : Image();
  }
  // The picture pixel (u, v) (top-left origin) as drawn with the content box at (1, 1); the
  // content box is `height` tall.
  static Color4B at(const Image& frame, int u, int v, int height) {
    // World y points up but image rows count down, so the box's top row is 14 - 1 - height. A box
    // 4 tall covers rows 9 to 12, and row 13 is the margin below it.
    return colorAt(frame, 1 + u, 14 - 1 - height + v);
  }

  TempDir dir;
  // This exists before SetUp runs, so a test that counts lines without clearing first also relies
  // on the sheet loading without logging.
  gfx_test::LogCapture logs;
};

// Repeats the colour formula of picture(), so the two must change together.
Color4B pictureAt(int u, int v) {
  return Color4B{static_cast<std::uint8_t>(30 * u + 10), static_cast<std::uint8_t>(60 * v + 10), 200,
                 255};
}

// SDL's software triangle filler maps n pixels onto about n - 1 texels, so a drawn pixel may show
// its neighbour texel; a wrong turn, flip or offset lands much further away.
::testing::AssertionResult showsTexel(Color4B drawn, int u, int v) {
  Color4B want = pictureAt(u, v);
  // The tolerances are one column step (30) and one row step (60), and the exact blue and alpha
  // reject the cleared background. A missed mirror would still pass at the middle columns 3 and 4,
  // but at column 0 red is off by 210, so whole pictures are compared rather than single pixels.
  if (drawn.a == 255 && drawn.b == 200 && std::abs(drawn.r - want.r) <= 30 &&
      std::abs(drawn.g - want.g) <= 60) {
    return ::testing::AssertionSuccess();
  }
  // The casts matter: a std::uint8_t streamed as it is prints as a character.
  return ::testing::AssertionFailure()
         << "drawn (" << int(drawn.r) << ", " << int(drawn.g) << ", " << int(drawn.b) << ", "
         << int(drawn.a) << ") is not picture texel (" << u << ", " << v << ")";
}

TEST_F(SpriteTest, PackedFramesDrawUprightAndFlipsMirrorInsideTheBox) {
  struct Case {
    const char* frame;
    bool flipX, flipY;
  };
  // Turned frames are flipped as well, because a flip has to act on the upright picture and not
  // along the atlas axes, which are swapped for them.
  const Case cases[] = {{"plain", false, false}, {"turned", false, false}, {"plain", true, false},
                        {"turned", true, false}, {"plain", false, true},   {"turned", true, true}};
  for (const Case& c : cases) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(c.frame);
    ASSERT_EQ(sprite->getContentSize(), (Size{kW, kH})) << c.frame;
    sprite->setFlippedX(c.flipX);
    sprite->setFlippedY(c.flipY);
    Image frame = drawn(sprite);
    for (int v = 0; v < kH; ++v) {
      for (int u = 0; u < kW; ++u) {
        // Gives the source texel expected at (u, v): with flipX, column 0 must show column 7.
        int su = c.flipX ? kW - 1 - u : u, sv = c.flipY ? kH - 1 - v : v;
        ASSERT_TRUE(showsTexel(at(frame, u, v, kH), su, sv))
            << c.frame << " flipX " << c.flipX << " flipY " << c.flipY << " at " << u << "," << v;
      }
    }
  }
}

TEST_F(SpriteTest, TrimmedFramesSitAtTheirOffsetInTheOriginalBox) {
  Sprite* sprite = Sprite::createWithSpriteFrameName("trimmed");
  EXPECT_EQ(sprite->getContentSize(), (Size{16, 10}));
  // The kept part starts 6 right of and 1 below the original's top-left corner.
  Image frame = drawn(sprite);
  // The kept part fills columns 6 to 13 and rows 1 to 4 of the box. Its two opposite corners are
  // checked, then one pixel just left of it and one just below it, which must stay empty.
  EXPECT_TRUE(showsTexel(at(frame, 6, 1, 10), 0, 0));
  EXPECT_TRUE(showsTexel(at(frame, 13, 4, 10), 7, 3));
  EXPECT_EQ(at(frame, 5, 1, 10).a, 0);
  EXPECT_EQ(at(frame, 6, 5, 10).a, 0);
  // Mirrored, the kept part moves to the other side of the box: 16 - 6 - 8 = 2 from the left.
  sprite->setFlippedX(true);
  frame = drawn(sprite);
  // The part now fills columns 2 to 9 with its own columns reversed, so the left edge shows texel
  // column 7. Column 10, covered before the flip, must be empty.
  EXPECT_TRUE(showsTexel(at(frame, 2, 1, 10), 7, 0));
  EXPECT_TRUE(showsTexel(at(frame, 9, 4, 10), 0, 3));
  EXPECT_EQ(at(frame, 10, 1, 10).a, 0);
}

TEST_F(SpriteTest, QuadCornersAndTextureCoordinates) {
  // One texel of the 32-wide atlas in texture coordinates.
  const float t = 1.0f / 32;
  auto expectQuad = [](const std::array<Vertex, 4>& q, const std::array<Vec2, 4>& positions,
                       const std::array<Vec2, 4>& texCoords, const char* what) {
    for (int i = 0; i < 4; ++i) {
      EXPECT_FLOAT_EQ(q[i].position.x, positions[i].x) << what << " corner " << i;
      EXPECT_FLOAT_EQ(q[i].position.y, positions[i].y) << what << " corner " << i;
      EXPECT_FLOAT_EQ(q[i].texCoord.x, texCoords[i].x) << what << " corner " << i;
      EXPECT_FLOAT_EQ(q[i].texCoord.y, texCoords[i].y) << what << " corner " << i;
    }
  };
  Sprite* plain = Sprite::createWithSpriteFrameName("plain");
  // Corners run bottom-left, bottom-right, top-right, top-left. Positions have y up and texture
  // coordinates y down, so the bottom corners carry the larger value, 4 * t.
  expectQuad(plain->getQuad(), {Vec2{0, 0}, Vec2{8, 0}, Vec2{8, 4}, Vec2{0, 4}},
             {Vec2{0, 4 * t}, Vec2{8 * t, 4 * t}, Vec2{8 * t, 0}, Vec2{0, 0}}, "plain");
  Sprite* turned = Sprite::createWithSpriteFrameName("turned");
  // The positions equal those of the plain frame; only the texture coordinates turn. The picture's
  // bottom edge is the left side of the atlas area, so going from bottom-left to bottom-right
  // moves down from row 2 to row 10.
  expectQuad(turned->getQuad(), {Vec2{0, 0}, Vec2{8, 0}, Vec2{8, 4}, Vec2{0, 4}},
             {Vec2{20 * t, 2 * t}, Vec2{20 * t, 10 * t}, Vec2{24 * t, 10 * t}, Vec2{24 * t, 2 * t}},
             "turned");
  Sprite* trimmed = Sprite::createWithSpriteFrameName("trimmed");
  trimmed->setFlippedY(true);
  // Unflipped, the part spans y 5 to 9 in the 10-tall box; mirrored it spans 10 - 9 = 1 to 10 - 5
  // = 5. The bottom corners now take the picture's top edge, 20 * t.
  expectQuad(trimmed->getQuad(), {Vec2{6, 1}, Vec2{14, 1}, Vec2{14, 5}, Vec2{6, 5}},
             {Vec2{0, 20 * t}, Vec2{8 * t, 20 * t}, Vec2{8 * t, 24 * t}, Vec2{0, 24 * t}},
             "trimmed, flipped y");
}

TEST_F(SpriteTest, DrawsOneQuadInTheDisplayedColourThroughTheWorldTransform) {
  Sprite* sprite = Sprite::createWithSpriteFrameName("plain");
  gfx_test::RecordingRenderer recorder;
  DrawContext context;
  // A sheared mapping (a rotated child in a non-uniformly scaled parent).
  context.world = AffineTransform{2, 0.5f, 1, 1, 100, 50};
  context.color = Color3B{255, 128, 0};
  context.opacity = 77;
  sprite->draw(recorder, context);
  ASSERT_EQ(recorder.calls.size(), 1u);
  const auto& call = recorder.calls[0];
  EXPECT_EQ(call.texture, sprite->getTexture());
  // Two triangles written out as six vertices; the first goes bottom-left, bottom-right,
  // top-right, so index 2 is the corner (8, 4).
  ASSERT_EQ(call.vertices.size(), 6u);
  for (const Vertex& v : call.vertices) EXPECT_EQ(v.color, (Color4B{255, 128, 0, 77}));
  // Corner (8, 4) of the content box goes to (2*8 + 1*4 + 100, 0.5*8 + 1*4 + 50).
  EXPECT_EQ(call.vertices[2].position, (Vec2{120, 58}));
  EXPECT_EQ(call.vertices[0].position, (Vec2{100, 50}));

  context.opacity = 0;
  sprite->draw(recorder, context);
  Sprite::create()->draw(recorder, DrawContext{});
  EXPECT_EQ(recorder.calls.size(), 1u);  // nothing for invisible or empty sprites
}

TEST_F(SpriteTest, GreyLookDrawsFromTheGreyTwinAndCopiesBetweenSprites) {
  Sprite* locked = Sprite::createWithSpriteFrameName("plain");
  Sprite* icon = Sprite::createWithSpriteFrameName("turned");
  EXPECT_EQ(locked->getLook(), Sprite::Look::Plain);
  locked->setLook(Sprite::Look::Grey);
  icon->setLook(locked->getLook());
  gfx_test::RecordingRenderer recorder;
  locked->draw(recorder, DrawContext{});
  icon->draw(recorder, DrawContext{});
  ASSERT_EQ(recorder.calls.size(), 2u);
  EXPECT_EQ(recorder.calls[0].texture, locked->getTexture()->getGreyTwin());
  // Both frames lie in the same atlas, so the turned sprite must use the same twin as the plain
  // one.
  EXPECT_EQ(recorder.calls[1].texture, locked->getTexture()->getGreyTwin());

  // The top-left corner pixel maps exactly onto its texel.
  Image frame = drawn(locked);
  Color4B original = pictureAt(0, 0);
  // The source pixel is (10, 10, 200), far from grey, so drawing the coloured texture by mistake
  // could not pass the exact comparison.
  std::uint8_t y = greyLevel(original.r, original.g, original.b);
  EXPECT_EQ(at(frame, 0, 0, kH), (Color4B{y, y, y, 255}));
  locked->setLook(Sprite::Look::Plain);
  EXPECT_EQ(at(drawn(locked), 0, 0, kH), original);
}

TEST_F(SpriteTest, MissingFramesGiveVisiblePlaceholdersWithOneLogLinePerName) {
  Sprite* sprite = Sprite::createWithSpriteFrameName("no_such_frame");
  ASSERT_TRUE(PlaceholderFrames::isPlaceholder(sprite->getSpriteFrame()));
  EXPECT_EQ(sprite->getContentSize(), kPlaceholderSize);
  EXPECT_EQ(logs.get().size(), 1u);
  gfx_test::RecordingRenderer recorder;
  sprite->draw(recorder, DrawContext{});
  EXPECT_FALSE(recorder.calls.empty()) << "the placeholder is drawn";
  // The next sprite of that name finds the remembered placeholder: no disk, no log.
  Sprite* again = Sprite::createWithSpriteFrameName("no_such_frame");
  // Comparing pointers shows that the placeholder is shared, not built again for each sprite.
  EXPECT_EQ(again->getSpriteFrame(), sprite->getSpriteFrame());
  EXPECT_EQ(logs.get().size(), 1u);

  logs.clear();
  Sprite* file = Sprite::create(dir / "missing.png");
  EXPECT_EQ(file->getContentSize(), kPlaceholderSize);
  // A second request for the same missing file must not add a line to the log.
  Sprite::create(dir / "missing.png");
  EXPECT_EQ(logs.get().size(), 1u);

  // setSpriteFrame by a missing name keeps the picture.
  logs.clear();
  Sprite* shown = Sprite::createWithSpriteFrameName("plain");
  shown->setSpriteFrame("gone");
  shown->setSpriteFrame("gone");
  // The frame must still be the cached "plain" object, and two failed attempts with one name leave
  // a single log line.
  EXPECT_EQ(shown->getSpriteFrame(), SpriteFrameCache::getInstance()->getSpriteFrameByName("plain"));
  EXPECT_EQ(logs.get().size(), 1u);
}

TEST_F(SpriteTest, FrameNamesFallBackToImageFiles) {
  gfx_test::writePng(dir / "SplashImage.png", gfx_test::solidImage(12, 6, Color4B{1, 2, 3, 255}));
  // No sheet has a frame of this name, so it is taken as an image path. The empty log below tells
  // this apart from the placeholder case.
  Sprite* sprite = Sprite::createWithSpriteFrameName(dir / "SplashImage.png");
  ASSERT_NE(sprite->getSpriteFrame(), nullptr);
  EXPECT_EQ(sprite->getContentSize(), (Size{12, 6}));
  EXPECT_TRUE(logs.get().empty());
}

TEST_F(SpriteTest, FilesShowTheWholeTextureAndFramesSetTheContentSize) {
  Sprite* sprite = Sprite::create(dir / "atlas.png");
  ASSERT_NE(sprite->getSpriteFrame(), nullptr);
  EXPECT_EQ(sprite->getContentSize(), (Size{32, 32}));
  EXPECT_EQ(sprite->getSpriteFrame()->getRect(), (Rect{0, 0, 32, 32}));
  EXPECT_EQ(sprite->getAnchorPoint(), (Vec2{0.5f, 0.5f}));

  sprite->setSpriteFrame("trimmed");
  EXPECT_EQ(sprite->getContentSize(), (Size{16, 10}));
  // The cast picks the overload taking a frame, since the method also accepts a name. A null frame
  // empties the sprite: no size and no texture.
  sprite->setSpriteFrame(static_cast<SpriteFrame*>(nullptr));
  EXPECT_EQ(sprite->getContentSize(), (Size{0, 0}));
  EXPECT_EQ(sprite->getTexture(), nullptr);

  Texture* texture = TextureCache::getInstance()->addImage(dir / "atlas.png");
  Sprite* whole = Sprite::create();
  whole->setTexture(texture);
  EXPECT_EQ(whole->getContentSize(), (Size{32, 32}));
  EXPECT_EQ(whole->getTexture(), texture);
  EXPECT_EQ(Sprite::create()->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
}

TEST_F(SpriteTest, SpritesKeepDrawingAfterTheirSheetIsRemoved) {
  // The RefPtr keeps the sprite alive through the drain below.
  RefPtr<Sprite> sprite = Sprite::createWithSpriteFrameName("turned");
  SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(dir / "atlas.plist");
  TextureCache::getInstance()->removeAllTextures();
  // Drained after both caches have let go, so the frame and its texture can live on only through
  // the sprite.
  AutoreleasePool::current().drain();
  EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("turned"), nullptr);
  EXPECT_TRUE(showsTexel(at(drawn(sprite.get()), 5, 1, kH), 5, 1));
}

TEST_F(SpriteTest, FlipsMirrorThePictureNotTheChildren) {
  Sprite* parent = Sprite::createWithSpriteFrameName("plain");
  Sprite* child = Sprite::createWithSpriteFrameName("plain");
  parent->addChild(child);
  parent->setFlippedX(true);
  gfx_test::RecordingRenderer recorder;
  parent->visit(recorder, DrawContext{});
  // The parent is drawn before its child, so call 0 is the flipped sprite and call 1 the child.
  ASSERT_EQ(recorder.calls.size(), 2u);
  // The first corner is the bottom-left one: mirrored it shows the picture's right edge.
  EXPECT_FLOAT_EQ(recorder.calls[0].vertices[0].texCoord.x, 8.0f / 32);
  EXPECT_FLOAT_EQ(recorder.calls[1].vertices[0].texCoord.x, 0);
  // The child's corners must still run left to right; a flip done by mirroring the transform would
  // reverse them.
  EXPECT_LT(recorder.calls[1].vertices[0].position.x, recorder.calls[1].vertices[1].position.x);
}

}  // namespace
}  // namespace engine
