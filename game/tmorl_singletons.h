#pragma once
// The game's one-per-run objects, by a short name: the framework's (framework/qvortalis_singletons.h)
// and the game's own manager, which the first use makes (TMorlGameManager::getInstance).
//
// Source files of the game bring in the names they need with a using-declaration
// (`using TMorlSingletons::gameManager;`) instead of writing their own shortcut. Main thread only.

#include "engine/base/geometry.h"
#include "framework/qvortalis_singletons.h"
#include "game/tmorl_game_manager.h"

namespace TMorlSingletons {

using QvortalisSingletons::existingHud;
using QvortalisSingletons::hud;
using QvortalisSingletons::popups;
using QvortalisSingletons::sound;
using QvortalisSingletons::stored;

inline TMorlGameManager& gameManager() { return *TMorlGameManager::getInstance(); }

// The visible area in points.
inline engine::Size visibleSize() { return gameManager().getVisibleSize(); }
inline float visibleWidth() { return visibleSize().width; }

}  // namespace TMorlSingletons
