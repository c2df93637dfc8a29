// A top-down humanoid, the base of every zombie and of the old man.
//
// Seen from above a person is a pair of shoes, an oval of shoulders, two arms ending in hands,
// and a round head on top. The figure is drawn facing the top of the canvas; callers rotate
// the canvas for other facings. All pose numbers are in units of the body radius r (about half
// the shoulder width), with y negative = forward.
#pragma once

#include "draw/toolkit.h"

#include <functional>

namespace artgen {

struct Look {
  Color skin;
  Color shirt;
  Color shoe = Color::hex(0x3a2c24);
  double headR = 0.42;      // head radius
  double shoulderRx = 0.9;  // half shoulder width
  double shoulderRy = 0.48; // half shoulder depth
  double armW = 0.26;       // arm thickness
};

struct Pose {
  double footL = 0, footR = 0;      // shoe offset forward (+) or back (-)
  Point handL{-0.6, -0.9};          // hand positions relative to the body centre
  Point handR{0.6, -0.9};
  Point head{0, -0.12};             // head centre
  double twist = 0;                 // whole-body turn, radians (positive = clockwise)
  double breathe = 1;               // shoulder scale
  double fade = 1;                  // opacity of the whole figure
  Color tint{0, 0, 0, 0};           // colour mixed over skin and clothes (a = amount)
};

// Hooks let a caller paint props at the right depth, in body coordinates (origin at the body
// centre, unrotated units in px: multiply pose units by r).
struct FigureHooks {
  std::function<void(Pen&)> underBody;   // before shoes (chairs, shadows of props)
  std::function<void(Pen&)> overTorso;   // after shoulders, before arms (bags, vests)
  std::function<void(Pen&)> overArms;    // after arms and hands, before the head
  std::function<void(Pen&)> overHead;    // after the head (hats, hair, blindfolds)
};

// Draws the figure with its body centre at `c`, radius r px.
void drawFigure(Pen& pen, Point c, double r, const Look& look, const Pose& pose,
                const FigureHooks& hooks = {});

// Zombie eyes and mouth on a head at (x, y) radius hr, looking forward (up).
void zombieFace(Pen& pen, double x, double y, double hr, double fade);

}  // namespace artgen
