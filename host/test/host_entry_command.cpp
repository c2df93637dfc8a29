/*
 * Turns an entry name and its text arguments into a typed report and posts it to the running game.
 * Parsing looks the name up in the entry table, takes the wanted kinds from the entry's signature
 * and converts the arguments in order. Delivery parses first, so a bad name or argument posts
 * nothing, and if the post is refused it looks at the engine to explain why. No state is kept
 * between calls.
 */
#include "host/test/host_entry_command.h"

#include <charconv>

#include "engine/app/director.h"
#include "engine/app/director_instance.h"
#include "engine/base/main_thread_queue.h"

namespace host {
namespace {

std::string knownEntries() {
  std::string names;
  for (const QvortalisHostEntryInfo& info : hostEntries()) {
    if (!names.empty()) names += ", ";
    names += info.name;
  }
  return names;
}

std::string kindList(const std::vector<QvortalisHostKind>& kinds) {
  std::string list;
  for (QvortalisHostKind kind : kinds) {
    if (!list.empty()) list += ", ";
    list += hostKindName(kind);
  }
  return list;
}

// Returns false so that a caller can report and fail in one statement; a null `error` drops the
// message.
bool setError(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

// Why a report that fits its entry was refused: no engine to take it, or a main-thread queue that
// is full until the next frame drains it.
std::string refusalReason() {
  // This looks at the queue after the refusal, as it is now. If it has room again by then, the
  // general message at the end is all that can be said.
  engine::Director* director = engine::existingDirector();
  engine::MainThreadQueue* queue = director ? director->getMainThreadQueue() : nullptr;
  if (!queue) return "the report could not be posted (is the engine running?)";
  if (queue->full()) {
    return "the main-thread queue is full (" + std::to_string(queue->capacity()) +
           " reports wait for the next frame): let a frame pass between so many reports";
  }
  return "the report could not be posted";
}

// Appends `text` read as `kind`; false when it is not a value of that kind.
bool convert(const std::string& text, QvortalisHostKind kind, QvortalisHostArguments& out) {
  switch (kind) {
    case QvortalisHostKind::Bool:
      if (text != "true" && text != "false") return false;
      out.emplace_back(text == "true");
      return true;
    case QvortalisHostKind::Int: {
      int value = 0;
      // from_chars takes no leading space or '+'. It stops at the 'x' of "12x", leaving `end`
      // short of the text, and reports "2147483648" as out of range; both are refused and `out`
      // stays untouched.
      auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
      if (text.empty() || status != std::errc() || end != text.data() + text.size()) return false;
      out.emplace_back(value);
      return true;
    }
    case QvortalisHostKind::String: out.emplace_back(text); return true;
    case QvortalisHostKind::Void: break;
  }
  return false;
}

}  // namespace

std::optional<HostEntryCommand> parseHostEntry(std::string_view name, const std::vector<std::string>& arguments,
                                               std::string* error) {
  const QvortalisHostEntryInfo* info = findHostEntry(name);
  if (!info) {
    setError(error, "unknown host entry point \"" + std::string(name) + "\" (known: " + knownEntries() + ")");
    return std::nullopt;
  }
  HostEntryCommand command{info->entry, {}};
  // An ignored entry succeeds before its arguments are counted or read, and the command carries
  // none of them.
  if (info->ignored) return command;
  std::vector<QvortalisHostKind> kinds = parseHostSignature(info->signature)->parameters;
  std::string entryName(info->name);
  // This must come before the loop, which indexes `arguments` by the positions in `kinds`.
  if (arguments.size() != kinds.size()) {
    std::string takes = kinds.empty() ? "no arguments"
                                      : std::to_string(kinds.size()) + (kinds.size() == 1 ? " argument (" : " arguments (") +
                                            kindList(kinds) + ")";
    setError(error, entryName + " takes " + takes + ", got " + std::to_string(arguments.size()));
    return std::nullopt;
  }
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (!convert(arguments[i], kinds[i], command.arguments)) {
      // A string argument cannot fail in convert, so it needs no wording here.
      std::string wanted = kinds[i] == QvortalisHostKind::Bool ? "true or false" : "a 32-bit integer";
      setError(error, entryName + ": argument " + std::to_string(i + 1) + " must be " + wanted + ", not \"" +
                          arguments[i] + "\"");
      return std::nullopt;
    }
  }
  return command;
}

bool deliverHostEntry(std::string_view name, const std::vector<std::string>& arguments, std::string* error) {
  std::optional<HostEntryCommand> command = parseHostEntry(name, arguments, error);
  if (!command) return false;
  if (!QvortalisHostBridgeEntries::deliver(command->entry, std::move(command->arguments))) {
    return setError(error, std::string(name) + ": " + refusalReason());
  }
  return true;
}

}  // namespace host
