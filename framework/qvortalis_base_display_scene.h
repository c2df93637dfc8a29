#pragma once
// A display scene: one screen of the game (the main menu, the in-game menu, the empty level menu).
//
// The engine runs one scene for the whole run, the base scene (app/qvortalis_scene.h). Screens are
// layers derived from this class that the base scene holds as children at z-order 6 and swaps by
// its own protocol:
//
//   1. a screen asks the base scene for the next one, loadNextScene(type); the base scene makes it
//      and calls playDisappearTransitionAnimation() on the screen on show;
//   2. the screen on show plays its way out; when its UI has gone (uiDisappearAnimationCompleted)
//      it calls the base scene's addNextScene((0, 0)), which adds the new screen and calls its
//      playAppearTransitionAnimation();
//   3. the new screen's playAppearTransitionAnimation() runs the base body here (loadScene, which
//      builds its UI) and then calls the base scene's changeScene(): the old screen is asked to
//      removeScene() and the new one becomes current.
//
// The base scene also forwards to the screen on show what concerns it: pause and resume of the
// game (popups), the app going to the background and coming back, and every touch.
//
// The operations are virtual in this order (after the layer's own): getSceneType, setSceneType,
// addUI, playUIAppearAnimation, playUIDisappearAnimation, uiAppearAnimationCompleted,
// uiDisappearAnimationCompleted, loadScene, removeScene, playAppearTransitionAnimation,
// playDisappearTransitionAnimation, handleGamePause, handleGameResume,
// handleApplicationEnterBackground, handleApplicationEnterForeground, handleTouchBegin,
// handleTouchMove, handleTouchEnd, handleTouchCancel. A subclass that overrides loadScene or
// removeScene calls the base body (first, for loadScene).
//
// Main thread only.

#include "engine/scene/layer.h"
#include "framework/qvortalis_scene_types.h"

namespace engine {
class Touch;
}

class QvortalisBaseDisplayScene : public engine::Layer {
public:
  virtual enumSceneTypes getSceneType() const { return sceneType_; }
  virtual void setSceneType(enumSceneTypes type) { sceneType_ = type; }

  // Builds the screen's widgets.
  virtual void addUI() = 0;
  virtual void playUIAppearAnimation() = 0;
  virtual void playUIDisappearAnimation() = 0;
  virtual void uiAppearAnimationCompleted() = 0;
  virtual void uiDisappearAnimationCompleted() = 0;

  // The base body does nothing; subclasses call it first, then build what they show.
  virtual void loadScene() = 0;
  // The base body takes the screen off the stage: if it is running it first runs its exit, then it
  // leaves its parent with clean-up (actions and timers stopped).
  virtual void removeScene() = 0;

  // The base body calls loadScene().
  virtual void playAppearTransitionAnimation();
  // The base body does nothing.
  virtual void playDisappearTransitionAnimation();

  // The base bodies pause (resume) all sound.
  virtual void handleGamePause();
  virtual void handleGameResume();
  virtual void handleApplicationEnterBackground();
  virtual void handleApplicationEnterForeground();

  // Touches the base scene claimed, forwarded; the base bodies do nothing.
  virtual void handleTouchBegin(engine::Touch* touch, engine::Node* node);
  virtual void handleTouchMove(engine::Touch* touch, engine::Node* node);
  virtual void handleTouchEnd(engine::Touch* touch, engine::Node* node);
  virtual void handleTouchCancel(engine::Touch* touch, engine::Node* node);

protected:
  // Each subclass's constructor sets its own type.
  explicit QvortalisBaseDisplayScene(enumSceneTypes type) : sceneType_(type) {}
  ~QvortalisBaseDisplayScene() override = default;

private:
  enumSceneTypes sceneType_;
};
