/*
 * Formats each message into a fixed buffer and writes it to the sink or standard error, one at a
 * time under a shared mutex.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {

std::mutex& logMutex() {
  static std::mutex mutex;
  return mutex;
}
void (*g_sink)(const std::string&) = nullptr;

void emit(const char* format, va_list args) {
  char buffer[2048];
  // Longer text is cut to 2047 characters plus the terminator.
  std::vsnprintf(buffer, sizeof buffer, format, args);
  std::lock_guard lock(logMutex());
  if (g_sink) {
    g_sink(buffer);
  } else {
    std::fprintf(stderr, "%s\n", buffer);
  }
}

}  // namespace

void log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  emit(format, args);
  va_end(args);
}

void logOnce(const std::string& key, const char* format, ...) {
  static std::set<std::string> seen;
  {
    // Released before emit, which locks the same non-recursive mutex and would otherwise deadlock.
    std::lock_guard lock(logMutex());
    if (!seen.insert(key).second) return;
  }
  va_list args;
  va_start(args, format);
  emit(format, args);
  va_end(args);
}

void setLogSink(void (*sink)(const std::string& line)) {
  std::lock_guard lock(logMutex());
  g_sink = sink;
}

}  // namespace engine
