#pragma once
// The named-notification centre: objects observe a name, and whoever posts that name calls them.
//
// - Delivery is synchronous, inside postNotification, in the order the observers registered.
// - An observer is a (target, name) pair; registering the same pair again is a no-op (the first
//   callback and filter stay).
// - An observer removed during a post is not called later in that post; one added during a post is
//   called from the next post on. Posting from inside a callback is allowed.
// - Observers are held weakly: the centre never retains a target. A target must stop observing
//   before it is freed: every Node does so in its destructor (removeAllObservers(this)); any other
//   Ref that observes must do the same in its own destructor. A target whose reference count is
//   already 0 (it is being destroyed) is skipped. During its callback the target is retained, so
//   it may release itself or be released there safely.
// - An optional object filter: the observer is called only for posts whose object is that object.
//
// Main thread only. It knows nothing of node pause: a paused observer is still called.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

class NotificationCenter {
public:
  using Callback = std::function<void(Ref* object)>;

  static NotificationCenter* getInstance();
  // The centre if one exists, without making one (for objects that only unregister).
  static NotificationCenter* existingInstance();
  // Forgets every observer and frees the centre (tests, shutdown); getInstance makes a new one.
  static void destroyInstance();

  NotificationCenter(const NotificationCenter&) = delete;
  NotificationCenter& operator=(const NotificationCenter&) = delete;

  // `target` identifies the observer (never dereferenced except to retain it around its call).
  // With `objectFilter` non-null, only posts of that object reach it.
  void addObserver(Ref* target, const std::string& name, Callback callback, Ref* objectFilter = nullptr);
  void removeObserver(Ref* target, const std::string& name);
  void removeAllObservers(Ref* target);
  void postNotification(const std::string& name, Ref* object = nullptr);

  bool isObserving(const Ref* target, const std::string& name) const;
  std::size_t getObserverCount(const std::string& name) const;

private:
  NotificationCenter() = default;
  ~NotificationCenter() = default;

  struct Observer {
    Ref* target;
    Callback callback;
    Ref* objectFilter;
    bool removed = false;  // set during a post; the entry is dropped when the posts are over
  };
  // Entries are heap-held so a callback that registers more observers cannot move the one running.
  using ObserverList = std::vector<std::unique_ptr<Observer>>;

  Observer* find(const Ref* target, const std::string& name) const;
  void markRemoved(ObserverList& list, std::size_t index);
  void dropRemoved();

  std::unordered_map<std::string, ObserverList> observers_;
  // How many live registrations each target has: lets removeAllObservers return at once for the
  // many nodes that never observe.
  std::unordered_map<const Ref*, std::size_t> registrations_;
  int postDepth_ = 0;
  bool hasRemoved_ = false;
};

}  // namespace engine
