// The artwork manifest: which frames exist, on which sheet, drawn by which routine.
//
// The manifest is a set of tab-separated files (tools/artgen/manifest/*.tsv). Each row is
//   sheet  name  count  routine  size  params
// - sheet: the sheet path under res/plist/ without ".plist" (e.g. "Zombie/GameNormalZombie1"),
//   or "file" for a picture written as its own PNG (then name is its path under the
//   resource root);
// - name: the frame name, or for count > 0 the prefix of a sequence whose frames are named
//   prefix + 1 ... prefix + count;
// - count: "-" for a single frame, else the number of frames in the sequence;
// - routine: the drawing routine (see draw/registry.h), e.g. "zombie.walk";
// - size: the canvas "WxH" in pixels (the untrimmed frame size the game sees);
// - params: space-separated key=value pairs handed to the routine.
// Lines starting with '#' and blank lines are ignored.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace artgen {

// The key=value parameters of one manifest row.
class Params {
 public:
  Params() = default;
  explicit Params(const std::string& text);  // "k=v k2=v2"

  bool has(const std::string& key) const { return values_.count(key) != 0; }
  std::string str(const std::string& key, const std::string& fallback = "") const;
  double num(const std::string& key, double fallback = 0) const;
  // A colour written as rrggbb (hex, no '#'), or the fallback.
  unsigned hex(const std::string& key, unsigned fallback) const;

 private:
  std::map<std::string, std::string> values_;
};

// One frame to draw: a manifest row expanded to a single index of its sequence.
struct FrameSpec {
  std::string sheet;    // "BG/GamePlayBG1", or "file"
  std::string name;     // the full frame name (prefix + index for sequences)
  std::string routine;  // drawing routine name
  int width = 0;        // canvas size, px
  int height = 0;
  int index = 1;        // 1-based position in its sequence
  int count = 1;        // sequence length (1 for single frames)
  Params params;

  // Loop phase 0..1 (frame n+1 would equal frame 1): for cycles such as walks.
  double loop() const { return (index - 1.0) / count; }
  // Progress 0..1 from the first to the last frame: for one-shot animations.
  double progress() const { return count > 1 ? (index - 1.0) / (count - 1) : 0.0; }
};

// Reads every *.tsv file of `dir` (in name order) and expands the rows into frames.
// Malformed rows are reported in `errors` ("file:line: reason") and skipped.
std::vector<FrameSpec> readManifest(const std::string& dir, std::vector<std::string>& errors);

}  // namespace artgen
