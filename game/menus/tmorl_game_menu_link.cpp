/*
 * Forwards the play field's menu calls to whichever in-game menu is loaded at that moment. Each
 * method wraps its call in a small lambda and hands it to onMenu, which does the lookup and drops
 * the call when there is no menu. The link holds no state, so a dropped call is not repeated once
 * a menu loads.
 */
#include "game/menus/tmorl_game_menu_link.h"

#include "game/menus/qvortalis_game_menu_scene.h"

namespace {

// Runs `op` on the loaded in-game menu when there is one.
template <class Op>
void onMenu(Op op) {
  // The menu is looked up anew for each call, so no pointer to a scene outlives that scene here.
  if (QvortalisGameMenuScene* menu = QvortalisGameMenuScene::loaded()) op(*menu);
}

}  // namespace

void TMorlGameMenuLink::showUIForGame() {
  onMenu([](QvortalisGameMenuScene& m) { m.showUIForGame(); });
}

void TMorlGameMenuLink::hideUIForGame() {
  onMenu([](QvortalisGameMenuScene& m) { m.hideUIForGame(); });
}

void TMorlGameMenuLink::updateWave() {
  onMenu([](QvortalisGameMenuScene& m) { m.updateWave(); });
}

void TMorlGameMenuLink::updateZombieGravetally() {
  onMenu([](QvortalisGameMenuScene& m) { m.updateZombieGravetally(); });
}

// Capturing the arguments by reference works because onMenu runs the lambda before it returns; an
// operation kept for later would need copies.
void TMorlGameMenuLink::addUIForBonusGun(enumGunType gun, int bullets, bool visible) {
  onMenu([&](QvortalisGameMenuScene& m) { m.addUIForBonusGun(gun, bullets, visible); });
}

void TMorlGameMenuLink::updateBullectCount(int bullets) {
  onMenu([&](QvortalisGameMenuScene& m) { m.updateBullectCount(bullets); });
}

void TMorlGameMenuLink::playPowerupAddAnimation(int count, enumHUDTypes type) {
  onMenu([&](QvortalisGameMenuScene& m) { m.playPowerupAddAnimation(count, type); });
}

void TMorlGameMenuLink::playHandAnimation() {
  onMenu([](QvortalisGameMenuScene& m) { m.playHandAnimation(); });
}

void TMorlGameMenuLink::showUIForTutorial(enumHUDTypes type) {
  onMenu([&](QvortalisGameMenuScene& m) { m.showUIForTutorial(type); });
}

void TMorlGameMenuLink::showRevivePopup() {
  onMenu([](QvortalisGameMenuScene& m) { m.showRevivePopup(); });
}

void TMorlGameMenuLink::reviveAnimationCallback() {
  onMenu([](QvortalisGameMenuScene& m) { m.reviveAnimationCallback(); });
}
