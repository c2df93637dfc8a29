#pragma once
// --autoplay, for now: once a second it taps the centre of the next visible, enabled touchable
// node (round robin over the list, front-most first), with touch 0 held for one frame. This
// exercises the demo scene; the game's own bot takes over in a later version.

namespace engine {
class FrameLoop;
}

namespace host {

class Autoplay {
public:
  static constexpr int kFramesBetweenTaps = 60;

  // Called before every frame.
  void beforeFrame(engine::FrameLoop& loop);
  int tapsMade() const { return taps_; }

private:
  long long frame_ = 0;
  int taps_ = 0;
  bool holding_ = false;
  float heldX_ = 0, heldY_ = 0;
};

}  // namespace host
