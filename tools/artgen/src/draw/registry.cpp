/*
 * Builds the routine table at construction by having each subject add its own entries; a name
 * added twice keeps the later routine. Lookups need exact names.
 */
#include "draw/registry.h"

namespace artgen {

Registry::Registry() {
  addCharacterRoutines(*this);
  addZombieRoutines(*this);
  addPitRoutines(*this);
  addGunRoutines(*this);
  addUiRoutines(*this);
  addBackgroundRoutines(*this);
  addEffectRoutines(*this);
  addPictureRoutines(*this);
  addIconRoutines(*this);
}

const Routine* Registry::find(const std::string& name) const {
  auto it = routines_.find(name);
  return it == routines_.end() ? nullptr : &it->second;
}

}  // namespace artgen
