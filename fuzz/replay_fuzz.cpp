// The replay reader: any bytes as a recording.
#include "fuzz_input.h"
#include "host/driver/replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gt_fuzz::silenceLog();
  host::parseReplay(gt_fuzz::text(data, size), "fuzz.replay");
  return 0;
}
