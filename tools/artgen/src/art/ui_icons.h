// The white glyphs on the game's buttons (play, gear, speaker, trophy ...), each drawn
// centred on (cx, cy) inside a square of side s, white with the dark outline.
#pragma once

#include "draw/toolkit.h"

#include <string>

namespace artgen {

// Known names: play f stats gear cart video shock thunder nuke plus soundOn soundOff trophy
// info share thumb home help x. Returns false for an unknown name (nothing drawn).
bool drawIcon(Pen& pen, const std::string& name, double cx, double cy, double s);

// The gold coin with "RIP" stamped on it, radius r.
void drawCoin(Pen& pen, double cx, double cy, double r);

// A heart of half-width r.
void drawHeart(Pen& pen, double cx, double cy, double r, Color c);

}  // namespace artgen
