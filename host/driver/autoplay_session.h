#pragma once
// The game running headless with the autoplay bot, in a process that wants to watch it frame by
// frame: the soak tests and the whole-game benchmark.
//
// An `AutoplaySession` sets up what `gravetally --headless --autoplay --seed N` sets up (the
// seed, silent audio, the desktop host, a 1024 x 768 headless platform on the default virtual
// clock, the game's application, the frame loop and a driver with the bot) in an empty data
// folder of its own, made under the temporary directory and removed with the session. Resources
// come from GT_RESOURCES. The destructor takes everything down in the program's order (driver and
// loop, the application with the game's singletons, the host, then the engine's own) and resets
// the clock and the log sink, so the next session starts from nothing the engine kept.
// A caller that wants the log sets its sink before making the session. A caller that plays
// itself (the heavy-stage benchmark) asks for no bot and gives its touches through
// driver().input(). Main thread only; one session at a time.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class FrameLoop;
class HeadlessPlatform;
}  // namespace engine

class TMorlApplication;

namespace host {

class DesktopHost;
class Driver;

class AutoplaySession {
public:
  // Who plays: the bot, or the caller through driver().input().
  enum class Player { Bot, Caller };

  // `folderPrefix` names the data folder ("gt-soak" makes /tmp/gt-soak-XXXXXX).
  AutoplaySession(std::uint64_t seed, const std::string& folderPrefix, Player player = Player::Bot);
  ~AutoplaySession();
  AutoplaySession(const AutoplaySession&) = delete;
  AutoplaySession& operator=(const AutoplaySession&) = delete;

  // False (with the reason in error()) when the game could not be set up or launched.
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  Driver& driver() { return *driver_; }
  engine::FrameLoop& loop() { return *loop_; }
  engine::HeadlessPlatform& platform() { return *platform_; }
  // The games the bot has played to their result popup.
  int gamesPlayed() const;

private:
  std::string folder_;
  std::string error_;
  std::unique_ptr<DesktopHost> host_;
  std::unique_ptr<engine::HeadlessPlatform> platform_;
  std::unique_ptr<TMorlApplication> application_;
  std::unique_ptr<engine::FrameLoop> loop_;
  std::unique_ptr<Driver> driver_;
};

}  // namespace host
