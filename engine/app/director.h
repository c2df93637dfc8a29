#pragma once
// The director: one per process. It owns the running scene, the scheduler, the action manager,
// the event dispatcher and the main-thread queue, and runs one frame at a time:
//
//   1. platform events (touches, keys, lifecycle) are dispatched   [by the platform backend]
//   2. dt = time since the previous frame (0 on the first frame after the loop (re)starts, capped)
//   3. action step -> per-frame updates -> timers -> main-thread task queue
//   4. frame hooks (the physics step of the running scene)
//   5. drawing (when asked), then post-draw commands (screen capture)
//   6. the end-of-frame release pool is drained
//
// Design resolution uses the no-border policy: the design area is scaled uniformly until it covers
// the frame; what overflows on one axis is cropped symmetrically. A game lays its screens out in
// that visible area once; `lockVisibleArea` keeps it from then on, so a window resized later shows
// the whole laid-out area, scaled to fit (the other axis shows more of the design area round it,
// and black beyond that) instead of cropping the screen's edges away.
//
// Choices: dt is capped at 0.1 s (`kMaxDeltaTime`) and a negative dt counts as 0; `runWithScene`
// enters the scene at once (exiting a previous one); `runFrame` does nothing while the loop is
// stopped; every frame reassigns the global draw orders of the running scene, drawn or not, so
// touch priority follows the tree; post-draw commands wait for the next frame that is drawn.

#include <functional>
#include <memory>
#include <optional>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class MainThreadQueue;
class Renderer;
class Scene;
class Scheduler;

class Director {
public:
  static Director* getInstance();
  // Tears the singleton down (tests, shutdown): the scene is exited and released.
  static void destroyInstance();

  // --- metrics ----------------------------------------------------------------------------------
  void setFrameSize(Size pixels);                 // the window or offscreen frame, in pixels
  Size getFrameSize() const { return frameSize_; }
  void setDesignResolutionSize(Size design);      // no-border policy
  // Keeps the visible area of this moment for every later frame size (see above).
  void lockVisibleArea();
  void unlockVisibleArea() { lockedVisible_.reset(); }
  Size getWinSize() const { return designSize_; }  // the design size
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  float getContentScale() const;                  // pixels per design point
  Vec2 convertPixelToDesign(Vec2 windowPixelTopLeftOrigin) const;
  Vec2 convertDesignToPixel(Vec2 designPoint) const;  // top-left origin pixels
  void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
  double getAnimationInterval() const { return animationInterval_; }

  // --- scene and loop ---------------------------------------------------------------------------
  void runWithScene(Scene* scene);
  Scene* getRunningScene() const { return runningScene_.get(); }
  // Stops and restarts the frame loop (background / foreground). After a restart dt is 0.
  void stopAnimation();
  void startAnimation();
  bool isAnimating() const { return animating_; }
  // Asks the process to end with `exitCode` after the current frame.
  void end(int exitCode = 0);
  bool isEnding() const { return ending_; }
  int getExitCode() const { return exitCode_; }

  // Runs one frame of `dt` seconds (steps 2-6 above; dt is replaced by 0 after a restart and
  // capped). `renderer` may be null: nothing is drawn (headless fast-forward).
  void runFrame(float dt, Renderer* renderer);
  unsigned long long getTotalFrames() const { return totalFrames_; }
  float getDeltaTime() const { return deltaTime_; }
  // Seconds of game time since start (sum of the dts actually used).
  double getGameTime() const { return gameTime_; }
  static constexpr float kMaxDeltaTime = 0.1f;

  // Frame hooks run after the scheduler, before drawing (the physics world registers here).
  using FrameHook = std::function<void(float dt)>;
  int addFrameHook(FrameHook hook);
  void removeFrameHook(int id);
  // Post-draw commands run once after the next drawn frame, before present (screen capture).
  using PostDrawCommand = std::function<void(Renderer& renderer)>;
  void addPostDrawCommand(PostDrawCommand command);
  bool hasPostDrawCommands() const;

  Scheduler* getScheduler() const { return scheduler_.get(); }
  ActionManager* getActionManager() const { return actionManager_.get(); }
  EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }
  MainThreadQueue* getMainThreadQueue() const { return mainThreadQueue_.get(); }

private:
  Director();
  ~Director();

  Size frameSize_{1024, 768};
  Size designSize_{1024, 768};
  std::optional<Size> lockedVisible_;  // design points; set by lockVisibleArea
  double animationInterval_ = 1.0 / 60.0;
  RefPtr<Scene> runningScene_;
  bool animating_ = true;
  bool restartPending_ = true;
  bool ending_ = false;
  int exitCode_ = 0;
  unsigned long long totalFrames_ = 0;
  float deltaTime_ = 0;
  double gameTime_ = 0;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<ActionManager> actionManager_;
  std::unique_ptr<EventDispatcher> eventDispatcher_;
  std::unique_ptr<MainThreadQueue> mainThreadQueue_;
  struct Hooks;
  std::unique_ptr<Hooks> hooks_;
};

}  // namespace engine
