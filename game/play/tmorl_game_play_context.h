#pragma once
// Shortcuts shared by the play layer's source files (not part of its interface): the game's
// manager, the sound manager, the base scene and the hooks to later parts.

#include <utility>

#include "engine/app/director.h"
#include "engine/scene/scene.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/tmorl_game_manager.h"

namespace tmorl_play {

inline TMorlGameManager& gameManager() { return *TMorlGameManager::getInstance(); }
inline QVortalisSoundManager& sound() { return *QVortalisSoundManager::getInstance(); }
inline TMorlFieldHooks& hooks() { return TMorlGamePlayBase::fieldHooks(); }
// The base scene: the one engine scene of the run, so the running one.
inline engine::Node* baseScene() { return engine::Director::getInstance()->getRunningScene(); }

// Calls the hook when a receiver has filled it.
template <class F, class... Args>
void callHook(const F& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace tmorl_play
