/*
 * Turns each call into one JSON line and appends it to a log file, opening and closing the file
 * every time. The clock and frame are read first, then one lock covers numbering, rotation and
 * writing, so sequence numbers follow file order.
 */
#include "host/desktop/analytics_log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/app/director.h"
#include "engine/app/director_instance.h"
#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/json_writer.h"

namespace host {

AnalyticsLog::AnalyticsLog(std::string path, bool echo) : path_(std::move(path)), echo_(echo) {}

void AnalyticsLog::append(const std::string& call, const std::optional<std::string>& argument) {
  namespace fs = std::filesystem;
  engine::Director* director = engine::existingDirector();
  unsigned long long frame = director ? director->getTotalFrames() : 0;
  std::string moment = engine::formatClockMoment(engine::currentClock().wallSeconds());

  std::lock_guard lock(mutex_);
  std::string line = "{\"t\": " + engine::JsonWriter::quote(moment) + ", \"seq\": " + std::to_string(++sequence_) +
                     ", \"frame\": " + std::to_string(frame) + ", \"call\": " + engine::JsonWriter::quote(call) +
                     ", \"arg\": " + (argument ? engine::JsonWriter::quote(*argument) : std::string("null")) + "}";
  std::error_code error;
  // The error-code overload does not throw; a file that does not exist yet sets the error and
  // skips rotation.
  std::uintmax_t size = fs::file_size(path_, error);
  if (!error && size >= kRotateBytes) fs::rename(path_, path_ + ".1", error);
  std::ofstream file(path_, std::ios::app | std::ios::binary);
  file << line << '\n';
  // Closing flushes the buffer, so the check below also catches a write that fails only then.
  file.close();
  if (!file) engine::logOnce("analytics-log " + path_, "host: cannot write the analytics log %s", path_.c_str());
  if (echo_) std::fprintf(stderr, "analytics: %s\n", line.c_str());
}

}  // namespace host
