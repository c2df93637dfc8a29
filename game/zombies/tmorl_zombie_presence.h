#pragma once
// Whether a zombie takes part in play, and why not.
//
//   Waiting  made and walking in from off screen, not yet in play
//   InPlay   on the field: it can be shot, hit the old man and the barrel, be aimed at
//            (`isActive`)
//   Pushed   the shock wave carries it out; in play again when the push ends
//   Stunned  a thunder strike holds it (and its velocity is kept); in play again when the strike
//            ends, unless it took the strike's damage to 0
//   Resting  the pit zombie between two hand cycles (its hands under water); in play again
//            when they rise
//   Gone     dead (shot, nuked, struck) or removed
// Apart from that it remembers whether it is still off screen (true until its entry), whether it
// wanders on a spline path instead of walking at the barrel, and the velocity the thunder took.
// Main thread only.

#include "engine/base/geometry.h"

class TMorlZombiePresence {
public:
  enum class State { Waiting, InPlay, Pushed, Stunned, Resting, Gone };

  State getState() const { return state_; }
  bool isActive() const { return state_ == State::InPlay; }
  bool isStunned() const { return state_ == State::Stunned; }
  bool isOutsideScreen() const { return outsideScreen_; }
  bool isWandering() const { return wandering_; }
  engine::Vec2 getSavedVelocity() const { return savedVelocity_; }

  // A fresh zombie off screen.
  void reset() {
    state_ = State::Waiting;
    outsideScreen_ = true;
    wandering_ = false;
  }
  // Inside the visible rectangle: in play from now on.
  void enterScreen() {
    outsideScreen_ = false;
    state_ = State::InPlay;
  }
  void play() { state_ = State::InPlay; }
  void push() { state_ = State::Pushed; }
  void stun() { state_ = State::Stunned; }
  void rest() { state_ = State::Resting; }
  void leave() { state_ = State::Gone; }
  // A thunder strike ends: in play when it lives on, else gone.
  void endStrike(bool alive) { state_ = alive ? State::InPlay : State::Gone; }
  void setWandering(bool wandering) { wandering_ = wandering; }
  void saveVelocity(engine::Vec2 velocity) { savedVelocity_ = velocity; }

private:
  State state_ = State::Waiting;
  bool outsideScreen_ = true;
  bool wandering_ = false;
  engine::Vec2 savedVelocity_;
};
