// The feeding props: bowls and their contents, the tools on the counter, the pours, the thought
// bubbles and the hint hand. Sizes and anchor offsets are explained in SIZES.md.
#include <cmath>
#include <cstdint>
#include <tuple>

#include "feeding.h"
#include "feeding_manifest.h"

namespace art::feeding {

namespace {

constexpr double kPi = 3.14159265358979323846;
double rad(double deg) { return deg * kPi / 180.0; }

const Color kMilk = hex(0xFFFDF6);
const Color kMilkShade = hex(0xE9E2D6);
const Color kWater = hex(0x6CC3F0);
const Color kKibble = hex(0xB9773F);
const Color kKibbleLight = hex(0xD9995A);
const Color kMud = hex(0x8C7A5E);
const Color kBowlCoral = pal::coral;
const Color kBowlBlue = hex(0x7CC6EE);

// A small fixed-seed generator, so scattered pieces come out the same on every build.
struct Rng {
  // The whole state, which also serves as the seed.
  uint32_t s;
  double next() {
    // Unsigned arithmetic wraps modulo 2^32, which this step relies on.
    s = s * 1664525u + 1013904223u;
    // The low bits of such a generator repeat quickly, so the lowest eight are dropped. The
    // remaining 24 bits divided by 2^24 give a value from 0 up to but not including 1. Seed 7
    // steps to 1025555898, which gives 4006077 / 16777216, about 0.239.
    return (s >> 8) / 16777216.0;
  }
};

}  // namespace

// Back draws the first block, Front the second and Whole both, so Back followed by Front with the
// same arguments equals Whole, and contents can be drawn between the two calls. All sizes follow
// from rx and depth: the kitchen bowl, with rx 132, depth 96 and rim at 78, has a rim 34 high on
// each side of its centre and its bottom at 174. The insets are fixed pixels, so a very small rx
// would bring ry - 4 down to zero, a scale cairo rejects; the smallest used here is 42.
void pet_bowl(cairo_t* cr, double cx, double rim_y, double rx, double depth, Color body, BowlHalf half, bool paws) {
  const double ry = rx * 0.26, foot = rx * 0.64, bottom = rim_y + depth;
  auto outer_side = [&](bool front_only) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + rx, rim_y);
    // Both branches run from the right end of the rim to the left end. With y pointing down,
    // growing angles pass through the near edge, and cairo_arc_negative passes through the far
    // edge. The restore undoes the squashed scale but keeps the path, so the wall that follows is
    // in picture pixels again.
    if (front_only) {
      cairo_save(cr);
      cairo_translate(cr, cx, rim_y);
      cairo_scale(cr, rx, ry);
      cairo_arc(cr, 0, 0, 1, 0, kPi);
      cairo_restore(cr);
    } else {
      cairo_save(cr);
      cairo_translate(cr, cx, rim_y);
      cairo_scale(cr, rx, ry);
      cairo_arc_negative(cr, 0, 0, 1, 0, kPi);
      cairo_restore(cr);
    }
    cairo_curve_to(cr, cx - rx, rim_y + depth * 0.6, cx - foot - 8, bottom, cx - foot, bottom);
    cairo_line_to(cr, cx + foot, bottom);
    cairo_curve_to(cr, cx + foot + 8, bottom, cx + rx, rim_y + depth * 0.6, cx + rx, rim_y);
    cairo_close_path(cr);
  };
  // The far rim is part of this outline, so the back half fills the whole silhouette and the
  // inside is then painted over it.
  if (half != BowlHalf::Front) {
    soft_shadow(cr, cx, bottom + 2, foot + 26, 9, 0.25);
    outer_side(false);
    paint(cr, {body, kLine, 1.0, 1.0});
    // Inside: darker, lit from the top left on the far wall.
    ellipse_path(cr, cx, rim_y, rx, ry);
    paint(cr, {lighten(body, 0.25), kLine, 0.4, 0.2});
    ellipse_path(cr, cx, rim_y + 3, rx - 14, ry - 7);
    paint(cr, {darken(body, 0.18), kLineSmall, 0.2, 0.0});
    ellipse_path(cr, cx - rx * 0.25, rim_y - ry * 0.1, rx * 0.35, ry * 0.3);
    set_color(cr, alpha(pal::white, 0.18));
    cairo_fill(cr);
  }
  if (half != BowlHalf::Back || half == BowlHalf::Whole) {
    // The upper edge of this wall follows the near rim, so it covers whatever hangs below the rim
    // but leaves the opening clear.
    outer_side(true);
    paint(cr, {body, kLine, 1.1, 1.0});
    // The near lip, and the inner edge line that keeps what is in the bowl inside it.
    cairo_save(cr);
    cairo_translate(cr, cx, rim_y);
    cairo_scale(cr, rx - 7, ry - 4);
    // Angles from 8 to 172 degrees trace the near half only and stop short of the corners. The
    // scale is undone before the stroke, otherwise the line would be thinner where the ellipse is
    // flattened.
    cairo_arc(cr, 0, 0, 1, rad(8), rad(172));
    cairo_restore(cr);
    stroke_ink(cr, kLineSmall);
    cairo_save(cr);
    cairo_translate(cr, cx, rim_y);
    cairo_scale(cr, rx - 3, ry + 2);
    cairo_arc(cr, 0, 0, 1, rad(25), rad(155));
    cairo_restore(cr);
    cairo_set_line_width(cr, 4);
    set_color(cr, alpha(pal::white, 0.45));
    cairo_stroke(cr);
    // Foot band.
    cairo_move_to(cr, cx - foot - 2, bottom - depth * 0.16);
    cairo_curve_to(cr, cx - foot * 0.5, bottom - depth * 0.08, cx + foot * 0.5, bottom - depth * 0.08, cx + foot + 2,
                   bottom - depth * 0.16);
    stroke_ink(cr, kLineSmall, alpha(darken(body, 0.5), 0.8));
    if (paws) {
      // The paws sit 45 percent of the way from the near lip to the bottom. In the kitchen bowl
      // the lip is at 112 and the bottom at 174, so the middle paw is at about 140.
      const double py = rim_y + ry + (depth - ry) * 0.45;
      paw_print(cr, cx, py, depth * 0.3, alpha(pal::white, 0.9));
      paw_print(cr, cx - rx * 0.5, py - 4, depth * 0.2, alpha(pal::white, 0.7));
      paw_print(cr, cx + rx * 0.5, py - 4, depth * 0.2, alpha(pal::white, 0.7));
    }
    shine_spot(cr, cx - rx * 0.62, rim_y + depth * 0.42, rx * 0.07, depth * 0.16, 0.6);
  }
}

namespace {

// The heap stands on base_y and grows upwards. The same seed gives the same scatter, and each
// piece draws four numbers, so adding or dropping a call to next moves every later piece.
void kibble_heap(cairo_t* cr, double cx, double base_y, double half_w, double height, uint32_t seed) {
  Rng rng{seed};
  // Dome first, then pieces over it, back to front.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - half_w, base_y);
  // A curve with both control points at 1.1 times the height peaks at three quarters of that,
  // 0.825 of the height. For inside_food.png, with base 76 and height 60, the dome tops out near y
  // 26.
  cairo_curve_to(cr, cx - half_w * 0.8, base_y - height * 1.1, cx + half_w * 0.8, base_y - height * 1.1, cx + half_w,
                 base_y);
  cairo_close_path(cr);
  paint(cr, {darken(kKibble, 0.1), kLineSmall, 0.4, 0.3});
  for (int row = 0; row < 4; ++row) {
    const double t = row / 3.0;
    // Rows go from 0.75 of the height down to 0.15 while widening from 0.45 to 0.95 of half_w, so
    // lower rows overlap the ones behind them. They hold 3, 5, 7 and 9 pieces.
    const double y = base_y - height * (0.75 - t * 0.6);
    const double span = half_w * (0.45 + t * 0.5);
    const int n = 3 + row * 2;
    for (int i = 0; i < n; ++i) {
      // Each piece starts at the middle of its own equal slot and then moves by at most 4 pixels
      // either way, which avoids clumps and gaps.
      const double x = cx - span + (2 * span) * (i + 0.5) / n + (rng.next() - 0.5) * 8;
      const double r = 11 + rng.next() * 4;
      cairo_save(cr);
      cairo_translate(cr, x, y + (rng.next() - 0.5) * 6);
      cairo_rotate(cr, rng.next() * kPi);
      // Pieces 1, 4 and 7 of a row are little bones, as far as the row reaches; the others are
      // round and alternate in colour.
      if (i % 3 == 1) {
        bone(cr, 0, 0, r * 2.6, 0, kKibbleLight, 2.5);
      } else {
        ellipse_path(cr, 0, 0, r, r * 0.78);
        paint(cr, {(i + row) % 2 ? kKibble : kKibbleLight, 2.5, 0.9, 0.5});
      }
      cairo_restore(cr);
    }
  }
}

void liquid(cairo_t* cr, int w, int h, Color c, bool ripples) {
  // The 3 pixel inset leaves room for the outline inside the picture.
  const double cx = w / 2.0, cy = h / 2.0, rx = w / 2.0 - 3, ry = h / 2.0 - 3;
  ellipse_path(cr, cx, cy, rx, ry);
  paint(cr, {c, kLineSmall, 1.0, 0.6, darken(c, 0.45)});
  ellipse_path(cr, cx - rx * 0.3, cy - ry * 0.25, rx * 0.35, ry * 0.28);
  set_color(cr, alpha(pal::white, 0.55));
  cairo_fill(cr);
  if (ripples) {
    // The rings are off centre, yet the larger reaches only about 0.91 of the way to the edge, so
    // neither crosses the outline.
    for (double k : {0.45, 0.75}) {
      ellipse_path(cr, cx + rx * 0.15, cy + ry * 0.05, rx * k, ry * k);
      cairo_set_line_width(cr, 2.5);
      set_color(cr, alpha(pal::white, 0.6));
      cairo_stroke(cr);
    }
  } else {
    sparkle(cr, cx + rx * 0.45, cy - ry * 0.2, 8);
  }
}

// Milk carton, upright, bottom centre at (0, 0) in the current frame; h tall.
void carton(cairo_t* cr, double w, double h) {
  // The frame's origin is the bottom of the carton, so everything above it has negative y. The box
  // takes 74 percent of the height and the sloping top the rest.
  const double body = h * 0.74;
  rounded_rect_path(cr, -w / 2, -body, w, body, 8);
  paint(cr, {pal::white, kLine, 1.0, 0.8});
  cairo_new_path(cr);
  cairo_move_to(cr, -w / 2, -body);
  cairo_line_to(cr, -w * 0.32, -h + 6);
  cairo_line_to(cr, w * 0.32, -h + 6);
  cairo_line_to(cr, w / 2, -body);
  cairo_close_path(cr);
  paint(cr, {lighten(pal::sky, 0.3), kLine, 0.8, 0.5});
  // This strip covers the flat top of the slope and ends 4 pixels above h, so a caller must leave
  // that much extra room.
  rounded_rect_path(cr, -w * 0.34, -h - 4, w * 0.68, 14, 5);
  paint(cr, {pal::sky, kLineSmall, 0.6, 0.4});
  // Blue band with a drop of milk, and a cow spot.
  rounded_rect_path(cr, -w / 2 + 2, -body * 0.62, w - 4, body * 0.34, 4);
  paint_flat(cr, pal::ocean, 0);
  // The drop spans 0.58 to 0.36 of the body height, inside the band's 0.62 to 0.28.
  std::vector<Pt> drop{{0, -body * 0.58}, {8, -body * 0.45}, {0, -body * 0.36}, {-8, -body * 0.45}};
  blob_path(cr, drop, 0.8);
  paint(cr, {pal::white, 2.5, 0.6, 0.2});
  ellipse_path(cr, w * 0.22, -body * 0.16, w * 0.13, body * 0.07);
  paint_flat(cr, pal::spot, 0);
  ellipse_path(cr, -w * 0.2, -body * 0.86, w * 0.1, body * 0.05);
  paint_flat(cr, pal::spot, 0);
}

// Water jug, upright, bottom centre at (0, 0); h tall.
void jug(cairo_t* cr, double w, double h) {
  // Handle on the right.
  cairo_new_path(cr);
  // The handle comes first so that the jug's body covers its two ends. It is one path stroked
  // twice: a wide line in the outline colour, then a narrower one in blue, leaving kLine of
  // outline on each side.
  cairo_move_to(cr, w * 0.38, -h * 0.72);
  cairo_curve_to(cr, w * 0.78, -h * 0.72, w * 0.78, -h * 0.28, w * 0.38, -h * 0.3);
  cairo_set_line_width(cr, 14 + 2 * kLine);
  set_color(cr, pal::outline);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 14);
  set_color(cr, lighten(pal::ocean, 0.2));
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, -w * 0.34, -h * 0.82);
  // The lip points to the left because pour_frame leans its vessels that way.
  cairo_line_to(cr, -w * 0.52, -h * 0.98);
  cairo_line_to(cr, w * 0.3, -h * 0.98);
  cairo_curve_to(cr, w * 0.46, -h * 0.7, w * 0.5, -h * 0.3, w * 0.42, 0);
  cairo_line_to(cr, -w * 0.42, 0);
  cairo_curve_to(cr, -w * 0.5, -h * 0.3, -w * 0.46, -h * 0.62, -w * 0.34, -h * 0.82);
  cairo_close_path(cr);
  paint(cr, {alpha(lighten(pal::sky, 0.45), 1.0), kLine, 1.0, 0.7});
  // Water inside, seen through the jug.
  cairo_new_path(cr);
  // The surface is fixed in the jug's own frame, so it tilts with the jug in the pour pictures
  // instead of staying level.
  cairo_move_to(cr, -w * 0.45, -h * 0.55);
  cairo_curve_to(cr, -w * 0.15, -h * 0.6, w * 0.15, -h * 0.5, w * 0.46, -h * 0.55);
  cairo_curve_to(cr, w * 0.47, -h * 0.3, w * 0.44, -h * 0.1, w * 0.38, -6);
  cairo_line_to(cr, -w * 0.38, -6);
  cairo_curve_to(cr, -w * 0.44, -h * 0.1, -w * 0.47, -h * 0.3, -w * 0.45, -h * 0.55);
  cairo_close_path(cr);
  paint(cr, {kWater, 0, 0.8, 0.5});
  std::vector<Pt> drop{{0, -h * 0.42}, {12, -h * 0.26}, {0, -h * 0.16}, {-12, -h * 0.26}};
  blob_path(cr, drop, 0.8);
  paint(cr, {pal::white, 2.5, 0.5, 0.2});
  shine_spot(cr, -w * 0.28, -h * 0.7, w * 0.06, h * 0.12, 0.8);
}

// Dog-food bag, upright, bottom centre at (0, 0); h tall.
void food_bag(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  cairo_move_to(cr, -w * 0.42, -h * 0.86);
  cairo_curve_to(cr, -w * 0.5, -h * 0.5, -w * 0.52, -h * 0.2, -w * 0.46, -4);
  cairo_curve_to(cr, -w * 0.2, 4, w * 0.2, 4, w * 0.46, -4);
  cairo_curve_to(cr, w * 0.52, -h * 0.2, w * 0.5, -h * 0.5, w * 0.42, -h * 0.86);
  cairo_close_path(cr);
  paint(cr, {pal::sunshine, kLine, 1.0, 0.9});
  // Folded top.
  rounded_rect_path(cr, -w * 0.46, -h, w * 0.92, h * 0.18, 8);
  paint(cr, {pal::orange, kLine, 0.8, 0.6});
  // The five creases are separate lines in one path, drawn with a single stroke.
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, i * w * 0.16, -h * 0.97);
    cairo_line_to(cr, i * w * 0.16, -h * 0.85);
  }
  stroke_ink(cr, 2, alpha(pal::outline, 0.5));
  // Label: a round badge with a bone and paw prints.
  circle_path(cr, 0, -h * 0.45, w * 0.3);
  paint(cr, {pal::cream, kLineSmall, 0.6, 0.4});
  bone(cr, 0, -h * 0.45, w * 0.44, -20, pal::wood, kLineSmall);
  paw_print(cr, -w * 0.26, -h * 0.13, w * 0.14, alpha(pal::coral, 0.9));
  paw_print(cr, w * 0.26, -h * 0.13, w * 0.14, alpha(pal::coral, 0.9));
}

// A falling stream from `a` to `b` that bends under gravity, `wide` across.
void stream(cairo_t* cr, Pt a, Pt b, double wide, Color c, double wobble) {
  cairo_new_path(cr);
  cairo_move_to(cr, a.x, a.y);
  // The wobble moves only the control points, so the stream sways between frames while its ends
  // stay on the spout and the target.
  cairo_curve_to(cr, a.x - 10 + wobble, a.y + (b.y - a.y) * 0.25, b.x + wobble, b.y - (b.y - a.y) * 0.5, b.x, b.y);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // One path is stroked three times, from widest to narrowest: dark edge, liquid, then a
  // highlight. The preserve calls keep the path for the next pass, and the last stroke clears it.
  cairo_set_line_width(cr, wide + 2 * kLineSmall);
  set_color(cr, darken(c, 0.45));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, wide);
  set_color(cr, c);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, wide * 0.3);
  set_color(cr, alpha(pal::white, 0.55));
  cairo_stroke(cr);
}

// Pour frames: the vessel tilts over the bowl; frame 1 upright-ish, 2 first drops, 3 and 4 full
// stream. `target` is the bowl's opening in picture pixels.
struct Pour {
  Pt target;       // the bowl's opening, picture pixels
  double tilt[4];  // degrees the vessel leans over to the left, per frame
};

// The vessel turns about its bottom centre, which is the same in all frames, and its top centre
// counts as the spout. The base is worked back from the last frame's lean, so that the full stream
// starts over the bowl. The vessel function must draw upright from a bottom centre at (0, 0), with
// its top vh above it.
void pour_frame(cairo_t* cr, int frame, const Pour& pour, void (*vessel)(cairo_t*, double, double), double vw, double vh,
                Color c, bool kibble) {
  // Frames count from 1 to 4 and index the tilt table, so no other number may be passed.
  const int k = frame - 1;
  // At the full lean the spout hangs 150 above the opening, a little to its right.
  const double full = rad(pour.tilt[3]);
  // For the milk, with target (59, 311), vh 150 and a full lean of 70 degrees, the base is at
  // about (215, 212). The spout is then at (74, 161) at full lean, and at about (140, 82) in frame
  // 1, which leans 30 degrees.
  const Pt base{pour.target.x + 15 + vh * std::sin(full), pour.target.y - 150 + vh * std::cos(full)};
  const double lean = rad(pour.tilt[k]);
  struct {
    Pt vessel, spout, target;
  } p{base, {base.x - vh * std::sin(lean), base.y - vh * std::cos(lean)}, pour.target};
  if (k >= 1) {
    if (kibble) {
      // The seed depends on the frame, so the pieces scatter differently in each one.
      Rng rng{static_cast<uint32_t>(frame * 977)};
      const int n = k == 1 ? 4 : 12;
      for (int i = 0; i < n; ++i) {
        // Frame 4 shifts the pieces by half a step, so switching between frames 3 and 4 looks like
        // falling.
        const double t = (i + (k == 3 ? 0.5 : 0.0)) / n;
        const double x = p.spout.x + (p.target.x - p.spout.x) * t + (rng.next() - 0.5) * 22;
        // In frame 2 the pieces have only just left the bag: with t at most 0.75, they are no more
        // than 0.3 of the way down.
        const double y = p.spout.y + (p.target.y - p.spout.y) * (k == 1 ? t * 0.4 : t);
        ellipse_path(cr, x, y, 10, 8);
        paint(cr, {i % 2 ? kKibble : kKibbleLight, 2.5, 0.9, 0.4});
      }
    } else if (k == 1) {
      for (int i = 0; i < 3; ++i) {
        // Three drops at 0.15, 0.29 and 0.43 of the way down shrink from radius 7 to 5. They move
        // sideways at half that rate, so they fall steeply at first.
        const double t = 0.15 + i * 0.14;
        circle_path(cr, p.spout.x + (p.target.x - p.spout.x) * t * 0.5 - 6, p.spout.y + (p.target.y - p.spout.y) * t,
                    7 - i);
        paint(cr, {c, 2.5, 0.8, 0.3, darken(c, 0.45)});
      }
    } else {
      // Frames 3 and 4 bend the stream to opposite sides, and the splash drops below shift with
      // them.
      stream(cr, p.spout, p.target, 18, c, k == 2 ? -6 : 6);
      for (int i = 0; i < 3; ++i) {
        circle_path(cr, p.target.x + (i - 1) * 22 + (k == 2 ? 4 : -4), p.target.y - 12 - (i % 2) * 8, 6);
        paint(cr, {c, 2.0, 0.8, 0.3, darken(c, 0.45)});
      }
    }
  }
  // The vessel is drawn last so that it covers the start of the stream. Cairo's positive angles
  // turn clockwise on screen, so the lean is negated, which puts the vessel's top exactly on the
  // computed spout.
  cairo_save(cr);
  cairo_translate(cr, p.vessel.x, p.vessel.y);
  cairo_rotate(cr, -lean);
  vessel(cr, vw, vh);
  cairo_restore(cr);
}

// Milk pour: 300x340 at (283, 259); the bowl's opening (192, 118) is picture (59, 311).
const Pour kMilkPour{{59, 311}, {30, 52, 70, 70}};
// Water pour: 320x300 at (301, 202); the opening is picture (51, 234).
const Pour kWaterPour{{51, 234}, {30, 52, 70, 70}};
// Food pour: 340x320 at (316, 241); the opening is picture (46, 283).
const Pour kFoodPour{{46, 283}, {30, 52, 70, 70}};

void milk_pour_vessel(cairo_t* cr, double w, double h) { carton(cr, w, h); }
void water_pour_vessel(cairo_t* cr, double w, double h) { jug(cr, w, h); }
void food_pour_vessel(cairo_t* cr, double w, double h) { food_bag(cr, w, h); }

// Thought bubble: a cloud in the upper left, three dots running to the lower-right corner (the
// sprite's anchor, on the puppy's head). `wish` draws the content around the cloud centre.
void think(cairo_t* cr, const std::function<void(double, double)>& wish) {
  const double cx = 128, cy = 118;
  std::vector<Pt> cloud;
  for (int i = 0; i < 14; ++i) {
    const double a = 2 * kPi * i / 14;
    // Long and short radii alternate to make the puffs. The number of points has to stay even, or
    // two long ones would meet where the outline closes.
    const double r = (i % 2) ? 0.86 : 1.0;
    cloud.push_back({cx + std::cos(a) * 112 * r, cy + std::sin(a) * 96 * r});
  }
  blob_path(cr, cloud, 0.9);
  paint(cr, {pal::white, kLine, 0.5, 0.6});
  const Pt dots[3] = {{232, 224}, {262, 258}, {284, 284}};
  const double rs[3] = {17, 12, 8};
  for (int i = 0; i < 3; ++i) {
    circle_path(cr, dots[i].x, dots[i].y, rs[i]);
    paint(cr, {pal::white, kLineSmall, 0.5, 0.6});
  }
  // The wish is drawn on top of the finished cloud and receives only its centre; the caller's
  // function brings its own cairo context.
  wish(cx, cy);
}

void glass(cairo_t* cr, double cx, double cy, Color fill) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 40, cy - 60);
  cairo_line_to(cr, cx + 40, cy - 60);
  cairo_line_to(cr, cx + 32, cy + 58);
  cairo_curve_to(cr, cx + 30, cy + 66, cx - 30, cy + 66, cx - 32, cy + 58);
  cairo_close_path(cr);
  paint(cr, {lighten(pal::sky, 0.7), kLine, 0.6, 0.3});
  cairo_new_path(cr);
  // The drink's outline is inset from the glass and painted without a line of its own, which
  // leaves a rim of glass visible around it.
  cairo_move_to(cr, cx - 36, cy - 30);
  cairo_curve_to(cr, cx - 10, cy - 38, cx + 10, cy - 24, cx + 36, cy - 30);
  cairo_line_to(cr, cx + 30, cy + 56);
  cairo_curve_to(cr, cx + 28, cy + 60, cx - 28, cy + 60, cx - 30, cy + 56);
  cairo_close_path(cr);
  paint(cr, {fill, 0, 0.9, 0.5});
  shine_spot(cr, cx - 22, cy - 10, 5, 26, 0.8);
}

}  // namespace

// The functions run after this one has returned, so they capture the frame number and the bowl
// colour by value. Each key must match a name in kFeedingPictures exactly, odd spellings included.
std::map<std::string, Draw> drawers() {
  std::map<std::string, Draw> d;
  // The scenes go in first, so an assignment below would replace a scene entry with the same name.
  add_scene_drawers(d);

  // ---- Tools on the counter and shelves.
  d["bone_tol.png"] = [](cairo_t* cr, int w, int h) {
    soft_shadow(cr, w / 2.0, h - 10, 88, 8, 0.25);
    ellipse_path(cr, w / 2.0, h - 22, 92, 15);
    paint(cr, {pal::lilac, kLineSmall, 0.8, 0.7});
    bone(cr, w / 2.0, 58, 164, -6, pal::cream, kLine);
    sparkle(cr, 34, 18, 10, pal::sunshine, true);
    sparkle(cr, 172, 24, 7, pal::sunshine, true);
  };
  d["food_bowl_tool.png"] = [](cairo_t* cr, int w, int h) {
    pet_bowl(cr, w / 2.0 - 4, 46, 42, 40, kBowlCoral, BowlHalf::Back, false);
    pet_bowl(cr, w / 2.0 - 4, 46, 42, 40, kBowlCoral, BowlHalf::Front, false);
    // Mud on the rim: it needs a wash.
    ellipse_path(cr, w / 2.0 - 20, 50, 9, 5);
    paint_flat(cr, kMud, 2);
    // Sponge and bubbles: "wash me".
    rounded_rect_path(cr, w - 42, 10, 34, 24, 8);
    paint(cr, {pal::sunshine, kLineSmall, 0.9, 0.6});
    bubble(cr, w - 18, 44, 9);
    bubble(cr, 18, 18, 11);
    bubble(cr, 34, 8, 6);
    (void)h;
  };
  d["milk.png"] = [](cairo_t* cr, int w, int h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h - 8);
    // In the 80 by 130 picture the carton is 66 wide and 108 tall, standing at y 122. Its top
    // strip reaches y 10.
    carton(cr, w - 14, h - 22);
    cairo_restore(cr);
  };
  d["water_panel.png"] = [](cairo_t* cr, int w, int h) {
    cairo_save(cr);
    // The jug stands 8 pixels left of the middle because the handle sticks out on the right, its
    // centre line reaching 0.68 of the jug's width from the jug's middle.
    cairo_translate(cr, w / 2.0 - 8, h - 8);
    jug(cr, w * 0.72, h - 20);
    cairo_restore(cr);
  };
  d["food_tool.png"] = [](cairo_t* cr, int w, int h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h - 8);
    food_bag(cr, w - 14, h - 18);
    cairo_restore(cr);
  };
  d["milK_and_water_bowl.png"] = [](cairo_t* cr, int w, int h) {
    pet_bowl(cr, w / 2.0, 52, 54, 44, kBowlBlue, BowlHalf::Back, false);
    pet_bowl(cr, w / 2.0, 52, 54, 44, kBowlBlue, BowlHalf::Front, false);
    // A milk drop and a water drop above it: what this bowl is for.
    for (int i = 0; i < 2; ++i) {
      const double x = w / 2.0 + (i ? 24 : -24), y = 22;
      blob_path(cr, {{x, y - 18}, {x + 12, y + 2}, {x, y + 14}, {x - 12, y + 2}}, 0.8);
      paint(cr, {i ? kWater : kMilk, kLineSmall, 0.9, 0.4});
    }
    (void)h;
  };
  d["hand.png"] = [](cairo_t* cr, int w, int h) {
    // Points left; the fingertip touches the left edge's middle, where the scenes aim it.
    cairo_save(cr);
    // Mirrors the drawing, turning x into w - x: the hand placed at 58 in the 120 wide picture
    // ends up at 62, facing the other way.
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
    pointing_hand(cr, w - 62, h / 2.0 + 2, 112, 0);
    cairo_restore(cr);
  };
  d["CloseNormal.png"] = [](cairo_t* cr, int w, int h) {
    circle_path(cr, w / 2.0, h / 2.0, w / 2.0 - 3);
    paint(cr, {pal::coral, kLineSmall, 1.0, 0.8});
    icon(cr, Icon::Cross, w / 2.0, h / 2.0, w * 0.5);
  };

  // ---- The bowl in the kitchen: rim centre 78 px down, the contents' places at the centre.
  for (auto [down, up, color] : {std::tuple{"food_bowl_down.png", "food_bowl_up.png", kBowlCoral},
                                 std::tuple{"water_and_milk_bowl_use_down.png", "water_and_milk_bowl_use_up.png",
                                            kBowlBlue}}) {
    // Both halves must keep the same rim, width and depth, or the front wall would no longer line
    // up with the back when the scene stacks the two pictures.
    d[down] = [color](cairo_t* cr, int w, int) { pet_bowl(cr, w / 2.0, 78, 132, 96, color, BowlHalf::Back); };
    d[up] = [color](cairo_t* cr, int w, int) { pet_bowl(cr, w / 2.0, 78, 132, 96, color, BowlHalf::Front); };
  }
  d["inside_milk.png"] = [](cairo_t* cr, int w, int h) { liquid(cr, w, h, kMilk, false); };
  d["inside_water.png"] = [](cairo_t* cr, int w, int h) { liquid(cr, w, h, kWater, true); };
  // The bottom 14 pixels stay free for the lowest pieces, which hang below the heap's base.
  d["inside_food.png"] = [](cairo_t* cr, int w, int h) { kibble_heap(cr, w / 2.0, h - 14, w / 2.0 - 12, h - 30, 7); };
  // Both names get the same drawing.
  for (const char* name : {"inside_bone_1.png", "inside_bone_2.png"})
    d[name] = [](cairo_t* cr, int w, int h) {
      bone(cr, w / 2.0, h / 2.0, w - 24, -6, pal::cream, kLine);
    };

  // ---- The bowl in the wash popup.
  d["food_bowl.png"] = [](cairo_t* cr, int w, int) {
    pet_bowl(cr, w / 2.0, 46, 100, 70, kBowlCoral, BowlHalf::Whole);
    // The generator is created inside the drawer, so the spots land in the same places each time
    // the picture is drawn.
    Rng rng{3};
    for (int i = 0; i < 6; ++i) {
      ellipse_path(cr, w / 2.0 - 70 + i * 28 + rng.next() * 8, 76 + rng.next() * 30, 9 + rng.next() * 6, 6);
      paint_flat(cr, alpha(kMud, 0.9), 2);
    }
    ellipse_path(cr, w / 2.0 + 10, 46, 44, 10);
    paint_flat(cr, alpha(kMud, 0.8), 2);
  };
  d["water_milk_bowl.png"] = [](cairo_t* cr, int w, int) {
    pet_bowl(cr, w / 2.0, 46, 100, 70, kBowlBlue, BowlHalf::Whole);
    Rng rng{5};
    for (int i = 0; i < 5; ++i) {
      ellipse_path(cr, w / 2.0 - 60 + i * 30 + rng.next() * 8, 80 + rng.next() * 26, 8 + rng.next() * 5, 5);
      paint_flat(cr, alpha(kMud, 0.85), 2);
    }
  };
  for (int f = 1; f <= 4; ++f) {
    const std::string name = "bowl_water_animation_" + std::to_string(f) + ".png";
    d[name] = [f](cairo_t* cr, int w, int h) {
      // Falls from the spout at the top edge to the bowl at the bottom.
      const double len = f == 1 ? h * 0.35 : f == 2 ? h * 0.7 : h - 8;
      const double wide = f <= 2 ? 14 : 22;
      const double wob = f == 3 ? -3 : f == 4 ? 3 : 0;
      cairo_new_path(cr);
      cairo_move_to(cr, w / 2.0, 4);
      // The two control points are pushed to opposite sides, giving a slight S that frame 4
      // mirrors.
      cairo_curve_to(cr, w / 2.0 + wob, len * 0.4, w / 2.0 - wob, len * 0.7, w / 2.0, len);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_width(cr, wide + 2 * kLineSmall);
      set_color(cr, darken(kWater, 0.4));
      cairo_stroke_preserve(cr);
      cairo_set_line_width(cr, wide);
      set_color(cr, lighten(kWater, 0.15));
      cairo_stroke_preserve(cr);
      cairo_set_line_width(cr, wide * 0.3);
      set_color(cr, alpha(pal::white, 0.6));
      cairo_stroke(cr);
      if (f >= 3)
        for (int i = 0; i < 4; ++i) {
          // The drops sit 20 apart in two heights. Frame 4 moves them 6 to the right, where the
          // last one ends at 85 of the 90 pixels.
          circle_path(cr, 14 + i * 20 + (f == 4 ? 6 : 0), h - 30 - (i % 2) * 16, 5);
          paint(cr, {lighten(kWater, 0.2), 2, 0.8, 0.3, darken(kWater, 0.4)});
        }
    };
  }
  for (int f = 1; f <= 4; ++f) {
    // The pour drawers ignore the picture size: their layout comes from the Pour targets, so a
    // change of size in the manifest needs new targets too.
    d["milk_animation_" + std::to_string(f) + ".png"] = [f](cairo_t* cr, int, int) {
      pour_frame(cr, f, kMilkPour, milk_pour_vessel, 88, 150, kMilk, false);
    };
    // The water frames are numbered 11 to 14 in their file names but are still drawn as frames 1
    // to 4.
    d["water_animation_" + std::to_string(10 + f) + ".png"] = [f](cairo_t* cr, int, int) {
      pour_frame(cr, f, kWaterPour, water_pour_vessel, 100, 140, lighten(kWater, 0.1), false);
    };
    d["puppy_food_" + std::to_string(f) + ".png"] = [f](cairo_t* cr, int, int) {
      // With kibble on, the pieces use their own two browns and the colour passed here has no
      // effect.
      pour_frame(cr, f, kFoodPour, food_pour_vessel, 120, 160, kKibble, true);
    };
  }

  // ---- Thought bubbles: 1 bone, 2 food, 3 milk, 4 water.
  d["think_1.png"] = [](cairo_t* cr, int, int) {
    think(cr, [cr](double cx, double cy) { bone(cr, cx, cy, 150, -18, pal::cream, kLine); });
  };
  d["think_2.png"] = [](cairo_t* cr, int, int) {
    think(cr, [cr](double cx, double cy) {
      pet_bowl(cr, cx, cy - 8, 74, 58, kBowlCoral, BowlHalf::Back, false);
      // The heap goes between the bowl's halves. Its base is at y 122, while the near lip curves
      // from about 129 in the middle to about 120 at the heap's ends, so the front wall hides the
      // heap's corners.
      kibble_heap(cr, cx, cy + 4, 62, 40, 11);
      pet_bowl(cr, cx, cy - 8, 74, 58, kBowlCoral, BowlHalf::Front, false);
    });
  };
  d["think_3.png"] = [](cairo_t* cr, int, int) {
    think(cr, [cr](double cx, double cy) {
      cairo_save(cr);
      // The carton draws from its bottom centre, hence the shift down by 66; the glass is placed
      // by its middle.
      cairo_translate(cr, cx - 34, cy + 66);
      carton(cr, 62, 118);
      cairo_restore(cr);
      glass(cr, cx + 42, cy + 14, kMilk);
    });
  };
  d["think_4.png"] = [](cairo_t* cr, int, int) {
    think(cr, [cr](double cx, double cy) {
      glass(cr, cx - 22, cy + 8, kWater);
      blob_path(cr, {{cx + 52, cy - 52}, {cx + 74, cy - 14}, {cx + 52, cy + 6}, {cx + 30, cy - 14}}, 0.8);
      paint(cr, {kWater, kLineSmall, 0.9, 0.4});
    });
  };
  return d;
}

}  // namespace art::feeding
