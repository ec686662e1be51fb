#pragma once
// Placeholder until the activity's own scene lands.

#include "game/activities/ActivityPlaceholder.h"

PUPPYDAY_PLACEHOLDER_ACTIVITY(Coloring_View, createScene, 9, false);
