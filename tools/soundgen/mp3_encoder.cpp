/*
 * Converts float samples to 16-bit PCM and runs them through LAME in one call. The encoder must be
 * fully configured before lame_init_params, and the tag can be fetched only after the flush, when
 * the totals are final. The output is therefore finished by going back to overwrite its first
 * frame.
 */
#include "mp3_encoder.h"

#include <lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace soundgen {

namespace {

// Lets unique_ptr close the encoder on every way out, including the throws.
struct LameCloser {
  void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

}  // namespace

std::vector<std::uint8_t> encodeMp3(const Samples& samples, int kbps) {
  std::unique_ptr<lame_global_flags, LameCloser> lame(lame_init());
  if (!lame) throw std::runtime_error("lame_init failed");
  lame_global_flags* g = lame.get();
  lame_set_in_samplerate(g, kSampleRate);
  lame_set_out_samplerate(g, kSampleRate);
  lame_set_num_channels(g, 1);
  lame_set_mode(g, MONO);
  lame_set_VBR(g, vbr_off);
  lame_set_brate(g, kbps);
  lame_set_quality(g, 5);  // LAME's speed/quality knob: 5 is well balanced
  // Reserves the tag frame at the head of the stream; the last step relies on it being there.
  lame_set_bWriteVbrTag(g, 1);
  lame_set_write_id3tag_automatic(g, 0);
  if (lame_init_params(g) < 0) throw std::runtime_error("lame_init_params rejected the settings");

  std::vector<short> pcm(samples.size());
  // Clamping first keeps loud samples from wrapping round in the cast. Scaling by 32767 is
  // symmetric: -1 gives -32767, and 0.5 gives 16383.5, rounded to 16384.
  std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
    return static_cast<short>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
  });

  // LAME's documented worst case: 1.25 x samples + 7200 bytes.
  std::vector<std::uint8_t> out(pcm.size() + pcm.size() / 4 + 7200);
  int written = lame_encode_buffer(g, pcm.data(), nullptr, static_cast<int>(pcm.size()), out.data(),
                                   static_cast<int>(out.size()));
  if (written < 0) throw std::runtime_error("lame_encode_buffer failed");
  // LAME holds back samples until it has whole frames, so the rest is appended after the bytes
  // already written.
  const int flushed = lame_encode_flush(g, out.data() + written, static_cast<int>(out.size()) - written);
  if (flushed < 0) throw std::runtime_error("lame_encode_flush failed");
  out.resize(static_cast<std::size_t>(written + flushed));

  // The stream starts with a placeholder frame of the tag's size; fill it in now the totals are known.
  std::uint8_t tag[2880];
  const std::size_t tagSize = lame_get_lametag_frame(g, tag, sizeof tag);
  // Checked before the copy, which would otherwise run past the end of out.
  if (tagSize == 0 || tagSize > out.size()) throw std::runtime_error("no LAME tag frame");
  std::copy(tag, tag + tagSize, out.begin());
  return out;
}

}  // namespace soundgen
