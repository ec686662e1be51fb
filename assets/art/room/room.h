// Drawers of the room cleanup pictures; room_manifest.h gives their names and sizes.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "toolkit.h"

namespace art::room {

using Draw = std::function<void(cairo_t*, int w, int h)>;

// Name -> drawer, for every name of kRoomPictures.
std::map<std::string, Draw> drawers();

// The lamp: the wall lamp, broken and mended, the popup card, the outline and the four parts
// with their thumbs (room_lamp.cpp).
void add_lamp_drawers(std::map<std::string, Draw>& out);

// A thick rounded stick from a to b, outlined.
void stick(cairo_t* cr, Pt a, Pt b, double width, Color fill, double line = kLineSmall);

// The four lamp parts, drawn with their centre at the origin; shared by the parts and thumbs.
void lamp_part(cairo_t* cr, int part);

}  // namespace art::room
