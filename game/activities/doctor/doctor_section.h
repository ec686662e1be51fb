#pragma once
// Placeholder until the activity's own scene lands.

#include "game/activities/ActivityPlaceholder.h"

PUPPYDAY_PLACEHOLDER_ACTIVITY(doctor_section, scene, 4, true);
