#pragma once
// The driver's state dump (`dump FILE.json`).
//
//   {
//     "frame": 120,                      frames stepped, background ones included
//     "gameTime": 1.983333,              seconds, Director::getGameTime
//     "clock": "2026-01-05T10:00:02Z",   the game's wall clock
//     "background": false,
//     "nodes": [ {"frame": "...", "label": "...", "rect": [x, y, w, h], "enabled": true,
//                 "onScreen": true}, ... ],   (app/tmorl_widget_state.h says what the flags mean)
//     "physics": [ {"name", "tag", "position": [x, y], "category", "contactTest", "collision",
//                   "mass", "dynamic"}, ... ]   (null when the running scene has no world)
//     "store": { "<key>": {"type": "int", "value": 3}, ... },
//     ...                                 sections other modules register (state_dump.h)
//   }
// "nodes" are the visible touchable nodes, front-most first (touchables.h); "rect" is their world
// box in fractions of the visible area, like script coordinates. Sections come in name order;
// "nodes", "physics" and "store" are the driver's own, registered by registerDriverDumpSections.

#include <string>

namespace engine {
class FrameLoop;
}

namespace host {

void registerDriverDumpSections();
void unregisterDriverDumpSections();

std::string dumpText(const engine::FrameLoop& loop);
// Writes dumpText to `path` (created or truncated). False with the reason in `error`.
bool writeDump(const engine::FrameLoop& loop, const std::string& path, std::string& error);

}  // namespace host
