// The zombie layer's place in the program: the play field's calls and the dump section "zombies".

#include <vector>

#include "engine/platform/json_writer.h"
#include "engine/platform/state_dump.h"
#include "game/zombies/tmorl_zombie_base.h"
#include "game/zombies/tmorl_zombie_control_layer.h"
#include "game/zombies/tmorl_zombie_field_link.h"

namespace {

constexpr const char* kSection = "zombies";

// Runs `op` on the play field's zombie layer when it has one.
template <class Op>
void onLayer(Op op) {
  if (TMorlZombieControlLayer* layer = TMorlZombieControlLayer::current()) op(*layer);
}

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
  for (engine::Node* child : layer->getChildren()) {
    auto* zombie = dynamic_cast<TMorlZombieBase*>(child);
    if (!zombie) continue;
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

engine::Node* TMorlZombieFieldLink::createZombieLayer() { return TMorlZombieControlLayer::getZombieLogicBase(); }

void TMorlZombieFieldLink::createIntroZombie() {
  onLayer([](TMorlZombieControlLayer& l) { l.createIntroZombie(); });
}

void TMorlZombieFieldLink::pushIntroZombie() {
  onLayer([](TMorlZombieControlLayer& l) { l.pushIntroZombie(); });
}

void TMorlZombieFieldLink::createGameZombie() {
  onLayer([](TMorlZombieControlLayer& l) { l.createGameZombie(); });
}

void TMorlZombieFieldLink::backToMainmenu() {
  onLayer([](TMorlZombieControlLayer& l) { l.backToMainmenu(); });
}

void TMorlZombieFieldLink::gamePaused() {
  onLayer([](TMorlZombieControlLayer& l) { l.gamePaused(); });
}

void TMorlZombieFieldLink::gameResume() {
  onLayer([](TMorlZombieControlLayer& l) { l.gameResume(); });
}

void TMorlZombieFieldLink::gameCompleted() {
  onLayer([](TMorlZombieControlLayer& l) { l.gameCompleted(); });
}

std::vector<engine::Node*> TMorlZombieFieldLink::getAllZombie(engine::Vec2 centre, float radiusFactor) const {
  std::vector<engine::Node*> near;
  if (TMorlZombieControlLayer* layer = TMorlZombieControlLayer::current())
    for (TMorlZombieBase* zombie : layer->getAllZombie(centre, radiusFactor)) near.push_back(zombie);
  return near;
}

void TMorlZombieFieldLink::registerDumpSection() { engine::registerDumpSection(kSection, writeZombies); }

void TMorlZombieFieldLink::unregisterDumpSection() { engine::unregisterDumpSection(kSection); }
