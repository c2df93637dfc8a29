#pragma once
// "Game Stats" (POPUP_GAME_STATS), from the main menu's stats button: the player's lifetime
// statistics in eight rows, a brown title and a black value each (tmorl_stats_values.h): rank
// title, best kill count (on a holder with the zombie-head icon), highest stage cleared, total
// play time, games played, times turned into a zombie, times the barrel broke, and the worst
// enemy (the zombie kind that finished the player most often, picked at random between equals)
// as a picture of that zombie, or "- -" when no kind has finished the player yet.
//
// Every value is read when the popup is made; it does not refresh while open. The transition
// zombies run once it has landed. Main thread only.

#include <string>

#include "engine/base/geometry.h"
#include "framework/qvortalis_popup_base.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class TMorlStatsPopup final : public QvortalisPopupBase {
public:
  static constexpr const char* kFont = "Boogaloo-Regular.otf";
  static constexpr unsigned kTitleColor = 0x5E3703;
  static constexpr unsigned kValueColor = 0x000000;
  static constexpr float kRowFontSize = 32;
  static constexpr const char* kHolderFrame = "Gravetally_holder";
  static constexpr const char* kIconFrame = "TMorl_UI_Option_General_Icons_ZombiePopulation";

  // The picture of one zombie kind: its scale and its offset from the row's value position.
  struct EnemyPicture {
    float scale;
    engine::Vec2 offset;
  };
  // Kinds 1..15; any other kind has none.
  static const EnemyPicture* pictureFor(int kind);

  static TMorlStatsPopup* create() { return new TMorlStatsPopup(); }

  void addUIDetails() override;
  bool closeBtnAction(QvortalisCustomButton* button) override;
  void addLabels();
  std::string getTitleText(int row) const;
  std::string getValueDetail(int row) const;
  // One of the kinds with the highest count, or 16 (no worst enemy).
  static int getHighestWorstEnemyZombieType();
  // Makes the worst enemy's picture at `position`; true when the value text is to show instead.
  bool createZombieSprite(engine::Vec2 position);

  int getWorstEnemy() const { return worstEnemy_; }
  // The worst enemy's picture, or null.
  engine::Sprite* getEnemySprite() const { return enemySprite_; }

private:
  TMorlStatsPopup();

  int worstEnemy_ = 16;
  engine::Sprite* enemySprite_ = nullptr;  // a child, when made
};
