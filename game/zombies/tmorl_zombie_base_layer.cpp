// The zombie's view of its zombie layer: how many zombies are alive.
#include "game/zombies/tmorl_zombie_base.h"
#include "game/zombies/tmorl_zombie_control_layer.h"

TMorlZombieControlLayer* TMorlZombieBase::getControlLayer() const {
  if (auto* layer = dynamic_cast<TMorlZombieControlLayer*>(getParent())) return layer;
  return TMorlZombieControlLayer::current();
}

int TMorlZombieBase::zombiesAlive() const {
  const TMorlZombieControlLayer* layer = getControlLayer();
  return layer ? layer->getZombieGenerateCount() - layer->getKilledZombieCount() : 0;
}
