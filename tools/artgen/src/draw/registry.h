// The table of drawing routines the manifest names.
//
// A routine draws one frame onto a transparent canvas of the manifest's size. It gets the
// Pen, the row's parameters and the frame (its index in the sequence gives the animation
// phase). Routines are grouped by subject (characters, zombies, guns, ui, backgrounds,
// effects, pictures); each group adds its routines to the registry under "subject.what" names.
#pragma once

#include "draw/toolkit.h"
#include "manifest.h"

#include <functional>
#include <map>
#include <string>

namespace artgen {

using Routine = std::function<void(Pen&, const Params&, const FrameSpec&)>;

class Registry {
 public:
  Registry();  // fills in every subject's routines

  void add(const std::string& name, Routine r) { routines_[name] = std::move(r); }
  // nullptr when no routine has that name.
  const Routine* find(const std::string& name) const;

 private:
  std::map<std::string, Routine> routines_;
};

// One per subject file under art/.
void addCharacterRoutines(Registry& r);
void addZombieRoutines(Registry& r);
void addPitRoutines(Registry& r);
void addGunRoutines(Registry& r);
void addUiRoutines(Registry& r);
void addBackgroundRoutines(Registry& r);
void addEffectRoutines(Registry& r);
void addPictureRoutines(Registry& r);
void addIconRoutines(Registry& r);

}  // namespace artgen
