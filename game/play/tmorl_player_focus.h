#pragma once
// The zombie the old man looks at, and whether an attacker holds him.
//
// The focus is the zombie he shoots at or glances at (kept alive by a reference while it is the
// focus). An attacker that reaches him holds him: he stops running and turns to it, and while
// held no other zombie takes the focus and no run starts, through hurts and shots alike, until
// the attacker is cleared (`letGo`) or the focus changes. Main thread only.

#include "engine/base/ref.h"
#include "engine/scene/node.h"

class TMorlPlayerFocus {
public:
  engine::Node* get() const { return zombie_.get(); }
  bool has() const { return zombie_.get() != nullptr; }
  bool isHeld() const { return held_; }

  void set(engine::Node* zombie) { zombie_ = zombie; }
  void forget() { zombie_ = nullptr; }
  void letGo() { held_ = false; }
  // `attacker` holds him; true when it becomes the focus (none yet, or `force`).
  bool holdBy(engine::Node* attacker, bool force) {
    held_ = true;
    if (zombie_ && !force) return false;
    zombie_ = attacker;
    return true;
  }
  // No focus, no hold.
  void clear() {
    held_ = false;
    zombie_ = nullptr;
  }

private:
  engine::RefPtr<engine::Node> zombie_;
  bool held_ = false;
};
