#pragma once
// What every fuzz target shares: the input as text, and a silent log (the readers' diagnostics
// would only slow the search down).

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/log.h"

namespace gt_fuzz {

inline std::string text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

inline void silenceLog() {
  static const bool silenced = [] {
    engine::setLogSink([](const std::string&) {});
    return true;
  }();
  (void)silenced;
}

}  // namespace gt_fuzz
