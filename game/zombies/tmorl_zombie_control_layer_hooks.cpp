// The zombie layer's place in the program: the play layer's hooks, the bullets' splash query
// and the dump section "zombies".

#include <vector>

#include "engine/platform/json_writer.h"
#include "engine/platform/state_dump.h"
#include "game/play/tmorl_bullet.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/tmorl_game_manager.h"
#include "game/zombies/tmorl_zombie_base.h"
#include "game/zombies/tmorl_zombie_control_layer.h"

namespace {

// The name the section is registered under and taken away again, so both calls must go on using
// this one constant.
constexpr const char* kSection = "zombies";

// Runs `op` on the play field's zombie layer when it has one.
template <class Op>
void onLayer(Op op) {
  // The layer is looked up at the moment of the call and not captured, so a hook called while the
  // play field has no zombie layer does nothing instead of reaching for a deleted one.
  if (TMorlZombieControlLayer* layer = TMorlZombieControlLayer::current()) op(*layer);
}

// Writes a bare null when there is no layer, which a reader of the dump can tell apart from a
// layer with an empty "field" array.
void writeZombies(engine::JsonWriter& w) {
  TMorlZombieControlLayer* layer = TMorlZombieControlLayer::current();
  if (!layer) {
    w.null();
    return;
  }
  w.beginObject();
  w.key("total").value(layer->getTotalZombieCount());
  w.key("generated").value(layer->getZombieGenerateCount());
  w.key("killed").value(layer->getKilledZombieCount());
  w.key("spawning").value(layer->getSpawnEnabled());
  w.key("bossPending").value(layer->getBossPending());
  w.key("pitPending").value(layer->getPitPending());
  w.key("subWaves").beginArray();
  for (int size : layer->getSubWaveSizes()) w.value(size);
  w.endArray();
  w.key("field").beginArray();
  // Corpses are children of the layer too but are not TMorlZombieBase, so the cast drops them.
  // Inactive zombies stay in the list with "active" false, unlike in getAllZombie.
  for (engine::Node* child : layer->getChildren()) {
    auto* zombie = dynamic_cast<TMorlZombieBase*>(child);
    if (!zombie) continue;
    // World points, the same space as the centre given to getAllZombie, so dumped positions can be
    // compared with splash points.
    const engine::Vec2 at = layer->convertToWorldSpace(zombie->getPosition());
    w.beginObject();
    w.key("kind").value(static_cast<int>(zombie->getZombieType()));
    w.key("health").value(zombie->getHealth());
    w.key("state").value(zombie->getZombieAction());
    w.key("active").value(zombie->getObjectActive());
    w.key("position").beginArray().value(at.x).value(at.y).endArray();
    w.key("angle").value(zombie->getSpawnAngle());  // degrees, where it came from
    w.key("rotation").value(zombie->getRotation());
    w.endObject();
  }
  w.endArray();
  w.endObject();
}

}  // namespace

void installZombieLayerHooks() {
  // A reference to the live hooks: each assignment below takes effect at once, and members set
  // elsewhere, such as updateZombieGravetally, keep their values.
  TMorlFieldHooks& field = TMorlGamePlayBase::fieldHooks();
  field.createZombieLayer = []() -> engine::Node* { return TMorlZombieControlLayer::getZombieLogicBase(); };
  field.createIntroZombie = [] { onLayer([](TMorlZombieControlLayer& l) { l.createIntroZombie(); }); };
  field.pushIntroZombie = [] { onLayer([](TMorlZombieControlLayer& l) { l.pushIntroZombie(); }); };
  field.createGameZombie = [] { onLayer([](TMorlZombieControlLayer& l) { l.createGameZombie(); }); };
  field.backToMainmenu = [] { onLayer([](TMorlZombieControlLayer& l) { l.backToMainmenu(); }); };
  field.gamePaused = [] { onLayer([](TMorlZombieControlLayer& l) { l.gamePaused(); }); };
  field.gameResume = [] { onLayer([](TMorlZombieControlLayer& l) { l.gameResume(); }); };
  field.gameCompleted = [] { onLayer([](TMorlZombieControlLayer& l) { l.gameCompleted(); }); };
  // Without a layer the killed and total counts both read 0, so a caller that compares them finds
  // them equal.
  field.getKilledCount = [] {
    TMorlZombieControlLayer* layer = TMorlZombieControlLayer::current();
    return layer ? layer->getKilledZombieCount() : 0;
  };
  field.getTotalCount = [] {
    TMorlZombieControlLayer* layer = TMorlZombieControlLayer::current();
    return layer ? layer->getTotalZombieCount() : 0;
  };
  // `radius` is a share of the visible width, not points: 0.25 on a 1000 wide view reaches 250
  // points from the screen centre, plus half the zombie's width.
  field.countZombiesNearCentre = [](float radius) {
    TMorlZombieControlLayer* layer = TMorlZombieControlLayer::current();
    if (!layer) return 0;
    return static_cast<int>(layer->getAllZombie(TMorlGameManager::getInstance()->getCenterScreen(), radius).size());
  };

  TMorlBulletHooks bullets;
  bullets.getAllZombie = [](engine::Vec2 centre, float radiusFactor) {
    // A vector of TMorlZombieBase* does not convert to one of Node*, so the pointers are copied
    // one by one in child order. They are borrowed: nothing here retains them.
    std::vector<engine::Node*> near;
    if (TMorlZombieControlLayer* layer = TMorlZombieControlLayer::current())
      for (TMorlZombieBase* zombie : layer->getAllZombie(centre, radiusFactor)) near.push_back(zombie);
    return near;
  };
  TMorlBullet::setHooks(std::move(bullets));

  engine::registerDumpSection(kSection, writeZombies);
}

// Mirrors installZombieLayerHooks member by member. A hook added there needs its line here too, or
// its lambda stays behind after shutdown.
void uninstallZombieLayerHooks() {
  TMorlFieldHooks& field = TMorlGamePlayBase::fieldHooks();
  field.createZombieLayer = nullptr;
  field.createIntroZombie = nullptr;
  field.pushIntroZombie = nullptr;
  field.createGameZombie = nullptr;
  field.backToMainmenu = nullptr;
  field.gamePaused = nullptr;
  field.gameResume = nullptr;
  field.gameCompleted = nullptr;
  field.getKilledCount = nullptr;
  field.getTotalCount = nullptr;
  field.countZombiesNearCentre = nullptr;
  TMorlBullet::setHooks({});
  engine::unregisterDumpSection(kSection);
}
