#pragma once
// The current gun's bullet-hit effect: its "_BulletHitEffect_" frames played once over a node
// that a bullet hit (a zombie, the pit zombie's tomb) at 0.04 s a frame, sized to the body that
// took the hit by the gun's size factor, then removed. Nothing without the gun's art.

#include "engine/base/geometry.h"

namespace engine {
class Node;
}

// Over the middle of `on` (z `zOrder`), sized for a body of `body`.
void playBulletHitEffect(engine::Node* on, engine::Size body, int zOrder);
