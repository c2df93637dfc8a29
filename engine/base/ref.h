#pragma once
// Reference counting: the lifetime rule of every engine object.
//
// An object starts with one reference, owned by whoever made it. Factories hand that reference to
// the end-of-frame pool (`autorelease`), so a new node that nobody keeps is freed when the frame
// ends, and one that a parent, a list or a `RefPtr` keeps lives on. Adding a child retains it;
// removing it releases it. Callbacks that name an object hold a `RefPtr` to it, so no callback
// ever sees a freed object.

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Ref {
public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  void retain() { ++referenceCount_; }
  // Drops one reference; the object is deleted when the count reaches zero.
  void release();
  // Hands one reference to the pool that is drained at the end of the current frame.
  Ref* autorelease();
  unsigned getReferenceCount() const { return referenceCount_; }

protected:
  Ref() = default;
  virtual ~Ref();

private:
  unsigned referenceCount_ = 1;
};

// The end-of-frame pool. The director drains it once per frame (last step of the frame); tests may
// drain it themselves.
class AutoreleasePool {
public:
  static AutoreleasePool& current();
  void add(Ref* object) { objects_.push_back(object); }
  // Releases every object added so far (objects added while draining wait for the next drain).
  void drain();
  std::size_t size() const { return objects_.size(); }

private:
  std::vector<Ref*> objects_;
};

// The one way factories hand out a new object: `return autoreleased(new Thing(...));`. The first
// reference goes to the pool, so the caller keeps the object only by retaining it.
template <class T>
T* autoreleased(T* object) {
  if (object) object->autorelease();
  return object;
}

// A strong handle: holds one reference for as long as it points at the object.
template <class T>
class RefPtr {
public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  RefPtr(T* object) : object_(object) { if (object_) object_->retain(); }
  RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
  RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <class U>
  RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
  ~RefPtr() { reset(); }

  RefPtr& operator=(RefPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  void reset() {
    if (object_) std::exchange(object_, nullptr)->release();
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.object_ == b.object_; }
  friend bool operator==(const RefPtr& a, const T* b) { return a.object_ == b; }

private:
  T* object_ = nullptr;
};

// An ordered list that retains what it holds and releases it on removal or clear.
template <class T>
class RetainedList {
public:
  void pushBack(T* object) { items_.emplace_back(object); }
  void insert(std::size_t index, T* object) { items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), RefPtr<T>(object)); }
  // Removes the first occurrence; true when the object was in the list.
  bool erase(T* object) {
    for (auto it = items_.begin(); it != items_.end(); ++it) {
      if (it->get() == object) {
        items_.erase(it);
        return true;
      }
    }
    return false;
  }
  void eraseAt(std::size_t index) { items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index)); }
  bool contains(const T* object) const {
    for (const auto& item : items_) if (item.get() == object) return true;
    return false;
  }
  void clear() { items_.clear(); }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  T* at(std::size_t index) const { return items_[index].get(); }
  T* front() const { return items_.front().get(); }
  T* back() const { return items_.back().get(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

private:
  std::vector<RefPtr<T>> items_;
};

}  // namespace engine
