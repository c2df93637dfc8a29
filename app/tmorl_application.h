#pragma once
// The game's application object: what the engine calls at launch, on the way to the background
// and back, and its shut-down.
//
// Before the window exists it asks for an RGBA 8/8/8/8 surface with 24 depth and 8 stencil bits.
// At launch it creates the view titled "TMorl" when there is none, sets the frame interval to
// 1/60 s and the design resolution to 1024 x 768 with the no-border policy (the engine's only
// policy, and it draws no frame statistics), wires the game manager to the game's services and
// every module to the ones above it (app/tmorl_game_seams.h), makes the base scene
// (app/qvortalis_scene.h) and the game manager in it, starts the base scene's display set-up and
// runs the base scene as the first and only scene.
//
// Going to the background stops the frame loop, then tells the base scene; coming back restarts
// the loop, then tells the base scene. Destroying the application takes the game's singletons
// down and shuts the audio engine down.
//
// `FirstScene::Demo` runs the engine demo (demo_scene.h) instead of the game, for the engine's
// own checks (the program's `--scene demo`).

#include "app/tmorl_game_seams.h"
#include "app/tmorl_game_services.h"
#include "engine/platform/application.h"

class QvortalisScene;
class TMorlGameManagerServices;

class TMorlApplication : public engine::Application {
public:
  enum class FirstScene { Game, Demo };

  explicit TMorlApplication(FirstScene firstScene = FirstScene::Game) : firstScene_(firstScene) {}
  ~TMorlApplication() override;

  void initSurfaceAttributes() override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  // The game's launch without the window and the frame loop: wires the game's modules to each
  // other (the game manager's services, the popups by type, the seams), makes the
  // base scene and the game manager in it and starts the base scene's display set-up. Null when
  // the base scene cannot be made. Tests that run the game without the application call it too.
  static QvortalisScene* startGame(TMorlGameManagerServices& services, TMorlGameSeams& seams);
  // The game's end: its singletons down in dependency order, the wiring undone. The engine's own
  // singletons are the caller's.
  static void shutDownGame(TMorlGameSeams& seams);

private:
  bool launchGame();

  FirstScene firstScene_;
  TMorlGameServices services_;
  TMorlGameSeams seams_;
};
