/*
 * Plays one music track and many short effects through SDL_mixer, or just keeps the books when no
 * device is open. Sounds are loaded on first use and cached by path until shutdown, while paths
 * that failed to load are remembered. Two tables indexed by mixer channel record the effect id and
 * the chunk last started there. Playing, stopping and querying effects rely on them, so every
 * start must update both.
 */
#include "engine/audio/audio_engine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/log.h"
#include "engine/files/file_utils.h"

namespace engine {
namespace {

// A function-local static is built on first call, so it does not depend on the initialization
// order of other globals.
std::unique_ptr<AudioEngine>& sharedPlayer() {
  static std::unique_ptr<AudioEngine> player;
  return player;
}
AudioEngine::Backend& defaultBackend() {
  static AudioEngine::Backend backend = AudioEngine::Backend::Silent;
  return backend;
}

// Maps 0..1 to SDL_mixer's 0..128 scale, rounding to nearest: 0.7 * 128 = 89.6 becomes 90.
int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

std::string resolve(const std::string& path) { return FileUtils::getInstance()->fullPathForFilename(path); }

}  // namespace

AudioEngine* AudioEngine::getInstance() {
  auto& player = sharedPlayer();
  if (!player) player = std::make_unique<AudioEngine>(defaultBackend());
  return player.get();
}

void AudioEngine::destroyInstance() { sharedPlayer().reset(); }

void AudioEngine::setDefaultBackend(Backend backend) { defaultBackend() = backend; }

AudioEngine::AudioEngine(Backend backend, int channels) : backend_(backend) {
  // A device that fails to open turns the player Silent, so later calls take the bookkeeping path
  // instead of failing.
  if (backend_ == Backend::Mixer && !openDevice(std::max(channels, 1))) backend_ = Backend::Silent;
}

AudioEngine::~AudioEngine() { shutdown(); }

bool AudioEngine::openDevice(int channels) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log("AudioEngine: no audio device (%s): the game runs silently", SDL_GetError());
    return false;
  }
  // A missing MP3 decoder is not fatal, since other formats can still play.
  if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) log("AudioEngine: no MP3 decoder (%s): MP3 files stay silent", Mix_GetError());
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log("AudioEngine: cannot open the audio device (%s): the game runs silently", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Sized by the count the mixer reports, not the one requested, so that each channel number it
  // hands out has a slot.
  channelOwners_.assign(static_cast<std::size_t>(Mix_AllocateChannels(channels)), kNoEffect);
  channelChunks_.assign(channelOwners_.size(), nullptr);
  Mix_Volume(-1, mixerVolume(effectsVolume_));
  deviceOpen_ = true;
  return true;
}

// Playback is halted before the sounds are freed, and they are freed before the device closes,
// because the mixer still reads their data until then. A second call skips this block. The id
// counter is not reset, so ids handed out earlier stay unique.
void AudioEngine::shutdown() {
  if (deviceOpen_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : effects_) Mix_FreeChunk(chunk);
    for (auto& [path, music] : tracks_) Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen_ = false;
  }
  effects_.clear();
  tracks_.clear();
  channelOwners_.clear();
  channelChunks_.clear();
  musicPath_.clear();
  musicPaused_ = false;
  backend_ = Backend::Silent;
}

void AudioEngine::reportUnplayable(const std::string& path, const char* what) {
  // insert reports true just the first time a path is added, which limits the log to one line per
  // path.
  if (unplayable_.insert(path).second) log("AudioEngine: cannot play %s %s (%s): it stays silent", what, path.c_str(), Mix_GetError());
}

// --- background music ---------------------------------------------------------------------------

// Music and effects load the same way: once per path, and a file that failed is not tried again.
template <class Sound, class Load>
Sound* AudioEngine::loadCached(std::unordered_map<std::string, Sound*>& cache, const std::string& path,
                               Load load, const char* what) {
  // Checked before anything else, so a load attempted without a device does not mark the path as
  // unplayable.
  if (!deviceOpen_) return nullptr;
  if (auto found = cache.find(path); found != cache.end()) return found->second;
  if (unplayable_.count(path)) return nullptr;
  Sound* sound = load(resolve(path).c_str());
  if (!sound) {
    reportUnplayable(path, what);
    return nullptr;
  }
  // The key is the path as the caller gave it, not the resolved one, so two spellings of the same
  // file are loaded twice.
  cache.emplace(path, sound);
  return sound;
}

Mix_Music* AudioEngine::loadMusic(const std::string& path) {
  return loadCached(tracks_, path, [](const char* file) { return Mix_LoadMUS(file); }, "music");
}

void AudioEngine::preloadBackgroundMusic(const std::string& path) { loadMusic(path); }

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
  // Recorded before the device check because the Silent backend derives its playing state from
  // this path.
  musicPath_ = path;
  musicPaused_ = false;
  if (!deviceOpen_) return;
  // Halting before the load means that a new track that cannot be loaded leaves silence, not the
  // old track.
  Mix_HaltMusic();
  if (Mix_Music* music = loadMusic(path)) {
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) reportUnplayable(path, "music");
    Mix_VolumeMusic(mixerVolume(musicVolume_));
  }
}

void AudioEngine::stopBackgroundMusic() {
  musicPath_.clear();
  musicPaused_ = false;
  if (deviceOpen_) Mix_HaltMusic();
}

void AudioEngine::pauseBackgroundMusic() {
  // With no track started there is nothing to pause, and the flag stays false.
  if (musicPath_.empty()) return;
  musicPaused_ = true;
  if (deviceOpen_) Mix_PauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
  musicPaused_ = false;
  if (deviceOpen_) Mix_ResumeMusic();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (deviceOpen_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

// Without a device the answer comes from the recorded path and pause flag. With one the mixer is
// asked, because a track that plays to its end leaves musicPath_ set.
bool AudioEngine::isBackgroundMusicPlaying() const {
  if (!deviceOpen_) return !musicPath_.empty() && !musicPaused_;
  return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

// --- effects ------------------------------------------------------------------------------------

Mix_Chunk* AudioEngine::loadEffect(const std::string& path) {
  return loadCached(effects_, path, [](const char* file) { return Mix_LoadWAV(file); }, "effect");
}

void AudioEngine::preloadEffect(const std::string& path) { loadEffect(path); }

AudioEngine::EffectId AudioEngine::playEffect(const std::string& path) {
  // The Silent backend still counts up ids, so callers get a distinct nonzero one for each play.
  if (!deviceOpen_) return backend_ == Backend::Silent ? ++lastEffectId_ : kNoEffect;
  Mix_Chunk* chunk = loadEffect(path);
  if (!chunk) return kNoEffect;
  int channel = -1;
  // The per-sound limit comes before the search for a free channel: a fifth copy replaces the
  // oldest of four even when other channels are idle.
  if (const int reused = channelToReuseFor(chunk); reused >= 0) {
    Mix_HaltChannel(reused);
    channel = Mix_PlayChannel(reused, chunk, 0);
  } else {
    channel = Mix_PlayChannel(-1, chunk, 0);
  }
  if (channel < 0) {
    // Every channel is busy: the oldest sound gives its channel up.
    const int oldest = Mix_GroupOldest(-1);
    if (oldest >= 0) {
      Mix_HaltChannel(oldest);
      channel = Mix_PlayChannel(oldest, chunk, 0);
    }
  }
  if (channel < 0 || static_cast<std::size_t>(channel) >= channelOwners_.size()) return kNoEffect;
  Mix_Volume(channel, mixerVolume(effectsVolume_));
  // Overwriting the owner is what makes the previous id stale: channelOf no longer finds it, so
  // stopping it cannot touch this sound.
  channelOwners_[static_cast<std::size_t>(channel)] = ++lastEffectId_;
  channelChunks_[static_cast<std::size_t>(channel)] = chunk;
  return lastEffectId_;
}

int AudioEngine::channelToReuseFor(const Mix_Chunk* chunk) const {
  int copies = 0;
  int oldest = -1;
  for (std::size_t channel = 0; channel < channelChunks_.size(); ++channel) {
    // A chunk stays recorded after its sound ends, so the mixer must confirm that the channel is
    // still in use. Paused copies count as playing. For example, copies with ids 5, 6, 8 and 9
    // reach the limit of four, and the channel of id 5 is returned.
    if (channelChunks_[channel] != chunk || Mix_Playing(static_cast<int>(channel)) == 0) continue;
    ++copies;
    // Ids only grow: the smallest id is the copy that started first.
    if (oldest < 0 || channelOwners_[channel] < channelOwners_[static_cast<std::size_t>(oldest)]) {
      oldest = static_cast<int>(channel);
    }
  }
  return copies >= kMaxVoicesPerEffect ? oldest : -1;
}

int AudioEngine::channelOf(EffectId id) const {
  // Channels without an owner hold kNoEffect, so searching for it would match an idle one.
  if (id == kNoEffect) return -1;
  const auto found = std::find(channelOwners_.begin(), channelOwners_.end(), id);
  return found == channelOwners_.end() ? -1 : static_cast<int>(found - channelOwners_.begin());
}

void AudioEngine::stopEffect(EffectId id) {
  const int channel = channelOf(id);
  if (channel < 0) return;
  // The channel still belongs to this id (ids are unique, and every play on a channel records its
  // new owner), so halting it cannot cut another sound.
  Mix_HaltChannel(channel);
  channelOwners_[static_cast<std::size_t>(channel)] = kNoEffect;
}

bool AudioEngine::isEffectPlaying(EffectId id) const {
  const int channel = channelOf(id);
  // Owning a channel is not enough, since an id keeps its slot after its sound has run out.
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void AudioEngine::pauseAllEffects() {
  if (deviceOpen_) Mix_Pause(-1);
}

void AudioEngine::resumeAllEffects() {
  if (deviceOpen_) Mix_Resume(-1);
}

void AudioEngine::stopAllEffects() {
  if (deviceOpen_) Mix_HaltChannel(-1);
  // Clearing the owners makes all earlier ids stale at once. Without a device both tables are
  // empty and the fills do nothing.
  std::fill(channelOwners_.begin(), channelOwners_.end(), kNoEffect);
  std::fill(channelChunks_.begin(), channelChunks_.end(), nullptr);
}

void AudioEngine::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
  // Changes the channels sounding now; playEffect applies the stored volume again to each new
  // sound.
  if (deviceOpen_) Mix_Volume(-1, mixerVolume(effectsVolume_));
}

}  // namespace engine
