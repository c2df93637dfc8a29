/*
 * Decides whether an address may be opened and hands it to the window backend. The form of the
 * address is checked first, then the permission, and each outcome is logged.
 */
#include "host/desktop/open_address.h"

#include <cstdlib>
#include <string_view>

#include "engine/base/log.h"
#include "engine/platform/platform.h"

namespace host {

namespace {

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Printable ASCII from 0x21 to 0x7E passes, less the quotes, backslash and backtick. Being
// unsigned, bytes of non-ASCII text count as 0x80 or more and fail.
bool safeCharacter(unsigned char c) { return c > 0x20 && c < 0x7F && c != '"' && c != '\'' && c != '\\' && c != '`'; }

}  // namespace

bool isWebAddress(const std::string& address) {
  std::string_view rest;
  if (startsWith(address, "https://"))
    rest = std::string_view(address).substr(8);
  else if (startsWith(address, "http://"))
    rest = std::string_view(address).substr(7);
  else
    return false;
  if (rest.empty() || rest.front() == '/') return false;  // no host
  for (char c : address)
    if (!safeCharacter(static_cast<unsigned char>(c))) return false;
  return true;
}

bool openingAddressesAllowed() {
  const char* value = std::getenv(kAllowOpenAddressVariable);
  // Unset, or another value such as "true", means not allowed.
  return value && std::string_view(value) == "1";
}

bool openAddress(engine::Platform& backend, const std::string& address, bool allowed) {
  if (!isWebAddress(address)) {
    engine::log("open address refused (not a web address): %s", address.c_str());
    return false;
  }
  if (!allowed) {
    engine::log("open address: %s (not opened; set %s=1 to open it in the browser)", address.c_str(),
                kAllowOpenAddressVariable);
    return false;
  }
  engine::log("open address: %s", address.c_str());
  return backend.openURL(address);
}

}  // namespace host
