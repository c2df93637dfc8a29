/*
 * Finds a node's power-up side with a run-time cast, so a null node gives null too.
 */
#include "game/play/tmorl_powerup_target.h"

#include "engine/scene/node.h"

TMorlPowerupTarget* TMorlPowerupTarget::of(engine::Node* node) { return dynamic_cast<TMorlPowerupTarget*>(node); }
