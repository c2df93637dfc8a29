#pragma once
// The desktop host's "open address" (the rate request's store page): it writes the address to the
// log, and opens it in the browser only when the user allows it and the address is a web address.
//
// The user allows it by starting the program with TMORL_ALLOW_OPEN_URL=1 in the environment. A web
// address is "http://" or "https://" followed by a host, with no spaces, control characters,
// quotes or backslashes. The browser is started through the window backend (SDL_OpenURL, which
// runs the desktop's opener directly, never through a shell).

#include <string>

namespace engine {
class Platform;
}

namespace host {

inline constexpr const char* kAllowOpenAddressVariable = "TMORL_ALLOW_OPEN_URL";

bool isWebAddress(const std::string& address);
// TMORL_ALLOW_OPEN_URL is "1".
bool openingAddressesAllowed();
// Logs the address; opens it through `backend` only when `allowed` and a web address. True when
// it was handed to the backend and the backend opened it.
bool openAddress(engine::Platform& backend, const std::string& address, bool allowed);

}  // namespace host
