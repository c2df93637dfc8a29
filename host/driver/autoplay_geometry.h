#pragma once
// The bot's measures of the field, in world points: where a node stands, bearings in degrees
// (counter-clockwise from +x) and distances.

#include <cmath>
#include <initializer_list>

#include "engine/app/director.h"
#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace host::autoplay_geometry {

inline engine::Vec2 worldPosition(const engine::Node* node) {
  const engine::Node* parent = node->getParent();
  return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// The centre of the visible area: the barrel.
inline engine::Vec2 visibleCentre() {
  const engine::Director* director = engine::Director::getInstance();
  const engine::Size size = director->getVisibleSize();
  return director->getVisibleOrigin() + engine::Vec2{size.width / 2, size.height / 2};
}

inline float bearing(engine::Vec2 from, engine::Vec2 to) {
  return std::atan2(to.y - from.y, to.x - from.x) * 180.0f / 3.14159265358979f;
}

// The smaller angle between two bearings, 0..180.
inline float angleBetween(float a, float b) {
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180.0f ? 360.0f - d : d;
}

inline float distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The distance from `p` to the segment from `a` to `b`.
inline float distanceToSegment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float length2 = dx * dx + dy * dy;
  float t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return distance(p, {a.x + t * dx, a.y + t * dy});
}

// Of `bearings`, the one `score` rates highest (the first of equals).
template <class Score>
float bestBearing(std::initializer_list<float> bearings, Score score) {
  float best = *bearings.begin(), bestScore = score(best);
  for (float side : bearings) {
    const float rated = score(side);
    if (rated > bestScore) {
      best = side;
      bestScore = rated;
    }
  }
  return best;
}

}  // namespace host::autoplay_geometry
