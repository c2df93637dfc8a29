#pragma once
// Shortcuts shared by the in-game menu's source files (not part of its interface): the managers it
// talks to, the play field, the base scene and the layout helpers.

#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/scene.h"
#include "framework/qvortalis_base_scene.h"
#include "game/play/tmorl_field_seams.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_mt_green_fog.h"
#include "game/tmorl_singletons.h"

namespace game_menu {

using TMorlSingletons::gameManager;
using TMorlSingletons::hud;
using TMorlSingletons::sound;
using TMorlSingletons::stored;
inline TMorlGamePlayBase& field() { return *TMorlGamePlayBase::getGamePlayLayer(); }
// The base scene: null only in a run that never made one.
inline QvortalisBaseScene* baseScene() { return QvortalisBaseScene::current(); }
// The fog layer belongs to the base scene; null until the base scene has made it.
inline TMorlMTGreenFog* fog() { return TMorlMTGreenFog::existingFogLayer(); }
// Fractions of the visible area in points.
inline engine::Vec2 screen(float fx, float fy) { return gameManager().getScreenPosition(fx, fy); }

inline bool hasTutorial() { return TMorlGamePlayBase::getGamePlayLayer()->getHasTutorial(); }
inline int tutorialStep() { return TMorlGamePlayBase::getGamePlayLayer()->getTutorialStep(); }

// The play field's physics: 0 stops every body, 1 is normal time.
void setPhysicsSpeed(float speed);

// The white font of every text of the menu, at `size`.
engine::Label* makeLabel(const std::string& text, float size);

}  // namespace game_menu
