/*
 * Checks manual reference counting and the autorelease pool by counting destructions. A new object
 * starts with one reference, autorelease() hands that reference to the pool, and drain() gives it
 * up, so an object lives on only if a RefPtr, a list or a retain() holds it.
 */
#include "engine/base/ref.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Counts its own destructions, and may autorelease another object while it dies.
class Tracked : public Ref {
public:
  explicit Tracked(int* deaths, Tracked* releaseOnDeath = nullptr) : deaths_(deaths), next_(releaseOnDeath) {}

private:
  // Private, so a Tracked can die only through release() and not by a plain delete.
  ~Tracked() override {
    ++*deaths_;
    if (next_) next_->autorelease();
  }
  int* deaths_;
  Tracked* next_;
};

class RefTest : public ::testing::Test {
protected:
  // Objects left in the pool would otherwise die in a later test and write to the counter of a
  // fixture that no longer exists.
  void TearDown() override { AutoreleasePool::current().drain(); }
  int deaths = 0;
};

TEST_F(RefTest, TheLastReleaseDestroys) {
  auto* object = new Tracked(&deaths);
  object->retain();
  EXPECT_EQ(object->getReferenceCount(), 2u);
  object->release();
  EXPECT_EQ(deaths, 0);
  object->release();
  EXPECT_EQ(deaths, 1);
}

TEST_F(RefTest, ThePoolFreesWhatNobodyKept) {
  auto* unkept = new Tracked(&deaths);
  unkept->autorelease();
  auto* kept = new Tracked(&deaths);
  kept->autorelease();
  RefPtr<Tracked> holder(kept);
  AutoreleasePool::current().drain();
  EXPECT_EQ(deaths, 1);
  // The count was 2 with the pool and the holder; the drain took one away.
  EXPECT_EQ(kept->getReferenceCount(), 1u);
  holder.reset();
  EXPECT_EQ(deaths, 2);
}

TEST_F(RefTest, ObjectsAutoreleasedWhileDrainingWaitForTheNextDrain) {
  auto* second = new Tracked(&deaths);
  auto* first = new Tracked(&deaths, second);
  first->autorelease();
  AutoreleasePool::current().drain();
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(AutoreleasePool::current().size(), 1u);
  AutoreleasePool::current().drain();
  EXPECT_EQ(deaths, 2);
}

TEST_F(RefTest, RetainedListHoldsItsElements) {
  RetainedList<Tracked> list;
  auto* a = new Tracked(&deaths);
  auto* b = new Tracked(&deaths);
  list.pushBack(a);
  list.insert(0, b);
  // Gives up the creator's references, leaving the list as the only owner.
  a->release();
  b->release();
  EXPECT_EQ(deaths, 0);
  EXPECT_EQ(list.front(), b);
  EXPECT_TRUE(list.erase(b));
  EXPECT_FALSE(list.erase(b));
  EXPECT_EQ(deaths, 1);
  list.clear();
  EXPECT_EQ(deaths, 2);
}

}  // namespace
}  // namespace engine
