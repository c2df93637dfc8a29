/*
 * Plays a parsed script against the driver one command at a time and turns the first failure into
 * a message carrying the script's name and line. The run loop hands each command to execute, which
 * feeds events to the driver's input and then steps frames so that the game gets to see them; an
 * empty string back means success. The script, driver, frame loop and input are borrowed by
 * reference, so they must outlive the runner.
 */
#include "host/driver/script_runner.h"

#include "engine/platform/frame_loop.h"
#include "host/driver/driver.h"
#include "host/driver/dump.h"
#include "host/driver/screenshot.h"
#include "host/driver/touchables.h"
#include "host/driver/visible_area.h"

namespace host {
namespace {

using engine::Vec2;
using Kind = ScriptCommand::Kind;

class Runner {
public:
  Runner(const Script& script, Driver& driver)
      : script_(script), driver_(driver), loop_(driver.loop()), input_(driver.input()) {}

  // The driver is asked before each command whether the run is over, so a frame limit or a game
  // that ended itself leaves ok true with the remaining commands unplayed. The count goes up
  // before the message is looked at: when the second of three commands fails, commandsRun is 2.
  ScriptOutcome run() {
    ScriptOutcome outcome;
    for (const ScriptCommand& command : script_.commands) {
      if (driver_.isOver()) break;
      std::string message = execute(command);
      ++outcome.commandsRun;
      if (!message.empty()) {
        outcome.ok = false;
        outcome.error = scriptError(script_.name, command.line, message);
        return outcome;
      }
      if (command.kind == Kind::Quit) {
        outcome.quit = true;
        break;
      }
    }
    return outcome;
  }

private:
  // The visible area is looked up on each call, so a resize between two commands moves the design
  // point that the same fraction gives.
  Vec2 design(Vec2 fraction) const { return VisibleArea::current().toDesign(fraction); }

  // Steps `frames` frames; stops early when the run is over.
  void frames(long long count) {
    // A count of 0 steps nothing, and the first false from step ends the loop.
    for (long long i = 0; i < count && driver_.step(); ++i) {
    }
  }

  // Takes design points, already converted, so a node's world position can be passed as it is. The
  // frame in between gives the game the press before the release.
  void tapAt(Vec2 point) {
    input_.touchBegan(0, point);
    frames(1);
    input_.touchEnded(0, point);
    frames(1);
  }

  std::string execute(const ScriptCommand& c) {
    switch (c.kind) {
      case Kind::Wait: frames(c.frames); break;
      case Kind::Down: input_.touchBegan(0, design(c.from)); frames(1); break;
      case Kind::Move: input_.touchMoved(0, design(c.from)); frames(1); break;
      case Kind::Up: input_.touchEnded(0, design(c.from)); frames(1); break;
      case Kind::Tap: tapAt(design(c.from)); break;
      case Kind::Swipe: {
        input_.touchBegan(0, design(c.from));
        frames(1);
        // A swipe longer than the run ends with the run: the finger is not moved past its end.
        for (long long i = 1; i <= c.frames && !driver_.isOver(); ++i) {
          // Since i runs from 1 to c.frames, t ends at exactly 1: a swipe from x 0 to x 0.5 in 10
          // frames moves first to 0.05 and last to 0.5. With 0 frames the loop is skipped, so
          // nothing is divided by zero.
          float t = static_cast<float>(i) / static_cast<float>(c.frames);
          input_.touchMoved(0, design(c.from + (c.to - c.from) * t));
          frames(1);
        }
        input_.touchEnded(0, design(c.to));
        frames(1);
        break;
      }
      case Kind::TapFrame: {
        std::vector<TouchableNode> nodes = listTouchables();
        // The result points into nodes, which therefore has to live until the tap point has been
        // worked out.
        const TouchableNode* target = findTouchableShowing(nodes, c.text);
        if (!target) return "tap-frame: no visible, enabled touchable node shows '" + c.text + "'";
        tapAt(Vec2{target->worldRect.midX(), target->worldRect.midY()});
        break;
      }
      case Kind::Key: {
        engine::PlatformKey key = c.key == ScriptCommand::KeyName::Back ? engine::PlatformKey::Back
                                                                          : engine::PlatformKey::Backspace;
        input_.keyPressed(key);
        frames(1);
        input_.keyReleased(key);
        frames(1);
        break;
      }
      case Kind::Background: input_.enteredBackground(); break;
      case Kind::Foreground: input_.enteredForeground(); break;
      case Kind::Screenshot: {
        if (loop_.isInBackground()) return "screenshot: nothing is drawn in the background";
        // The outcome is shared with the pending command and filled in while the next frame is
        // drawn, so its flags mean something only after frames(1).
        auto shot = screenshotNextFrame(input_, c.text);
        frames(1);
        if (!shot->done && driver_.isOver()) break;  // the run ended first: not the script's fault
        if (!shot->done) return "screenshot: the frame was not drawn (the run ended or the frame loop is stopped)";
        if (!shot->saved) return "screenshot: " + shot->error;
        break;
      }
      case Kind::Host: {
        std::string error;
        if (!input_.hostEntry(c.text, c.arguments, &error)) return "host: " + error;
        break;
      }
      case Kind::Dump: {
        std::string error;
        if (!writeDump(loop_, c.text, error)) return "dump: " + error;
        break;
      }
      case Kind::Quit: break;
    }
    return {};
  }

  const Script& script_;
  Driver& driver_;
  engine::FrameLoop& loop_;
  DriverInput& input_;
};

}  // namespace

ScriptOutcome runScript(const Script& script, Driver& driver) { return Runner(script, driver).run(); }

}  // namespace host
