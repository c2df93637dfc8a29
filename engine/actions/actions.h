#pragma once
// Every action family at once (see engine/actions/action.h for the overview).

#include "engine/actions/action.h"
#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/animation.h"
#include "engine/actions/color_actions.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/ease_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/turn_scale_actions.h"
