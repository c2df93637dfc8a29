#pragma once
// The splash: the title logo slams onto the loading picture, the camera zooms into a random part
// of the picture, and the layer fades away as the main menu comes in.
//
// A full-screen layer of the base scene (z-order 30, over everything) that plays once at launch.
// It shows "SplashImage.png" scaled to the visible height, with black colour layers round it so
// that nothing shows past its edges however far it is zoomed, and the logo "Gravetally_Logo".
//
// Timeline from playLogoAnimation() (seconds):
//   0.0   the logo falls from scale 6.0 to 1.2 at the top centre (0.15 s), then the layer shakes
//         (0.3 s, strength 10) and six dust puffs blow out of the logo's sides
//   2.8   wait 0.1 s, then the zoom: the layer moves by one of six offsets (fractions of its
//         size, getImageOffset) and scales to 3.5 in 0.7 s
//   3.6   wait 0.4 s
//   4.0   the base scene's playMenuAppearAnimation(); the layer fades to 76 in 0.4 s
//   4.4   the layer removes itself
// The zoom offset is drawn from the game's seeded source (a 32-bit number modulo 6).
//
// getSplash() makes a new, autoreleased layer each call; the base scene keeps it. Main thread only.

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace engine {
class Sprite;
}

class TMorlSplashAnimaiton : public engine::Node {
public:
  static constexpr const char* kSplashImageFile = "SplashImage.png";
  static constexpr const char* kLogoFrame = "Gravetally_Logo";
  static constexpr const char* kDustFrame = "Logo_Dust";
  static constexpr float kLogoStartScale = 6.0f;
  static constexpr float kLogoEndScale = 1.2f;
  static constexpr int kLogoStartOpacity = 102;
  static constexpr float kLogoFallTime = 0.15f;   // seconds
  static constexpr float kZoomWait = 2.8f;        // seconds from the logo to the zoom
  static constexpr float kZoomDelay = 0.1f;
  static constexpr float kZoomTime = 0.7f;
  static constexpr float kZoomScale = 3.5f;
  static constexpr float kMenuDelay = 0.4f;       // from the zoom's end to the menu
  static constexpr float kFadeTime = 0.4f;
  static constexpr int kFadeOpacity = 76;
  // From playLogoAnimation() to playMenuAppearAnimation(): 2.8 + 0.1 + 0.7 + 0.4.
  static constexpr float kTimeToMenu = kZoomWait + kZoomDelay + kZoomTime + kMenuDelay;

  // A new splash layer, autoreleased; null when it cannot be made.
  static TMorlSplashAnimaiton* getSplash();

  // The timeline above; the base scene starts it when its UI is built.
  void playLogoAnimation();
  // The shake and the six dust puffs.
  void playDustAniamtion();
  // One puff from `start` to `end`, fractions of the logo's size.
  void addDustAniamtion(engine::Vec2 start, engine::Vec2 end);
  // The zoom into a random part of the picture, then loadMainMenu().
  void playZoomAnimation();
  // The zoom offset of `index` in fractions of the layer's size; (0, 0) for any index but 0..5.
  static engine::Vec2 getImageOffset(int index);
  // After 0.4 s the menu is asked for, the layer fades and goes.
  void loadMainMenu();

  engine::Sprite* getLogo() const { return logo_; }

protected:
  TMorlSplashAnimaiton() = default;
  bool init();

private:
  void addSplashImgage();
  void addSideLayer();
  void addTitle();

  engine::Sprite* logo_ = nullptr;
};
