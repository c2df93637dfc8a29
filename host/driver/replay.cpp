/*
 * Turns replay text into settings and an input list, and turns the same data back into text. For
 * reading, parseReplay hands the text to a Parser that works line by line through three stages:
 * the magic line, header lines, then inputs up to an optional end. The first error stops it and is
 * returned in the result rather than thrown. For writing, ReplayRecorder puts the formatted header
 * and input lines into a file that it owns from open to finish. Both directions share the table of
 * input names, and whatever a formatter writes has to pass the matching parse branch.
 */
#include "host/driver/replay.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/platform/clock.h"
#include "host/driver/script.h"
#include "host/test/host_entry_command.h"

namespace host {
namespace {

using Kind = RecordedInput::Kind;

struct KindName {
  Kind kind;
  const char* name;
};

// Reader and writer both use this table, so a new Kind needs an entry here. Without one it would
// be written as "?", which parseInput refuses as an unknown input.
constexpr KindName kKindNames[] = {
    {Kind::Down, "down"},         {Kind::Move, "move"},       {Kind::Up, "up"},
    {Kind::Cancel, "cancel"},     {Kind::KeyDown, "key-down"}, {Kind::KeyUp, "key-up"},
    {Kind::Background, "background"}, {Kind::Foreground, "foreground"}, {Kind::Host, "host"},
    {Kind::Resize, "resize"},     {Kind::Quit, "quit"},       {Kind::Draw, "draw"},
};

const char* kindName(Kind kind) {
  for (const auto& entry : kKindNames) {
    if (entry.kind == kind) return entry.name;
  }
  return "?";
}

// Accepts plain decimal digits only and gives nullopt for anything else, including a value too
// large for 64 bits. Callers apply their own range before narrowing the result.
std::optional<std::uint64_t> unsignedNumber(const std::string& word) {
  // The digit test comes first because strtoull itself takes leading spaces and signs: "-1" would
  // otherwise come back as 18446744073709551615.
  if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  // strtoull sets errno on overflow but does not clear it on success, so a stale ERANGE has to be
  // removed first.
  errno = 0;
  char* end = nullptr;
  unsigned long long value = std::strtoull(word.c_str(), &end, 10);
  if (errno == ERANGE || *end != '\0') return std::nullopt;
  return value;
}

std::optional<float> pointNumber(const std::string& word) {
  if (word.empty()) return std::nullopt;
  char* end = nullptr;
  float value = std::strtof(word.c_str(), &end);
  // The whole word must be consumed, so "12px" fails. The finite test refuses "inf" and "nan",
  // which strtof accepts, and values such as "1e99" that overflow to infinity.
  if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Floats written so that strtof reads back the same value.
std::string exact(float value) {
  char text[32];
  // Nine significant digits are enough to identify any float, while %g drops trailing zeros: 530.5
  // stays "530.5" and 0.1f becomes "0.100000001".
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

// Gives the words that parseInput accepts for a key; any key other than Back is written as
// backspace.
std::string keyWord(engine::PlatformKey key) { return key == engine::PlatformKey::Back ? "back" : "backspace"; }

// Parses one text once: run() moves the result out at the end. It holds only a view of the text
// and a reference to the name, so both must outlive it, as they do in parseReplay, where the
// parser is a temporary.
class Parser {
public:
  Parser(std::string_view text, const std::string& name) : text_(text), name_(name) {}

  ParsedReplay run() {
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text_.size() && result_.error.empty()) {
      std::size_t end = text_.find('\n', start);
      if (end == std::string_view::npos) end = text_.size();
      ++lineNumber;
      line_ = lineNumber;
      std::vector<std::string> words = splitWords(text_.substr(start, end - start));
      if (!words.empty()) parseLine(words);
      if (end == text_.size()) break;
      start = end + 1;
    }
    // Reached without the magic line only when no line held any words, since parseLine refuses any
    // other first line.
    if (result_.error.empty() && !sawMagic_) fail("empty: a replay starts with '" + std::string(kReplayMagic) + " 1'");
    if (result_.error.empty()) {
      // Required lines can be checked only after the whole text is read, because the header may
      // come in any order. The error names the last line read and the first missing key in this
      // list.
      for (const char* required : {"seed", "window", "clock"}) {
        if (!seen(required)) {
          line_ = lineNumber;
          fail(std::string("the header has no '") + required + "' line");
          break;
        }
      }
    }
    return std::move(result_);
  }

private:
  // Keeps only the first error, so a later call cannot replace the original cause. It returns
  // void, which lets the void parse methods write "return fail(...)" to report and leave in one
  // step.
  void fail(const std::string& message) {
    if (result_.error.empty()) result_.error = name_ + ":" + std::to_string(line_) + ": " + message;
  }
  bool seen(const std::string& key) const {
    for (const auto& k : headerSeen_) {
      if (k == key) return true;
    }
    return false;
  }

  // Routes a line by what has been seen so far. The order of the tests matters: after an end line
  // nothing is accepted, whether header or input.
  void parseLine(const std::vector<std::string>& w) {
    if (!sawMagic_) {
      if (w[0] != kReplayMagic) return fail("not a replay: the first line must be '" + std::string(kReplayMagic) + " 1'");
      if (w.size() != 2 || w[1] != std::to_string(kReplayVersion)) {
        return fail("unknown replay version '" + (w.size() > 1 ? w[1] : std::string()) + "' (this program reads version 1)");
      }
      sawMagic_ = true;
      return;
    }
    if (ended_) return fail("nothing may follow the 'end' line");
    // A first word made only of digits is a frame number. Header keys contain other characters, so
    // the two kinds of line cannot be confused.
    if (w[0].find_first_not_of("0123456789") == std::string::npos) return parseInput(w);
    if (!result_.replay.inputs.empty()) return fail("header line '" + w[0] + "' after the first input");
    parseHeader(w);
  }

  void parseHeader(const std::vector<std::string>& w) {
    const std::string& key = w[0];
    if (seen(key)) return fail("'" + key + "' is given twice");
    headerSeen_.push_back(key);
    ReplaySettings& s = result_.replay.settings;
    // Checks that the key has exactly one value and reports the expected form if not. The branches
    // must call it before they read w[1].
    auto one = [&](const char* usage) {
      if (w.size() != 2) fail(key + ": expected '" + usage + "'");
      return w.size() == 2;
    };
    if (key == "seed") {
      if (!one("seed N")) return;
      auto seed = unsignedNumber(w[1]);
      if (!seed) return fail("seed: '" + w[1] + "' is not a whole number");
      s.seed = *seed;
    } else if (key == "window") {
      if (!one("window WIDTHxHEIGHT")) return;
      std::size_t x = w[1].find('x');
      // "1024x768" splits at index 4 into "1024" and "768". Without an x both sides become
      // nullopt, and a missing side, as in "1024x", is an empty word that unsignedNumber refuses,
      // so one test below covers every bad form.
      auto width = x == std::string::npos ? std::nullopt : unsignedNumber(w[1].substr(0, x));
      auto height = x == std::string::npos ? std::nullopt : unsignedNumber(w[1].substr(x + 1));
      if (!width || !height || *width < 16 || *height < 16 || *width > 16384 || *height > 16384) {
        return fail("window: expected WIDTHxHEIGHT (16 to 16384 each), got '" + w[1] + "'");
      }
      s.frameWidth = static_cast<int>(*width);
      s.frameHeight = static_cast<int>(*height);
    } else if (key == "clock") {
      if (!one("clock YYYY-MM-DDTHH:MM:SS")) return;
      auto moment = engine::parseClockMoment(w[1]);
      if (!moment) return fail("clock: '" + w[1] + "' is not a moment YYYY-MM-DDTHH:MM:SS");
      s.clockStart = *moment;
    } else if (key == "launch-notification") {
      if (!one("launch-notification TAG")) return;
      auto tag = unsignedNumber(w[1]);
      // The limit is the largest 32-bit signed value, which keeps the cast to int below in range.
      if (!tag || *tag > 2147483647u) return fail("launch-notification: '" + w[1] + "' is not a notice tag");
      s.launchNotificationTag = static_cast<int>(*tag);
    } else if (key == "scene") {
      if (!one("scene game|demo")) return;
      if (w[1] != "game" && w[1] != "demo") return fail("scene: expected game or demo, got '" + w[1] + "'");
      s.demoScene = w[1] == "demo";
    } else if (key == "field") {
      if (!one("field STAGE")) return;
      auto stage = unsignedNumber(w[1]);
      if (!stage || *stage < 1 || *stage > 9999) return fail("field: '" + w[1] + "' is not a stage from 1 to 9999");
      s.fieldStage = static_cast<int>(*stage);
    } else if (key == "host-config") {
      if (!one("host-config FILE")) return;
      s.hostConfigPath = w[1];
    } else if (key == "recorded-on") {
      if (!one("recorded-on headless|window")) return;
      if (w[1] != "headless" && w[1] != "window") return fail("recorded-on: expected headless or window, got '" + w[1] + "'");
      s.recordedHeadless = w[1] == "headless";
    } else {
      fail("unknown header line '" + key + "'");
    }
  }

  void parseInput(const std::vector<std::string>& w) {
    auto frame = unsignedNumber(w[0]);
    // The bound of 2 to the 40th keeps the conversion to long long in range.
    if (!frame || *frame > (1ull << 40)) return fail("'" + w[0] + "' is not a frame number");
    long long at = static_cast<long long>(*frame);
    // Equal frames are allowed: several inputs before one frame stay in file order. The end line
    // passes this test too, so endFrame is never below the last input's frame.
    if (at < lastFrame_) {
      return fail("frame " + w[0] + " comes after frame " + std::to_string(lastFrame_) + ": inputs go in frame order");
    }
    if (w.size() < 2) return fail("frame " + w[0] + " has no input");
    lastFrame_ = at;
    const std::string& what = w[1];
    std::size_t argc = w.size() - 2;
    // The end line is handled before the name lookup because it has no Kind; it sets endFrame and
    // adds nothing to inputs.
    if (what == "end") {
      if (argc != 0) return fail("end: expected 'FRAME end'");
      result_.replay.endFrame = at;
      ended_ = true;
      return;
    }
    RecordedInput input;
    input.frame = at;
    input.line = line_;
    bool known = false;
    for (const auto& entry : kKindNames) {
      if (what == entry.name) {
        input.kind = entry.kind;
        known = true;
      }
    }
    if (!known) return fail("unknown input '" + what + "'");
    // Compares the count of words after the input's name, and must pass before a case reads w[2]
    // or beyond.
    auto expect = [&](std::size_t count, const char* usage) {
      if (argc != count) fail(what + ": expected 'FRAME " + usage + "'");
      return argc == count;
    };
    switch (input.kind) {
      case Kind::Down:
      case Kind::Move:
      case Kind::Up: {
        if (!expect(3, (what + " TOUCH_ID X Y").c_str())) return;
        auto id = unsignedNumber(w[2]);
        auto x = pointNumber(w[3]);
        auto y = pointNumber(w[4]);
        if (!id || *id > 1000) return fail(what + ": '" + w[2] + "' is not a touch id (0 to 1000)");
        // Names the word that failed: y if x was good, otherwise x, even when both are bad.
        if (!x || !y) return fail(what + ": '" + (x ? w[4] : w[3]) + "' is not a number");
        input.touchId = static_cast<int>(*id);
        input.point = {*x, *y};
        break;
      }
      case Kind::Cancel: {
        if (!expect(1, "cancel TOUCH_ID")) return;
        auto id = unsignedNumber(w[2]);
        if (!id || *id > 1000) return fail("cancel: '" + w[2] + "' is not a touch id (0 to 1000)");
        input.touchId = static_cast<int>(*id);
        break;
      }
      case Kind::KeyDown:
      case Kind::KeyUp:
        if (!expect(1, (what + " back|backspace").c_str())) return;
        if (w[2] != "back" && w[2] != "backspace") return fail(what + ": unknown key '" + w[2] + "' (back or backspace)");
        input.key = w[2] == "back" ? engine::PlatformKey::Back : engine::PlatformKey::Backspace;
        break;
      case Kind::Resize: {
        if (!expect(2, "resize WIDTH HEIGHT")) return;
        auto width = unsignedNumber(w[2]);
        auto height = unsignedNumber(w[3]);
        if (!width || !height || *width < 1 || *height < 1 || *width > 16384 || *height > 16384) {
          return fail("resize: expected a frame size in pixels (1 to 16384 each)");
        }
        input.size = {static_cast<float>(*width), static_cast<float>(*height)};
        break;
      }
      case Kind::Host: {
        if (argc < 1) return fail("host: expected 'FRAME host ENTRY ARGS...'");
        input.entry = w[2];
        input.arguments.assign(w.begin() + 3, w.end());
        std::string error;
        // The host entry is checked while loading, so a bad one is reported with its line before
        // the replay can run. Only the words are kept in the input, not the parsed form.
        if (!parseHostEntry(input.entry, input.arguments, &error)) return fail("host: " + error);
        break;
      }
      case Kind::Background:
      case Kind::Foreground:
      case Kind::Quit:
      case Kind::Draw:
        if (!expect(0, what.c_str())) return;
        break;
    }
    result_.replay.inputs.push_back(std::move(input));
  }

  std::string_view text_;
  const std::string& name_;
  ParsedReplay result_;
  int line_ = 0;
  bool sawMagic_ = false;
  bool ended_ = false;
  long long lastFrame_ = 0;
  std::vector<std::string> headerSeen_;
};

// Each word after a space.
void appendWords(std::string& line, std::initializer_list<std::string> words) {
  for (const std::string& word : words) line.append(1, ' ').append(word);
}

}  // namespace

ParsedReplay parseReplay(std::string_view text, const std::string& name) { return Parser(text, name).run(); }

std::string formatReplayHeader(const ReplaySettings& s) {
  std::string text = std::string(kReplayMagic) + " " + std::to_string(kReplayVersion) + "\n";
  text += "seed " + std::to_string(s.seed) + "\n";
  text += "window " + std::to_string(s.frameWidth) + "x" + std::to_string(s.frameHeight) + "\n";
  std::string clock = engine::formatClockMoment(s.clockStart);
  // The header form of the moment has no zone suffix, so a trailing Z is removed before writing.
  if (!clock.empty() && clock.back() == 'Z') clock.pop_back();
  text += "clock " + clock + "\n";
  text += "launch-notification " + std::to_string(s.launchNotificationTag) + "\n";
  text += std::string("scene ") + (s.demoScene ? "demo" : "game") + "\n";
  if (s.fieldStage) text += "field " + std::to_string(*s.fieldStage) + "\n";
  if (!s.hostConfigPath.empty()) text += "host-config " + s.hostConfigPath + "\n";
  text += std::string("recorded-on ") + (s.recordedHeadless ? "headless" : "window") + "\n";
  return text;
}

// The words after the name must match, in number and order, what parseInput expects for the same
// kind.
std::string formatRecordedInput(const RecordedInput& input) {
  std::string line = std::to_string(input.frame) + " " + kindName(input.kind);
  switch (input.kind) {
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
      appendWords(line, {std::to_string(input.touchId), exact(input.point.x), exact(input.point.y)});
      break;
    case Kind::Cancel: appendWords(line, {std::to_string(input.touchId)}); break;
    case Kind::KeyDown:
    case Kind::KeyUp: appendWords(line, {keyWord(input.key)}); break;
    case Kind::Resize:
      // Sizes are held as floats but read back as whole numbers, so they are rounded: 1023.6 is
      // written as 1024.
      appendWords(line, {std::to_string(std::lround(input.size.width)), std::to_string(std::lround(input.size.height))});
      break;
    case Kind::Host:
      line += " " + input.entry;
      for (const auto& argument : input.arguments) line += " " + argument;
      break;
    case Kind::Background:
    case Kind::Foreground:
    case Kind::Quit:
    case Kind::Draw: break;
  }
  return line;
}

// Closes a recording that finish() did not end. No end line is added, so it reads back like one
// that was cut off.
ReplayRecorder::~ReplayRecorder() {
  if (file_) std::fclose(file_);
}

bool ReplayRecorder::open(const std::string& path, const ReplaySettings& settings, std::string& error) {
  // Binary mode keeps each newline as a single byte on every platform.
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) {
    error = "cannot write " + path;
    return false;
  }
  std::string header = formatReplayHeader(settings);
  failed_ = std::fwrite(header.data(), 1, header.size(), file_) != header.size() || std::fflush(file_) != 0;
  if (failed_) error = "cannot write " + path;
  return !failed_;
}

// A failed write is only remembered in failed_, which later successes do not clear, so the run
// carries on and finish() reports the loss.
void ReplayRecorder::writeLine(const std::string& line) {
  if (!file_) return;
  std::string text = line + "\n";
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0) failed_ = true;
}

// Callers must pass inputs in frame order; nothing is checked here, but parseReplay refuses a
// frame lower than the one before it.
void ReplayRecorder::record(const RecordedInput& input) {
  writeLine(formatRecordedInput(input));
  ++inputs_;
}

// endFrame must not be below the last recorded frame, or the file will not read back. A second
// call, or one without an open file, returns false.
bool ReplayRecorder::finish(long long endFrame) {
  if (!file_) return false;
  writeLine(std::to_string(endFrame) + " end");
  // fclose comes first in the test so the file is closed even after an earlier failure, and its
  // own result counts because closing can still report a write error.
  bool ok = std::fclose(file_) == 0 && !failed_;
  // Clearing the pointer keeps the destructor from closing the file again.
  file_ = nullptr;
  return ok;
}

}  // namespace host
