// Drawers of the dress-up pictures; dressup_manifest.h gives their names and sizes.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "toolkit.h"

namespace art::dressup {

using Draw = std::function<void(cairo_t*, int w, int h)>;

// Name -> drawer for every picture of this generator.
std::map<std::string, Draw> drawers();
void add_room_drawers(std::map<std::string, Draw>& out);   // backgrounds, category buttons
void add_wear_drawers(std::map<std::string, Draw>& out);   // clothes, belts
void add_extra_drawers(std::map<std::string, Draw>& out);  // goggles, hats, toys

// ---- The dressed puppy's figure in the scene's design space (y up). The dress-up body picture
// is the rig's tail, body, front legs and feet shifted by (+11, -154), the head stands at
// (397, 462); the outlines below are the rig's own, shifted the same way, so an item drawn
// against them fits all four puppies.
inline constexpr double kShiftX = 11, kShiftY = -154;

// Design point to canvas point once item_space() has been set.
inline Pt P(double x, double y) { return {x, 1024 - y}; }
std::vector<Pt> D(std::initializer_list<std::pair<double, double>> pts);
void ell(cairo_t* cr, double x, double y, double rx, double ry);

// Makes the picture's canvas address design points: its centre is the item's place (cx, cy).
void item_space(cairo_t* cr, int w, int h, double cx, double cy);

std::vector<Pt> body_outline();
std::vector<Pt> head_outline();
std::vector<Pt> hand_outline(bool right);
// Feet: ellipses at (329 | 477, 88), 58 x 38.
inline constexpr double kFootL = 329, kFootR = 477, kFootY = 88, kFootRx = 58, kFootRy = 38;

// Cuts the puppy's front parts out of what was drawn, so they show in front of the item.
void erase_hands(cairo_t* cr, bool left, bool right);
void erase_feet(cairo_t* cr);

// Sleeves over the visible top of both front legs, down to design y `cuff`.
void sleeves(cairo_t* cr, Color cloth, Color cuff_color, double cuff);

}  // namespace art::dressup
