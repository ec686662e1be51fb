// Drawers: one function per manifest pattern. The generator pairs them with manifest.h by name.
#pragma once

#include <functional>
#include <vector>

#include "toolkit.h"

namespace art {

struct Drawer {
    const char* pattern;                       // exactly as in kManifest
    std::function<void(Canvas&, int n)> draw;  // n = the %d number, 0 when none
};

std::vector<Drawer> navigation_drawers();  // Parts 2.1 to 2.6 and the shared buttons
std::vector<Drawer> pet_drawers();         // the rig and the whole-puppy pictures

}  // namespace art
