#pragma once
// Native entry points by name, with their arguments as text: what a script's
//
//   host ENTRY ARGS...       e.g.  host onCloseRewardVideo true
//                                  host readGameFreindList 17 Ann http://127.0.0.1/a.png 250
//
// delivers. The text arguments are read as the entry's signature says (see
// qvortalis_host_bridge_entries.h): a bool is "true" or "false", an int is a decimal 32-bit
// integer with an optional '-', a string is taken as it is. The count must be exact, except for
// `updateCustomerId`, which the game ignores along with whatever it comes with. The report then
// goes through QvortalisHostBridgeEntries::deliver, so it reaches the game at its next frame, on
// the main thread, whichever host is installed.
//
// Errors read like
//   unknown host entry point "onVideoClosed" (known: onSuccessRewardVideo, onCloseRewardVideo, ...)
//   onCloseRewardVideo takes 1 argument (bool), got 0
//   onCloseRewardVideo: argument 1 must be true or false, not "yes"
//   onTotalCountRecieved: argument 1 must be a 32-bit integer, not "12x"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/services/qvortalis_host_bridge_entries.h"

namespace host {

struct HostEntryCommand {
  QvortalisHostEntry entry;
  QvortalisHostArguments arguments;
};

// Checks and converts without delivering (a script parser can call it before the run). Empty,
// with the reason in `error`, when the name or an argument is wrong.
std::optional<HostEntryCommand> parseHostEntry(std::string_view name, const std::vector<std::string>& arguments,
                                               std::string* error);
// Parses and delivers. False, with the reason in `error`, when parsing fails, the engine is not
// running or its main-thread queue is full (more reports in one frame than it holds).
bool deliverHostEntry(std::string_view name, const std::vector<std::string>& arguments, std::string* error);

}  // namespace host
