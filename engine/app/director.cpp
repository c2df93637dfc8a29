/*
 * Drives a game one frame at a time and converts between frame pixels and design points. Each
 * running frame steps the actions, the scheduler and the queued main-thread tasks, then calls the
 * frame hooks on the same clamped dt. The running scene is then numbered for draw order and, given
 * a renderer, drawn. Work that callbacks register meanwhile lands in shared lists, so the loop
 * iterates over copies of them.
 */
#include "engine/app/director.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/actions/action.h"
#include "engine/app/director_instance.h"
#include "engine/base/main_thread_queue.h"
#include "engine/events/event_dispatcher.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scheduler/scheduler.h"

namespace engine {

namespace {
Director* instance = nullptr;
}  // namespace

Director* existingDirector() { return instance; }

struct Director::Hooks {
  // Held by shared pointer so a hook may remove itself (or others) while it runs.
  std::map<int, std::shared_ptr<FrameHook>> frameHooks;
  // Incremented before use, so the first id is 1 and 0 is never handed out. Ids grow, and the map
  // therefore runs hooks in the order they were added.
  int nextHookId = 0;
  std::vector<PostDrawCommand> postDraw;
};

Director* Director::getInstance() {
  if (!instance) instance = new Director();
  return instance;
}

void Director::destroyInstance() {
  // The instance stays reachable while it is torn down: nodes that die on the way unregister
  // from the services that are still there.
  delete instance;
  instance = nullptr;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()),
      mainThreadQueue_(std::make_unique<MainThreadQueue>()),
      hooks_(std::make_unique<Hooks>()) {}

Director::~Director() {
  // The local reference keeps the scene alive through onExit, and it is let go while the services
  // below still exist.
  if (RefPtr<Scene> scene = std::move(runningScene_)) {
    if (scene->isRunning()) scene->onExit();
  }
  // Whatever the scene's tree let go of is freed here, in a known order of the services.
  actionManager_.reset();
  scheduler_.reset();
  eventDispatcher_.reset();
  mainThreadQueue_.reset();
  hooks_.reset();
}

// --- metrics --------------------------------------------------------------------------------------

void Director::setFrameSize(Size pixels) { frameSize_ = pixels; }

void Director::setDesignResolutionSize(Size design) { designSize_ = design; }

// While a lock is set, getVisibleSize answers the locked size, so a second call changes nothing.
// Unlock first to capture a new area.
void Director::lockVisibleArea() { lockedVisible_ = getVisibleSize(); }

// Without a lock the larger ratio wins, so the design area covers the frame: 1920x1080 over
// 1024x768 gives max(1.875, 1.406) = 1.875 and a visible area of 1024x576. With that area locked,
// the smaller ratio wins so all of it fits: an 800x600 frame gives min(0.781, 1.042) = 0.781.
float Director::getContentScale() const {
  if (lockedVisible_ && lockedVisible_->width > 0 && lockedVisible_->height > 0) {
    return std::min(frameSize_.width / lockedVisible_->width, frameSize_.height / lockedVisible_->height);
  }
  if (designSize_.width <= 0 || designSize_.height <= 0) return 1;
  return std::max(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
}

Size Director::getVisibleSize() const {
  if (lockedVisible_) return *lockedVisible_;
  float scale = getContentScale();
  return {frameSize_.width / scale, frameSize_.height / scale};
}

Vec2 Director::getVisibleOrigin() const {
  Size visible = getVisibleSize();
  return {(designSize_.width - visible.width) / 2, (designSize_.height - visible.height) / 2};
}

// The viewport is the scaled design area centred on the frame: its offset is negative on the
// cropped axis. Pixels have their origin at the top left, design points at the bottom left.
Vec2 Director::convertPixelToDesign(Vec2 pixel) const {
  // With a 1920x1080 frame and a 1024x768 design, scale is 1.875 and viewportY is (1080 - 1440) /
  // 2 = -180. The bottom left pixel (0, 1080) then maps to (0, 96), which is the visible origin.
  float scale = getContentScale();
  float viewportX = (frameSize_.width - designSize_.width * scale) / 2;
  float viewportY = (frameSize_.height - designSize_.height * scale) / 2;
  return {(pixel.x - viewportX) / scale, (frameSize_.height - pixel.y - viewportY) / scale};
}

Vec2 Director::convertDesignToPixel(Vec2 designPoint) const {
  float scale = getContentScale();
  float viewportX = (frameSize_.width - designSize_.width * scale) / 2;
  float viewportY = (frameSize_.height - designSize_.height * scale) / 2;
  return {designPoint.x * scale + viewportX, frameSize_.height - (designPoint.y * scale + viewportY)};
}

// --- scene and loop -------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
  if (!scene || scene == runningScene_.get()) return;
  RefPtr<Scene> old = std::move(runningScene_);
  if (old && old->isRunning()) old->onExit();
  // Set before onEnter, so code that runs while the scene enters already finds it as the running
  // scene.
  runningScene_ = scene;
  scene->onEnter();
}

void Director::stopAnimation() { animating_ = false; }

void Director::startAnimation() {
  // Returning early keeps a redundant call from zeroing the next frame's dt.
  if (animating_) return;
  animating_ = true;
  restartPending_ = true;
}

void Director::end(int exitCode) {
  // Just a flag for the caller of runFrame to read; frames still run if it keeps calling.
  ending_ = true;
  exitCode_ = exitCode;
}

void Director::runFrame(float dt, Renderer* renderer) {
  if (!animating_) return;
  if (restartPending_ || !(dt > 0)) dt = 0;  // also catches NaN
  restartPending_ = false;
  // A 0.5 s stall advances the game by 0.1 s; the rest is dropped, not caught up later.
  dt = std::min(dt, kMaxDeltaTime);
  deltaTime_ = dt;
  gameTime_ += dt;
  ++totalFrames_;

  actionManager_->update(dt);
  scheduler_->update(dt);
  mainThreadQueue_->drain();
  SpriteFrameCache::checkDecodedSheets();

  std::vector<std::shared_ptr<FrameHook>> hooks;
  for (const auto& [id, hook] : hooks_->frameHooks) hooks.push_back(hook);
  for (const auto& hook : hooks) {
    // An earlier hook may have removed this one during the same pass, and the copy would still
    // hold it. A hook added during the pass is not in the copy and first runs next frame.
    bool stillThere = std::any_of(hooks_->frameHooks.begin(), hooks_->frameHooks.end(),
                                  [&hook](const auto& entry) { return entry.second == hook; });
    if (stillThere) (*hook)(dt);
  }

  if (RefPtr<Scene> scene = runningScene_) {
    std::uint64_t counter = 0;
    scene->assignDrawOrder(counter);
    if (renderer) scene->visit(*renderer, DrawContext{});
  }
  if (renderer) {
    std::vector<PostDrawCommand> commands;
    // Swapping empties the list first, so a command that queues another one leaves it for the next
    // drawn frame instead of changing the vector being iterated.
    commands.swap(hooks_->postDraw);
    for (auto& command : commands) command(*renderer);
  }

  AutoreleasePool::current().drain();
}

int Director::addFrameHook(FrameHook hook) {
  int id = ++hooks_->nextHookId;
  hooks_->frameHooks[id] = std::make_shared<FrameHook>(std::move(hook));
  return id;
}

void Director::removeFrameHook(int id) {
  // The hooks are already gone late in the director's destruction, when an owner may still
  // unregister.
  if (hooks_) hooks_->frameHooks.erase(id);
}

void Director::addPostDrawCommand(PostDrawCommand command) { hooks_->postDraw.push_back(std::move(command)); }

bool Director::hasPostDrawCommands() const { return !hooks_->postDraw.empty(); }

}  // namespace engine
