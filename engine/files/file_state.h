#pragma once
// What a file looks like from outside: missing, or its size and time of last change. A cache that
// remembers a failed load keeps the file's state with the failure and tries again only once the
// file has appeared or changed, so an unchanged broken file costs one look at its directory entry.

#include <string>

namespace engine {

struct FileState {
  long long size = -1;  // -1: no such file
  long long changed = 0;
  bool operator==(const FileState&) const = default;
};

FileState fileStateOf(const std::string& fullPath);

}  // namespace engine
