#pragma once
// A touch: one finger (or the mouse, touch id 0 on the desktop) from down to up or cancel.
//
// Locations are world points (design points, y up). The event dispatcher makes one `Touch` per
// finger when it goes down and updates it in place, so a listener may keep the pointer between
// the phases of one touch. Listeners convert to their node with Node::convertToNodeSpaceAR.

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

class Touch : public Ref {
public:
  int getId() const { return id_; }
  Vec2 getLocation() const { return location_; }
  Vec2 getStartLocation() const { return startLocation_; }      // where the finger went down
  Vec2 getPreviousLocation() const { return previousLocation_; }  // before the last move
  Vec2 getDelta() const { return location_ - previousLocation_; }

private:
  friend class EventDispatcher;

  Touch(int id, Vec2 location) : id_(id), location_(location), startLocation_(location), previousLocation_(location) {}
  ~Touch() override = default;
  void moveTo(Vec2 location) {
    previousLocation_ = location_;
    location_ = location;
  }

  int id_;
  Vec2 location_;
  Vec2 startLocation_;
  Vec2 previousLocation_;
};

}  // namespace engine
