#pragma once
// The audio player the game and framework tests put in place of the device: it plays nothing and
// writes down what the sound manager asked of it, so a test can check which sounds a piece of the
// game plays, in what order, and when it pauses, resumes or preloads them.
//
// Three views of the same calls, for the three kinds of question the tests ask:
// - every call as one line of text, in order (`calls()`):
//     "play effect <file> #<id>", "stop effect #<id>", "pause effects", "resume effects",
//     "stop effects", "preload effect <file>", "effects volume <v>",
//     "play music <file> loop|once", "stop music", "pause music", "resume music",
//     "preload music <file>", "music volume <v>", "shutdown";
// - the files played: effects in `played`, music tracks in `music`, with `count` and
//   `countStartingWith` taking the sound's name as the game writes it ("UI/Coin_Collect" for
//   "res/sound/UI/Coin_Collect.mp3");
// - counters of the pauses, resumes and preloads.
// Effect ids count up from 1 and go on counting across `clear()`.
//
// Header only: the folder of tests/support is compiled into every test program, the engine's
// included, and only the game, framework and application tests link the sound player interface.

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/services/sound_player.h"

namespace gt_testing {

class RecordingSoundPlayer : public QvortalisSoundPlayer {
public:
  void playBackgroundMusic(const std::string& file, bool loop) override {
    music.push_back(file);
    note("play music " + file + (loop ? " loop" : " once"));
  }
  void stopBackgroundMusic() override { note("stop music"); }
  void pauseBackgroundMusic() override {
    ++musicPauses;
    note("pause music");
  }
  void resumeBackgroundMusic() override {
    ++musicResumes;
    note("resume music");
  }
  void preloadBackgroundMusic(const std::string& file) override { note("preload music " + file); }
  void setBackgroundMusicVolume(float volume) override { note("music volume " + number(volume)); }

  EffectId playEffect(const std::string& file) override {
    const EffectId id = nextId_++;
    played.push_back(file);
    note("play effect " + file + " #" + std::to_string(id));
    return id;
  }
  void stopEffect(EffectId id) override { note("stop effect #" + std::to_string(id)); }
  void pauseAllEffects() override {
    ++effectPauses;
    note("pause effects");
  }
  void resumeAllEffects() override {
    ++effectResumes;
    note("resume effects");
  }
  void stopAllEffects() override { note("stop effects"); }
  void preloadEffect(const std::string& file) override {
    ++effectPreloads;
    note("preload effect " + file);
  }
  void setEffectsVolume(float volume) override { note("effects volume " + number(volume)); }
  void shutdown() override { note("shutdown"); }

  // Every call since the last clear, in order.
  const std::vector<std::string>& calls() const { return calls_; }
  // The calls whose text starts with `prefix`, with the prefix cut off.
  std::vector<std::string> callsStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& call : calls_)
      if (call.starts_with(prefix)) found.push_back(call.substr(prefix.size()));
    return found;
  }
  // The files of the effects played since the last clear, in order.
  const std::vector<std::string>& effectsPlayed() const { return played; }
  // How often "res/sound/" + name + ".mp3" was played as an effect.
  int count(const std::string& name) const {
    int n = 0;
    for (const std::string& file : played) n += file == "res/sound/" + name + ".mp3";
    return n;
  }
  // How many effects played start with "res/sound/" + prefix.
  int countStartingWith(const std::string& prefix) const {
    int n = 0;
    for (const std::string& file : played) n += file.starts_with("res/sound/" + prefix);
    return n;
  }
  // Forgets everything written down so far (the effect ids keep counting).
  void clear() {
    calls_.clear();
    played.clear();
    music.clear();
    musicPauses = musicResumes = effectPauses = effectResumes = effectPreloads = 0;
  }

  std::vector<std::string> played;  // effect files, in order
  std::vector<std::string> music;   // music files started, in order
  int musicPauses = 0;
  int musicResumes = 0;
  int effectPauses = 0;    // pauseAllEffects calls
  int effectResumes = 0;   // resumeAllEffects calls
  int effectPreloads = 0;  // preloadEffect calls, one a file

private:
  static std::string number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
  }
  void note(std::string call) { calls_.push_back(std::move(call)); }

  std::vector<std::string> calls_;
  EffectId nextId_ = 1;
};

}  // namespace gt_testing
