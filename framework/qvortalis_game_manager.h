#pragma once
// The game manager of the in-house framework: the run-wide state every screen and game object
// reads, and the small factories they all use.
//
// One instance exists for the whole run, a node that is a child of the base scene. The game's
// own manager derives from it and makes it at launch; reach it through getInstance(). It holds:
//   - the game-state flags: paused, started, success, failure, the revive count and whether the
//     game has been launched (splash over, main menu shown);
//   - the screen metrics: frame size in pixels, the visible area in design points (the design
//     resolution is 1024 x 768 with no border) and `getScreenPosition(fx, fy)`, which turns
//     fractions of the visible area into points; all layout is written in those fractions;
//   - the HUD values (coins and power-up counts) and the progress values of the running game
//     with their best values, stored as they change;
//   - the sound switch, the connectivity flag, whether a rewarded video is ready, the app version
//     and the launch count.
//
// The per-frame broadcast. The manager is scheduled every frame: it records the frame's dt as the
// update delta and, unless the game is paused, posts "QvortalisGameManager Update" (object: the
// manager) through the engine's notification centre. The moving objects observe it, so they stop
// with the game while the update delta keeps following the frames.
//
// Connectivity. Each time the device-network flag turns true the manager asks the host to connect
// to the leaderboard service, on a worker thread that it owns: one attempt at a time, joined
// when the manager is destroyed.
//
// Randomness. At start the shared 48-bit generator is seeded with the wall clock's seconds mixed
// with the run's seed stream, so runs with the same --seed and clock repeat.
//
// Main thread only, except the leaderboard attempt, which touches no state of the manager.

#include <map>
#include <memory>
#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "framework/qvortalis_hud_types.h"
#include "framework/qvortalis_progress_types.h"

namespace engine {
class Animate;
class Label;
}  // namespace engine

class QvortalisGameManagerServices;
class QvortalisLeaderboardConnection;

class QvortalisGameManager : public engine::Node {
public:
  static constexpr const char* kUpdateNotification = "QvortalisGameManager Update";
  // The device class the splash lays itself out for.
  static constexpr int kCurrentDevice = 9;

  // The game's manager of the run; null before the game has made it and after it has gone.
  static QvortalisGameManager* getInstance();
  // The services the manager calls (sound); set by the application before the first use. Null
  // skips the calls. Not owned.
  static void setServices(QvortalisGameManagerServices* services);

  // --- game state -------------------------------------------------------------------------------
  virtual bool getGamePaused() const { return gamePaused_; }
  virtual void setGamePaused(bool paused) { gamePaused_ = paused; }
  virtual bool getGameStarted() const { return gameStarted_; }
  virtual void setGameStarted(bool started) { gameStarted_ = started; }
  virtual bool getGameSuccess() const { return gameSuccess_; }
  virtual void setGameSuccess(bool success) { gameSuccess_ = success; }
  virtual bool getGameFailure() const { return gameFailure_; }
  virtual void setGameFailure(bool failure) { gameFailure_ = failure; }
  virtual int getGameReviveCount() const { return gameReviveCount_; }
  virtual void setGameReviveCount(int count) { gameReviveCount_ = count; }
  virtual bool getGameLaunched() const { return gameLaunched_; }
  virtual void setGameLaunched(bool launched) { gameLaunched_ = launched; }

  // --- screen metrics (design points unless noted) ----------------------------------------------
  virtual engine::Size getScreenSize() const { return screenSize_; }  // frame size in pixels
  virtual engine::Size getVisibleSize() const { return visibleSize_; }
  virtual engine::Vec2 getScreenPosition() const { return visibleOrigin_; }  // visible origin
  virtual int getCurrentDevice() const { return currentDevice_; }
  // Visible origin + (fx, fy) x visible size.
  engine::Vec2 getScreenPosition(float fx, float fy) const;
  engine::Vec2 getScreenPosition(float f) const { return getScreenPosition(f, f); }
  engine::Vec2 getScreenPosition(engine::Vec2 fractions) const;
  engine::Vec2 getCenterScreen() const { return getScreenPosition(0.5f); }

  virtual bool getHasHighScore() const { return hasHighScore_; }
  // The last frame's time in seconds.
  virtual float getUpdateDelta() const { return updateDelta_; }
  // The version text the host reported at start ("" when it did not answer).
  virtual std::string getAppVersion() const { return appVersion_; }

  // --- switches and counts ----------------------------------------------------------------------
  virtual bool getPlaySound() const { return playSound_; }
  // Stores "Can play sound for Game"; switching off stops all sound at once.
  virtual void setPlaySound(bool play);
  virtual bool getDeviceNetwork() const { return deviceNetwork_; }
  // Records the flag; when it turns true, starts a leaderboard connection attempt.
  virtual void setDeviceNetwork(bool online);
  virtual int getAppLaunchCount() const { return appLaunchCount_; }
  // Stores "App Launch Count" (kept within -1 .. INT_MAX - 1).
  virtual void setAppLaunchCount(int count);
  // The network watch's delegate: a change of connectivity; the same value again does nothing.
  void changeInDeviceNetwork(bool online);
  // Whether a rewarded video is ready to be watched (the ads manager keeps it up to date).
  virtual bool getIsRewardVideoAvailable() const { return isRewardVideoAvailable_; }
  virtual void setIsRewardVideoAvailable(bool available) { isRewardVideoAvailable_ = available; }

  // --- the game's values ------------------------------------------------------------------------
  virtual void handleGameCompeted() = 0;
  virtual void handleGameFailed() = 0;
  virtual void handleGameRestart() = 0;
  virtual void handleGamePause() = 0;
  virtual void handleGameResume() = 0;

  // A type never set is first given its first-run value (100 coins, 2 per power-up, else 0).
  int getHUDValue(enumHUDTypes type);
  // Sets the value (kept within 0 .. kMaxHUDValue) and stores it under the type's name.
  void setHUDValue(enumHUDTypes type, int value);
  // The running value; 0 for a type never set.
  int getCurrentProgressValue(enumProgressTypes type);
  // The best value ever; 0 for a type never set.
  int getBestProgressValue(enumProgressTypes type);
  // Sets the running value. Above the best, it becomes the best and is stored; for the kill
  // count the game then has a high score.
  void setCurrentProgressValue(enumProgressTypes type, int value);
  // Clears the high-score flag and sets the running values of the three types to 0.
  void resetCurrentProgressValue();

  // --- factories (new, autoreleased engine objects) ---------------------------------------------
  // A label in the system font, centred, anchor (0.5, 0.5), in `color`.
  engine::Label* getLabel(const std::string& text, float size, const engine::Color4B& color) const;
  // A label in "res/fonts/" + fontFile at `size`, centred, anchor (0.5, 0.5), in `color`.
  engine::Label* getLabel(const std::string& text, const std::string& fontFile, float size,
                          const engine::Color4B& color) const;
  // The same with the colour 0xRRGGBB, alpha 255.
  engine::Label* getLabel(const std::string& text, const std::string& fontFile, float size,
                          unsigned hexColor) const;
  engine::Color3B getColorByHex(unsigned hexColor) const;
  // The content size of the label getLabel(text, fontFile, size, ...) would make.
  engine::Size getSizeOfString(const std::string& text, const std::string& fontFile,
                               float size) const;

  // Plays the frames prefix + first ... prefix + last once, `delay` seconds each. With `pad`,
  // numbers up to 9 get one leading "0". A name missing from the frame cache is loaded from the
  // image file name + ".png".
  engine::Animate* getSpriteAnimation(const std::string& prefix, int first, int last, float delay,
                                      bool pad) const;
  engine::Animate* getSpriteAnimation(const std::string& prefix, int count, float delay,
                                      bool pad) const;
  // The same frames from last down to first.
  engine::Animate* getReverseSpriteAnimation(const std::string& prefix, int first, int last,
                                             float delay, bool pad) const;
  engine::Animate* getReverseSpriteAnimation(const std::string& prefix, int count, float delay,
                                             bool pad) const;

  // A sprite, layer or plain node like `node` (picture, colour, flips; transform, size, anchor,
  // z, tag, opacity and cascade flags), without children.
  engine::Node* cloneNode(engine::Node* node) const;
  // cloneNode with recursive clones of every child, in order.
  engine::Node* cloneNodeWithChild(engine::Node* node) const;
  // False when any ancestor of the node is invisible.
  bool hasVisibleParents(engine::Node* node) const;
  // Pause or resume the actions and timers of the node and all its descendants.
  void pauseNodeWithChildren(engine::Node* node) const;
  void resumeNodeWithChildren(engine::Node* node) const;

  // Per-frame: records dt and posts the update broadcast unless paused.
  void update(float dt) override;

protected:
  QvortalisGameManager();
  ~QvortalisGameManager() override;

  // Seeds the random source, clears the flags, reads the stored values, primes the sound and
  // schedules the per-frame update.
  void initBase();
  // Screen metrics from the director, then the app version check.
  void initFromBaseScene();
  // The stored values: version, sound switch, launch count (+1, stored), best values and HUD
  // values.
  void readUserDefalutValue();
  // Called when the host's version differs from the stored one; does nothing by default.
  virtual void handleUpdate(const std::string& newVersion, const std::string& oldVersion);

private:
  std::map<int, int> hudValues_;
  std::map<int, int> currentProgress_;
  std::map<int, int> bestProgress_;
  bool gamePaused_ = false;
  bool gameStarted_ = false;
  bool gameSuccess_ = false;
  bool gameFailure_ = false;
  int gameReviveCount_ = 0;
  bool gameLaunched_ = false;
  engine::Size screenSize_;
  engine::Size visibleSize_;
  engine::Vec2 visibleOrigin_;
  int currentDevice_ = kCurrentDevice;
  bool hasHighScore_ = false;
  float updateDelta_ = 0;
  std::string appVersion_;
  bool playSound_ = false;
  bool deviceNetwork_ = false;
  bool isRewardVideoAvailable_ = false;
  int appLaunchCount_ = 0;
  std::unique_ptr<QvortalisLeaderboardConnection> leaderboardConnection_;
};
