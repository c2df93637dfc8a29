#pragma once
// The audio player: one background-music stream and many short effects, on SDL2_mixer.
//
// Music: one track at a time; starting a track replaces the current one. Stopping keeps the
// loaded track so it starts again without a reload; preloaded tracks are kept by path.
// Effects: each play gets a fresh id (ids are never reused). Stopping an id stops that sound only:
// when the sound has ended, or its mixer channel has since been given to another sound, stopping
// the old id does nothing. When every channel is busy the oldest effect gives its channel up. One
// sound plays at most kMaxVoicesPerEffect times at once: a burst of the same effect (coins raining
// at a stage's end, a fast gun) would otherwise stack up past full scale and clip, so the oldest
// copy makes way for the new one.
//
// Files are named like resources ("res/sound/Gun_Shoot.mp3"): relative names resolve against the
// resource root (FileUtils), absolute paths are used as they are. MP3, WAV and OGG decode.
// Sound never stops the game: no audio device, or a missing or unreadable file, leaves the player
// silent for it, with one log line per file (not per play) and one for the device.
//
// The Silent backend opens nothing and accepts every call (headless runs, tests of the game); it
// still keeps the music state (which track, paused or not) and hands out effect ids. The Mixer
// backend opens the real device; SDL_AUDIODRIVER=dummy gives a working device without sound.
//
// Main thread only.

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class AudioEngine {
public:
  enum class Backend { Silent, Mixer };
  using EffectId = unsigned;
  static constexpr EffectId kNoEffect = 0;  // what playEffect answers when nothing could play
  static constexpr int kDefaultChannels = 32;
  static constexpr int kMaxVoicesPerEffect = 4;  // copies of one sound at once; typical burst 8-12

  // The shared player, made with the default backend on first use.
  static AudioEngine* getInstance();
  // Shuts the shared player down and forgets it; the next getInstance makes a new one.
  static void destroyInstance();
  // Backend of the shared player made next (Silent unless the platform asks for the device).
  static void setDefaultBackend(Backend backend);

  // `channels`: effects that can sound at once (at least 1).
  explicit AudioEngine(Backend backend, int channels = kDefaultChannels);
  ~AudioEngine();
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  // Silent when asked for, when the device could not be opened, and after shutdown.
  Backend backend() const { return backend_; }

  // --- background music ---------------------------------------------------------------------------
  void preloadBackgroundMusic(const std::string& path);
  // `loop` true repeats forever; false plays once. Starting the track that already plays starts it
  // again from the beginning.
  void playBackgroundMusic(const std::string& path, bool loop);
  // Stops the track; its loaded data is kept.
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  // Harmless when nothing is paused.
  void resumeBackgroundMusic();
  void setBackgroundMusicVolume(float volume);  // 0..1, clamped; typical 0.7
  float getBackgroundMusicVolume() const { return musicVolume_; }
  // The path of the last track started ("" after a stop).
  const std::string& getBackgroundMusicPath() const { return musicPath_; }
  // A track is started and not paused (a track that played once to its end no longer counts).
  bool isBackgroundMusicPlaying() const;

  // --- effects ------------------------------------------------------------------------------------
  void preloadEffect(const std::string& path);
  // Plays once; kNoEffect when the file cannot be played (Mixer backend).
  EffectId playEffect(const std::string& path);
  void stopEffect(EffectId id);
  // True while the sound of `id` plays (or is paused). Always false on the Silent backend.
  bool isEffectPlaying(EffectId id) const;
  void pauseAllEffects();
  void resumeAllEffects();
  void stopAllEffects();
  void setEffectsVolume(float volume);  // 0..1, clamped; typical 1.0
  float getEffectsVolume() const { return effectsVolume_; }

  // Stops everything, frees every loaded sound and closes the device. Idempotent; afterwards the
  // player is Silent.
  void shutdown();

private:
  bool openDevice(int channels);
  Mix_Chunk* loadEffect(const std::string& path);
  Mix_Music* loadMusic(const std::string& path);
  template <class Sound, class Load>
  Sound* loadCached(std::unordered_map<std::string, Sound*>& cache, const std::string& path, Load load,
                    const char* what);
  // Logs the first failure for a path only.
  void reportUnplayable(const std::string& path, const char* what);
  // -1 when `id` no longer owns a channel.
  int channelOf(EffectId id) const;
  // The channel of the oldest copy of `chunk` when kMaxVoicesPerEffect copies already sound; else -1.
  int channelToReuseFor(const Mix_Chunk* chunk) const;

  Backend backend_;
  bool deviceOpen_ = false;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
  std::string musicPath_;
  bool musicPaused_ = false;
  EffectId lastEffectId_ = kNoEffect;
  std::vector<EffectId> channelOwners_;  // per mixer channel: the id of the sound last started on it
  std::vector<const Mix_Chunk*> channelChunks_;  // per mixer channel: what it last started
  std::unordered_map<std::string, Mix_Chunk*> effects_;
  std::unordered_map<std::string, Mix_Music*> tracks_;
  std::unordered_set<std::string> unplayable_;
};

}  // namespace engine
