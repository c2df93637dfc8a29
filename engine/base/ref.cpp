#include "engine/base/ref.h"

#include <cassert>

namespace engine {

Ref::~Ref() = default;

void Ref::release() {
  assert(referenceCount_ > 0 && "released more often than retained");
  if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::current().add(this);
  return this;
}

AutoreleasePool& AutoreleasePool::current() {
  static AutoreleasePool pool;
  return pool;
}

void AutoreleasePool::drain() {
  // Releasing may free objects whose destructors autorelease others: those wait for the next drain.
  std::vector<Ref*> objects;
  objects.swap(objects_);
  for (Ref* object : objects) object->release();
}

}  // namespace engine
