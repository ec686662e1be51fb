#pragma once
// Placeholder until the activity's own scene lands.

#include "game/activities/ActivityPlaceholder.h"

PUPPYDAY_PLACEHOLDER_ACTIVITY(house_making, createScene, 8, true);
