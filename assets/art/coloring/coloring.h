// Drawers of the coloring pictures; coloring_manifest.h gives their names and sizes.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "toolkit.h"

namespace art::coloring {

// One region of a line-art page: a closed path, the colour it wears on the page's thumbnail,
// and whether it is a region to paint, a small solid detail (a nose, a pupil, an eye's shine),
// an open line, or a gloss that only the coloured thumbnail shows (it would cover the paint).
struct Region {
  std::function<void(cairo_t*)> path;
  Color fill;
  enum Kind { Paint, Ink, Shine, Line, Gloss } kind = Paint;
};

// The regions of page n (1..9), back to front, in page pixels (kPageW x kPageH, y down).
std::vector<Region> page_regions(int n);

// Line art for painting: each region clears what lies under it, then gets its outline, so
// only the visible edges stay; the inside stays transparent for the paint beneath.
void draw_outline(cairo_t* cr, const std::vector<Region>& regions, double line);
// The same page in colour (thumbnails).
void draw_coloured(cairo_t* cr, const std::vector<Region>& regions, double line);

using Draw = std::function<void(cairo_t*, int w, int h)>;
// Name -> drawer, for every picture this generator writes.
std::map<std::string, Draw> drawers();

}  // namespace art::coloring
