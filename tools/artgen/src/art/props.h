// Small objects that zombies carry and throw: bottle, tomato, newspaper, cup.
// Each is drawn centred on `at`; `angle` turns it (radians), `fade` is its opacity.
#pragma once

#include "draw/toolkit.h"

namespace artgen {

void drawBottle(Pen& pen, Point at, double len, double angle, double fade);
void drawTomato(Pen& pen, Point at, double rad, double fade);
void drawNewspaper(Pen& pen, Point at, double size, double angle, double fade);
void drawCup(Pen& pen, Point at, double size, double angle, double fade);

}  // namespace artgen
