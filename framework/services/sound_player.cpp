/*
 * Passes each music and effect call of the sound manager straight to the engine's shared audio
 * player. The adapter keeps no state of its own, so effect ids and volumes live in the engine, and
 * shutdown destroys that engine player while the adapter itself stays usable.
 */
#include "framework/services/sound_player.h"

namespace {

// Looked up on every call and never cached, since a stored pointer would dangle after shutdown.
engine::AudioEngine& audio() { return *engine::AudioEngine::getInstance(); }

class EngineSoundPlayer final : public QvortalisSoundPlayer {
public:
  void playBackgroundMusic(const std::string& file, bool loop) override {
    audio().playBackgroundMusic(file, loop);
  }
  void stopBackgroundMusic() override { audio().stopBackgroundMusic(); }
  void pauseBackgroundMusic() override { audio().pauseBackgroundMusic(); }
  void resumeBackgroundMusic() override { audio().resumeBackgroundMusic(); }
  void preloadBackgroundMusic(const std::string& file) override {
    audio().preloadBackgroundMusic(file);
  }
  void setBackgroundMusicVolume(float volume) override { audio().setBackgroundMusicVolume(volume); }

  EffectId playEffect(const std::string& file) override { return audio().playEffect(file); }
  void stopEffect(EffectId id) override { audio().stopEffect(id); }
  void pauseAllEffects() override { audio().pauseAllEffects(); }
  void resumeAllEffects() override { audio().resumeAllEffects(); }
  void stopAllEffects() override { audio().stopAllEffects(); }
  void preloadEffect(const std::string& file) override { audio().preloadEffect(file); }
  void setEffectsVolume(float volume) override { audio().setEffectsVolume(volume); }

  void shutdown() override { engine::AudioEngine::destroyInstance(); }
};

}  // namespace

QvortalisSoundPlayer& engineSoundPlayer() {
  // Built on the first call and shared by all callers, who must not delete it.
  static EngineSoundPlayer player;
  return player;
}
