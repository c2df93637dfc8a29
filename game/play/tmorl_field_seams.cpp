#include "game/play/tmorl_field_seams.h"

#include <utility>

#include "engine/actions/actions.h"
#include "engine/scene/node.h"

namespace {

// No zombie layer: the field keeps a plain layer at its place and nobody is near.
class NoZombies final : public TMorlFieldZombies {
public:
  engine::Node* createZombieLayer() override { return nullptr; }
  void createIntroZombie() override {}
  void pushIntroZombie() override {}
  void createGameZombie() override {}
  void backToMainmenu() override {}
  void gamePaused() override {}
  void gameResume() override {}
  void gameCompleted() override {}
  std::vector<engine::Node*> getAllZombie(engine::Vec2, float) const override { return {}; }
};

// No in-game menu: the main menu shows, and the field's calls change nothing on screen.
class NoMenu final : public TMorlFieldMenu {
public:
  void showUIForGame() override {}
  void hideUIForGame() override {}
  void updateWave() override {}
  void updateZombieGravetally() override {}
  void addUIForBonusGun(enumGunType, int, bool) override {}
  void updateBullectCount(int) override {}
  void playPowerupAddAnimation(int, enumHUDTypes) override {}
  void playHandAnimation() override {}
  void showUIForTutorial(enumHUDTypes) override {}
  void showRevivePopup() override {}
  void reviveAnimationCallback() override {}
};

// No lessons: every game is a normal one and nothing waits for a lesson's touch.
class NoLessons final : public TMorlTutorialGuide {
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

// No power-ups: the menu keeps a tapped booster, so nothing pauses the stage for good.
class NoPowerups final : public TMorlPowerupLauncher {
public:
  bool canActivatePowerups() const override { return false; }
  engine::Node* activatePowerup(int) override { return nullptr; }
};

// No animations: the old man is simply there; the stage-change jump keeps its duration.
class InstantIntroRun final : public TMorlIntroRun {
public:
  void playPlayerIntroAnimation(engine::Node*, engine::Vec2, engine::Vec2, std::function<void()> mid,
                                std::function<void()> end) override {
    mid();
    end();
  }
  void playPlayerJumpAniamtion(engine::Node* runner, engine::Node*, engine::Vec2, engine::Vec2, float duration,
                               std::function<void()> done) override {
    runner->runAction(engine::Sequence::create({engine::DelayTime::create(duration), engine::CallFunc::create(std::move(done))}));
  }
  void playPlayerSmokeAniamtion(engine::Node*, engine::Vec2) override {}
};

}  // namespace

namespace TMorlFieldSeams {

TMorlSeam<TMorlFieldZombies>& zombies() { return seamWithFallback<TMorlFieldZombies, NoZombies>(); }
TMorlSeam<TMorlFieldMenu>& menu() { return seamWithFallback<TMorlFieldMenu, NoMenu>(); }
TMorlSeam<TMorlIntroRun>& introRun() { return seamWithFallback<TMorlIntroRun, InstantIntroRun>(); }
TMorlSeam<TMorlTutorialGuide>& tutorial() { return seamWithFallback<TMorlTutorialGuide, NoLessons>(); }
TMorlSeam<TMorlPowerupLauncher>& powerups() { return seamWithFallback<TMorlPowerupLauncher, NoPowerups>(); }

void clear() {
  zombies().fill(nullptr);
  menu().fill(nullptr);
  introRun().fill(nullptr);
  tutorial().fill(nullptr);
  powerups().fill(nullptr);
}

}  // namespace TMorlFieldSeams
