// Drawers of the grooming pictures; grooming_manifest.h gives their names and sizes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "toolkit.h"

namespace art::grooming {

using Draw = std::function<void(cairo_t*, int w, int h)>;

// Name -> drawer, for every name of kGroomingPictures.
std::map<std::string, Draw> drawers();

// Adds the drawers of the bathroom, the close-ups and the teeth (grooming_scenes.cpp).
void add_scene_drawers(std::map<std::string, Draw>& out);

// A tiny fixed-seed generator, so scattered specks come out the same on every build.
class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed * 2654435761u + 1u) {}
  double next() {  // 0..1
    s_ = s_ * 1664525u + 1013904223u;
    return (s_ >> 8) / 16777216.0;
  }
  double range(double a, double b) { return a + (b - a) * next(); }

 private:
  uint32_t s_;
};

// A soft mud splotch: wobbly blob, darker rim, a few specks.
void mud(cairo_t* cr, double cx, double cy, double rx, double ry, Rng& rng, Color base, double line = kLineSmall);

}  // namespace art::grooming
