#pragma once
// A stage for the tests of the barrel, the shield, the energy drops and the coins: the play-field
// stage (game state, physics world, the play field's sheets, recorded sounds) plus, on demand, the
// real play layer in the scene, and helpers to read what a sprite shows.

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "field_fixture.h"
#include "game/play/tmorl_game_play_base.h"

namespace gt_testing {

class PlayObjectsTest : public FieldTest {
protected:
  void TearDown() override;

  // The play layer, made and put into the scene (z 4) on the first call.
  TMorlGamePlayBase* field();
  // Marks the game started and not failed, as a running stage has it.
  void startGame();
  // Plays the entry of a game on the play layer (no intro run, no zombies: their parts are not
  // there) until the stage has started and the releaser releases. The old man is then paused where
  // he stands, so that he collects only what a test puts in his way.
  void startStage();
  // The name of the frame `sprite` shows ("" for none).
  static std::string frameOf(const engine::Sprite* sprite);
  // The world position of `node`'s anchor point.
  static engine::Vec2 worldOf(const engine::Node* node);
  // The first child of `parent` of class T, or null.
  template <class T>
  static T* childOf(const engine::Node* parent) {
    for (engine::Node* child : parent->getChildren())
      if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
  }
  // The children of `parent` that show `frame`.
  static int countShowing(const engine::Node* parent, const std::string& frame);
};

}  // namespace gt_testing
