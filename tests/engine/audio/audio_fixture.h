#pragma once
// Sound files made at run time for the audio tests, and a capture of the engine log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_fixture.h"

namespace engine::testing {

// 16-bit mono PCM WAV of a 440 Hz tone.
void writeToneWav(const std::string& path, double seconds, int sampleRate = 22050);
// MPEG-1 Layer III, 44.1 kHz mono, 128 kbit/s: `frames` frames of silence (1152 samples each).
// Every frame is a valid frame with no spectral data, so any MP3 decoder plays it.
void writeSilentMp3(const std::string& path, int frames);

class AudioTest : public ::testing::Test {
protected:
  void SetUp() override;
  std::string pathInFolder(const std::string& name) const { return folder_ / name; }
  const std::vector<std::string>& logLines() const { return log_.get(); }

private:
  TempDir folder_;
  LogCapture log_;
};

}  // namespace engine::testing
