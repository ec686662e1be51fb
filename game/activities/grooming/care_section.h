#pragma once
// Placeholder until the activity's own scene lands.

#include "game/activities/ActivityPlaceholder.h"

PUPPYDAY_PLACEHOLDER_ACTIVITY(care_section, scene, 3, true);
