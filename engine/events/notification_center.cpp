/*
 * Keeps a list of observers for each name and calls them in turn when that name is posted. Removal
 * has two steps: markRemoved flags an entry and lowers its target's count in registrations_, and
 * dropRemoved takes flagged entries out once postDepth_ is 0. This lets a running post, nested
 * ones included, go on indexing its list while callbacks add and remove observers. Until the
 * sweep, lookups, counts and deliveries pass over flagged entries.
 */
#include "engine/events/notification_center.h"

#include <utility>

#include "engine/base/log.h"

namespace engine {
namespace {

NotificationCenter* g_instance = nullptr;

}  // namespace

NotificationCenter* NotificationCenter::getInstance() {
  if (!g_instance) g_instance = new NotificationCenter();
  return g_instance;
}

NotificationCenter* NotificationCenter::existingInstance() { return g_instance; }

void NotificationCenter::destroyInstance() {
  // The pointer is cleared before the delete, so a captured object whose destructor asks
  // existingInstance gets null, not a centre being torn down. It is put back when a post is still
  // running.
  NotificationCenter* instance = std::exchange(g_instance, nullptr);
  if (instance && instance->postDepth_ > 0) {
    log("NotificationCenter: destroyInstance during a post is ignored");
    g_instance = instance;
    return;
  }
  delete instance;
}

// Skipping flagged entries lets a target that was removed during a post register again in the same
// post; it gets a fresh entry at the end.
NotificationCenter::Observer* NotificationCenter::find(const Ref* target, const std::string& name) const {
  auto it = observers_.find(name);
  if (it == observers_.end()) return nullptr;
  for (const auto& observer : it->second) {
    if (!observer->removed && observer->target == target) return observer.get();
  }
  return nullptr;
}

void NotificationCenter::addObserver(Ref* target, const std::string& name, Callback callback,
                                     Ref* objectFilter) {
  if (!target || !callback) {
    log("NotificationCenter: addObserver for \"%s\" needs a target and a callback", name.c_str());
    return;
  }
  if (find(target, name)) return;
  // A new name may rehash the map, but references to its mapped lists stay valid, so a post in
  // progress keeps its list.
  observers_[name].push_back(std::make_unique<Observer>(Observer{target, std::move(callback), objectFilter}));
  ++registrations_[target];
}

void NotificationCenter::markRemoved(ObserverList& list, std::size_t index) {
  Observer& observer = *list[index];
  observer.removed = true;
  hasRemoved_ = true;
  auto it = registrations_.find(observer.target);
  // A target observing two names goes 2, 1, 0 and then loses its entry. A later object at the same
  // address therefore starts from no registrations.
  if (it != registrations_.end() && --it->second == 0) registrations_.erase(it);
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
  auto it = observers_.find(name);
  if (it == observers_.end()) return;
  for (std::size_t i = 0; i < it->second.size(); ++i) {
    if (!it->second[i]->removed && it->second[i]->target == target) {
      markRemoved(it->second, i);
      // addObserver refuses duplicates, so a pair has at most one live entry and the search can
      // stop.
      break;
    }
  }
  if (postDepth_ == 0) dropRemoved();
}

void NotificationCenter::removeAllObservers(Ref* target) {
  if (!registrations_.contains(target)) return;
  for (auto& [name, list] : observers_) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      // Only flags are set here, so neither the map nor the lists change shape under the loops.
      if (!list[i]->removed && list[i]->target == target) markRemoved(list, i);
    }
  }
  if (postDepth_ == 0) dropRemoved();
}

void NotificationCenter::dropRemoved() {
  if (!hasRemoved_) return;
  hasRemoved_ = false;
  // The callbacks are destroyed last: what they capture may be freed and call back in here.
  std::vector<std::unique_ptr<Observer>> dropped;
  // Compacts each list in place and keeps its order: [A, B, C] with B flagged moves A to slot 0
  // and C to slot 1, then shrinks to 2. Names left without observers are erased.
  for (auto it = observers_.begin(); it != observers_.end();) {
    ObserverList& list = it->second;
    std::size_t kept = 0;
    for (auto& observer : list) {
      if (observer->removed) {
        dropped.push_back(std::move(observer));
      } else {
        list[kept++] = std::move(observer);
      }
    }
    list.resize(kept);
    it = list.empty() ? observers_.erase(it) : std::next(it);
  }
  dropped.clear();
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
  auto it = observers_.find(name);
  if (it == observers_.end()) return;
  // Lists are not erased while a post runs, so this reference stays valid; the observers are
  // reached through stable pointers. Observers added meanwhile lie beyond `count`.
  ObserverList& list = it->second;
  const std::size_t count = list.size();
  ++postDepth_;
  for (std::size_t i = 0; i < count; ++i) {
    Observer* observer = list[i].get();
    if (observer->removed) continue;
    if (observer->objectFilter && observer->objectFilter != object) continue;
    // Retaining such a target would take it from 0 to 1, and the release from 1 to 0 would delete
    // it a second time.
    if (observer->target->getReferenceCount() == 0) continue;
    RefPtr<Ref> keep(observer->target);
    observer->callback(object);
  }
  --postDepth_;
  // With a post inside a post the depth goes 1, 2, 1, 0, and only the outermost one sweeps.
  if (postDepth_ == 0) dropRemoved();
}

bool NotificationCenter::isObserving(const Ref* target, const std::string& name) const {
  return find(target, name) != nullptr;
}

std::size_t NotificationCenter::getObserverCount(const std::string& name) const {
  auto it = observers_.find(name);
  if (it == observers_.end()) return 0;
  std::size_t count = 0;
  for (const auto& observer : it->second) {
    if (!observer->removed) ++count;
  }
  return count;
}

}  // namespace engine
