/*
 * Turns the state of the running game into JSON and, if asked, saves it to a file. dumpText opens
 * the object, writes four fields itself and leaves the rest to the registered sections, which
 * write through the same JSON writer. The section writers here are therefore callbacks: they
 * appear in a dump only between registerDriverDumpSections and its counterpart. Each reads the
 * live scene or store at the moment of the dump and keeps nothing.
 */
#include "host/driver/dump.h"

#include <cstdio>
#include <string>

#include "engine/app/director.h"
#include "engine/gfx/sprite_frame.h"
#include "engine/physics/physics_dump.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/clock.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/state_dump.h"
#include "engine/scene/scene.h"
#include "engine/store/user_default.h"
#include "host/driver/store_tool.h"
#include "host/driver/touchables.h"
#include "host/driver/visible_area.h"

namespace host {
namespace {

void writeRect(engine::JsonWriter& w, const engine::Rect& r) {
  w.beginArray().value(r.origin.x).value(r.origin.y).value(r.size.width).value(r.size.height).endArray();
}

void writeNodes(engine::JsonWriter& w) {
  VisibleArea area = VisibleArea::current();
  w.beginArray();
  for (const auto& node : listTouchables()) {
    // A node without a sprite frame gets an empty name, so every entry has the same keys.
    w.beginObject().key("frame").value(node.frame ? node.frame->getName() : std::string()).key("label").value(node.labelText);
    w.key("rect");
    writeRect(w, area.toFraction(node.worldRect));
    w.key("enabled").value(node.enabled).key("onScreen").value(node.onScreen).endObject();
  }
  w.endArray();
}

void writePhysics(engine::JsonWriter& w) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  auto* world = scene ? scene->getPhysicsWorld<engine::PhysicsWorld>() : nullptr;
  // Without a running scene or a physics world the section still needs a value: null here, as
  // opposed to the empty array of a world without bodies.
  if (!world) {
    w.null();
    return;
  }
  w.beginArray();
  for (const auto& body : engine::listPhysicsBodies(*world)) {
    w.beginObject().key("name").value(body.nodeName).key("tag").value(body.nodeTag);
    w.key("position").beginArray().value(body.position.x).value(body.position.y).endArray();
    w.key("category").value(body.category).key("contactTest").value(body.contactTest);
    w.key("collision").value(body.collision).key("mass").value(body.mass);
    w.key("dynamic").value(body.dynamic).endObject();
  }
  w.endArray();
}

}  // namespace

void registerDriverDumpSections() {
  engine::registerDumpSection("nodes", writeNodes);
  engine::registerDumpSection("physics", writePhysics);
  engine::registerDumpSection("store", [](engine::JsonWriter& w) { writeStoreEntries(w, *engine::UserDefault::getInstance()); });
}

void unregisterDriverDumpSections() {
  // These names must match the ones registered above, or a section would stay registered.
  for (const char* name : {"nodes", "physics", "store"}) engine::unregisterDumpSection(name);
}

std::string dumpText(const engine::FrameLoop& loop) {
  const engine::Director* director = engine::Director::getInstance();
  engine::JsonWriter w;
  w.beginObject();
  w.key("frame").value(loop.getFrameCount());
  w.key("gameTime").value(director->getGameTime());
  w.key("clock").value(engine::formatClockMoment(engine::currentClock().wallSeconds()));
  w.key("background").value(loop.isInBackground());
  engine::writeDumpSections(w);
  w.endObject();
  return w.str();
}

bool writeDump(const engine::FrameLoop& loop, const std::string& path, std::string& error) {
  std::string text = dumpText(loop);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = "cannot write " + path;
    return false;
  }
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // fclose stands on the left so that it runs even after a short write. Its result counts too,
  // because buffered bytes may fail to reach the disk only at closing.
  ok = std::fclose(file) == 0 && ok;
  if (!ok) error = "cannot write " + path;
  return ok;
}

}  // namespace host
