#pragma once
// The game's application object: what the engine calls at launch, on the way to the background
// and back.
//
// At launch it asks for an RGBA 8/8/8/8 surface with 24 depth and 8 stencil bits, creates the
// view titled "TMorl" when there is none, sets the frame interval to 1/60 s and the design
// resolution to 1024 x 768 with the no-border policy, and runs its scene. Going to the background
// stops the frame loop; coming back restarts it.
//
// For now the scene is the engine demo (demo_scene.h); the game's base scene takes its place later.

#include "engine/platform/application.h"

class TMorlApplication : public engine::Application {
public:
  TMorlApplication() = default;
  ~TMorlApplication() override;

  void initSurfaceAttributes() override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};
