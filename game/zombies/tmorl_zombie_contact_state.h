#pragma once
// What a zombie is touching: the old man, the barrel, or both, and what it does about it.
//
// The old man comes first: a zombie touching him attacks him, whether or not it also touches
// the barrel. Touching only the barrel it strokes the barrel; touching neither it walks on to
// the barrel (`reaction`). A contact counts as ended 0.2 s after the physics says so (the
// zombie base's contact end). A push by the shock wave ends both. Main thread only.

class TMorlZombieContactState {
public:
  enum class Reaction { WalkOn, AttackBarrel, AttackPlayer };

  bool touchingPlayer() const { return player_; }
  bool touchingBarrel() const { return barrel_; }
  Reaction reaction() const {
    if (player_) return Reaction::AttackPlayer;
    return barrel_ ? Reaction::AttackBarrel : Reaction::WalkOn;
  }

  void setTouchingPlayer(bool touching) { player_ = touching; }
  void setTouchingBarrel(bool touching) { barrel_ = touching; }
  void clear() { player_ = barrel_ = false; }

private:
  bool player_ = false;
  bool barrel_ = false;
};
