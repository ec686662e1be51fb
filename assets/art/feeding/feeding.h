// Drawers of the feeding pictures; feeding_manifest.h gives their names and sizes.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "toolkit.h"

namespace art::feeding {

using Draw = std::function<void(cairo_t*, int w, int h)>;

// Name -> drawer, for every name of kFeedingPictures.
std::map<std::string, Draw> drawers();

// The kitchen, the wash popup and its basin front (feeding_scenes.cpp).
void add_scene_drawers(std::map<std::string, Draw>& out);

// A pet bowl seen a little from above, drawn in a picture of any size: the back half is the
// inside and the whole body, the front half only the front wall, so what lies between shows in
// the bowl. Rim centre at (cx, rim_y), half width rx.
enum class BowlHalf { Back, Front, Whole };
void pet_bowl(cairo_t* cr, double cx, double rim_y, double rx, double depth, Color body, BowlHalf half,
              bool paws = true);

}  // namespace art::feeding
