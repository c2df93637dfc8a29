#include "engine/scene/scene.h"

#include "engine/app/director.h"

namespace engine {

Scene* Scene::create() {
  return autoreleased(new Scene());
}

Scene::Scene() {
  setAnchorPoint({0.5f, 0.5f});
  setIgnoreAnchorPointForPosition(true);
  setContentSize(Director::getInstance()->getWinSize());
}

Scene::~Scene() {
  // The children (and so their bodies) go before the world they may still be in.
  removeAllChildrenWithCleanup(false);
  physicsWorld_.reset();
}

void Scene::setPhysicsWorld(Ref* world) { physicsWorld_ = world; }

}  // namespace engine
