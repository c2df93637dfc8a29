/*
 * Forwards the game manager's requests to the sound, analytics, HUD and social singletons and
 * holds no state of its own. Sound and analytics are reached through getInstance(), while the HUD
 * and the social manager are looked up as existing objects, so a call that comes before them does
 * nothing or answers false.
 */
#include "app/tmorl_game_services.h"

#include "framework/qvortalis_hud_manager.h"
#include "framework/services/qvortalis_analytics_manager.h"
#include "framework/services/qvortalis_social_manager.h"
#include "framework/services/qvortalis_sound_manager.h"

void TMorlGameServices::preLoadAllSound() { QVortalisSoundManager::getInstance()->preLoadAllSound(); }

void TMorlGameServices::stopAllSound() { QVortalisSoundManager::getInstance()->stopAllSound(); }

void TMorlGameServices::refreshHUDCoins() {
  // Coins can change before the HUD is made (the first launch's store): it reads them when made.
  if (QvortalisHUDManager* hud = QvortalisHUDManager::existingHUD()) hud->updateHUDCoin();
}

void TMorlGameServices::addDesignEventWithId(const std::string& name) {
  QVortalisAnalyticsManager::getInstance()->addDesignEventWithId(name);
}

void TMorlGameServices::sendScore(int kills) { QVortalisAnalyticsManager::getInstance()->sendScore(kills); }

void TMorlGameServices::sendStageReached(int wave) {
  QVortalisAnalyticsManager::getInstance()->sendStageReached(wave);
}

// The null test comes first, so without a social manager the answer is false and the log-in state
// is not asked for.
bool TMorlGameServices::getFacebookLoggedIn() {
  const QVortalisSocialManager* social = QVortalisSocialManager::existingInstance();
  return social && social->getFacebookLoggedIn();
}

// A best score that arrives before the social manager exists is dropped here, not stored for
// later, so the caller has to send it again.
void TMorlGameServices::updateScore(int best) {
  if (QVortalisSocialManager* social = QVortalisSocialManager::existingInstance()) social->updateScore(SOCIAL_FACEBOOK, best);
}

void TMorlGameServices::updateLeaderboard(int best) {
  if (QVortalisSocialManager* social = QVortalisSocialManager::existingInstance()) social->updateLeaderboard(best);
}

void TMorlGameServices::playPlayerGunPreviousSFX() {
  QVortalisSoundManager::getInstance()->playPlayerGunPreviousSFX();
}
