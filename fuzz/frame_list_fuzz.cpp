// The frame-list reader: any bytes as a sprite sheet's property list.
#include "engine/gfx/plist.h"
#include "engine/gfx/sheet_reader.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gt_fuzz::silenceLog();
  const std::string xml = gt_fuzz::text(data, size);
  std::string error;
  engine::readSheet(xml, &error);
  engine::parseNumberList(xml);
  return 0;
}
