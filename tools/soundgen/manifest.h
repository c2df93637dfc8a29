#pragma once
// The sound manifest (manifest.tsv beside the generator) lists every sound file of the game, one
// per line: kind, name, recipe, seconds, options, use.
//   kind     "sound" (an effect) or "music" (a looping background track)
//   name     path below res/sound/ without ".mp3", e.g. "Guns/Sniper_gun_shoot"
//   recipe   which synthesiser recipe renders it, e.g. "blast", "groan", "song"
//   seconds  exact length of the rendered sound
//   options  space-separated key=value settings of the recipe, e.g. "tone=90 decay=0.2"
//   use      a few words on when the game plays it (for people; the generator ignores it)
// Lines starting with '#' and blank lines are skipped; the first other line is the header.

#include <map>
#include <string>
#include <vector>

namespace soundgen {

// A recipe's settings. Lookups name a default, so a manifest row only states what it changes.
class Options {
 public:
  static Options parse(const std::string& text);  // throws std::runtime_error on a bad pair
  double num(const std::string& key, double fallback) const;
  std::string text(const std::string& key, const std::string& fallback) const;
  // Comma-separated numbers, e.g. "0,4,7,12"; empty when the key is absent.
  std::vector<double> list(const std::string& key) const;

 private:
  std::map<std::string, std::string> values_;
};

struct ManifestEntry {
  std::string kind;
  std::string name;
  std::string recipe;
  double seconds = 0.0;
  Options options;
  std::string use;
};

// Reads and checks the manifest; throws std::runtime_error naming the line of any fault.
std::vector<ManifestEntry> readManifest(const std::string& path);

}  // namespace soundgen
