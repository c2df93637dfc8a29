/*
 * Keeps tagged notices in memory, mirrors them to a JSON file and puts them on screen when their
 * time comes. The constructor loads the file; scheduling, cancelling and delivery change the list
 * and then rewrite it. The frame tick drives delivery, and its first call treats whatever is
 * already due as missed. Delivered notices stay in the list, marked, until their tag is cancelled
 * or scheduled again.
 */
#include "host/desktop/notice_store.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/director.h"
#include "engine/app/director_instance.h"
#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/json_writer.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "host/test/json_reader.h"

namespace host {
namespace {

constexpr const char* kPanelFont = "res/fonts/Boogaloo-Regular.otf";
constexpr engine::Color4B kPanelColor{30, 30, 30, 220};

long long now() { return static_cast<long long>(engine::currentClock().wallSeconds()); }

}  // namespace

NoticeStore::NoticeStore(std::string path) : path_(std::move(path)) { load(); }

// A panel still up stays with the scene, which goes with the engine.
NoticeStore::~NoticeStore() = default;

void NoticeStore::load() {
  std::ifstream in(path_, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  JsonParseResult parsed = parseJson(text.str());
  // Text that does not parse, or has no "notices" array, leaves the list empty rather than failing
  // the constructor.
  if (!parsed.ok()) return;
  const JsonValue* list = parsed.value.find("notices");
  if (!list || list->type() != JsonValue::Type::Array) return;
  for (const JsonValue& item : list->items()) {
    const JsonValue* tag = item.find("tag");
    const JsonValue* words = item.find("text");
    const JsonValue* fireAt = item.find("fireAt");
    // An entry without a tag, text or time of the right type is dropped alone and the others still
    // load. The three flags are optional: anything but a true boolean reads as false.
    if (!tag || !tag->isInteger() || !words || !words->isString() || !fireAt || !fireAt->isInteger()) continue;
    // The tag is checked as the wider integer, so the cast to int below cannot change it.
    if (tag->asInteger() < INT_MIN || tag->asInteger() > INT_MAX || words->asString().size() > kMaxTextBytes) continue;
    auto flag = [&item](const char* key) {
      const JsonValue* v = item.find(key);
      return v && v->isBool() && v->asBool();
    };
    notices_.push_back({static_cast<int>(tag->asInteger()), words->asString(), fireAt->asInteger(), flag("weekend"),
                        flag("flag"), flag("delivered")});
  }
}

void NoticeStore::save() const {
  engine::JsonWriter w;
  w.beginObject().key("notices").beginArray();
  for (const StoredNotice& n : notices_) {
    w.beginObject().key("tag").value(n.tag).key("text").value(n.text).key("fireAt").value(n.fireAt);
    w.key("weekend").value(n.weekend).key("flag").value(n.flag).key("delivered").value(n.delivered).endObject();
  }
  w.endArray().endObject();
  // The list goes to a side file first and the rename puts it in place of the old one. The inner
  // scope ends before that, so the stream is flushed and closed by then.
  const std::string temporary = path_ + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << w.str() << "\n";
    if (!out) return;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path_, error);
}

bool NoticeStore::schedule(const std::string& text, int seconds, int tag, bool weekend, bool flag) {
  if (seconds < 0 || seconds > kMaxSeconds || text.size() > kMaxTextBytes) {
    engine::log("host: notice %d refused (due in %d s, %zu bytes of text)", tag, seconds, text.size());
    return false;
  }
  // Dropping the old entry first keeps one notice per tag, which remainingSeconds relies on when
  // it stops at the first match.
  cancel(tag);
  notices_.push_back({tag, text, now() + seconds, weekend, flag, false});
  save();
  return true;
}

void NoticeStore::cancel(int tag) {
  const auto end = std::remove_if(notices_.begin(), notices_.end(), [tag](const StoredNotice& n) { return n.tag == tag; });
  if (end == notices_.end()) return;
  notices_.erase(end, notices_.end());
  save();
}

int NoticeStore::remainingSeconds(int tag) const {
  for (const StoredNotice& n : notices_) {
    // An overdue notice that is still undelivered gives 0, the same answer as an unknown or
    // delivered tag.
    if (n.tag == tag && !n.delivered) return static_cast<int>(std::clamp<long long>(n.fireAt - now(), 0, INT_MAX));
  }
  return 0;
}

bool NoticeStore::anyPending(int low, int high) const {
  return std::any_of(notices_.begin(), notices_.end(),
                     [low, high](const StoredNotice& n) { return !n.delivered && n.tag >= low && n.tag <= high; });
}

void NoticeStore::tick(float dt) {
  // The panel's life is counted in frames, not in dt: 240 ticks, or about four seconds at 60
  // frames a second.
  if (showFor_ > 0 && --showFor_ == 0 && panel_) {
    panel_->removeFromParent();
    panel_ = nullptr;
  }
  sinceCheck_ += dt;
  // The first tick does not wait out the second, so overdue notices come up at once. started_ is
  // set only after deliverDue, because its old value is what tells missed notices from fresh ones.
  if (started_ && sinceCheck_ < 1.0f) return;
  sinceCheck_ = 0;
  deliverDue(!started_);
  started_ = true;
}

void NoticeStore::deliverDue(bool missed) {
  bool changed = false;
  for (StoredNotice& n : notices_) {
    if (n.delivered || n.fireAt > now()) continue;
    // Marked whether or not show finds a running scene, so a notice is never delivered twice.
    n.delivered = true;
    changed = true;
    deliveredTexts_.push_back(n.text);
    engine::log("host: notice %d delivered: %s", n.tag, n.text.c_str());
    show((missed ? "You missed: " : "Notice: ") + n.text);
  }
  if (changed) save();
}

void NoticeStore::show(const std::string& line) {
  engine::Director* director = engine::existingDirector();
  engine::Scene* scene = director ? director->getRunningScene() : nullptr;
  if (!scene) return;
  // A newer notice replaces the panel and restarts its count. When several come due in one pass,
  // only the last in list order stays visible.
  if (panel_) panel_->removeFromParent();
  const engine::Size size = director->getWinSize();
  engine::LayerColor* panel = engine::LayerColor::create(kPanelColor, size.width, size.height * 0.12f);
  panel->setPosition(0, size.height * 0.86f);
  engine::Label* label = engine::Label::create(line, kPanelFont, 26);
  // Relative to the panel: 0.06 is half of its 0.12 height, which centres the line.
  label->setPosition(size.width * 0.5f, size.height * 0.06f);
  panel->addChild(label);
  scene->addChild(panel, kPanelZOrder);
  panel_ = panel;
  showFor_ = kShowFrames;
}

}  // namespace host
