#pragma once
// The coin animation layer: coins dropped by killed zombies fly to the HUD's coin purse.
//
// `TMorlCoinBase` is a layer (anchor (0.5, 0.5)) that lies unscaled over the whole screen in the
// base scene, at z 11 (the play layer adds it once per run; `getCoinBase()` makes a new one).
// Positions are world points, which are this layer's own points too.
//
// `playCoinAniamtion(position, coins)` (the zombie layer, when a zombie drops coins):
//   1. the coins count for this game at once (setCoinCollected);
//   2. n plain coin icons leave `position` 0.02 s apart (n = 1 for 1 or 2 coins, 3 for 3 or 4,
//      5 for 5 or more), then one more icon that carries the amount; "UI/Coin_Collect" plays.
// `releaseCoin(position, coins)`: the icon "TMorl_Ingame_UI_Icons_Coin" (z 11, scale 0.3) flies
// on a Bezier curve in 0.7 s to the HUD's coin position while growing to 1.0; the curve's control
// points are (x * 1.2 left of the screen centre, else x * 0.8; y * 1.2 below the centre, else
// y * 0.7) and 0.9 x the target. An icon that carries coins then adds them to the wallet
// (setCoins). Every icon pops to 1.1 and back to 1.0 (0.1 s each), fades out in 0.2 s and goes.
// So five coins dropped at once show six icons, and the wallet grows once, by five, when the
// last one arrives.
//
// The target is the HUD's `getHUDCoinPosition()` (QvortalisHUDManager, a world point): where the
// purse rests when shown, also while it slides in. Without a HUD (tests of the layer alone) the
// icons stay where they start, and the wallet is still paid when the flight ends.
//
// `gamePaused` / `gameResume` pause and resume the layer with every icon. Main thread only.

#include "engine/base/geometry.h"
#include "engine/scene/layer.h"

class TMorlCoinBase : public engine::Layer {
public:
  static constexpr int kZOrder = 11;  // in the base scene
  static constexpr int kIconZOrder = 11;
  static constexpr const char* kCoinIcon = "TMorl_Ingame_UI_Icons_Coin";
  static constexpr float kReleaseInterval = 0.02f;  // s between icons
  static constexpr float kFlightTime = 0.7f;
  static constexpr float kStartScale = 0.3f;
  static constexpr float kPopScale = 1.1f;
  static constexpr float kPopTime = 0.1f;  // each way
  static constexpr float kFadeTime = 0.2f;

  // A new, autoreleased layer.
  static TMorlCoinBase* getCoinBase();

  // How many plain icons `coins` coins show (besides the one that carries the amount).
  static int plainIconCount(int coins);

  void playCoinAniamtion(engine::Vec2 position, int coins);
  // One icon; `coins` 0 for a plain one.
  void releaseCoin(engine::Vec2 position, int coins);
  void gamePaused();
  void gameResume();

protected:
  TMorlCoinBase() = default;
  ~TMorlCoinBase() override = default;
};
