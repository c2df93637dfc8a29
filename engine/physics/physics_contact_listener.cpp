/*
 * Makes listeners with no callbacks set, autoreleased through a private constructor.
 */
#include "engine/physics/physics_contact_listener.h"

namespace engine {

EventListenerPhysicsContact* EventListenerPhysicsContact::create() {
  return autoreleased(new EventListenerPhysicsContact());
}

}  // namespace engine
