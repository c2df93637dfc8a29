/*
 * Lists the notices that the push notification manager holds as planned, as a JSON array built
 * anew for each dump.
 */
#include "app/tmorl_notices_dump.h"

#include "engine/platform/clock.h"
#include "engine/platform/json_writer.h"
#include "engine/platform/state_dump.h"
#include "framework/services/qvortalis_push_notification_manager.h"

namespace {

constexpr const char* kSection = "notices";

void writeNotices(engine::JsonWriter& w) {
  // A missing manager gives null, while a manager with nothing planned gives an empty array, so a
  // reader can tell the two apart.
  const QVortalisPushNotificationManager* notices = QVortalisPushNotificationManager::existingInstance();
  if (!notices) {
    w.null();
    return;
  }
  w.beginArray();
  for (const auto& planned : notices->getPlanned()) {
    w.beginObject();
    w.key("tag").value(planned.tag);
    w.key("text").value(planned.text);
    w.key("seconds").value(planned.seconds);
    // The moment is written as formatted text, beside the plain number in "seconds".
    w.key("fireAt").value(engine::formatClockMoment(planned.fireAt));
    w.key("weekend").value(planned.weekend);
    w.endObject();
  }
  w.endArray();
}

}  // namespace

void registerNoticesDumpSection() { engine::registerDumpSection(kSection, &writeNotices); }
void unregisterNoticesDumpSection() { engine::unregisterDumpSection(kSection); }
