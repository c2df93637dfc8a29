#pragma once
// A coin that flies from the HUD's purse to a point of the screen: the show of a payment.
//
// The coin ("TMorl_Ingame_UI_Icons_Coin") joins the popup manager at z-order 11 at the purse
// (QvortalisHUDManager::getHUDCoinPosition, h), follows a cubic Bezier curve with control points
// 0.9 h and (0.7 h.x, 0.4 h.y) to the target moved left by `leftShift` coin widths, shrinking
// to 0.7, in 0.7 s; then it fades out in 0.1 s and is gone. It carries no coins itself. Main
// thread only.

//
// The other way, a coin that pays: flyCoinToHUD(holder, zOrder, from, coins) adds the coin to
// `holder` at `from` (points in the holder's space, which lies over the screen at the origin),
// scale 0.4, and sends it along a cubic Bezier curve to the purse h in 0.6 s with the control
// points (from.x x 0.8 when right of the screen centre, else x 1.2; from.y x 0.7 when above it,
// else x 1.2) and 0.9 h, growing to 1.0 in 0.3 s; on arrival `coins` > 0 are added to the purse
// (through `pay`), the coin swells to 1.1 and back, fades out in 0.1 s and is gone.

#include <functional>

#include "engine/base/geometry.h"

namespace engine {
class Node;
}

inline constexpr float kFlyingCoinTime = 0.7f;  // seconds to the target
inline constexpr float kPayingCoinTime = 0.6f;  // seconds to the purse

void flyCoinFromHUD(engine::Vec2 target, float leftShift = 0);
void flyCoinToHUD(engine::Node* holder, int zOrder, engine::Vec2 from, int coins, std::function<void(int coins)> pay);
