#pragma once
// The audio player as the sound manager sees it: the handful of music and effect operations it
// uses, behind one small interface so that a test can stand in for the device and see every call.
//
// The game's player is `engineSoundPlayer()`, which forwards each call to the engine's shared
// audio player (engine::AudioEngine::getInstance()). Files are resource names such as
// "res/sound/UI/Coin_Collect.mp3". Effects always play once, at normal pitch, centred and at
// full gain; the engine's defaults are exactly that, so no such arguments are passed.
//
// Main thread only.

#include <string>

#include "engine/audio/audio_engine.h"

class QvortalisSoundPlayer {
public:
  using EffectId = engine::AudioEngine::EffectId;

  virtual ~QvortalisSoundPlayer() = default;

  // --- background music (one track at a time) ---------------------------------------------------
  virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
  // Keeps the loaded track (the engine's "release" flag is always false here).
  virtual void stopBackgroundMusic() = 0;
  virtual void pauseBackgroundMusic() = 0;
  virtual void resumeBackgroundMusic() = 0;
  virtual void preloadBackgroundMusic(const std::string& file) = 0;
  virtual void setBackgroundMusicVolume(float volume) = 0;  // 0..1; the game uses 0.7

  // --- effects ----------------------------------------------------------------------------------
  // Plays `file` once; the id stops this sound only.
  virtual EffectId playEffect(const std::string& file) = 0;
  virtual void stopEffect(EffectId id) = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  virtual void stopAllEffects() = 0;
  virtual void preloadEffect(const std::string& file) = 0;
  virtual void setEffectsVolume(float volume) = 0;  // 0..1; the game uses 1.0

  // Stops everything and lets the device go.
  virtual void shutdown() = 0;
};

// The engine's shared audio player behind the interface. Its shutdown takes the shared player
// down altogether (engine::AudioEngine::destroyInstance), so a later use opens a fresh one.
QvortalisSoundPlayer& engineSoundPlayer();
