#pragma once
// The director as it exists right now, without creating one. Engine objects that only need to
// unregister themselves (a node being destroyed, possibly while the director is torn down or
// after it is gone) ask here instead of Director::getInstance(), so they never bring a director
// back to life. While the director is being destroyed this still answers it; its services are
// then null one after the other, so callers check each one.

namespace engine {

class Director;

Director* existingDirector();

}  // namespace engine
