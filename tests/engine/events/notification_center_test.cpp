// The named-notification centre: order, duplicates, changes during a post, and observers that
// die. Under AddressSanitizer a call into a freed observer fails loudly.

#include "engine/events/notification_center.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// A reference-counted observer that keeps the centre's rule: it stops observing when destroyed.
class Watcher : public Ref {
public:
  // `log` and `destroyed` are borrowed: callbacks and the destructor write through them, so both
  // must outlive the watcher.
  static RefPtr<Watcher> make(std::string name, std::vector<std::string>* log, bool* destroyed = nullptr) {
    RefPtr<Watcher> w(new Watcher(std::move(name), log, destroyed));
    w->release();  // the RefPtr holds the only reference
    return w;
  }
  // A test's local watchers die before TearDown destroys the centre, so this reaches the same
  // instance they registered with.
  ~Watcher() override {
    NotificationCenter::getInstance()->removeAllObservers(this);
    if (destroyed_) *destroyed_ = true;
  }
  // Observes `name`, logging "<watcher>:<name>" and then running `then`.
  void watch(const std::string& name, std::function<void()> then = {}, Ref* filter = nullptr) {
    // The callback holds a bare `this`, so a registration must not outlast the watcher; the
    // destructor sees to that. `name` and `then` are captured by value because the parameters are
    // gone by the time of a post. Logging comes before `then`, so anything `then` causes appears
    // later in the log.
    NotificationCenter::getInstance()->addObserver(
        this, name,
        [this, name, then](Ref*) {
          log_->push_back(name_ + ":" + name);
          if (then) then();
        },
        filter);
  }
  const std::string& name() const { return name_; }

private:
  Watcher(std::string name, std::vector<std::string>* log, bool* destroyed)
      : name_(std::move(name)), log_(log), destroyed_(destroyed) {}
  std::string name_;
  std::vector<std::string>* log_;
  bool* destroyed_;
};

class NotificationCenterTest : public ::testing::Test {
protected:
  void TearDown() override {
    // Dropping the singleton keeps one test's registrations out of the next; the drain then frees
    // what the test left in the autorelease pool.
    NotificationCenter::destroyInstance();
    AutoreleasePool::current().drain();
  }
  NotificationCenter& centre() { return *NotificationCenter::getInstance(); }
  void post(const std::string& name, Ref* object = nullptr) { centre().postNotification(name, object); }

  std::vector<std::string> log_;
};

TEST_F(NotificationCenterTest, DeliversSynchronouslyInRegistrationOrderWithTheObject) {
  auto a = Watcher::make("a", &log_), b = Watcher::make("b", &log_), c = Watcher::make("c", &log_);
  c->watch("tick");
  a->watch("tick");
  // b registers for another name first, yet its place for "tick" is still last: order is kept per
  // name, not per observer.
  b->watch("other");
  b->watch("tick");
  Ref* received = nullptr;
  centre().addObserver(a.get(), "object", [&](Ref* object) { received = object; });

  post("tick");
  EXPECT_THAT(log_, ElementsAre("c:tick", "a:tick", "b:tick"));
  post("object", b.get());
  // Checked straight after the post, so a queued delivery would still show null here.
  EXPECT_EQ(received, b.get());
  post("nobody listens");
}

TEST_F(NotificationCenterTest, SecondRegistrationOfTheSamePairIsANoOp) {
  auto a = Watcher::make("a", &log_);
  a->watch("tick");
  // The callback differs on purpose. Replacing the first would log "second callback", and
  // appending would log both and make the count 2.
  centre().addObserver(a.get(), "tick", [this](Ref*) { log_.push_back("second callback"); });
  EXPECT_EQ(centre().getObserverCount("tick"), 1u);
  post("tick");
  EXPECT_THAT(log_, ElementsAre("a:tick"));

  centre().removeObserver(a.get(), "tick");
  post("tick");
  EXPECT_THAT(log_, ElementsAre("a:tick"));
  EXPECT_FALSE(centre().isObserving(a.get(), "tick"));
}

TEST_F(NotificationCenterTest, ObserverRemovedDuringAPostIsNotCalledLaterInIt) {
  auto a = Watcher::make("a", &log_), b = Watcher::make("b", &log_), c = Watcher::make("c", &log_);
  // c stands later in the same post and must be skipped. The second post repeats this removal when
  // c is already gone, which must do no harm.
  a->watch("tick", [&] { centre().removeObserver(c.get(), "tick"); });
  // b removes itself while running. Its entry is already in the log by then, so it shows up once,
  // from the first post only.
  b->watch("tick", [&] { centre().removeObserver(b.get(), "tick"); });
  c->watch("tick");
  post("tick");
  post("tick");
  EXPECT_THAT(log_, ElementsAre("a:tick", "b:tick", "a:tick"));
}

TEST_F(NotificationCenterTest, ObserverAddedDuringAPostIsCalledFromTheNextPostOn) {
  auto a = Watcher::make("a", &log_), d = Watcher::make("d", &log_);
  // The second post runs this again, but d is registered by then, so the repeat adds nothing and d
  // logs once.
  a->watch("tick", [&] { d->watch("tick"); });
  post("tick");
  post("tick");
  EXPECT_THAT(log_, ElementsAre("a:tick", "a:tick", "d:tick"));
}

TEST_F(NotificationCenterTest, RemovedAndAddedAgainDuringAPostWaitsForTheNextPost) {
  auto a = Watcher::make("a", &log_), b = Watcher::make("b", &log_);
  bool once = true;
  a->watch("tick", [&] {
    // `exchange` yields true on the first call and false afterwards. Without this guard the second
    // post would remove and re-add b again, and b would never get its turn.
    if (!std::exchange(once, false)) return;
    centre().removeObserver(b.get(), "tick");
    b->watch("tick");
  });
  b->watch("tick");
  post("tick");
  post("tick");
  EXPECT_THAT(log_, ElementsAre("a:tick", "a:tick", "b:tick"));
}

TEST_F(NotificationCenterTest, ObjectFilterLetsOnlyThatObjectsPostsThrough) {
  auto a = Watcher::make("a", &log_), sender = Watcher::make("sender", &log_),
       other = Watcher::make("o", &log_);
  a->watch("reward", {}, sender.get());
  // Neither a different object nor a null one passes the filter; only the third post is logged.
  post("reward", other.get());
  post("reward");
  post("reward", sender.get());
  EXPECT_THAT(log_, ElementsAre("a:reward"));
}

TEST_F(NotificationCenterTest, RemoveAllObserversTakesEveryNameOfThatTargetOnly) {
  auto a = Watcher::make("a", &log_), b = Watcher::make("b", &log_);
  a->watch("x");
  a->watch("y");
  b->watch("x");
  centre().removeAllObservers(a.get());
  post("x");
  post("y");
  EXPECT_THAT(log_, ElementsAre("b:x"));
}

TEST_F(NotificationCenterTest, PostFromInsideACallbackIsDeliveredAtOnce) {
  auto a = Watcher::make("a", &log_), b = Watcher::make("b", &log_);
  // Delivery nests: b hears "inner" before the outer post gets to it. A queue would have given
  // a:outer, b:outer, b:inner.
  a->watch("outer", [&] { post("inner"); });
  b->watch("outer");
  b->watch("inner");
  post("outer");
  EXPECT_THAT(log_, ElementsAre("a:outer", "b:inner", "b:outer"));
}

TEST_F(NotificationCenterTest, ObserverReleasingItselfInItsCallbackLivesUntilTheCallbackReturns) {
  bool destroyed = false;
  auto a = Watcher::make("a", &log_, &destroyed);
  auto b = Watcher::make("b", &log_);
  Watcher* raw = a.get();
  // `a` is captured by reference so that the reset drops the test's own reference, while `raw` is
  // a plain copy that keeps nothing alive. Reading `raw->name()` after the reset therefore works
  // only if the post itself holds the observer until the callback returns. The destructor then
  // unregisters a in the middle of the post, and b must still be reached.
  centre().addObserver(raw, "tick", [&, raw](Ref*) {
    a.reset();
    log_.push_back(raw->name() + (destroyed ? " (dead)" : " (alive)"));
  });
  b->watch("tick");
  post("tick");
  EXPECT_TRUE(destroyed);
  EXPECT_THAT(log_, ElementsAre("a (alive)", "b:tick"));
  post("tick");
  EXPECT_THAT(log_, ElementsAre("a (alive)", "b:tick", "b:tick"));
}

TEST_F(NotificationCenterTest, ObserverDestroyedByAnEarlierOneIsNotCalled) {
  // Declared before b, whose destructor writes to it.
  bool destroyed = false;
  auto a = Watcher::make("a", &log_), c = Watcher::make("c", &log_);
  auto b = Watcher::make("b", &log_, &destroyed);
  // The reset destroys b at once, and its destructor unregisters it while the post is still under
  // way; c, registered after b, must still be called.
  a->watch("tick", [&] { b.reset(); });
  b->watch("tick");
  c->watch("tick");
  post("tick");
  EXPECT_TRUE(destroyed);
  EXPECT_THAT(log_, ElementsAre("a:tick", "c:tick"));
}

TEST_F(NotificationCenterTest, NodeDestroyedWithoutUnregisteringIsNeverCalled) {
  int calls = 0;
  RefPtr<Node> node(Node::create());
  // Draining gives up the pool's reference, leaving `node` as sole owner, so the later reset
  // really destroys the object.
  AutoreleasePool::current().drain();
  centre().addObserver(node.get(), "tick", [&](Ref*) { ++calls; });
  post("tick");
  node.reset();  // destroyed here; it never called removeObserver
  post("tick");
  EXPECT_EQ(calls, 1);
  // The dead node must also leave the count, not merely be passed over.
  EXPECT_EQ(centre().getObserverCount("tick"), 0u);
}

}  // namespace
}  // namespace engine
