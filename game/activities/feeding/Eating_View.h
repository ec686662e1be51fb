#pragma once
// Placeholder until the activity's own scene lands.

#include "game/activities/ActivityPlaceholder.h"

PUPPYDAY_PLACEHOLDER_ACTIVITY(Eating_View, createScene, 7, true);
