#include "audio_fixture.h"

#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <fstream>

namespace engine::testing {
namespace {

void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

void writeToneWav(const std::string& path, double seconds, int sampleRate) {
  const auto samples = static_cast<std::uint32_t>(seconds * sampleRate);
  const std::uint32_t dataBytes = samples * 2;
  std::string bytes = "RIFF";
  putLittleEndian(bytes, 36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  putLittleEndian(bytes, 16, 4);  // format chunk size
  putLittleEndian(bytes, 1, 2);   // PCM
  putLittleEndian(bytes, 1, 2);   // mono
  putLittleEndian(bytes, static_cast<std::uint32_t>(sampleRate), 4);
  putLittleEndian(bytes, static_cast<std::uint32_t>(sampleRate) * 2, 4);  // bytes per second
  putLittleEndian(bytes, 2, 2);   // block align
  putLittleEndian(bytes, 16, 2);  // bits per sample
  bytes += "data";
  putLittleEndian(bytes, dataBytes, 4);
  for (std::uint32_t i = 0; i < samples; ++i) {
    const double value = 0.3 * std::sin(2.0 * M_PI * 440.0 * i / sampleRate);
    putLittleEndian(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(value * 32767)), 2);
  }
  std::ofstream(path, std::ios::binary) << bytes;
}

void writeSilentMp3(const std::string& path, int frames) {
  // Header: sync, MPEG-1, Layer III, no CRC | 128 kbit/s, 44.1 kHz, no padding | mono, original.
  // 144 * 128000 / 44100 = 417 bytes per frame; the side information and main data are all zero.
  std::string frame(417, '\0');
  frame[0] = static_cast<char>(0xFF);
  frame[1] = static_cast<char>(0xFB);
  frame[2] = static_cast<char>(0x90);
  frame[3] = static_cast<char>(0xC4);
  std::string bytes;
  for (int i = 0; i < frames; ++i) bytes += frame;
  std::ofstream(path, std::ios::binary) << bytes;
}

void AudioTest::SetUp() {
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // a device that plays nothing, unless one is chosen
}

}  // namespace engine::testing
