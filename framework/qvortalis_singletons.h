#pragma once
// The framework's one-per-run objects, by a short name.
//
// The game manager, the sound manager, the stored settings, the popup manager and the HUD each
// live once per run and are reached through their own getInstance (or getHUD). Source files
// bring in the names they need with a using-declaration (`using QvortalisSingletons::sound;`)
// instead of writing their own shortcut. Each name makes its object on first use, as its
// getInstance does, except `gameManager()`: the framework's view of the manager is there only once
// the game has made its own. `existingHud()` never makes anything. The engine's audio
// engine and store are here too, for the framework's adapters over them.
//
// The game's own names (its manager as the game sees it, made on first use, and the visible area)
// are in game/tmorl_singletons.h.
// Main thread only.

#include "engine/audio/audio_engine.h"
#include "engine/store/user_default.h"
#include "framework/qvortalis_game_manager.h"
#include "framework/qvortalis_hud_manager.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_user_default.h"
#include "framework/services/qvortalis_sound_manager.h"

namespace QvortalisSingletons {

inline QvortalisGameManager& gameManager() { return *QvortalisGameManager::getInstance(); }
inline QVortalisSoundManager& sound() { return *QVortalisSoundManager::getInstance(); }
inline QvortalisUserDefault& stored() { return *QvortalisUserDefault::getInstance(); }
inline QvortalisPopupManager& popups() { return *QvortalisPopupManager::getInstance(); }
// The HUD, made on first use.
inline QvortalisHUDManager& hud() { return *QvortalisHUDManager::getHUD(); }
// The HUD when it has been made, else null (a field or popup shown on its own has none).
inline QvortalisHUDManager* existingHud() { return QvortalisHUDManager::existingHUD(); }

inline engine::AudioEngine& audioEngine() { return *engine::AudioEngine::getInstance(); }
inline engine::UserDefault& engineStore() { return *engine::UserDefault::getInstance(); }

}  // namespace QvortalisSingletons
