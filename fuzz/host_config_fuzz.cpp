// The test host's configuration reader: any bytes as a host configuration.
#include "fuzz_input.h"
#include "host/test/test_host_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gt_fuzz::silenceLog();
  host::parseTestHostConfig(gt_fuzz::text(data, size), "fuzz.json");
  return 0;
}
