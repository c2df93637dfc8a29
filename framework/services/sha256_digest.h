#pragma once
// SHA-256 of a byte string, as 64 lowercase hex digits. The friend picture cache names its files
// with it, so that no address ever becomes a path and two addresses never share a file.

#include <string>
#include <string_view>

std::string sha256Hex(std::string_view bytes);
