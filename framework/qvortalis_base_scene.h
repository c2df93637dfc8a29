#pragma once
// The base scene as the screens, popups and managers see it: the one engine scene of the run,
// which holds every layer of the game and swaps the display scenes (qvortalis_base_display_scene.h
// has the protocol).
//
// The application makes the base scene and runs it; everything below it reaches it through
// QvortalisBaseScene::current(), which is null before the base scene is made and after it has
// gone. Main thread only.

#include <functional>
#include <string>

#include "engine/base/geometry.h"
#include "framework/qvortalis_scene_types.h"

namespace engine {
class Scene;
}

class QvortalisBaseDisplayScene;

class QvortalisBaseScene {
public:
  // The base scene of the run; null while there is none.
  static QvortalisBaseScene* current();

  // The engine scene itself: its children and its physics world.
  virtual engine::Scene* getScene() = 0;

  // --- display scenes ---------------------------------------------------------------------------
  // Makes the display scene of `type` the next one and asks the current one to play its way out.
  virtual void loadNextScene(enumSceneTypes type) = 0;
  // Adds the next scene at `position` and asks it to play its way in.
  virtual void addNextScene(engine::Vec2 position) = 0;
  // The next scene becomes the current one.
  virtual void changeScene() = 0;
  virtual QvortalisBaseDisplayScene* getCurrentScene() const = 0;

  // Sets (clears) the game manager's paused flag, then tells the current display scene.
  virtual void handleGamePause() = 0;
  virtual void handleGameResume() = 0;
  // Whether the base scene takes touches at all.
  virtual void setUserInteractionEnable(bool enable) = 0;
  // The services that start late (the main menu asks for them once it has appeared).
  virtual void initAllThirtypartySDK() = 0;
  // Saves `rect` (design points) of the next drawn frame to `fileName`; calls onSaved(path) or
  // onFailed().
  virtual void getScreenshot(const engine::Rect& rect, std::function<void(const std::string& path)> onSaved,
                             std::function<void()> onFailed, const std::string& fileName) = 0;

protected:
  // The base scene registers itself when it is made and forgets itself when it goes.
  static void setCurrent(QvortalisBaseScene* scene);
  virtual ~QvortalisBaseScene() = default;
};
