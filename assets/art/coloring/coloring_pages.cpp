// The nine line-art pages: puppies, bones, a dog house, a ball, a bath, balloons. Every region
// is a closed shape a child can fill; regions are listed back to front.
#include <cmath>
#include <tuple>
#include <utility>

#include "coloring.h"
#include "coloring_manifest.h"

namespace art::coloring {

namespace {

// Builds a page as a back-to-front list of regions and draws that list as line art or in colour.
// The small helpers wrap toolkit path calls in closures, so a region stores how to trace its shape
// and nothing reaches Cairo until a draw function runs it. page_regions stacks whole props such as
// puppy, bowl and grass together with single shapes, and the order of the add calls decides what
// hides what. Both draw functions walk the same list and differ in how they treat each kind.
constexpr double kPi = 3.14159265358979323846;

using Path = std::function<void(cairo_t*)>;
using Regions = std::vector<Region>;

// Captures by value, because the closure runs after these parameters are gone.
Path ellipse(double cx, double cy, double rx, double ry) {
  return [=](cairo_t* cr) { ellipse_path(cr, cx, cy, rx, ry); };
}
Path circle(double cx, double cy, double r) { return ellipse(cx, cy, r, r); }
// The closure keeps its own copy of the points, so callers may pass a temporary list.
Path blob(std::vector<Pt> pts, double tension = 1.0) {
  return [=](cairo_t* cr) { blob_path(cr, pts, tension); };
}
Path curve(std::vector<Pt> pts) {
  return [=](cairo_t* cr) { curve_path(cr, pts); };
}
Path rrect(double x, double y, double w, double h, double r) {
  return [=](cairo_t* cr) { rounded_rect_path(cr, x, y, w, h, r); };
}

void add(Regions& out, Path p, Color c, Region::Kind k = Region::Paint) { out.push_back({std::move(p), c, k}); }

// A bone as one smooth outline: shaft along the angle, two round knobs at each end.
Path bone_shape(double cx, double cy, double half, double knob, double angle_deg) {
  // t is half the shaft's thickness and k the distance of a knob's centre from the axis. As k is
  // less than the knob radius, the two knobs of an end overlap.
  const double t = knob * 0.62, k = knob * 0.72;
  std::vector<Pt> right{{0, -t}};
  auto arc = [&](double ky, double a0, double a1) {
    for (int i = 0; i <= 6; ++i) {
      // Seven points per knob, both ends included. From 160 to 400 degrees that is a point every
      // 40 degrees, and with y down it runs from the shaft over the top and round to the bone's
      // tip.
      const double a = (a0 + (a1 - a0) * i / 6.0) * kPi / 180;
      right.push_back({half + knob * std::cos(a), ky + knob * std::sin(a)});
    }
  };
  arc(-k, 160, 400);
  // This point lies nearer the shaft than the last knob point, at 0.5 against about 0.77 of the
  // radius, and so makes the notch between the knobs.
  right.push_back({half + knob * 0.5, 0});
  arc(k, -40, 200);
  right.push_back({0, t});
  // The left end mirrors the right one.
  std::vector<Pt> pts = right;
  // Walks backwards so the outline carries on round the left end. The first and last of the 17
  // points lie on the mirror axis and are skipped, since mirroring would double them; 15 are
  // added, 32 in all. Stopping at 1 also keeps the unsigned index from wrapping below zero.
  for (size_t i = right.size() - 2; i >= 1; --i) pts.push_back({-right[i].x, right[i].y});
  // The bone is built round the origin, so it must be turned before it is moved to (cx, cy). With
  // y down a positive angle turns it clockwise.
  const double a = angle_deg * kPi / 180, ca = std::cos(a), sa = std::sin(a);
  for (auto& p : pts) p = {cx + p.x * ca - p.y * sa, cy + p.x * sa + p.y * ca};
  return blob(pts, 0.5);
}

Path heart(double cx, double cy, double size) {
  return [=](cairo_t* cr) { heart_path(cr, cx, cy, size); };
}
Path star(double cx, double cy, double r, double rot = 0) {
  return [=](cairo_t* cr) { star_path(cr, cx, cy, r, r * 0.5, 5, rot, 0.3); };
}

// Crescent: the big circle less a smaller one shifted up-right.
Path moon(double cx, double cy, double r) {
  return [=](cairo_t* cr) {
    // These ratios put the centres about 0.54 r apart. That lies between the difference of the
    // radii (0.2 r) and their sum (1.8 r), so the circles cross and the square root below stays
    // real. For r = 72, a is about 43 and h about 57.
    const double ox = cx + r * 0.45, oy = cy - r * 0.3, orr = r * 0.8;
    // Where the two circles cross, by the usual chord formula.
    const double dx = ox - cx, dy = oy - cy, d = std::hypot(dx, dy);
    const double a = (r * r - orr * orr + d * d) / (2 * d), h = std::sqrt(r * r - a * a);
    const double mx = cx + a * dx / d, my = cy + a * dy / d;
    const Pt p1{mx + h * dy / d, my - h * dx / d}, p2{mx - h * dy / d, my + h * dx / d};
    const double a1 = std::atan2(p1.y - cy, p1.x - cx), a2 = std::atan2(p2.y - cy, p2.x - cx);
    const double b1 = std::atan2(p1.y - oy, p1.x - ox), b2 = std::atan2(p2.y - oy, p2.x - ox);
    cairo_new_sub_path(cr);
    // cairo_arc runs towards growing angles, so the end gets a full turn added when it is smaller
    // than the start. Here a2 is about 19 and a1 about -87 degrees, giving 19 to 273: the long way
    // round by the bottom and left.
    cairo_arc(cr, cx, cy, r, a2, a1 + 2 * kPi * (a1 < a2));
    // Going back the other way along the small circle follows the part of it inside the big one,
    // which hollows the shape out.
    cairo_arc_negative(cr, ox, oy, orr, b1, b2);
    cairo_close_path(cr);
  };
}

struct Fur {
  Color coat, ear, muzzle;
};
constexpr Fur kGolden{pal::golden, pal::chocolate, pal::cream};
constexpr Fur kSnow{pal::snow, pal::spot, pal::white};
const Fur kChoc{pal::chocolate, darken(pal::chocolate, 0.3), pal::cream};
const Fur kSilver{pal::silver, darken(pal::silver, 0.3), pal::white};

// A chunky puppy, head centre (hx, hy), head about 250 x 216 at s = 1; with `body` false only
// the head. Sleepy puppies close their eyes.
void puppy(Regions& out, double hx, double hy, double s, Fur f, bool body = true, bool sleepy = false) {
  // X and Y turn offsets from the head centre into page pixels. Radii and widths don't pass
  // through them and need their own factor s. On page 1 (centre 280, 300, s = 1.2) the left paw at
  // (-52, 322) lands at about (217.6, 686.4).
  auto X = [&](double v) { return hx + v * s; };
  auto Y = [&](double v) { return hy + v * s; };
  if (body) {
    // The tail comes first so the torso covers its root. Belly, paws, collar and tag follow, and
    // the head comes after the whole body so that it overlaps the collar.
    add(out, blob({{X(80), Y(262)}, {X(150), Y(212)}, {X(182), Y(140)}, {X(204), Y(148)}, {X(180), Y(232)}, {X(102), Y(292)}}), f.coat);
    add(out, ellipse(X(0), Y(215), 115 * s, 125 * s), f.coat);
    add(out, ellipse(X(0), Y(245), 62 * s, 80 * s), f.muzzle);
    add(out, ellipse(X(-52), Y(322), 44 * s, 27 * s), f.muzzle);
    add(out, ellipse(X(52), Y(322), 44 * s, 27 * s), f.muzzle);
    add(out, rrect(X(-74), Y(96), 148 * s, 28 * s, 13 * s), pal::coral);
    add(out, circle(X(0), Y(140), 16 * s), pal::sunshine);
  }
  add(out, blob({{X(-120), Y(-40)}, {X(-60), Y(-104)}, {X(60), Y(-104)}, {X(120), Y(-40)}, {X(118), Y(50)}, {X(60), Y(104)}, {X(-60), Y(104)}, {X(-118), Y(50)}}), f.coat);
  for (double d : {-1.0, 1.0}) {
    // Multiplying x by d mirrors one list of points to both sides. The ears follow the head
    // because they must cut into its outline.
    std::vector<Pt> ear{{X(d * 78), Y(-88)}, {X(d * 140), Y(-78)}, {X(d * 176), Y(4)}, {X(d * 162), Y(86)}, {X(d * 122), Y(96)}, {X(d * 100), Y(20)}};
    add(out, blob(ear), f.ear);
  }
  add(out, ellipse(X(0), Y(46), 62 * s, 44 * s), f.muzzle);
  // The tongue goes in before the mouth line, since a Paint region would clear the line beneath
  // it.
  add(out, blob({{X(-13), Y(58)}, {X(13), Y(58)}, {X(11), Y(80)}, {X(0), Y(86)}, {X(-11), Y(80)}}), pal::coral);
  add(out, curve({{X(-28), Y(52)}, {X(-13), Y(62)}, {X(0), Y(50)}, {X(13), Y(62)}, {X(28), Y(52)}}), pal::outline, Region::Line);
  add(out, curve({{X(0), Y(34)}, {X(0), Y(50)}}), pal::outline, Region::Line);
  // The nose covers the upper end of the short line above the mouth.
  add(out, ellipse(X(0), Y(24), 21 * s, 15 * s), pal::outline, Region::Ink);
  add(out, ellipse(X(-7), Y(19), 7 * s, 4 * s), pal::white, Region::Shine);
  for (double d : {-1.0, 1.0}) {
    if (sleepy) {
      // With y down the middle point is the lower one, so the closed lid sags. The continue leaves
      // out the open eye.
      add(out, curve({{X(d * 45 - 18), Y(-16)}, {X(d * 45), Y(-6)}, {X(d * 45 + 18), Y(-16)}}), pal::outline, Region::Line);
      continue;
    }
    add(out, circle(X(d * 45), Y(-18), 20 * s), pal::white);
    // The small x offsets are not multiplied by d, so both eyes look the same way and catch the
    // light on the same side.
    add(out, circle(X(d * 45 + 2), Y(-15), 13 * s), pal::outline, Region::Ink);
    add(out, circle(X(d * 45 - 3), Y(-21), 5 * s), pal::white, Region::Shine);
    add(out, circle(X(d * 45 + 6), Y(-9), 2.5 * s), pal::white, Region::Shine);
  }
}

void grass(Regions& out, double top, Color c = pal::grass) {
  // The shape reaches 10 pixels past the left, right and bottom edges of the 560 x 780 page, so
  // its straight sides are not seen as outlines.
  std::vector<Pt> pts{{-10, 790}, {-10, top + 20}};
  // Nine points, 70 pixels apart, span the page width and alternate in height: grass(680) gives
  // 702, 680, 702 and so on.
  for (int i = 0; i <= 8; ++i) pts.push_back({i * 70.0, top + (i % 2 ? 0 : 22)});
  pts.push_back({570, top + 20});
  pts.push_back({570, 790});
  add(out, blob(pts, 0.6), c);
}

void bowl(Regions& out, double cx, double top, double half) {
  // The heap stands up to 60 above the rim line. The rim ellipse, added later, reaches 34 above it
  // and hides the foot of the heap.
  add(out, blob({{cx - half * 0.9, top}, {cx - half * 0.55, top - 48}, {cx - half * 0.2, top - 58}, {cx + half * 0.15, top - 50}, {cx + half * 0.5, top - 60}, {cx + half * 0.9, top}}, 0.8), pal::wood);
  add(out, blob({{cx - half, top}, {cx + half, top}, {cx + half * 0.8, top + 150}, {cx - half * 0.8, top + 150}}, 0.4), pal::berry);
  add(out, ellipse(cx, top, half, 34), pal::coral);
  add(out, bone_shape(cx, top + 90, 44, 17, 0), pal::cream);
}

}  // namespace

// Builds a new list on each call and draws nothing itself. A number outside 1..9 yields an empty
// list, which both draw functions accept and leave the picture as it was.
std::vector<Region> page_regions(int n) {
  Regions r;
  switch (n) {
    case 1:
      add(r, heart(460, 120, 90), pal::berry);
      add(r, star(100, 120, 50, -10), pal::sunshine);
      puppy(r, 280, 300, 1.2, kGolden);
      add(r, bone_shape(455, 690, 45, 20, -20), pal::cream);
      break;
    case 2:
      add(r, star(90, 90, 42, 10), pal::sunshine);
      add(r, star(480, 470, 36, -8), pal::sunshine);
      add(r, bone_shape(280, 280, 160, 58, -18), pal::cream);
      bowl(r, 280, 570, 190);
      break;
    case 3:
      add(r, circle(465, 105, 55), pal::sunshine);
      for (int i = 0; i < 8; ++i) {
        // Eight dots at 45 degree steps. At 82 from the centre with radius 12 they start at 70,
        // which leaves a gap of 15 round the sun of radius 55.
        const double a = i * kPi / 4;
        add(r, circle(465 + 82 * std::cos(a), 105 + 82 * std::sin(a), 12), pal::orange);
      }
      add(r, blob({{80, 95}, {120, 70}, {175, 80}, {200, 110}, {160, 135}, {100, 132}}), pal::white);
      add(r, rrect(110, 360, 340, 330, 24), pal::wood);
      add(r, blob({{62, 372}, {150, 270}, {280, 175}, {410, 270}, {498, 372}, {470, 405}, {280, 300}, {90, 405}}, 0.6), pal::coral);
      // The doorway is written in page coordinates and needs no captures. With y down, the arc
      // from pi to 2 pi passes over the top; radius 75 about x = 280 joins the sides at 205 and
      // 355.
      add(r, [](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 205, 690);
        cairo_line_to(cr, 205, 565);
        cairo_arc(cr, 280, 565, 75, kPi, 2 * kPi);
        cairo_line_to(cr, 355, 690);
        cairo_close_path(cr);
      }, darken(pal::wood, 0.5));
      add(r, bone_shape(280, 450, 62, 20, 0), pal::cream);
      // Added after the house so that the grass overlaps the foot of the walls, which end at 690.
      // The two balls come later and lie in front.
      grass(r, 680);
      add(r, circle(70, 640, 24), pal::berry);
      add(r, circle(495, 650, 24), pal::lilac);
      break;
    case 4:
      // A beach ball: nested stripes meeting at the poles, a cap on top.
      add(r, circle(280, 320, 205), pal::sky);
      add(r, ellipse(280, 320, 150, 205), pal::coral);
      add(r, ellipse(280, 320, 70, 205), pal::sunshine);
      add(r, circle(280, 122, 24), pal::white);
      add(r, ellipse(175, 215, 38, 22), pal::white, Region::Gloss);
      add(r, star(100, 640, 58, -12), pal::sunshine);
      add(r, star(460, 640, 58, 12), pal::lilac);
      add(r, heart(280, 660, 110), pal::berry);
      break;
    case 5:
      add(r, heart(85, 100, 80), pal::berry);
      add(r, heart(475, 100, 80), pal::coral);
      puppy(r, 280, 430, 1.55, kSnow, false);
      add(r, blob({{280, 235}, {215, 175}, {170, 200}, {170, 270}, {215, 290}}), pal::lilac);
      add(r, blob({{280, 235}, {345, 175}, {390, 200}, {390, 270}, {345, 290}}), pal::lilac);
      // The knot covers the point (280, 235) where both loops of the bow meet.
      add(r, circle(280, 238, 28), pal::berry);
      add(r, bone_shape(280, 695, 95, 30, 0), pal::cream);
      break;
    case 6:
      add(r, blob({{330, 140}, {370, 95}, {430, 85}, {480, 105}, {510, 150}, {470, 180}, {380, 182}}), pal::white);
      grass(r, 640);
      puppy(r, 210, 275, 0.95, kChoc);
      add(r, circle(420, 590, 95), pal::coral);
      add(r, ellipse(420, 590, 36, 95), pal::sunshine);
      add(r, ellipse(385, 545, 20, 12), pal::white, Region::Gloss);
      break;
    case 7:
      // The first entry must name std::tuple, because the element type is deduced from it and the
      // other braces follow.
      for (auto [x, y, rr] : {std::tuple{90.0, 200.0, 38.0}, {470.0, 170.0, 46.0}, {400.0, 80.0, 28.0}})
        add(r, circle(x, y, rr), pal::sky);
      puppy(r, 280, 330, 0.95, kSilver, false);
      // The tub follows the puppy so it stands in front, then come feet, rim and foam. The foam
      // must stay last to lie over both the rim and the ears.
      add(r, blob({{60, 470}, {500, 470}, {472, 690}, {88, 690}}, 0.4), pal::ocean);
      add(r, circle(125, 712, 24), pal::sunshine);
      add(r, circle(435, 712, 24), pal::sunshine);
      add(r, rrect(36, 440, 488, 52, 26), pal::white);
      for (auto [x, y, rr] : {std::tuple{105.0, 430.0, 42.0}, {172.0, 412.0, 30.0}, {430.0, 428.0, 44.0}, {496.0, 404.0, 30.0}, {370.0, 442.0, 30.0}})
        add(r, circle(x, y, rr), pal::white);
      add(r, star(280, 590, 50), pal::sunshine);
      break;
    case 8:
      add(r, moon(440, 125, 72), pal::sunshine);
      add(r, star(110, 110, 44, 8), pal::sunshine);
      add(r, star(250, 70, 28, -8), pal::sunshine);
      add(r, blob({{40, 600}, {280, 560}, {520, 600}, {535, 700}, {280, 735}, {25, 700}}, 0.8), pal::lilac);
      puppy(r, 280, 320, 0.9, kGolden, true, true);
      break;
    case 9:
      // The strings come first so that the puppy's body hides where they meet near y = 590. A Line
      // region clears nothing, so added later they would run across it.
      add(r, curve({{150, 255}, {200, 400}, {295, 590}}), pal::outline, Region::Line);
      add(r, curve({{280, 205}, {300, 400}, {300, 590}}), pal::outline, Region::Line);
      add(r, curve({{410, 255}, {370, 400}, {305, 590}}), pal::outline, Region::Line);
      add(r, ellipse(150, 170, 70, 85), pal::coral);
      add(r, ellipse(280, 120, 70, 85), pal::sky);
      add(r, ellipse(410, 170, 70, 85), pal::grass);
      // Each gloss sits 25 left of and 35 above the centre of its balloon; move both together.
      for (auto [x, y] : {std::pair{125.0, 135.0}, {255.0, 85.0}, {385.0, 135.0}})
        add(r, ellipse(x, y, 14, 22), pal::white, Region::Gloss);
      puppy(r, 260, 420, 0.85, kSnow);
      add(r, heart(480, 420, 70), pal::berry);
      break;
    default:
      break;
  }
  return r;
}

void draw_outline(cairo_t* cr, const std::vector<Region>& regions, double line) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const Region& g : regions) {
    cairo_new_path(cr);
    g.path(cr);
    switch (g.kind) {
      case Region::Paint:
        cairo_save(cr);
        // The clearing operator is confined to this save and restore, or the outline stroke would
        // erase as well. The path is not part of Cairo's saved state, so it survives the restore
        // and can be stroked.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill_preserve(cr);
        cairo_restore(cr);
        stroke_ink(cr, line);
        break;
      case Region::Ink:
        set_color(cr, pal::outline);
        cairo_fill(cr);
        break;
      case Region::Shine:
        set_color(cr, pal::white);
        cairo_fill(cr);
        break;
      case Region::Line:
        stroke_ink(cr, line * 0.8);
        break;
      case Region::Gloss:
        // The path is already traced and has to be dropped, or it would stay on the context.
        cairo_new_path(cr);
        break;
    }
  }
  cairo_new_path(cr);
}

// Leaves the context with round joins and caps, as draw_outline does; a caller that needs others
// must set or restore them.
void draw_coloured(cairo_t* cr, const std::vector<Region>& regions, double line) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const Region& g : regions) {
    cairo_new_path(cr);
    g.path(cr);
    switch (g.kind) {
      case Region::Paint:
        paint(cr, {g.fill, line, 0.7, 0.5});
        break;
      // Gloss joins the solid fills here, so the highlight shows in colour though draw_outline
      // leaves it out.
      case Region::Ink:
      case Region::Shine:
      case Region::Gloss:
        set_color(cr, g.fill);
        cairo_fill(cr);
        break;
      case Region::Line:
        stroke_ink(cr, line * 0.8);
        break;
    }
  }
  cairo_new_path(cr);
}

}  // namespace art::coloring
