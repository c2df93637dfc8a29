#include "engine/physics/physics_contact_listener.h"

namespace engine {

EventListenerPhysicsContact* EventListenerPhysicsContact::create() {
  auto* listener = new EventListenerPhysicsContact();
  listener->autorelease();
  return listener;
}

}  // namespace engine
