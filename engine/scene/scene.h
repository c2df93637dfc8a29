#pragma once
// The scene: the root of a node tree that the director runs.
//
// A scene covers the design area: content size = the window (design) size, anchor (0.5, 0.5),
// positioned by its corner at (0, 0), so scene space is world space (design points, y up). The
// game has one scene for its whole life.
//
// A scene may own a physics world (engine/physics/physics_world.h): the world installs itself
// with `setPhysicsWorld`, and the scene keeps it for as long as the scene lives. The scene only
// holds it; the world hooks itself into the director's frame.

#include "engine/scene/node.h"

namespace engine {

class PhysicsWorld;

class Scene : public Node {
public:
  static Scene* create();  // autoreleased, without a physics world

  // Retains `world` (releasing any previous one); null drops it.
  void setPhysicsWorld(Ref* world);
  template <class W = PhysicsWorld>
  W* getPhysicsWorld() const { return static_cast<W*>(physicsWorld_.get()); }

protected:
  Scene();
  ~Scene() override;

private:
  RefPtr<Ref> physicsWorld_;
};

}  // namespace engine
