#pragma once
// Shortcuts shared by the play layer's source files (not part of its interface): the game's
// manager, the sound manager, the HUD, the base scene and the seams to the parts above.

#include "engine/app/director.h"
#include "engine/scene/scene.h"
#include "framework/qvortalis_hud_manager.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "game/play/tmorl_field_seams.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_singletons.h"

namespace tmorl_play {

using TMorlSingletons::gameManager;
using TMorlSingletons::sound;
// The base scene: the one engine scene of the run, so the running one.
inline engine::Node* baseScene() { return engine::Director::getInstance()->getRunningScene(); }
// The HUD, when it has been made (it is the base scene's; tests of the field alone have none).
inline QvortalisHUDManager* hud() { return QvortalisHUDManager::existingHUD(); }
inline TMorlFieldZombies& zombies() { return TMorlFieldSeams::zombies().get(); }
inline TMorlFieldMenu& menu() { return TMorlFieldSeams::menu().get(); }
inline TMorlTutorialGuide& tutorial() { return TMorlFieldSeams::tutorial().get(); }

}  // namespace tmorl_play
