#pragma once
// Test doubles of the play field's upward seams (game/play/tmorl_field_seams.h) that count what
// the field asked of them. A test fills the seam it watches for its scope (SeamFill), or empties
// every seam at its end (TMorlFieldSeams::clear()).

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "game/play/tmorl_field_seams.h"

namespace gt_testing {

// Fills `seam` with `receiver` for the scope, then puts back the receiver it had.
template <class Interface>
class SeamFill {
public:
  SeamFill(TMorlSeam<Interface>& seam, Interface& receiver) : seam_(seam), before_(seam.receiver()) {
    seam_.fill(&receiver);
  }
  ~SeamFill() { seam_.fill(before_); }
  SeamFill(const SeamFill&) = delete;
  SeamFill& operator=(const SeamFill&) = delete;

private:
  TMorlSeam<Interface>& seam_;
  Interface* before_;
};

// The zombie layer reduced to its one query: every other call does nothing. Tests that care which
// zombies a splash or a power-up finds answer getAllZombie themselves.
class NearbyZombiesOnly : public TMorlFieldZombies {
public:
  engine::Node* createZombieLayer() override { return nullptr; }
  void createIntroZombie() override {}
  void pushIntroZombie() override {}
  void createGameZombie() override {}
  void backToMainmenu() override {}
  void gamePaused() override {}
  void gameResume() override {}
  void gameCompleted() override {}
};

// The in-game menu: how often each call came, and the last arguments.
class RecordingMenu final : public TMorlFieldMenu {
public:
  void showUIForGame() override { ++shownForGame; }
  void hideUIForGame() override { ++hiddenForGame; }
  void updateWave() override { ++waves; }
  void updateZombieGravetally() override { ++killCounts; }
  void addUIForBonusGun(enumGunType gun, int bullets, bool visible) override {
    bonusGuns.push_back({gun, bullets, visible});
  }
  void updateBullectCount(int bullets) override { bulletCounts.push_back(bullets); }
  void playPowerupAddAnimation(int count, enumHUDTypes type) override { powerupsAdded.push_back({count, type}); }
  void playHandAnimation() override { ++hands; }
  void showUIForTutorial(enumHUDTypes type) override { tutorialUIs.push_back(type); }
  void showRevivePopup() override { ++revivePopups; }
  void reviveAnimationCallback() override { ++revivesEnded; }

  struct BonusGun {
    enumGunType gun;
    int bullets;
    bool visible;
  };
  struct PowerupAdd {
    int count;
    enumHUDTypes type;
  };
  int shownForGame = 0, hiddenForGame = 0, waves = 0, killCounts = 0, hands = 0, revivePopups = 0, revivesEnded = 0;
  std::vector<BonusGun> bonusGuns;
  std::vector<int> bulletCounts;
  std::vector<PowerupAdd> powerupsAdded;
  std::vector<enumHUDTypes> tutorialUIs;
};

// A tutorial that teaches nothing and shows nothing: every call does nothing. Doubles that watch a
// few of its calls derive from it.
class QuietTutorial : public TMorlTutorialGuide {
public:
  engine::Node* showGamePlayTutorial(engine::Vec2) override { return nullptr; }
  void showTutorialStep(engine::Vec2) override {}
  void tutorialComplete() override {}
  void resumeFromTutorial() override {}
  bool canTeachPowerups() const override { return false; }
  engine::Node* createPowerupTutorial() override { return nullptr; }
  void showTutorialForPowerup(engine::Node*, enumHUDTypes, engine::Vec2) override {}
  engine::Node* getTutorialForPopup() override { return nullptr; }
  void showRentGunTutorial(engine::Node*) override {}
};

// The tutorial: the steps it was asked to show and how often play resumed or the guide ended.
class RecordingTutorial final : public QuietTutorial {
public:
  void showTutorialStep(engine::Vec2 position) override { steps.push_back(position); }
  void tutorialComplete() override { ++completed; }
  void resumeFromTutorial() override { ++resumed; }

  std::vector<engine::Vec2> steps;
  int completed = 0, resumed = 0;
};

// Power-ups that can be fired: each fired type is recorded, and none makes a node.
class RecordingPowerups final : public TMorlPowerupLauncher {
public:
  bool canActivatePowerups() const override { return true; }
  engine::Node* activatePowerup(int powerupType) override {
    fired.push_back(powerupType);
    return nullptr;
  }

  std::vector<int> fired;
};

}  // namespace gt_testing
