// The driver's script reader: any bytes as a script.
#include "fuzz_input.h"
#include "host/driver/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gt_fuzz::silenceLog();
  host::parseScript(gt_fuzz::text(data, size), "fuzz.txt");
  return 0;
}
