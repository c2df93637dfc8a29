/*
 * Adapts the sound player interface to the engine's audio player, passing each call straight
 * through. The adapter keeps no state of its own: the engine is looked up on every call rather
 * than cached, so the adapter stays usable after shutdown has destroyed the shared instance.
 */
#include "framework/services/sound_player.h"
#include "framework/qvortalis_singletons.h"

namespace {

using QvortalisSingletons::audioEngine;

class EngineSoundPlayer final : public QvortalisSoundPlayer {
public:
  void playBackgroundMusic(const std::string& file, bool loop) override {
    audioEngine().playBackgroundMusic(file, loop);
  }
  void stopBackgroundMusic() override { audioEngine().stopBackgroundMusic(); }
  void pauseBackgroundMusic() override { audioEngine().pauseBackgroundMusic(); }
  void resumeBackgroundMusic() override { audioEngine().resumeBackgroundMusic(); }
  void preloadBackgroundMusic(const std::string& file) override {
    audioEngine().preloadBackgroundMusic(file);
  }
  void setBackgroundMusicVolume(float volume) override { audioEngine().setBackgroundMusicVolume(volume); }

  // The engine's id is returned unchanged, since stopEffect hands it back to the engine later.
  EffectId playEffect(const std::string& file) override { return audioEngine().playEffect(file); }
  void stopEffect(EffectId id) override { audioEngine().stopEffect(id); }
  void pauseAllEffects() override { audioEngine().pauseAllEffects(); }
  void resumeAllEffects() override { audioEngine().resumeAllEffects(); }
  void stopAllEffects() override { audioEngine().stopAllEffects(); }
  void preloadEffect(const std::string& file) override { audioEngine().preloadEffect(file); }
  void setEffectsVolume(float volume) override { audioEngine().setEffectsVolume(volume); }

  void shutdown() override { engine::AudioEngine::destroyInstance(); }
};

}  // namespace

QvortalisSoundPlayer& engineSoundPlayer() {
  // Built on the first call and shared by all callers, who get a reference and must not delete it.
  static EngineSoundPlayer player;
  return player;
}
