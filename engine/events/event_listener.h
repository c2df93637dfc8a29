#pragma once
// The base of touch and keyboard listeners.
//
// A listener is registered with the director's event dispatcher for one node (scene-graph
// priority, see event_dispatcher.h). It is active only while it is enabled, registered, and its
// node is running (in the running scene) and not paused. The dispatcher keeps the listener alive
// while it is registered; it never keeps the node (a node being destroyed removes its listeners).

#include "engine/base/ref.h"

namespace engine {

class Node;

class EventListener : public Ref {
public:
  enum class Type { TouchOneByOne, TouchAllAtOnce, Keyboard };

  Type getType() const { return type_; }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // The node it is registered for, or null when not registered.
  Node* getNode() const { return node_; }
  bool isRegistered() const { return node_ != nullptr; }

protected:
  explicit EventListener(Type type) : type_(type) {}
  ~EventListener() override = default;

private:
  friend class EventDispatcher;

  Type type_;
  bool enabled_ = true;
  Node* node_ = nullptr;
  unsigned long long registration_ = 0;  // order of registration (ties among one node's listeners)
};

}  // namespace engine
