#pragma once
// The shield: a purely visual ring of four pieces round the barrel.
//
// `TMorlShield::getBarrelShield(parent)` makes the shield node at the screen centre and adds it
// to `parent`; the four pieces go to `parent` as well (z 0), each a quadrant of the ring placed
// round the screen centre c by its own size (w, h):
//   "Barrel_Shield_Top_1"     mirrored at (c.x - w/2, c.y + h/2), as drawn at (c.x + w/2, c.y + h/2)
//   "Barrel_Shield_Bottom_1"  mirrored at (c.x - w/2, c.y - h/2), as drawn at (c.x + w/2, c.y - h/2)
// Each piece carries its shadow ("Barrel_Shield_Top_Shadow" / "Barrel_Shield_Bottom_Shadow") at
// its own centre, z -1, mirrored with its piece (flip x on both). The shield has no physics body
// and takes no hits, so it is never active. A background makes it only through `addShield`,
// which no game flow calls.
//
// Main thread only.

#include "engine/scene/node.h"
#include "game/play/tmorl_collision_delegate.h"

namespace engine {
class Sprite;
}

class TMorlShield : public engine::Node, public TMorlCollisionDelegate {
public:
  static constexpr const char* kTopPiece = "Barrel_Shield_Top_1";
  static constexpr const char* kBottomPiece = "Barrel_Shield_Bottom_1";
  static constexpr const char* kTopShadow = "Barrel_Shield_Top_Shadow";
  static constexpr const char* kBottomShadow = "Barrel_Shield_Bottom_Shadow";
  static constexpr int kPieceZOrder = 0;
  static constexpr int kShadowZOrder = -1;

  // A new shield added to `parent` with its pieces (autoreleased, kept by the parent); null for a
  // null parent.
  static TMorlShield* getBarrelShield(engine::Node* parent);

  virtual bool getObjectActive() const { return false; }

protected:
  TMorlShield() = default;
  ~TMorlShield() override = default;

private:
  // One piece with its shadow, added to `parent` at `centre` +- half its size.
  static void addPiece(engine::Node* parent, const char* frame, const char* shadow, bool left, bool top);
};
