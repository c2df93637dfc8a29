#pragma once
// A coin that flies from the HUD's purse to a point of the screen: the show of a payment.
//
// The coin ("TMorl_Ingame_UI_Icons_Coin") joins the popup manager at z-order 11 at the purse
// (QvortalisHUDManager::getHUDCoinPosition, h), follows a cubic Bezier curve with control points
// 0.9 h and (0.7 h.x, 0.4 h.y) to the target moved left by `leftShift` coin widths, shrinking
// to 0.7, in 0.7 s; then it fades out in 0.1 s and is gone. It carries no coins itself. Main
// thread only.

#include "engine/base/geometry.h"

inline constexpr float kFlyingCoinTime = 0.7f;  // seconds to the target

void flyCoinFromHUD(engine::Vec2 target, float leftShift = 0);
