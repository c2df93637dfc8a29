/*
 * Turns script text into a list of commands, stopping at the first bad line. The text is cut into
 * lines, each line into words, and the first word selects the branch that checks the arguments and
 * fills one command. Checks report through strings: empty means accepted, anything else is the
 * message, which then gets the script name and line in front. Commands read before a bad line stay
 * in the result, so callers have to look at `ok()` before using them.
 */
#include "host/driver/script.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "host/test/host_entry_command.h"

namespace host {

// A carriage return counts as a blank, so a script with CRLF line ends gives the same words as one
// with LF.
std::vector<std::string> splitWords(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    // '#' is tested only where a word starts: `wait 5 # pause` gives `wait` and `5`, while
    // `shot#1.png` stays one word.
    if (i >= line.size() || line[i] == '#') break;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    words.emplace_back(line.substr(start, i - start));
  }
  return words;
}

namespace {

std::optional<double> number(const std::string& word) {
  if (word.empty()) return std::nullopt;
  char* end = nullptr;
  double value = std::strtod(word.c_str(), &end);
  // The whole word has to be consumed, so `0.5x` is refused. The finite check turns away `inf`,
  // `nan` and overflowing input such as `1e999`.
  if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<long long> wholeNumber(const std::string& word) {
  // Digits only, so signs and decimal points are refused. The 12-digit cap keeps the value at or
  // below 999999999999, because `atoll` cannot report an overflow.
  if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos || word.size() > 12) {
    return std::nullopt;
  }
  return std::atoll(word.c_str());
}

bool endsWith(const std::string& text, std::string_view suffix) {
  // The comparison is strict, so a bare `.png` with nothing before it does not count as a file
  // name.
  return text.size() > suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Parses one line's words into `command`; returns an error message or "".
std::string parseCommand(const std::vector<std::string>& w, ScriptCommand& command) {
  using Kind = ScriptCommand::Kind;
  const std::string& name = w[0];
  std::size_t argc = w.size() - 1;
  // Has to pass before a branch reads `w[1]` and beyond; the argument checks index the words
  // without testing the count again.
  auto expect = [&](std::size_t count, const char* usage) -> std::string {
    if (argc != count) return name + ": expected '" + usage + "'";
    return {};
  };
  auto fraction = [&](std::size_t index, float& out) -> std::string {
    auto value = number(w[index]);
    if (!value) return name + ": '" + w[index] + "' is not a number";
    if (*value < 0 || *value > 1) {
      return name + ": " + w[index] + " is outside the visible area (fractions are 0..1)";
    }
    out = static_cast<float>(*value);
    return {};
  };

  if (name == "wait") {
    if (auto e = expect(1, "wait FRAMES"); !e.empty()) return e;
    auto frames = wholeNumber(w[1]);
    if (!frames) return "wait: '" + w[1] + "' is not a whole number of frames";
    command.kind = Kind::Wait;
    command.frames = *frames;
  } else if (name == "wait-seconds") {
    if (auto e = expect(1, "wait-seconds SECONDS"); !e.empty()) return e;
    auto seconds = number(w[1]);
    // The upper limit keeps the product below at 6e9 frames at most, well inside what `llround`
    // can return.
    if (!seconds || *seconds < 0 || *seconds > 1e8) return "wait-seconds: '" + w[1] + "' is not a number of seconds";
    command.kind = Kind::Wait;
    // Rounds to the nearest frame at 60 per second: 0.5 gives 30, 0.01 gives 1 (from 0.6), and
    // 0.008 gives 0 (from 0.48).
    command.frames = std::llround(*seconds * 60.0);
  } else if (name == "down" || name == "move" || name == "up" || name == "tap") {
    if (auto e = expect(2, (name + " X Y").c_str()); !e.empty()) return e;
    if (auto e = fraction(1, command.from.x); !e.empty()) return e;
    if (auto e = fraction(2, command.from.y); !e.empty()) return e;
    command.kind = name == "down" ? Kind::Down : name == "move" ? Kind::Move : name == "up" ? Kind::Up : Kind::Tap;
  } else if (name == "swipe") {
    if (argc != 4 && argc != 5) return "swipe: expected 'swipe X1 Y1 X2 Y2 [FRAMES]'";
    if (auto e = fraction(1, command.from.x); !e.empty()) return e;
    if (auto e = fraction(2, command.from.y); !e.empty()) return e;
    if (auto e = fraction(3, command.to.x); !e.empty()) return e;
    if (auto e = fraction(4, command.to.y); !e.empty()) return e;
    command.kind = Kind::Swipe;
    command.frames = kDefaultSwipeFrames;
    if (argc == 5) {
      auto frames = wholeNumber(w[5]);
      // Zero is refused because the runner divides by this count to place each move along the
      // swipe.
      if (!frames || *frames < 1) return "swipe: FRAMES must be a whole number of at least 1, got '" + w[5] + "'";
      command.frames = *frames;
    }
  } else if (name == "tap-frame") {
    if (auto e = expect(1, "tap-frame FRAME_NAME"); !e.empty()) return e;
    command.kind = Kind::TapFrame;
    command.text = w[1];
  } else if (name == "key") {
    if (auto e = expect(1, "key back|backspace"); !e.empty()) return e;
    if (w[1] != "back" && w[1] != "backspace") return "key: unknown key '" + w[1] + "' (back or backspace)";
    command.kind = Kind::Key;
    command.key = w[1] == "back" ? ScriptCommand::KeyName::Back : ScriptCommand::KeyName::Backspace;
  } else if (name == "background" || name == "foreground" || name == "quit") {
    if (auto e = expect(0, name.c_str()); !e.empty()) return e;
    command.kind = name == "background" ? Kind::Background : name == "foreground" ? Kind::Foreground : Kind::Quit;
  } else if (name == "screenshot") {
    if (auto e = expect(1, "screenshot FILE.png"); !e.empty()) return e;
    if (!endsWith(w[1], ".png")) return "screenshot: the file name must end in .png, got '" + w[1] + "'";
    command.kind = Kind::Screenshot;
    command.text = w[1];
  } else if (name == "host") {
    if (argc < 1) return "host: expected 'host ENTRY ARGS...'";
    // The count check above guarantees at least two words, so `begin() + 2` is at most `end()`; an
    // entry without arguments gives an empty list.
    std::vector<std::string> arguments(w.begin() + 2, w.end());
    std::string error;
    // Parsed here only to reject a bad entry before the game runs. The result is dropped and the
    // words are kept, to be handed to the driver when the command executes.
    if (!parseHostEntry(w[1], arguments, &error)) return "host: " + error;
    command.kind = Kind::Host;
    command.text = w[1];
    command.arguments = std::move(arguments);
  } else if (name == "dump") {
    if (auto e = expect(1, "dump FILE.json"); !e.empty()) return e;
    command.kind = Kind::Dump;
    command.text = w[1];
  } else {
    return "unknown command '" + name + "'";
  }
  return {};
}

}  // namespace

std::string scriptError(const std::string& name, int line, const std::string& message) {
  return name + ":" + std::to_string(line) + ": " + message;
}

ParsedScript parseScript(std::string_view text, const std::string& name) {
  ParsedScript result;
  result.script.name = name;
  int lineNumber = 0;
  std::size_t start = 0;
  // `<=` lets empty text, or text ending in a newline, go through one last empty line, which has
  // no words and adds no command.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    ++lineNumber;
    std::vector<std::string> words = splitWords(text.substr(start, end - start));
    if (!words.empty()) {
      ScriptCommand command;
      // Blank and comment lines advance the count too, so this matches the line number an editor
      // shows.
      command.line = lineNumber;
      std::string message = parseCommand(words, command);
      if (!message.empty()) {
        result.error = scriptError(name, lineNumber, message);
        return result;
      }
      result.script.commands.push_back(command);
    }
    if (end == text.size()) break;
    start = end + 1;
  }
  return result;
}

}  // namespace host
