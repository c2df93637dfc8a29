/*
 * Reports the game manager's online flag beside the network watch's counters as one JSON object.
 * The values are read afresh for each dump, and only a missing game manager turns the whole
 * section into null.
 */
#include "app/tmorl_network_dump.h"

#include "engine/platform/json_writer.h"
#include "engine/platform/state_dump.h"
#include "framework/services/qvortalis_network_manager.h"
#include "game/tmorl_game_manager.h"

namespace {

constexpr const char* kSection = "network";

void writeNetwork(engine::JsonWriter& w) {
  const TMorlGameManager* game = TMorlGameManager::getInstance();
  if (!game) {
    w.null();
    return;
  }
  // Without a watch the default-made status is written, so the section keeps all its keys.
  QvortalisNetworkManager::Status status;
  if (const QvortalisNetworkManager* watch = QvortalisNetworkManager::existingInstance()) status = watch->getStatus();
  w.beginObject();
  w.key("deviceNetwork").value(game->getDeviceNetwork());
  w.key("watching").value(status.hasDelegate);
  w.key("reports").value(static_cast<unsigned long long>(status.generation));
  w.key("verdicts").value(status.verdicts);
  w.key("lastVerdict").value(status.lastVerdict);
  // The key is written before the branch because both outcomes need it: an object with the
  // address, or null.
  w.key("pendingRequest");
  if (status.requestPending) {
    w.beginObject().key("address").value(status.requestAddress).endObject();
  } else {
    w.null();
  }
  w.endObject();
}

}  // namespace

void registerNetworkDumpSection() { engine::registerDumpSection(kSection, &writeNetwork); }
void unregisterNetworkDumpSection() { engine::unregisterDumpSection(kSection); }
