/*
 * Writes the game's live values into the driver's state dump as one JSON object. Registering hands
 * over a callback, not a snapshot, so the base scene and the game manager are looked up anew
 * whenever that callback runs. writeGame then fills the object in one pass and calls
 * writeRewardVideo just before closing it. A key must be followed by its value, object or array,
 * and a begin call needs its matching end.
 */
#include "app/tmorl_state_dump.h"

#include "app/qvortalis_scene.h"
#include "engine/platform/state_dump.h"
#include "framework/qvortalis_hud_types.h"
#include "framework/qvortalis_progress_types.h"
#include "framework/services/qvortalis_ads_manager.h"
#include "game/tmorl_game_manager.h"

namespace {

// Registering and unregistering must use the same name, so both take it from here.
constexpr const char* kSection = "game";

// The rewarded video: ready or not, and the ads manager's request in hand.
void writeRewardVideo(engine::JsonWriter& w, const TMorlGameManager& game) {
  // This pointer can be null. The state then reads as Idle and pending as false, so the object
  // keeps the same three keys either way.
  const QvortalisAdsManager* ads = QvortalisAdsManager::existingInstance();
  w.key("rewardVideo").beginObject();
  w.key("available").value(game.getIsRewardVideoAvailable());
  w.key("state").value(QvortalisAdsManager::stateName(ads ? ads->getState() : QvortalisAdsManager::State::Idle));
  w.key("pending").value(ads && ads->hasPendingCallback());
  w.endObject();
}

void writeGame(engine::JsonWriter& w, QvortalisScene& scene, TMorlGameManager& game) {
  w.beginObject();
  w.key("screenType").value(static_cast<int>(scene.getCurrentScreenType()));
  w.key("backButtonClickCount").value(scene.getBackButtonClickCount());
  w.key("didEnterBackground").value(scene.getDidEnterBackground());

  w.key("flags").beginObject();
  w.key("paused").value(game.getGamePaused());
  w.key("started").value(game.getGameStarted());
  w.key("success").value(game.getGameSuccess());
  w.key("failure").value(game.getGameFailure());
  w.key("launched").value(game.getGameLaunched());
  w.key("reviveCount").value(game.getGameReviveCount());
  w.endObject();

  w.key("hud").beginObject();
  // Both bounds are inclusive, and the cast relies on the integers between them being HUD types
  // without gaps.
  for (int type = kFirstHUDType; type <= kLastHUDType; ++type)
    w.key(getHUDTypeName(type)).value(game.getHUDValue(static_cast<enumHUDTypes>(type)));
  w.endObject();

  w.key("progress").beginObject();
  for (int type = kFirstProgressType; type <= kLastProgressType; ++type) {
    auto progress = static_cast<enumProgressTypes>(type);
    // The key comes from the type's best-value name, so two types sharing a name would put a
    // duplicate key in this object.
    w.key(getBestProgressKey(type)).beginObject();
    w.key("current").value(game.getCurrentProgressValue(progress));
    w.key("best").value(game.getBestProgressValue(progress));
    w.endObject();
  }
  w.endObject();

  w.key("rank").value(game.getCurrentRank());
  w.key("previousRank").value(game.getPreviousRank());
  w.key("waveCount").value(game.getWaveCount());
  w.key("highestStage").value(game.getHighestStageCount());
  w.key("checkPoints").beginArray();
  for (int stage : game.getAllCheckPoint()) w.value(stage);
  w.endArray();
  w.key("maxCheckPoint").value(game.getMaxCheckPoint());
  w.key("selectedCheckPoint").value(game.getSelectedCheckPoint());
  w.key("playTime").beginObject();
  w.key("hours").value(game.getHourTime()).key("minutes").value(game.getMinuteTime());
  w.key("seconds").value(game.getSecondsTime());
  w.endObject();
  w.key("playSound").value(game.getPlaySound());
  w.key("appLaunchCount").value(game.getAppLaunchCount());
  w.key("gamePlayCount").value(game.getGamePlayCount());
  w.key("gameLaunchCount").value(game.getGameLaunchCount());
  writeRewardVideo(w, game);
  w.endObject();
}

}  // namespace

void registerGameDumpSection() {
  engine::registerDumpSection(kSection, [](engine::JsonWriter& w) {
    QvortalisScene* scene = QvortalisScene::existingBaseScene();
    // A value is still written here, and the return comes before the game manager is asked for.
    if (!scene) {
      w.null();
      return;
    }
    writeGame(w, *scene, *TMorlGameManager::getInstance());
  });
}

void unregisterGameDumpSection() { engine::unregisterDumpSection(kSection); }
