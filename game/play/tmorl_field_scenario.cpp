#include "game/play/tmorl_field_scenario.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/platform/state_dump.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_base_scene.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "game/play/tmorl_barrel.h"
#include "game/play/tmorl_bullet.h"
#include "game/play/tmorl_energy.h"
#include "game/play/tmorl_energy_base.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/play/tmorl_parallax_bg.h"
#include "game/play/tmorl_player.h"
#include "game/play/tmorl_theme.h"
#include "game/tmorl_game_manager.h"

namespace {

constexpr const char* kFieldSection = "field";

// The engine's rotation grows clockwise, hence the sign change. std::fmod keeps the sign of its
// first operand, so negative results are lifted by 360: rotation 90 gives -90 and then 270,
// rotation -450 gives 90.
float trackAngle(float rotation) {
  float angle = std::fmod(-rotation, 360.0f);
  return angle < 0 ? angle + 360.0f : angle;
}

// Counts direct children that are a T or derive from it, so the icons flying in the energy layer
// are left out of the drops. A null parent counts as 0.
template <class T>
int countChildren(const engine::Node* parent) {
  if (!parent) return 0;
  int n = 0;
  for (engine::Node* child : parent->getChildren()) n += dynamic_cast<T*>(child) != nullptr;
  return n;
}

// The old man's lessons: the guided game under way and the step the play layer counts.
void writeTutorial(engine::JsonWriter& w, const TMorlGamePlayBase& layer) {
  w.key("tutorial").beginObject();
  w.key("guided").value(layer.getHasTutorial());
  w.key("step").value(layer.getTutorialStep());
  w.endObject();
}

void writeField(engine::JsonWriter& w) {
  TMorlGamePlayBase* layer = TMorlGamePlayBase::getExistingGamePlayLayer();
  if (!layer) {
    w.null();
    return;
  }
  TMorlGameManager* manager = TMorlGameManager::getInstance();
  w.beginObject();
  w.key("stage").value(manager->getWaveCount());
  w.key("energy").beginObject();
  w.key("current").value(layer->getCurrentEnergyLevel());
  w.key("max").value(layer->getMaxEnergyLevel());
  w.endObject();
  w.key("tapped").value(layer->getUserTapped());
  w.key("powerupActive").value(layer->getIsPowerupActive());
  w.key("player");
  if (TMorlPlayer* player = layer->getPlayer()) {
    w.beginObject();
    w.key("angle").value(trackAngle(player->getRotation()));
    const engine::Sprite* body = player->getBodySprite();
    const engine::Size size = body->getContentSize();
    const engine::Vec2 centre =
        layer->convertToNodeSpace(body->convertToWorldSpace({0.5f * size.width, 0.5f * size.height}));
    w.key("position").beginArray().value(centre.x).value(centre.y).endArray();
    w.key("action").value(static_cast<int>(player->getPlayerAnimation()));
    w.key("gun").value(static_cast<int>(manager->getPlayerGun()));
    w.endObject();
  } else {
    w.null();
  }
  w.key("barrel");
  if (TMorlBarrel* barrel = layer->getCurrentBarrel()) {
    w.beginObject();
    w.key("health").value(barrel->getLifeValue());
    w.key("active").value(barrel->getObjectActive());
    w.key("visible").value(barrel->isVisible());
    w.endObject();
  } else {
    w.null();
  }
  w.key("bullets").value(countChildren<TMorlBullet>(layer->getBulletLayer()));
  w.key("energyDrops").value(countChildren<TMorlEnergy>(layer->getEnergyBase()));
  TMorlGameTheme* theme = layer->getCurrentBG()->getGameTheme();
  w.key("theme").beginObject();
  w.key("type").value(static_cast<int>(theme->getThemeType()));
  w.key("ground").value(getThemeGroundFrame(theme->getThemeType()));
  engine::Color3B tint = theme->getGroundSprite()->getColor();
  w.key("tint").beginArray().value(static_cast<int>(tint.r)).value(static_cast<int>(tint.g))
      .value(static_cast<int>(tint.b)).endArray();
  w.endObject();
  writeTutorial(w, *layer);
  w.endObject();
}

// A game started straight on `stage` is one of a player who got there: he has finished the guided
// first game, and from stage 3 on he has played stage 2, where the lessons begin, so he has been
// taught every power-up his rank allows (the shock wave; the thunder strike from rank 1; the nuke
// from rank 3). Lessons still due are given on this stage as to him.
void markLessonsOfEarlierStages(TMorlGameManager& manager, int stage) {
  if (manager.getGamePlayCount() == -1) manager.setGamePlayCount();
  if (stage < 3) return;
  QvortalisUserDefault* store = QvortalisUserDefault::getInstance();
  const int rank = manager.getCurrentRank();
  store->setBoolForKey(true, QvortalisStoredKeys::kPlayedShockWaveTutorial);
  if (rank >= 1) store->setBoolForKey(true, QvortalisStoredKeys::kPlayedThunderTutorial);
  if (rank >= 3) store->setBoolForKey(true, QvortalisStoredKeys::kPlayedNukeTutorial);
}

}  // namespace

bool startFieldScenario(int stage) {
  QvortalisBaseScene* base = QvortalisBaseScene::current();
  if (!base) {
    engine::log("startFieldScenario: there is no base scene to start a game in");
    return false;
  }
  TMorlGameManager* manager = TMorlGameManager::getInstance();
  // As the main menu once it has appeared: gun 1 rented, its sheets (and those of the three
  // guns above it) loaded; then as its Play button.
  manager->resetGuns();
  manager->setSelectedCheckPoint(std::max(stage, 1));
  markLessonsOfEarlierStages(*manager, stage);
  manager->handleGameRestart();
  base->loadNextScene(SCENE_GAME_MENU);
  return true;
}

void registerFieldDumpSection() { engine::registerDumpSection(kFieldSection, writeField); }

void unregisterFieldDumpSection() { engine::unregisterDumpSection(kFieldSection); }
