// The doctor's ailments, the opening dressing and the ten tools. Where a tool's working point
// (tip, chestpiece, jaws) must sit at a fixed offset from the finger, SIZES.md gives the offset
// and the drawing below puts it there; the frame of each tool is the picture centre, y down.
#include <cmath>
#include <vector>

#include "doctor.h"
#include "doctor_manifest.h"

namespace art::doctor {

namespace {

const Color kSore = hex(0xF2707A);  // rosy, never blood red
const Color kSoreLight = hex(0xFFB3B0);
const Color kMetal = lighten(pal::silver, 0.35);
const Color kGlass = alpha(lighten(pal::sky, 0.75), 0.9);
const Color kMedicine = hex(0xF27BB5);
const Color kIce = hex(0x9ED8F7);

Pt along(double s, double t, double ang) {  // point s along the axis at angle ang, t across it
    return {s * std::cos(ang) - t * std::sin(ang), s * std::sin(ang) + t * std::cos(ang)};
}

void capsule_path(cairo_t* cr, double x0, double x1, double half) {
    rounded_rect_path(cr, x0, -half, x1 - x0, 2 * half, half);
}

// ---- Ailments.

void draw_bump(cairo_t* cr, int w, int h) {
    // A round rosy lump with a soft glow into the fur and two little dizzy stars: sore, not hurt.
    const double cx = w / 2.0, cy = h / 2.0 + 10;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 54, 40);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0.5, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, kSore.r, kSore.g, kSore.b, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, kSore.r, kSore.g, kSore.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    ellipse_path(cr, cx, cy, 30, 24);
    paint(cr, {alpha(mix(kSore, kSoreLight, 0.55), 0.82), kLineSmall, 1.2, 0.7,
               alpha(darken(kSore, 0.3), 0.75)});
    shine_spot(cr, cx - 10, cy - 11, 9, 6, 0.9);
    star(cr, cx - 40, cy - 30, 10, pal::sunshine, 2.5, -12);
    star(cr, cx + 38, cy - 34, 8, pal::sunshine, 2.5, 14);
    sparkle(cr, cx + 4, cy - 40, 7, pal::white, true);
}

void draw_face_spots(cairo_t* cr, int, int) {
    const Pt spots[] = {{44, 36}, {74, 30}, {30, 62}, {62, 60}, {92, 56}, {50, 84}, {80, 80}};
    const double r[] = {11, 9, 9, 12, 8, 8, 10};
    for (int i = 0; i < 7; ++i) {
        circle_path(cr, spots[i].x, spots[i].y, r[i] + 5);
        set_color(cr, alpha(kSoreLight, 0.55));
        cairo_fill(cr);
    }
    for (int i = 0; i < 7; ++i) {
        circle_path(cr, spots[i].x, spots[i].y, r[i]);
        paint(cr, {kSore, 2.5, 1.0, 0.6, alpha(darken(kSore, 0.4), 0.9)});
        shine_spot(cr, spots[i].x - r[i] * 0.35, spots[i].y - r[i] * 0.35, r[i] * 0.35, r[i] * 0.22,
                   0.9);
    }
}

void graze(cairo_t* cr, double cx, double cy, double rx, double ry, int lines, unsigned seed) {
    // A sore patch that glows softly into the fur, a few short scratches on it.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx + 8, ry + 8);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0.55, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, kSore.r, kSore.g, kSore.b, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, kSore.r, kSore.g, kSore.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    Rng rng(seed);
    std::vector<Pt> pts;
    for (int i = 0; i < 9; ++i) {
        const double a = 2 * kPi * i / 9;
        const double k = rng.range(0.8, 1.0);
        pts.push_back({cx + std::cos(a) * rx * 0.78 * k, cy + std::sin(a) * ry * 0.78 * k});
    }
    blob_path(cr, pts, 0.9);
    paint(cr, {alpha(kSoreLight, 0.9), 2.5, 0.9, 0.6, alpha(darken(kSore, 0.25), 0.6)});
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < lines; ++i) {
        const double o = (i - (lines - 1) / 2.0) * ry * 0.42;
        const double x0 = cx - rx * rng.range(0.35, 0.5), x1 = cx + rx * rng.range(0.35, 0.5);
        cairo_move_to(cr, x0, cy + o + ry * 0.16);
        cairo_curve_to(cr, cx - rx * 0.1, cy + o, cx + rx * 0.1, cy + o - ry * 0.04, x1,
                       cy + o - ry * 0.2);
    }
    stroke_ink(cr, 3.5, alpha(darken(kSore, 0.15), 0.9));
    shine_spot(cr, cx - rx * 0.4, cy - ry * 0.42, rx * 0.2, ry * 0.14, 0.75);
}

void draw_cheek_graze(cairo_t* cr, int w, int h) {
    graze(cr, w / 2.0, h / 2.0, 50, 38, 3, 9);
}
void draw_small_cut(cairo_t* cr, int w, int h) {
    graze(cr, w / 2.0, h / 2.0, 40, 28, 2, 4);
}

// Sore eye: a pink puffy rim around the eye white, a faint tint and a few veins at its edge.
// Drawn in design space around the rig's eye, so each picture lands on the eye from its own
// position (pos = the picture's design position).
void draw_redness(cairo_t* cr, int w, int h, Pt eye, Pt pos) {
    const double ex = w / 2.0 + (eye.x - pos.x), ey = h / 2.0 - (eye.y - pos.y);
    const double rx = 46, ry = 52;
    // Rim: a ring just outside the white, soft on the outer side.
    cairo_save(cr);
    ellipse_path(cr, ex, ey, rx + 13, ry + 13);
    ellipse_path(cr, ex, ey, rx + 1, ry + 1);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_translate(cr, ex, ey);
    cairo_scale(cr, rx + 13, ry + 13);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0.7, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, kSore.r, kSore.g, kSore.b, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, kSore.r, kSore.g, kSore.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // Tint over the white, strongest at the edge, clear over the pupil.
    cairo_save(cr);
    ellipse_path(cr, ex, ey, rx - 1, ry - 1);
    cairo_clip(cr);
    cairo_translate(cr, ex, ey);
    cairo_scale(cr, rx, ry);
    g = cairo_pattern_create_radial(0, 0, 0.55, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, kSore.r, kSore.g, kSore.b, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, kSore.r, kSore.g, kSore.b, 0.38);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // Little veins creeping in from the sides.
    cairo_save(cr);
    ellipse_path(cr, ex, ey, rx - 2, ry - 2);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double a : {170.0, 200.0, 150.0, 10.0, -20.0, 30.0}) {
        const double c = std::cos(rad(a)), s = std::sin(rad(a));
        cairo_move_to(cr, ex + c * rx, ey + s * ry);
        cairo_curve_to(cr, ex + c * rx * 0.85, ey + s * ry * 0.85 + 4, ex + c * rx * 0.8,
                       ey + s * ry * 0.7 - 3, ex + c * rx * 0.66, ey + s * ry * 0.62);
    }
    cairo_set_line_width(cr, 2.6);
    set_color(cr, alpha(hex(0xE0455A), 0.8));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void splinter_shape(cairo_t* cr, double len, double half) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -half);
    cairo_curve_to(cr, len * 0.5, -half * 0.9, len * 0.85, -half * 0.4, len, 0);
    cairo_curve_to(cr, len * 0.85, half * 0.4, len * 0.5, half * 0.9, 0, half);
    cairo_curve_to(cr, -half * 0.6, half * 0.5, -half * 0.6, -half * 0.5, 0, -half);
    cairo_close_path(cr);
}

void draw_splinter(cairo_t* cr, int, int) {
    // A wooden sliver stuck in the fur: the stuck end at the lower left, with a rosy dot.
    circle_path(cr, 15, 42, 10);
    set_color(cr, alpha(kSore, 0.5));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 15, 42);
    cairo_rotate(cr, rad(-48));
    splinter_shape(cr, 40, 9.5);
    paint(cr, {lighten(pal::wood, 0.15), kLineSmall, 1.0, 0.8});
    cairo_move_to(cr, 5, -2);
    cairo_line_to(cr, 26, 0);
    stroke_ink(cr, 1.6, alpha(darken(pal::wood, 0.4), 0.8));
    cairo_restore(cr);
}

// Cotton wool: a cluster of soft round puffs with a few curls, unmistakably fluffy.
void cotton_blob(cairo_t* cr, double cx, double cy, double rx, double ry, unsigned seed) {
    Rng rng(seed);
    cairo_new_path(cr);
    const int n = 9;
    const double pr = std::min(rx, ry) * 0.42;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n + rng.range(-0.1, 0.1);
        circle_path(cr, cx + std::cos(a) * (rx - pr), cy + std::sin(a) * (ry - pr),
                    pr * rng.range(0.92, 1.08));
    }
    ellipse_path(cr, cx, cy, rx - pr * 0.8, ry - pr * 0.8);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    paint(cr, {pal::white, kLineSmall, 0.5, 1.0, mix(pal::outline, pal::white, 0.2)});
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 3; ++i) {
        const double a = rng.range(0, 2 * kPi), r = rng.range(0.15, 0.45);
        const double x = cx + std::cos(a) * rx * r, y = cy + std::sin(a) * ry * r;
        cairo_arc(cr, x, y, pr * 0.45, rad(200), rad(330));
        cairo_new_sub_path(cr);
    }
    stroke_ink(cr, 2, alpha(pal::outline, 0.22));
    shine_spot(cr, cx - rx * 0.4, cy - ry * 0.4, rx * 0.22, ry * 0.14, 0.7);
}

void draw_cotton(cairo_t* cr, int w, int h) {
    cotton_blob(cr, w / 2.0, h / 2.0, w / 2.0 - 7, h / 2.0 - 7, 3);
}

void draw_cream_bottle(cairo_t* cr, int w, int h) {
    // Soothing-cream bottle with cotton puffing out of its open top.
    const double cx = w / 2.0;
    soft_shadow(cr, cx, h - 12, 56, 9);
    rounded_rect_path(cr, cx - 50, 62, 100, h - 78, 30);
    paint(cr, {pal::grass, kLine, 1.1, 1.0});
    rounded_rect_path(cr, cx - 36, 88, 72, 62, 16);
    paint(cr, {pal::cream, kLineSmall, 0.5, 0.3});
    heart(cr, cx, 120, 40, pal::coral, kLineSmall);
    rounded_rect_path(cr, cx - 30, 44, 60, 26, 10);
    paint(cr, {pal::coral, kLine, 1.0, 0.8});
    cotton_blob(cr, cx - 12, 34, 30, 24, 7);
    cotton_blob(cr, cx + 16, 28, 26, 21, 11);
    shine_spot(cr, cx - 32, 90, 8, 22, 0.7);
}

// ---- Tools.

void remover(cairo_t* cr) {
    // A soft round sponge on a short wand: the head dabs the spots away.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 8, 8);
    cairo_line_to(cr, 52, 52);
    tube(cr, 20, pal::lilac, kLine);
    circle_path(cr, 52, 52, 12);
    paint(cr, {darken(pal::lilac, 0.2), kLineSmall, 0.8, 0.6});
    circle_path(cr, -18, -18, 46);
    paint(cr, {hex(0xFFE38A), kLine, 1.1, 1.0});
    Rng rng(5);
    for (int i = 0; i < 11; ++i) {
        const double a = rng.range(0, 2 * kPi), r = rng.range(6, 34);
        circle_path(cr, -18 + std::cos(a) * r, -18 + std::sin(a) * r, rng.range(2.5, 4.5));
        set_color(cr, alpha(darken(pal::sunshine, 0.25), 0.6));
        cairo_fill(cr);
    }
    shine_spot(cr, -34, -36, 14, 8, 0.85);
    sparkle(cr, 30, -40, 11, pal::white, true);
}

void dropper(cairo_t* cr) {
    // Bulb up-left, glass pipe down to the tip at (54, 22).
    const Pt tip{54, 22}, bulb{-18, -40};
    const double ang = std::atan2(tip.y - bulb.y, tip.x - bulb.x);
    const double len = std::hypot(tip.x - bulb.x, tip.y - bulb.y);
    cairo_save(cr);
    cairo_translate(cr, bulb.x, bulb.y);
    cairo_rotate(cr, ang);
    // Glass pipe narrowing to the tip, blue drops inside.
    cairo_new_path(cr);
    cairo_move_to(cr, 18, -13);
    cairo_line_to(cr, len - 26, -13);
    cairo_curve_to(cr, len - 14, -12, len - 4, -5, len, -3);
    cairo_line_to(cr, len, 3);
    cairo_curve_to(cr, len - 4, 5, len - 14, 12, len - 26, 13);
    cairo_line_to(cr, 18, 13);
    cairo_close_path(cr);
    paint(cr, {kGlass, kLineSmall, 0.9, 0.4});
    rounded_rect_path(cr, 44, -8, len - 72, 16, 7);
    set_color(cr, alpha(pal::ocean, 0.75));
    cairo_fill(cr);
    cairo_move_to(cr, 24, -7);
    cairo_line_to(cr, len - 30, -7);
    cairo_set_line_width(cr, 3.5);
    set_color(cr, alpha(pal::white, 0.8));
    cairo_stroke(cr);
    // Collar and rubber bulb.
    rounded_rect_path(cr, 10, -18, 18, 36, 6);
    paint(cr, {pal::sunshine, kLineSmall, 1.0, 0.8});
    ellipse_path(cr, -8, 0, 30, 25);
    paint(cr, {pal::berry, kLine, 1.1, 1.0});
    cairo_restore(cr);
    shine_spot(cr, bulb.x - 16, bulb.y - 14, 10, 6, 0.85);
}

// Pet nail cutter along the axis to the jaws' tip (70, -40); open jaws or closed.
void cutter(cairo_t* cr, bool closed) {
    const double ang = std::atan2(-40.0, 70.0), reach = std::hypot(70.0, 40.0);
    cairo_save(cr);
    cairo_rotate(cr, ang);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const double pivot = 22;
    const double open = closed ? 0 : rad(13);
    // Spring coil between the handles.
    cairo_move_to(cr, -34, closed ? -12 : -18);
    cairo_curve_to(cr, -14, -5, -14, 5, -34, closed ? 12 : 18);
    tube(cr, 6, pal::silver);
    // Handles with fat rubber grips, kept short so the picture holds them.
    for (int side : {-1, 1}) {
        const double spread = closed ? 16 : 26;
        cairo_move_to(cr, pivot, 0);
        cairo_line_to(cr, -30, side * spread);
        tube(cr, 15, kMetal, kLine);
        cairo_save(cr);
        cairo_translate(cr, -50, side * (spread + 4));
        cairo_rotate(cr, side * rad(closed ? -4 : -10));
        rounded_rect_path(cr, -28, -13, 56, 26, 13);
        paint(cr, {pal::coral, kLine, 1.0, 0.9});
        cairo_restore(cr);
    }
    // Two blades from the pivot to the tip, apart when open.
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, pivot, 0);
        cairo_rotate(cr, side * open);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 14, side * 16, 36, side * 16, reach - pivot, side * 2.5);
        cairo_line_to(cr, reach - pivot, 0);
        cairo_line_to(cr, 0, 0);
        cairo_close_path(cr);
        paint(cr, {kMetal, kLineSmall, 1.0, 0.7});
        cairo_restore(cr);
    }
    circle_path(cr, pivot, 0, 10);
    paint(cr, {pal::sunshine, kLineSmall, 1.0, 0.8});
    cairo_restore(cr);
}

// Tweezers: tips at (-70, 20), joined at the back up-right; open or pinched.
void tweezers(cairo_t* cr, bool pinched) {
    const Pt tip{-70, 20}, back{82, -28};
    const double ang = std::atan2(back.y - tip.y, back.x - tip.x);
    const double len = std::hypot(back.x - tip.x, back.y - tip.y);
    cairo_save(cr);
    cairo_translate(cr, tip.x, tip.y);
    cairo_rotate(cr, ang);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double gap = pinched ? 3 : 15;
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 2, side * gap);
        cairo_curve_to(cr, len * 0.35, side * (gap + 10), len * 0.7, side * 14, len, side * 4);
        tube(cr, 11, pal::sky, kLineSmall);
        cairo_save(cr);
        cairo_translate(cr, len * 0.55, side * (gap * 0.5 + 13));
        rounded_rect_path(cr, -22, -7, 44, 14, 7);
        paint(cr, {pal::sunshine, kLineSmall, 1.0, 0.7});
        cairo_restore(cr);
    }
    circle_path(cr, len, 0, 13);
    paint(cr, {pal::ocean, kLineSmall, 1.0, 0.8});
    shine_spot(cr, len - 4, -4, 4, 3, 0.8);
    cairo_restore(cr);
}

// The syringe along a 48 degree axis (down-right); s = distance along it from the centre.
constexpr double kSyringeAngle = 48.0;
constexpr double kLiquidEnd = 81, kLiquidLen = 151, kLiquidHalf = 18;

void syringe_frame(cairo_t* cr) {
    cairo_rotate(cr, rad(kSyringeAngle));
}

void syringe_body(cairo_t* cr) {
    cairo_save(cr);
    syringe_frame(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Needle (short and blunt), hub, nozzle.
    cairo_move_to(cr, 94, 0);
    cairo_line_to(cr, 108, 0);
    tube(cr, 5, kMetal);
    rounded_rect_path(cr, 84, -9, 14, 18, 5);
    paint(cr, {pal::sunshine, kLineSmall, 1.0, 0.7});
    // Barrel: a glass tube with scale marks.
    rounded_rect_path(cr, -80, -25, 166, 50, 14);
    paint(cr, {kGlass, kLineSmall, 0.8, 0.4});
    for (int i = 0; i < 6; ++i) {
        const double s = -52 + i * 24;
        cairo_move_to(cr, s, -25);
        cairo_line_to(cr, s, i % 2 ? -17 : -13);
    }
    stroke_ink(cr, 2.5, alpha(pal::outline, 0.7));
    // Finger flanges.
    rounded_rect_path(cr, -80, -44, 12, 88, 6);
    paint(cr, {lighten(pal::lilac, 0.2), kLineSmall, 1.0, 0.8});
    cairo_move_to(cr, -60, 19);
    cairo_line_to(cr, 70, 19);
    cairo_set_line_width(cr, 3.5);
    set_color(cr, alpha(pal::white, 0.85));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void syringe_top(cairo_t* cr) {
    cairo_save(cr);
    syringe_frame(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, -76, 0);
    cairo_line_to(cr, -104, 0);
    tube(cr, 12, lighten(pal::lilac, 0.35));
    rounded_rect_path(cr, -78, -kLiquidHalf, 8, 2 * kLiquidHalf, 3);
    paint(cr, {darken(pal::lilac, 0.2), 2.5, 0.6, 0.5});
    // Thumb press with a heart on it.
    rounded_rect_path(cr, -112, -26, 10, 52, 5);
    paint(cr, {pal::berry, kLineSmall, 1.0, 0.8});
    cairo_restore(cr);
    const Pt h = along(-122, 0, rad(kSyringeAngle));
    heart(cr, h.x + 2, h.y + 1, 24, pal::coral, 2.5);
}

// The medicine in a frame where x runs from its needle end (0) to its far end (kLiquidLen).
void liquid(cairo_t* cr) {
    rounded_rect_path(cr, 0, -kLiquidHalf, kLiquidLen, 2 * kLiquidHalf, 7);
    set_color(cr, alpha(kMedicine, 0.9));
    cairo_fill(cr);
    rounded_rect_path(cr, 4, -kLiquidHalf + 4, kLiquidLen - 8, 7, 3.5);
    set_color(cr, alpha(pal::white, 0.45));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        circle_path(cr, 30 + i * 42, 6 - (i % 2) * 8, 3.5 + i % 2);
        set_color(cr, alpha(pal::white, 0.6));
        cairo_fill(cr);
    }
}

void syringe_liquid(cairo_t* cr) {
    cairo_save(cr);
    syringe_frame(cr);
    cairo_translate(cr, kLiquidEnd, 0);
    cairo_scale(cr, -1, 1);
    liquid(cr);
    cairo_restore(cr);
}

void draw_liquid_upright(cairo_t* cr, int w, int h) {
    // Anchor (0.5, 0): the needle end at the bottom, the far end at the top.
    // Mirrored so the shine faces the same way as in the syringe once the sprite is turned -42.
    cairo_translate(cr, w / 2.0, h);
    cairo_rotate(cr, rad(-90));
    cairo_scale(cr, 1, -1);
    liquid(cr);
}

void stethoscope(cairo_t* cr) {
    // Chestpiece at (-71, 65), tubes up to a Y and on to two earpieces at the upper right.
    const Pt chest{-71, 65}, fork{18, -8};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, chest.x + 14, chest.y - 18);
    cairo_curve_to(cr, -30, 10, -10, 8, fork.x, fork.y);
    tube(cr, 12, pal::berry, kLine);
    for (int side : {-1, 1}) {
        const Pt ear = side < 0 ? Pt{30, -92} : Pt{94, -42};
        cairo_move_to(cr, fork.x, fork.y);
        cairo_curve_to(cr, fork.x + (side < 0 ? -8 : 30), fork.y + (side < 0 ? -30 : -6),
                       ear.x + (side < 0 ? -10 : 6), ear.y + (side < 0 ? 26 : 20), ear.x, ear.y);
        tube(cr, 8, kMetal);
        circle_path(cr, ear.x, ear.y, 9);
        paint(cr, {pal::coral, kLineSmall, 1.0, 0.8});
    }
    circle_path(cr, fork.x, fork.y, 8);
    paint(cr, {kMetal, kLineSmall, 1.0, 0.8});
    circle_path(cr, chest.x, chest.y, 30);
    paint(cr, {kMetal, kLine, 1.0, 0.9});
    circle_path(cr, chest.x, chest.y, 19);
    paint(cr, {lighten(pal::sky, 0.3), kLineSmall, 0.8, 0.4});
    heart(cr, chest.x, chest.y + 1, 17, pal::berry, 2);
}

void ice_bag(cairo_t* cr) {
    // A round cloth ice bag with a screw cap, ice cubes peeking out.
    cairo_save(cr);
    cairo_scale(cr, 0.92, 0.92);
    cairo_rotate(cr, rad(-12));
    for (const Pt& c : {Pt{-26, -36}, Pt{2, -44}}) {
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_rotate(cr, rad(c.x < 0 ? -16 : 12));
        rounded_rect_path(cr, -15, -15, 30, 30, 8);
        paint(cr, {alpha(lighten(kIce, 0.4), 0.95), kLineSmall, 1.0, 0.5});
        cairo_restore(cr);
    }
    blob_path(cr,
              {{-70, 8}, {-50, -30}, {0, -40}, {50, -30}, {70, 8}, {48, 46}, {0, 54}, {-48, 46}},
              0.9);
    paint(cr, {kIce, kLine, 1.1, 1.0});
    cairo_save(cr);
    blob_path(cr,
              {{-70, 8}, {-50, -30}, {0, -40}, {50, -30}, {70, 8}, {48, 46}, {0, 54}, {-48, 46}},
              0.9);
    cairo_clip(cr);
    for (int i = -3; i <= 3; ++i) {
        cairo_rectangle(cr, i * 26 - 6, -60, 12, 130);
        set_color(cr, alpha(pal::white, 0.28));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    sparkle(cr, -18, 14, 14, pal::white, true);
    sparkle(cr, 26, 22, 9, pal::white, true);
    // Cap at the upper right.
    cairo_save(cr);
    cairo_translate(cr, 52, -42);
    cairo_rotate(cr, rad(40));
    rounded_rect_path(cr, -20, -14, 40, 28, 9);
    paint(cr, {pal::coral, kLine, 1.0, 0.8});
    cairo_restore(cr);
    shine_spot(cr, -38, -14, 14, 8, 0.8);
    cairo_restore(cr);
}

void xray_scanner(cairo_t* cr) {
    // A handheld viewer: a rounded box with a screen showing a bone, and a grip.
    rounded_rect_path(cr, -24, 18, 48, 50, 16);
    paint(cr, {darken(pal::lilac, 0.15), kLine, 1.0, 0.9});
    rounded_rect_path(cr, -76, -62, 152, 96, 26);
    paint(cr, {pal::lilac, kLine, 1.1, 1.0});
    rounded_rect_path(cr, -58, -48, 104, 68, 14);
    paint(cr, {hex(0x2F5E7A), kLineSmall, 0.6, 0.2});
    cairo_save(cr);
    cairo_translate(cr, -6, -14);
    cairo_rotate(cr, rad(-20));
    bone(cr, 0, 0, 70, 0, lighten(kIce, 0.6), 2.5);
    cairo_restore(cr);
    circle_path(cr, 62, -40, 8);
    paint(cr, {pal::grass, kLineSmall, 1.0, 0.6});
    shine_spot(cr, -48, -40, 16, 7, 0.6);
}

void cream_tube(cairo_t* cr) {
    // A squeeze tube lying at a slant, cap off, a dab of cream at the nozzle (left).
    cairo_save(cr);
    cairo_scale(cr, 0.86, 0.86);
    cairo_rotate(cr, rad(-14));
    cairo_new_path(cr);
    cairo_move_to(cr, -40, -26);
    cairo_curve_to(cr, -10, -30, 40, -36, 72, -36);
    cairo_line_to(cr, 72, 36);
    cairo_curve_to(cr, 40, 36, -10, 30, -40, 26);
    cairo_curve_to(cr, -50, 18, -50, -18, -40, -26);
    cairo_close_path(cr);
    paint(cr, {lighten(pal::sky, 0.15), kLine, 1.1, 1.0});
    rounded_rect_path(cr, 66, -40, 16, 80, 5);
    paint(cr, {pal::ocean, kLineSmall, 1.0, 0.8});
    rounded_rect_path(cr, -8, -20, 56, 40, 12);
    paint(cr, {pal::white, kLineSmall, 0.4, 0.2});
    heart(cr, 20, 1, 26, pal::coral, 2.5);
    rounded_rect_path(cr, -62, -11, 20, 22, 6);
    paint(cr, {pal::white, kLineSmall, 0.8, 0.6});
    cotton_blob(cr, -72, 0, 11, 14, 2);
    shine_spot(cr, -18, -18, 16, 5, 0.7);
    cairo_restore(cr);
}

void tablet(cairo_t* cr) {
    cairo_save(cr);
    cairo_rotate(cr, rad(-20));
    cairo_save(cr);
    capsule_path(cr, -42, 42, 22);
    cairo_clip(cr);
    cairo_restore(cr);
    capsule_path(cr, -42, 42, 22);
    paint(cr, {pal::white, kLineSmall, 0.8, 0.9});
    cairo_save(cr);
    capsule_path(cr, -42, 42, 22);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, -30, 50, 60);
    shade_path(cr, pal::coral);
    cairo_rectangle(cr, 0, -30, 50, 60);
    set_color(cr, pal::coral);
    cairo_fill(cr);
    cairo_restore(cr);
    capsule_path(cr, -42, 42, 22);
    stroke_ink(cr, kLineSmall);
    cairo_move_to(cr, 0, -22);
    cairo_line_to(cr, 0, 22);
    stroke_ink(cr, kLineSmall);
    shine_spot(cr, -22, -10, 12, 5, 0.85);
    shine_spot(cr, 18, -10, 10, 4, 0.6);
    cairo_restore(cr);
}

void draw_indicator(cairo_t* cr, int w, int h) {
    // A glowing target ring with a small heart: "put the tool here".
    const double cx = w / 2.0, cy = h / 2.0;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 20, 0, 0, 44);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.83, 0.36, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.83, 0.36, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 44, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    circle_path(cr, cx, cy, 33);
    circle_path(cr, cx, cy, 23);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    paint(cr, {pal::sunshine, kLineSmall, 1.0, 0.6});
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    heart(cr, cx, cy + 1, 24, pal::berry, 2.5);
}

void draw_probe(cairo_t* cr, int w, int h) {
    // Never seen in the game (a hidden hit box); a faint dashed ring says what it is in reviews.
    circle_path(cr, w / 2.0, h / 2.0, w / 2.0 - 4);
    const double dash[] = {6, 6};
    cairo_set_dash(cr, dash, 2, 0);
    stroke_ink(cr, 2, alpha(pal::outline, 0.35));
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Trimmed nail k: the base of the long nail (cline-nail k, 48x64) with the same lean, cut
// short and rounded, so it sits on the same toe.
constexpr double kNailLean[7] = {0, -12, 0, 10, -10, 0, 12};

void draw_cut_nail(cairo_t* cr, int k) {
    cairo_translate(cr, 24, 48);
    cairo_rotate(cr, rad(kNailLean[k]));
    cairo_translate(cr, -24, -48);
    cairo_new_path(cr);
    cairo_move_to(cr, 9, 55);
    cairo_curve_to(cr, 8, 46, 10, 38, 15, 36);
    cairo_curve_to(cr, 20, 34, 28, 34, 33, 36);
    cairo_curve_to(cr, 38, 38, 40, 46, 39, 55);
    cairo_curve_to(cr, 30, 59, 18, 59, 9, 55);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 36, 0, 60);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 0.98);
    cairo_pattern_add_color_stop_rgb(g, 1, 1, 0.85, 0.85);
    cairo_path_t* p = cairo_copy_path(cr);
    paint(cr, {pal::white, kLineSmall, 0, 0});
    cairo_append_path(cr, p);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    shade_path(cr, pal::cream, 0.8, 0.6);
    cairo_new_path(cr);
    cairo_append_path(cr, p);
    stroke_ink(cr, kLineSmall);
    cairo_path_destroy(p);
    cairo_pattern_destroy(g);
    shine_spot(cr, 18, 43, 4, 5, 0.9);
}

void draw_pimples(cairo_t* cr, int w, int h) {
    // The cheek close-up's spots, big and round, scattered over the middle of the picture.
    const Pt spots[] = {{70, 70},   {130, 48},  {196, 66}, {246, 104}, {100, 128},
                        {166, 120}, {224, 170}, {62, 176}, {138, 186}, {196, 216}};
    const double r[] = {20, 16, 22, 17, 24, 18, 20, 16, 21, 14};
    Rng rng(12);
    for (int i = 0; i < 10; ++i) {
        const double x = spots[i].x * w / 300.0, y = spots[i].y * h / 240.0;
        circle_path(cr, x, y, r[i] + 9);
        set_color(cr, alpha(kSoreLight, 0.5));
        cairo_fill(cr);
        circle_path(cr, x, y, r[i]);
        paint(cr, {kSore, kLineSmall, 1.0, 0.7, alpha(darken(kSore, 0.4), 0.9)});
        shine_spot(cr, x - r[i] * 0.35, y - r[i] * 0.35, r[i] * 0.32, r[i] * 0.2, 0.9);
        (void)rng;
    }
}

void draw_heart_monitor(cairo_t* cr, int w, int h) {
    // A round-cornered heart monitor: a heartbeat line under the pulsing heart.
    rounded_rect_path(cr, 8, 8, w - 16, h - 16, 34);
    paint(cr, {pal::coral, kLine, 1.0, 0.9});
    rounded_rect_path(cr, 22, 22, w - 44, h - 44, 24);
    paint(cr, {hex(0x2F5E7A), kLineSmall, 0.5, 0.3});
    const double y = h - 36;
    cairo_move_to(cr, 30, y);
    cairo_line_to(cr, 52, y);
    cairo_line_to(cr, 62, y - 14);
    cairo_line_to(cr, 74, y + 10);
    cairo_line_to(cr, 86, y - 22);
    cairo_line_to(cr, 96, y);
    cairo_line_to(cr, w - 30, y);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 5);
    set_color(cr, pal::grass);
    cairo_stroke(cr);
    shine_spot(cr, 38, 32, 16, 6, 0.5);
}

void draw_big_heart(cairo_t* cr, int w, int h) {
    heart(cr, w / 2.0, h / 2.0 - 4, std::min(w, h) * 0.8, pal::berry, kLine);
    sparkle(cr, w * 0.74, h * 0.22, 7, pal::white, false);
}

// Draws `f` in the tool frame, the frame's origin on the picture centre.
template <class F>
Draw centred(F f) {
    return [f](cairo_t* cr, int w, int h) {
        cairo_translate(cr, w / 2.0, h / 2.0);
        f(cr);
    };
}

}  // namespace

void tube(cairo_t* cr, double width, Color fill, double line) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width + 2 * line);
    set_color(cr, pal::outline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    set_color(cr, fill);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, std::max(1.5, width * 0.28));
    set_color(cr, alpha(pal::white, 0.4));
    cairo_save(cr);
    cairo_translate(cr, -width * 0.18, -width * 0.18);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
}

void draw_tool(cairo_t* cr, Tool which, bool alt) {
    switch (which) {
        case Tool::Remover:
            remover(cr);
            break;
        case Tool::Dropper:
            dropper(cr);
            break;
        case Tool::Cutter:
            cutter(cr, alt);
            break;
        case Tool::Plucker:
            tweezers(cr, alt);
            break;
        case Tool::Syringe:
            syringe_body(cr);
            syringe_top(cr);
            syringe_liquid(cr);
            break;
        case Tool::Stethoscope:
            stethoscope(cr);
            break;
        case Tool::IceBag:
            ice_bag(cr);
            break;
        case Tool::XRay:
            xray_scanner(cr);
            break;
        case Tool::Cream:
            cream_tube(cr);
            break;
        case Tool::Tablet:
            tablet(cr);
            break;
    }
}

void add_tool_drawers(std::map<std::string, Draw>& m) {
    m["head-injury.png"] = draw_bump;
    m["pipble-on-face.png"] = draw_face_spots;
    m["injury-9.png"] = draw_cheek_graze;
    m["injury-1.png"] = draw_small_cut;
    // Rig eye centres (323, 592), (449, 592); each picture's own design position.
    m["left-eye-redness.png"] = [](cairo_t* cr, int w, int h) {
        draw_redness(cr, w, h, {323, 592}, {320, 586});
    };
    m["right-eye-redness.png"] = [](cairo_t* cr, int w, int h) {
        draw_redness(cr, w, h, {449, 592}, {449, 586});
    };
    m["left-eye-redness-1.png"] = [](cairo_t* cr, int w, int h) {
        draw_redness(cr, w, h, {323, 592}, {325, 597});
    };
    m["right-eye-redness-1.png"] = [](cairo_t* cr, int w, int h) {
        draw_redness(cr, w, h, {449, 592}, {445, 597});
    };
    m["woodden-nail.png"] = draw_splinter;
    m["cotton.png"] = draw_cotton;
    m["cream.png"] = draw_cream_bottle;
    m["pipble.png"] = draw_pimples;
    m["pipble-remover.png"] = centred(remover);
    m["eye-droper.png"] = centred(dropper);
    m["nail-cutter-1.png"] = centred([](cairo_t* cr) { cutter(cr, false); });
    m["nail-cutter-2.png"] = centred([](cairo_t* cr) { cutter(cr, true); });
    m["cut-nail.png"] = draw_probe;
    for (int k = 1; k <= 6; ++k)
        m["cut_nail_" + std::to_string(k) + ".png"] = [k](cairo_t* cr, int, int) {
            draw_cut_nail(cr, k);
        };
    m["woodden-nail-remover-1.png"] = centred([](cairo_t* cr) { tweezers(cr, false); });
    m["woodden-nail-remover-2.png"] = centred([](cairo_t* cr) { tweezers(cr, true); });
    m["injection-part-1.png"] = centred(syringe_body);
    m["injection-part-2.png"] = centred(syringe_top);
    m["injection-liquide.png"] = centred(syringe_liquid);
    m["injection-liquide_use.png"] = draw_liquid_upright;
    m["indicator.png"] = draw_indicator;
    m["stethoscope.png"] = centred(stethoscope);
    m["heart-button.png"] = draw_heart_monitor;
    m["heart.png"] = draw_big_heart;
    m["Ice-bag.png"] = centred(ice_bag);
    m["cream_use.png"] = centred(cream_tube);
    m["tablet.png"] = centred(tablet);
    m["x-ray-tool.png"] = centred(xray_scanner);
}

}  // namespace art::doctor
