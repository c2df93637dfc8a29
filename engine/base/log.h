#pragma once
// Diagnostics: free text on standard error, one line per call. Nothing depends on them.
// Every line reads "Subject: what happened", the subject being the class (or function) that
// speaks, e.g. "SpriteFrameCache: sprite sheet 'x.plist' is malformed: ...".
// `logOnce` prints a given key's message the first time only (what a platform cannot do).

#include <cstdarg>
#include <string>

namespace engine {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logOnce(const std::string& key, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Tests silence the log or capture it.
void setLogSink(void (*sink)(const std::string& line));

}  // namespace engine
