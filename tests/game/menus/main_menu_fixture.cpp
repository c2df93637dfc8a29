#include "main_menu_fixture.h"

#include "app/qvortalis_scene.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"

namespace gt_testing {
namespace {

// From the first frame until the menu stands ready: loadUI 0.5 s, the splash 4.0 s, the buttons
// 1.3 s, the late services 0.1 s after them, and a margin.
constexpr double kLaunchSeconds = 6.5;

}  // namespace

void MainMenuTest::launchToMenu(engine::Size frame) {
  launch({}, frame);
  seconds(kLaunchSeconds);
}

void MainMenuTest::restart(engine::Size frame) {
  relaunch({}, frame);
  seconds(kLaunchSeconds);
}

QvortalisMainMenuScene* MainMenuTest::menu() const {
  QvortalisScene* scene = QvortalisScene::existingBaseScene();
  return scene ? dynamic_cast<QvortalisMainMenuScene*>(scene->getCurrentScene()) : nullptr;
}

int MainMenuTest::storedStartTime() const {
  return QvortalisUserDefault::getInstance()->getIntForKey(QvortalisStoredKeys::kFreeCoinBackgroundStartTime);
}

int MainMenuTest::storedRemaining() const {
  return QvortalisUserDefault::getInstance()->getIntForKey(QvortalisStoredKeys::kFreeCoinRemainingTime);
}

// Writes the pair that storedStartTime and storedRemaining read back. The start is the virtual
// clock's present second, so after wallClockPasses(40) the stored start lies 40 seconds in the
// past.
void MainMenuTest::plantCountdown(int remainingSeconds) {
  QvortalisUserDefault* stored = QvortalisUserDefault::getInstance();
  stored->setIntForKey(static_cast<int>(now()), QvortalisStoredKeys::kFreeCoinBackgroundStartTime);
  stored->setIntForKey(remainingSeconds, QvortalisStoredKeys::kFreeCoinRemainingTime);
}

}  // namespace gt_testing
