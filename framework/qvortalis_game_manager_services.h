#pragma once
// What the framework's game manager asks of the services around it.
//
// The sound manager lives in its own module; the application hands the game manager an object
// that forwards these calls to it before the manager is first used. With no services set the
// calls are skipped, as a host method that is not there is skipped.

class QvortalisGameManagerServices {
public:
  virtual ~QvortalisGameManagerServices() = default;

  // Loads every sound effect and stops the music (at start-up).
  virtual void preLoadAllSound() = 0;
  // Stops all effects and the music (at start-up, and when the sound switch goes off).
  virtual void stopAllSound() = 0;
};
