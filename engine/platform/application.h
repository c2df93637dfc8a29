#pragma once
// The application object: the game's entry points, called by the frame loop.
//
// The program's `main` makes exactly one (the game derives its own), a platform backend and a
// frame loop, and hands the two to the loop. The loop then calls, in this order:
//   1. `initSurfaceAttributes()` before any view exists (the game states the surface it wants,
//      Platform::setSurfaceAttributes);
//   2. `applicationDidFinishLaunching()` once: the game creates the view if there is none
//      (Platform::current()->createView(title)), sets the frame interval and the design
//      resolution and runs its first scene. Answering false ends the program with status 1;
//   3. `applicationDidEnterBackground()` each time the app goes to the background (window
//      minimised, hidden or unfocused; the driver's `background`), and
//      `applicationWillEnterForeground()` when it comes back. The base versions stop and restart
//      the director's frame loop (no ticks in the background, dt = 0 on the first frame back);
//      a game that overrides them calls them first (or does the same itself).
// Destroying the application object is the game's shut-down (it stops its audio there); `main`
// does it after the loop ends and before the director is torn down.

namespace engine {

class Application {
public:
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  virtual ~Application();

  // The application object alive now, or null.
  static Application* getInstance();

  virtual void initSurfaceAttributes() {}
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground();
  virtual void applicationWillEnterForeground();

protected:
  Application();
};

}  // namespace engine
