#pragma once
// One stage background: the theme with its track, and the stage's barrel.
//
// `TMorlParallaxBG` is a layer holding a TMorlGameTheme (z -1, at the screen centre) and a
// TMorlBarrel (z 2, at the screen centre), and a TMorlShield once `addShield` is called (the game
// never does: the track keeps its normal scale). The play layer keeps two of them, the current
// and the next one; at a stage change:
//   waveCompletedAction  the kicked barrel slides to screen point (1.1, 0.5) in 0.5 s leaving 9
//                        dust puffs (every 0.5 / 9 s), then the background stops its actions
//                        and the barrel is deactivated, then the callback
//   setBarrelProperty    the next background's barrel hides and takes over the old barrel's life
//   playParallax         both backgrounds scroll (a plain move of the whole layer)
//   changeThemeAndColor  the background that becomes "next" gets a random theme and tint
//   moveBarrelIn         the new current barrel enters from (-0.1, 0.5) to the centre in 0.5 s
//                        with 5 dust puffs (every 0.1 s), waits `delay`, then the callback
// A dust puff is "Barrel_Move_Effect" with anchor (1, 0.5) at the barrel, one z-order below it,
// scaling to 1.5 in 0.2 s while fading out over 0.4 s.

#include <functional>

#include "engine/base/geometry.h"
#include "engine/scene/layer.h"

class TMorlBarrel;
class TMorlGameTheme;
class TMorlShield;

class TMorlParallaxBG : public engine::Layer {
public:
  static constexpr int kThemeZOrder = -1;
  static constexpr int kBarrelZOrder = 2;
  static constexpr float kBarrelSlideTime = 0.5f;  // seconds, out and in
  static constexpr int kSlideOutDust = 9;
  static constexpr int kSlideInDust = 5;
  static constexpr float kSlideInDustInterval = 0.1f;
  static constexpr const char* kDustFrame = "Barrel_Move_Effect";

  // A new, autoreleased background with its theme and barrel (addGameBG).
  static TMorlParallaxBG* getGameBG();

  virtual TMorlBarrel* getBarrel() const { return barrel_; }
  virtual TMorlShield* getShield() const { return shield_; }
  TMorlGameTheme* getGameTheme() const { return theme_; }

  // --- theme ------------------------------------------------------------------------------------
  void changeThemeAndColor();  // random theme, then random tint
  void changeGameTheme();      // random theme
  void changeNextGameTheme();  // the next theme
  void changeBGColor();        // random tint
  float getTrackRadius() const;
  engine::Vec2 getDefaultPlayerPosition() const;  // the theme's space

  // --- scroll -----------------------------------------------------------------------------------
  void playParallax(engine::Vec2 target, float duration);

  // --- barrel -----------------------------------------------------------------------------------
  void waveCompletedAction(std::function<void()> callback);
  void moveBarrelIn(std::function<void()> callback, float delay);
  void activateBarrle();
  // Stops this background's actions and timers and deactivates the barrel.
  void deactivateBarrle();
  void setBarrelProperty(TMorlBarrel* other);
  void playBarrelIntroAnimation();
  void stopBarrelIntroAnimation();
  void gameRevive();
  void backToMainmenu();
  void addShield();
  void gamePaused();
  void gameResumed();
  void addDust(float dt);

protected:
  TMorlParallaxBG();
  ~TMorlParallaxBG() override = default;

private:
  void addGameBG();

  TMorlGameTheme* theme_ = nullptr;  // children
  TMorlBarrel* barrel_ = nullptr;
  TMorlShield* shield_ = nullptr;
};
