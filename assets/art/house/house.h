// Drawers of the house-building pictures; house_manifest.h gives their names, sizes and places.
// The pieces are drawn in design space (y up, converted by Y) at the place the scene puts them,
// so the pictures cut out around those places fit together into one house by construction.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "toolkit.h"

namespace art::house {

using Draw = std::function<void(cairo_t*, int w, int h)>;

// Name -> drawer, for every name of kHousePictures.
std::map<std::string, Draw> drawers();

// The pieces, background and thumbs (house_pieces.cpp).
void add_piece_drawers(std::map<std::string, Draw>& out);
// Pillows, sheets, bunting and the decoration buttons (house_decor.cpp).
void add_decor_drawers(std::map<std::string, Draw>& out);

constexpr double kPi = 3.14159265358979323846;

// Design y (up) to canvas y (down).
inline double Y(double y) { return 1024.0 - y; }
inline Pt D(double x, double y) { return {x, Y(y)}; }

// Moves the canvas so design point (px, py) is the picture centre.
inline void to_design(cairo_t* cr, int w, int h, double px, double py) {
  cairo_translate(cr, w / 2.0 - px, h / 2.0 - Y(py));
}

// A tiny fixed-seed generator, so scattered details come out the same on every build.
class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed * 2654435761u + 1u) {}
  double next() {
    s_ = s_ * 1664525u + 1013904223u;
    return (s_ >> 8) / 16777216.0;
  }
  double range(double a, double b) { return a + (b - a) * next(); }

 private:
  uint32_t s_;
};

// Closed polygon path through the points.
void poly_path(cairo_t* cr, const std::vector<Pt>& pts);
// A plank from a to b, `t` thick, rounded ends: wood, grain, two bolts.
void plank(cairo_t* cr, Pt a, Pt b, double t, Color wood, bool bolts = true);

// The ten colour sets of the swappable decorations, shared so a set reads as one family.
Color decor_color(int n, int k);

}  // namespace art::house
