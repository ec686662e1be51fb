// Pictures of the navigation scenes (Parts 2.1 to 2.6) and the buttons shared by the activities.
#include <cmath>
#include <cstdint>
#include <string>

#include "pictures.h"
#include "puppy.h"

namespace art {

namespace {

// Draws backgrounds, buttons, bars, boards and activity frames, and offers them as pairs of file
// pattern and function. Picture functions combine the scenery helpers at the top with shared
// helpers for paths, paint, icons and puppies; small lambdas supply the colour, icon or word where
// several files share one shape. Each picture is painted back to front on one cairo context, so
// the order of calls decides what covers what. Local shifts, turns and clips sit between save and
// restore, so that the next shape starts from the canvas's own coordinates. No function keeps
// anything between calls.
constexpr double kPi = 3.14159265358979323846;

// ---------- scenery helpers (canvas coordinates, y down) ----------

void vertical_gradient(cairo_t* cr, double y0, double y1, Color top, Color bottom, double x = 0,
                       double w = 768) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    // The stops carry alpha as well, so the same helper lays a veil over finished paint:
    // planks_floor lets its shade fade to alpha 0 at the bottom.
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_rectangle(cr, x, y0, w, y1 - y0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // This gives up only the local reference; the context holds its own for as long as the
    // gradient is its source.
    cairo_pattern_destroy(g);
}

void cloud(cairo_t* cr, double x, double y, double s, double a = 1.0) {
    circle_path(cr, x - 0.5 * s, y + 0.1 * s, 0.36 * s);
    circle_path(cr, x, y - 0.15 * s, 0.5 * s);
    circle_path(cr, x + 0.55 * s, y + 0.08 * s, 0.38 * s);
    rounded_rect_path(cr, x - 0.85 * s, y, 1.75 * s, 0.46 * s, 0.23 * s);
    // Three circles and a bar overlap in one path. The winding rule fills their union, where the
    // even-odd rule would leave holes at the overlaps.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The cloud is finished in a group of its own and then laid down once with alpha a. Fading
    // fill, shading and outline one by one would let the layers show through each other.
    cairo_push_group(cr);
    paint(cr, {pal::white, 4, 0.2, 0.35, alpha(darken(pal::sky, 0.3), 1.0)});
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, a);
}

void sun(cairo_t* cr, double x, double y, double r) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Twelve rays, 30 degrees apart. Each is drawn along the x axis and turned into place; with r
    // = 62 it runs from about 71 to 99 points from the centre.
    for (int i = 0; i < 12; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * kPi / 6);
        rounded_rect_path(cr, r * 1.15, -r * 0.09, r * 0.45, r * 0.18, r * 0.09);
        set_color(cr, alpha(pal::sunshine, 0.75));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    // The disc comes after the rays and the face after the disc, each lying on top of what was
    // drawn before.
    circle_path(cr, x, y, r);
    paint(cr, {pal::sunshine, 4, 1.0, 0.5, darken(pal::orange, 0.2)});
    // A friendly face.
    circle_path(cr, x - r * 0.3, y - r * 0.08, r * 0.09);
    circle_path(cr, x + r * 0.3, y - r * 0.08, r * 0.09);
    set_color(cr, pal::outline);
    cairo_fill(cr);
    // With y pointing down, angles grow clockwise, so the arc from 0.2 to 0.8 pi is the lower part
    // of the circle and makes a smile.
    cairo_arc(cr, x, y + r * 0.1, r * 0.3, 0.2 * kPi, 0.8 * kPi);
    stroke_ink(cr, 4);
    ellipse_path(cr, x - r * 0.5, y + r * 0.22, r * 0.14, r * 0.09);
    ellipse_path(cr, x + r * 0.5, y + r * 0.22, r * 0.14, r * 0.09);
    set_color(cr, alpha(pal::coral, 0.6));
    cairo_fill(cr);
}

void hill(cairo_t* cr, double x0, double x1, double base, double top, Color c) {
    cairo_move_to(cr, x0 - 60, base);
    // Both control points lie at the height of top, but the curve climbs only three quarters of
    // the way there. With base 580 and top 470 the crest is at 497.5.
    cairo_curve_to(cr, x0 + (x1 - x0) * 0.2, top, x0 + (x1 - x0) * 0.8, top, x1 + 60, base);
    // The lower edge at 1100 is below the 1024 high canvas, so its outline does not show.
    cairo_line_to(cr, x1 + 60, 1100);
    cairo_line_to(cr, x0 - 60, 1100);
    cairo_close_path(cr);
    paint(cr, {c, 4, 0.5, 0.4, darken(c, 0.5)});
}

void flower(cairo_t* cr, double x, double y, double s, Color petal) {
    // The stem goes first so that the blossom covers its upper end. The point (x, y) is the
    // blossom's centre, and with s = 16 the foot is 25.6 below it.
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + s * 1.6);
    stroke_ink(cr, s * 0.45, darken(pal::leaf, 0.3));
    for (int i = 0; i < 5; ++i) {
        // Five petals 72 degrees apart; taking off a quarter turn puts the first one straight up.
        double a = i * 2 * kPi / 5 - kPi / 2;
        circle_path(cr, x + std::cos(a) * s * 0.55, y + std::sin(a) * s * 0.55, s * 0.42);
    }
    // Neighbouring petal centres are about 0.65 s apart with a radius of 0.42 s, so the petals
    // overlap and need the winding rule to fill as one shape.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    paint(cr, {petal, 3, 0.7, 0.4});
    circle_path(cr, x, y, s * 0.3);
    paint(cr, {pal::sunshine, 3, 0.7, 0.4});
}

void grass_tuft(cairo_t* cr, double x, double y, double s, Color c) {
    cairo_move_to(cr, x - s * 0.5, y);
    cairo_curve_to(cr, x - s * 0.45, y - s * 0.5, x - s * 0.6, y - s * 0.8, x - s * 0.7, y - s);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - s * 1.2);
    cairo_move_to(cr, x + s * 0.5, y);
    cairo_curve_to(cr, x + s * 0.45, y - s * 0.5, x + s * 0.6, y - s * 0.8, x + s * 0.7, y - s);
    // The three blades are separate pieces of one path and get a single stroke.
    stroke_ink(cr, s * 0.22, c);
}

void fence(cairo_t* cr, double y, double h) {
    // Pickets are 40 wide and start every 62, which leaves gaps of 22. The run begins at -10 and
    // its last picket starts at 734, so both edges of the 768 wide picture are covered.
    for (double x = -10; x < 790; x += 62) {
        cairo_move_to(cr, x, y + h);
        cairo_line_to(cr, x, y + 14);
        cairo_line_to(cr, x + 20, y);
        cairo_line_to(cr, x + 40, y + 14);
        cairo_line_to(cr, x + 40, y + h);
        cairo_close_path(cr);
        paint(cr, {pal::white, 4, 0.4, 0.5});
    }
    // The rails follow the pickets and so lie in front of them. They reach from -10 to 790, which
    // keeps their rounded ends out of the picture.
    rounded_rect_path(cr, -10, y + h * 0.3, 800, 22, 8);
    paint(cr, {pal::white, 4, 0.4, 0.5});
    rounded_rect_path(cr, -10, y + h * 0.68, 800, 22, 8);
    paint(cr, {pal::white, 4, 0.4, 0.5});
}

void dog_house(cairo_t* cr, double cx, double base, double s, Color roof, Color wall) {
    // s is the width of the walls and base the y of the ground. With s = 260 the height unit is
    // 195 and the wall's gable ends 214.5 above the ground.
    const double w = 1.0 * s, h = 0.75 * s;
    soft_shadow(cr, cx, base + 6, w * 0.62, s * 0.06);
    cairo_move_to(cr, cx - w / 2, base);
    cairo_line_to(cr, cx - w / 2, base - h * 0.62);
    cairo_line_to(cr, cx, base - h * 1.1);
    cairo_line_to(cr, cx + w / 2, base - h * 0.62);
    cairo_line_to(cr, cx + w / 2, base);
    cairo_close_path(cr);
    paint(cr, {wall, kLine, 0.7, 0.7});
    // Planks.
    for (double y = base - h * 0.15; y > base - h * 0.6; y -= h * 0.15) {
        cairo_move_to(cr, cx - w / 2 + 6, y);
        cairo_line_to(cr, cx + w / 2 - 6, y);
    }
    stroke_ink(cr, 2.5, alpha(darken(wall, 0.6), 0.6));
    // Roof.
    cairo_move_to(cr, cx - w * 0.62, base - h * 0.55);
    cairo_line_to(cr, cx, base - h * 1.2);
    cairo_line_to(cr, cx + w * 0.62, base - h * 0.55);
    // The roof is one bent line stroked twice: first in ink, wider by kLine on each side, then in
    // the roof colour. What remains of the first stroke is the outline, so the order matters.
    stroke_ink(cr, s * 0.16 + kLine * 2);
    cairo_move_to(cr, cx - w * 0.62, base - h * 0.55);
    cairo_line_to(cr, cx, base - h * 1.2);
    cairo_line_to(cr, cx + w * 0.62, base - h * 0.55);
    stroke_ink(cr, s * 0.16, roof);
    // Door arch.
    cairo_move_to(cr, cx - w * 0.2, base);
    cairo_line_to(cr, cx - w * 0.2, base - h * 0.35);
    // From pi to 2 pi the arc runs over the top, from the left door post to the right one.
    cairo_arc(cr, cx, base - h * 0.35, w * 0.2, kPi, 2 * kPi);
    cairo_line_to(cr, cx + w * 0.2, base);
    cairo_close_path(cr);
    paint(cr, {hex(0x5A3A2A), 4, 0, 0.3});
    // Bone sign.
    bone(cr, cx, base - h * 0.8, s * 0.26, 0, pal::cream, 3);
}

void paw_trail(cairo_t* cr, double x0, double y0, double x1, double y1, int n, double s, Color c) {
    for (int i = 0; i < n; ++i) {
        // Spreads the prints from the first point to the last, both included. The test for n > 1
        // avoids a division by zero with a single print, which then sits at the start.
        double t = n > 1 ? double(i) / (n - 1) : 0;
        // Even prints move down by half a size and odd ones up, like the steps of two feet.
        double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t + ((i % 2) ? -s * 0.5 : s * 0.5);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Turns the print with the direction of the trail. For a trail running right the angle is
        // 0, so the print gets a quarter turn clockwise.
        cairo_rotate(cr, std::atan2(y1 - y0, x1 - x0) + kPi / 2);
        paw_print(cr, 0, 0, s, c);
        cairo_restore(cr);
    }
}

void bunting(cairo_t* cr, double x0, double x1, double y, double sag, int flags) {
    // A parabola for the sagging cord: at t = 0.5 the factor 4 * t * (1 - t) is 1, so the lowest
    // point is y + sag.
    auto at = [&](double t) { return Pt{x0 + (x1 - x0) * t, y + sag * 4 * t * (1 - t)}; };
    cairo_move_to(cr, x0, y);
    // The cord is drawn as a Bezier curve with control points at 1.33 sag, of which the middle
    // reaches three quarters, or about 1 sag. That keeps it on the curve that at() uses to hang
    // the flags; change the two together.
    cairo_curve_to(cr, x0 + (x1 - x0) / 3, y + sag * 1.33, x0 + 2 * (x1 - x0) / 3, y + sag * 1.33,
                   x1, y);
    stroke_ink(cr, 3);
    const Color cols[] = {pal::coral, pal::sunshine, pal::sky, pal::grass, pal::lilac, pal::berry};
    for (int i = 0; i < flags; ++i) {
        // A flag takes the middle 70 percent of its share of the cord, leaving 15 percent free on
        // either side.
        double t0 = (i + 0.15) / flags, t1 = (i + 0.85) / flags;
        Pt a = at(t0), b = at(t1), m = at((t0 + t1) / 2);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        cairo_line_to(cr, m.x, m.y + (b.x - a.x) * 1.1);
        cairo_close_path(cr);
        // The six colours repeat, so with nine flags the seventh is coral again.
        paint(cr, {cols[i % 6], 3, 0.5, 0.4});
    }
}

void planks_floor(cairo_t* cr, double y0, Color c) {
    cairo_rectangle(cr, 0, y0, 768, 1024 - y0);
    set_color(cr, c);
    cairo_fill(cr);
    // A shade over the flat colour, strongest at the wall and gone at the bottom edge, which gives
    // the floor some depth.
    vertical_gradient(cr, y0, 1024, alpha(darken(c, 0.25), 0.5), alpha(c, 0.0));
    // The first joint is 40 below the wall and the others follow every 56: a floor from 870 has
    // them at 910, 966 and 1022.
    for (double y = y0 + 40; y < 1024; y += 56) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 768, y);
    }
    stroke_ink(cr, 3, alpha(darken(c, 0.5), 0.35));
    cairo_move_to(cr, 0, y0);
    cairo_line_to(cr, 768, y0);
    stroke_ink(cr, 5, alpha(darken(c, 0.6), 0.6));
}

void dots_pattern(cairo_t* cr, double y0, double y1, double step, double r, Color c) {
    set_color(cr, c);
    // The row number shifts every second row by half a step, so the dots stand in a staggered
    // pattern.
    int row = 0;
    for (double y = y0; y < y1; y += step, ++row)
        for (double x = (row % 2) * step / 2; x < 790; x += step) {
            circle_path(cr, x, y, r);
            cairo_fill(cr);
        }
}

void meadow(cairo_t* cr, double horizon) {
    // The hills are laid down first, because the field drawn after them hides their lower parts.
    hill(cr, -40, 420, horizon + 20, horizon - 90, lighten(pal::grass, 0.25));
    hill(cr, 330, 800, horizon + 30, horizon - 60, lighten(pal::grass, 0.1));
    cairo_rectangle(cr, 0, horizon + 40, 768, 1024 - horizon);
    set_color(cr, pal::grass);
    cairo_fill(cr);
    vertical_gradient(cr, horizon + 40, 1024, alpha(pal::grass, 0),
                      alpha(darken(pal::grass, 0.2), 0.6));
    // The gently curved front edge comes last and covers the straight top of the rectangle filled
    // before. Its sides lie 10 outside the picture, so only the upper outline is seen.
    cairo_move_to(cr, -10, horizon + 42);
    cairo_curve_to(cr, 250, horizon + 20, 520, horizon + 60, 780, horizon + 36);
    cairo_line_to(cr, 780, 1030);
    cairo_line_to(cr, -10, 1030);
    cairo_close_path(cr);
    paint(cr, {pal::grass, 4, 0.3, 0.2, darken(pal::grass, 0.5)});
}

// ---------- backgrounds ----------

void bg_loading(Canvas& c, int) {
    cairo_t* cr = c.cr();
    // The sky needs to reach only 640: meadow(560) covers the picture from about y 600 downwards.
    vertical_gradient(cr, 0, 640, lighten(pal::sky, 0.1), lighten(pal::sky, 0.6));
    sun(cr, 640, 130, 62);
    cloud(cr, 150, 150, 110);
    cloud(cr, 470, 260, 80, 0.9);
    meadow(cr, 560);
    dog_house(cr, 384, 560, 260, pal::coral, pal::sunshine);
    flower(cr, 110, 560, 16, pal::berry);
    flower(cr, 660, 575, 18, pal::lilac);
    flower(cr, 560, 590, 14, pal::coral);
    for (double x : {60.0, 230.0, 520.0, 700.0})
        grass_tuft(cr, x, 880, 26, darken(pal::grass, 0.35));
    paw_trail(cr, 90, 960, 680, 930, 7, 34, alpha(darken(pal::grass, 0.4), 0.45));
    bone(cr, 120, 820, 90, -20, pal::cream);
    bone(cr, 650, 830, 80, 25, pal::cream);
}

void bg_title(Canvas& c, int) {
    cairo_t* cr = c.cr();
    vertical_gradient(cr, 0, 700, pal::sky, lighten(pal::sky, 0.65));
    cloud(cr, 120, 110, 90, 0.95);
    cloud(cr, 650, 80, 70, 0.9);
    cloud(cr, 560, 470, 60, 0.8);
    hill(cr, -40, 440, 640, 520, lighten(pal::grass, 0.3));
    hill(cr, 300, 800, 650, 540, lighten(pal::grass, 0.15));
    // The fence spans y 600 to 690 and is drawn before the lawn, which starts near 680 and hides
    // the feet of the pickets.
    fence(cr, 600, 90);
    cairo_rectangle(cr, 0, 680, 768, 344);
    set_color(cr, pal::grass);
    cairo_fill(cr);
    cairo_move_to(cr, -10, 690);
    cairo_curve_to(cr, 200, 668, 520, 705, 780, 682);
    cairo_line_to(cr, 780, 1030);
    cairo_line_to(cr, -10, 1030);
    cairo_close_path(cr);
    paint(cr, {pal::grass, 4, 0.4, 0.3, darken(pal::grass, 0.5)});
    // The first entry spells out std::tuple so that the type of the list can be deduced; the
    // braces after it are converted to the same type.
    for (auto [x, y, col] : {std::tuple{40.0, 720.0, pal::coral},
                             {300.0, 740.0, pal::lilac},
                             {720.0, 700.0, pal::berry},
                             {500.0, 980.0, pal::sunshine},
                             {740.0, 960.0, pal::coral},
                             {30.0, 980.0, pal::lilac}})
        flower(cr, x, y, 16, col);
    for (double x : {180.0, 420.0, 600.0}) grass_tuft(cr, x, 1000, 24, darken(pal::grass, 0.35));
}

void bg_selection(Canvas& c, int) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, 768, 1024);
    set_color(cr, lighten(pal::lilac, 0.45));
    cairo_fill(cr);
    // Stripes 48 wide start every 96, so wall and stripe take turns in equal widths.
    for (int i = 0; i < 9; ++i) {
        rounded_rect_path(cr, i * 96 - 10, -10, 48, 900, 0);
        set_color(cr, alpha(pal::white, 0.18));
        cairo_fill(cr);
    }
    dots_pattern(cr, 40, 860, 96, 7, alpha(pal::white, 0.45));
    // The floor is painted over the lower ends of the stripes, which run down to 890, and before
    // the rug that lies on it.
    planks_floor(cr, 870, pal::wood);
    // Rug.
    ellipse_path(cr, 384, 975, 330, 40);
    paint(cr, {pal::coral, 4, 0.5, 0.4});
    ellipse_path(cr, 384, 975, 280, 26);
    cairo_set_line_width(cr, 5);
    set_color(cr, alpha(pal::white, 0.6));
    cairo_stroke(cr);
    for (auto [x, y, s] : {std::tuple{384.0, 80.0, 30.0},
                           {60.0, 300.0, 22.0},
                           {720.0, 560.0, 24.0},
                           {380.0, 520.0, 18.0}})
        star(cr, x, y, s, alpha(pal::sunshine, 0.8), 3);
}

void bg_level(Canvas& c, int) {
    cairo_t* cr = c.cr();
    vertical_gradient(cr, 0, 900, lighten(pal::sky, 0.35), lighten(pal::sky, 0.6));
    for (int i = 0; i < 12; ++i) {
        rounded_rect_path(cr, i * 70 - 20, -10, 30, 920, 0);
        set_color(cr, alpha(pal::white, 0.16));
        cairo_fill(cr);
    }
    bunting(cr, -20, 788, 8, 60, 9);
    planks_floor(cr, 900, lighten(pal::wood, 0.15));
    for (auto [x, y] : {std::pair{40.0, 450.0}, {730.0, 700.0}, {250.0, 620.0}, {520.0, 380.0}})
        sparkle(cr, x, y, 18, alpha(pal::white, 0.9));
    paw_trail(cr, 40, 980, 740, 975, 8, 32, alpha(darken(pal::wood, 0.45), 0.35));
}

void bg_interstitial(Canvas& c, int) {
    cairo_t* cr = c.cr();
    vertical_gradient(cr, 0, 820, hex(0x3D4F8F), hex(0x7C73C9));
    // Stars and moon.
    std::uint32_t s = 99;
    // The star positions come from a small number generator with a fixed start value, so each run
    // draws the same sky.
    for (int i = 0; i < 40; ++i) {
        // The unsigned product wraps at 32 bits, which C++ defines, so the sequence is the same on
        // each platform.
        s = s * 1664525u + 1013904223u;
        // The lowest 8 bits are dropped because in a generator of this kind they repeat after
        // short cycles and would show up as a pattern.
        double x = (s >> 8) % 768;
        s = s * 1664525u + 1013904223u;
        double y = (s >> 8) % 560;
        // The size runs through 6, 9, 12 and 15 with the index.
        sparkle(cr, x, y, 6 + (i % 4) * 3, alpha(pal::cream, 0.85));
    }
    circle_path(cr, 600, 170, 80);
    paint(cr, {pal::cream, 4, 0.8, 0.4, hex(0x2A2F55)});
    // A second disc, shifted right and up, covers part of the moon and leaves a crescent. Its
    // fixed colour is close to that of the sky at this height, so it has to change along with the
    // gradient.
    circle_path(cr, 640, 150, 70);
    set_color(cr, hex(0x4A5A9A));
    cairo_fill(cr);
    star(cr, 180, 220, 34, pal::sunshine, 4);
    star(cr, 420, 120, 22, pal::sunshine, 3, 15);
    hill(cr, -40, 460, 860, 740, hex(0x5E8F6A));
    hill(cr, 300, 800, 880, 770, hex(0x4E7F5E));
    cairo_rectangle(cr, 0, 880, 768, 144);
    set_color(cr, hex(0x4E7F5E));
    cairo_fill(cr);
    dog_house(cr, 610, 985, 130, pal::berry, hex(0xE8C36A));
    // Sleepy Zzz.
    text(cr, "z", 680, 850, 34, pal::white, 3);
    text(cr, "z", 715, 810, 46, pal::white, 3);
}

void trans_bg(Canvas& c, int) {
    cairo_rectangle(c.cr(), 0, 0, 768, 1024);
    // The alpha makes this picture a veil: whatever it is laid over stays visible at 45 percent.
    set_color(c.cr(), alpha(pal::outline, 0.55));
    cairo_fill(c.cr());
}

// ---------- buttons ----------

void pill_button(Canvas& c, Color base, Icon ic, double icon_scale = 0.62) {
    // The inset leaves room for the ink outline inside the picture's edge.
    const double m = kLine + 1;
    Pt f = button(c.cr(), m, m, c.width() - 2 * m, c.height() - 2 * m, base, Shape::Pill);
    // The icon sits at the point returned by button() and not at the canvas centre, and is sized
    // by the height, the short side of a pill.
    icon(c.cr(), ic, f.x, f.y, (c.height() - 2 * m) * icon_scale);
}

void round_button(Canvas& c, Color base, Icon ic, double icon_scale = 0.55) {
    const double m = kLine + 1;
    Pt f = button(c.cr(), m, m, c.width() - 2 * m, c.height() - 2 * m, base, Shape::Circle);
    // Sized by the width, which suits the square pictures used for round buttons.
    icon(c.cr(), ic, f.x, f.y, (c.width() - 2 * m) * icon_scale);
}

// Icon on the left, the word on the right (the only buttons that carry words).
void word_button(Canvas& c, Color base, Icon ic, const char* word) {
    const double m = kLine + 1;
    const double w = c.width() - 2 * m, h = c.height() - 2 * m;
    Pt f = button(c.cr(), m, m, w, h, base, Shape::Rounded);
    // The word gets what the icon leaves: icon box on the left, text centred in the rest.
    const double is = std::min(h * 0.5, w * 0.3);
    // The icon's box begins 14 inside the button. Together with the gap after it, icon and margin
    // use up is + 22 of the width.
    icon(c.cr(), ic, m + 14 + is / 2, f.y, is);
    const double rest = w - (is + 22);
    // The text is held by the height or by the room left over, counting 0.62 of the font size for
    // each letter. With 120 points left, MORE may be about 48 high and YES about 64, so a longer
    // word shrinks instead of running out of the button.
    const double size = std::min(h * 0.36, rest / (0.62 * std::string(word).size()));
    text(c.cr(), word, m + is + 22 + rest / 2 - 4, f.y, size, pal::white, 4);
}

void bar_frame(Canvas& c, Color wood) {
    cairo_t* cr = c.cr();
    const double m = kLine + 1, w = c.width() - 2 * m, h = c.height() - 2 * m;
    rounded_rect_path(cr, m, m, w, h, h / 2);
    paint(cr, {wood, kLine, 0.8, 0.8});
    const double in = (h - (c.height() - 32)) / 2 + 0;
    (void)in;
    // Trough that the fill picture covers (fill = this size minus 4 on each side).
    const double th = c.height() - 28;
    // The trough's size is tied to the fill's size in the manifest: the 580 x 80 frame gives a
    // trough of 552 x 52 for a fill of 548 x 48, and the 600 x 86 one gives 572 x 58 for 568 x 54.
    rounded_rect_path(cr, 14, 14, c.width() - 28, th, th / 2);
    set_color(cr, darken(wood, 0.75));
    // The path is kept after the fill so that the same shape can be outlined.
    cairo_fill_preserve(cr);
    stroke_ink(cr, 3);
    // Nail heads.
    for (double x : {m + h * 0.3, c.width() - m - h * 0.3}) {
        (void)x;
    }
}

void bar_fill(Canvas& c, Color col) {
    cairo_t* cr = c.cr();
    const double h = c.height();
    rounded_rect_path(cr, 0, 0, c.width(), h, h / 2);
    cairo_save(cr);
    // From here the rounded bar limits all painting, so the slanted stripes cannot spill over its
    // ends. The path is kept because the fill and the shading below still use it.
    cairo_clip_preserve(cr);
    set_color(cr, col);
    cairo_fill_preserve(cr);
    shade_path(cr, col, 0.8, 0.7);
    // Drops the bar's own shape. Otherwise it would join the stripes in one path and the pale fill
    // would cover the whole bar.
    cairo_new_path(cr);
    // Starting at -h leaves no bare patch at the left end. With h = 48 a stripe is 21.6 wide,
    // leans right by 21.6 and repeats every 43.2, so light and plain bands are equally wide.
    for (double x = -h; x < c.width() + h; x += h * 0.9) {
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + h * 0.45, h);
        cairo_line_to(cr, x + h * 0.9, 0);
        cairo_line_to(cr, x + h * 0.45, 0);
        cairo_close_path(cr);
    }
    set_color(cr, alpha(pal::white, 0.25));
    cairo_fill(cr);
    rounded_rect_path(cr, h * 0.4, h * 0.14, c.width() - h * 0.8, h * 0.22, h * 0.11);
    set_color(cr, alpha(pal::white, 0.55));
    cairo_fill(cr);
    cairo_restore(cr);
    // Drawn after the clip is lifted, which would have cut the line. An inset of 1.5 keeps the 3
    // wide stroke just inside the canvas.
    rounded_rect_path(cr, 1.5, 1.5, c.width() - 3, h - 3, h / 2 - 1.5);
    stroke_ink(cr, 3, darken(col, 0.6));
}

void icon_frame(Canvas& c, int) {
    cairo_t* cr = c.cr();
    // The host draws the 100 x 100 icon centred 10 points above the frame's centre.
    const double m = kLine + 1;
    rounded_rect_path(cr, m, m, c.width() - 2 * m, c.height() - 2 * m, 26);
    paint(cr, {pal::sunshine, kLine, 0.8, 0.8});
    // The box runs from 13 to 117 both ways, so its centre is (65, 65), 10 above the centre of the
    // 130 x 150 picture. The 100 x 100 icon then has 2 points to spare on each side.
    rounded_rect_path(cr, 13, 13, 104, 104, 18);
    set_color(cr, pal::white);
    cairo_fill_preserve(cr);
    stroke_ink(cr, 3);
    for (double x : {35.0, 65.0, 95.0}) star(cr, x, 133, 8, pal::coral, 2.5);
}

void counter_plate(Canvas& c, int) {
    cairo_t* cr = c.cr();
    const double m = kLine + 1;
    // A radius of half the height turns the rectangle into a pill.
    rounded_rect_path(cr, m, m, c.width() - 2 * m, c.height() - 2 * m, (c.height() - 2 * m) / 2);
    paint(cr, {pal::cream, kLine, 0.8, 0.6});
    paw_print(cr, 24, c.height() / 2, 22, alpha(pal::coral, 0.6));
    paw_print(cr, c.width() - 24, c.height() / 2, 22, alpha(pal::coral, 0.6));
}

void title_logo(Canvas& c, int) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // Cloud-shaped plate.
    blob_path(cr, {{w * 0.5, 18},
                   {w * 0.78, 30},
                   {w * 0.95, h * 0.3},
                   {w - 14, h * 0.6},
                   {w * 0.86, h * 0.9},
                   {w * 0.5, h - 16},
                   {w * 0.14, h * 0.9},
                   {14, h * 0.6},
                   {w * 0.05, h * 0.3},
                   {w * 0.22, 30}});
    paint(cr, {pal::cream, kLine, 0.8, 0.6});
    // Each word is drawn twice. The faint copy, moved by (4, 5) and without an outline, has to
    // come first to lie behind the coloured one as its shadow.
    text(cr, "Puppy", w * 0.5 + 4, h * 0.36 + 5, 96, alpha(pal::outline, 0.35), 0);
    text(cr, "Puppy", w * 0.5, h * 0.36, 96, pal::berry, 7);
    text(cr, "Day", w * 0.5 + 4, h * 0.72 + 5, 84, alpha(pal::outline, 0.35), 0);
    text(cr, "Day", w * 0.5, h * 0.72, 84, pal::sunshine, 7);
    bone(cr, w * 0.16, h * 0.76, 90, -25, pal::white);
    paw_print(cr, w * 0.83, h * 0.74, 54, pal::coral);
    star(cr, w * 0.1, h * 0.25, 24, pal::sunshine, 4);
    star(cr, w * 0.91, h * 0.27, 20, pal::sky, 4, 12);
    sparkle(cr, w * 0.82, h * 0.12, 12, pal::white, true);
    sparkle(cr, w * 0.2, h * 0.1, 10, pal::white, true);
}

void selection_card(Canvas& c, int) {
    cairo_t* cr = c.cr();
    const double m = kLine + 1, w = c.width() - 2 * m, h = c.height() - 2 * m;
    // The shadow goes down before the card, so only what reaches past the card's lower edge is
    // seen.
    soft_shadow(cr, c.width() / 2, c.height() - 14, w * 0.45, 10, 0.25);
    rounded_rect_path(cr, m, m, w, h - 6, 40);
    paint(cr, {pal::cream, kLine, 0.7, 0.6});
    // Top band with paw prints.
    cairo_save(cr);
    // The card's outline is laid again as a clip, so that the square band follows the rounded
    // corners.
    rounded_rect_path(cr, m, m, w, h - 6, 40);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, c.width(), 70);
    set_color(cr, pal::sunshine);
    cairo_fill(cr);
    vertical_gradient(cr, 0, 70, alpha(pal::white, 0.4), alpha(pal::white, 0.0), 0, c.width());
    cairo_move_to(cr, 0, 70);
    cairo_curve_to(cr, w * 0.3, 82, w * 0.7, 58, c.width(), 70);
    stroke_ink(cr, 4);
    // Rug the puppy sits on.
    ellipse_path(cr, c.width() / 2, c.height() - 46, w * 0.4, 26);
    paint(cr, {lighten(pal::coral, 0.3), 3, 0.5, 0.3});
    // The clip ends here; the paw prints lie well inside the card and do not need it.
    cairo_restore(cr);
    for (double x : {0.25, 0.5, 0.75}) paw_print(cr, m + w * x, 36, 30, alpha(pal::outline, 0.35));
}

// Laid over the locked puppy's picture, centred on it: a dotted frame around the puppy and
// the badge in the lower right corner, so the face stays visible.
void lock_badge_pic(Canvas& c, int) {
    cairo_t* cr = c.cr();
    rounded_rect_path(cr, 8, 8, c.width() - 16, c.height() - 16, 36);
    // The marks are only 0.1 long with gaps of 16, so with round line caps they appear as dots as
    // wide as the line.
    const double dash[] = {0.1, 16};
    cairo_set_dash(cr, dash, 2, 0);
    stroke_ink(cr, 9, alpha(pal::white, 0.9));
    // The dash pattern stays set on the context, so it is cleared before the badge draws its own
    // lines.
    cairo_set_dash(cr, nullptr, 0, 0);
    lock_badge(cr, c.width() - 62, c.height() - 66, 52);
}

void popup_board(Canvas& c, int) {
    cairo_t* cr = c.cr();
    const double w = c.width();
    panel(cr, 8, 8, w - 16, c.height() - 16, 60, pal::cream, pal::sky);
    // Locked puppies, a video, then open hearts: "watch a video and they are yours".
    for (int i = 0; i < 3; ++i) {
        const double cx = w * (0.24 + 0.26 * i);
        soft_shadow(cr, cx, 228, 60, 10, 0.2);
        // Shows puppies 2, 3 and 4. The box is 140 wide, so cx - 70 centres it on the column:
        // about 149, 310 and 471 on the 620 wide board.
        puppy::draw_whole_in(cr, i + 2, cx - 70, 60, 140, 170);
        // Follows the puppy so that the badge lies on its lower right part.
        lock_badge(cr, cx + 40, 200, 30);
    }
    const double y = 370;
    // The button's place is counted from y = 370, as are the sparkles and hearts around it, so the
    // group moves as one when y changes.
    Pt f = button(cr, w * 0.5 - 110, y - 70, 220, 150, pal::coral, Shape::Rounded);
    icon(cr, Icon::Video, f.x, f.y, 110);
    sparkle(cr, w * 0.5 + 130, y - 70, 16, pal::sunshine, true);
    sparkle(cr, w * 0.5 - 135, y + 60, 12, pal::sunshine, true);
    heart(cr, w * 0.17, y + 5, 60, pal::berry, 4);
    heart(cr, w * 0.83, y + 5, 60, pal::berry, 4);
}

void exit_board(Canvas& c, int) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    panel(cr, 8, 8, w - 16, h - 16, 56, pal::cream, pal::coral);
    // Door with an arrow out, a question bubble, and a puppy looking on.
    rounded_rect_path(cr, 70, 60, 150, 210, 24);
    paint(cr, {pal::sky, kLine, 0.7, 0.6});
    icon(cr, Icon::Door, 145, 165, 190, pal::white);
    puppy::Pose pose;
    // Only the mouth departs from the default pose; picture 2 is the unhappy one, which suits a
    // goodbye.
    pose.mouth = 2;
    puppy::draw_whole_in(cr, 1, 250, 50, 160, 230, pose);
    blob_path(cr, {{470, 70},
                   {540, 80},
                   {560, 150},
                   {520, 215},
                   {470, 225},
                   {420, 205},
                   {400, 150},
                   {420, 85}});
    paint(cr, {pal::white, kLine, 0.5, 0.4});
    text(cr, "?", 480, 150, 110, pal::berry, 6);
}

// ---------- activity frames ----------

void bathtub_art(cairo_t* cr, double cx, double cy) {
    for (auto [x, y, r] : {std::tuple{-40.0, -62.0, 20.0},
                           {-5.0, -78.0, 26.0},
                           {34.0, -62.0, 18.0},
                           {58.0, -84.0, 12.0},
                           {-64.0, -88.0, 12.0}})
        bubble(cr, cx + x, cy + y, r);
    rounded_rect_path(cr, cx - 80, cy - 40, 160, 22, 10);
    paint(cr, {pal::white, 4, 0.4, 0.5});
    cairo_move_to(cr, cx - 72, cy - 22);
    cairo_curve_to(cr, cx - 70, cy + 40, cx + 70, cy + 40, cx + 72, cy - 22);
    cairo_close_path(cr);
    paint(cr, {pal::white, 4, 0.5, 0.7});
    // The feet are drawn after the tub and so overlap its lower edge.
    for (double x : {-50.0, 50.0}) {
        rounded_rect_path(cr, cx + x - 7, cy + 20, 14, 22, 6);
        paint(cr, {pal::sunshine, 3, 0.5, 0.4});
    }
    // Duck.
    circle_path(cr, cx + 40, cy - 60, 15);
    ellipse_path(cr, cx + 30, cy - 38, 26, 14);
    // Head and body overlap and are painted as one path, so a single outline runs around the whole
    // duck.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    paint(cr, {pal::sunshine, 3, 0.8, 0.5});
    ellipse_path(cr, cx + 56, cy - 58, 9, 5);
    paint(cr, {pal::orange, 2.5, 0.4, 0.3});
    circle_path(cr, cx + 44, cy - 64, 3);
    set_color(cr, pal::outline);
    cairo_fill(cr);
}

void doctor_art(cairo_t* cr, double cx, double cy) {
    rounded_rect_path(cr, cx - 30, cy - 80, 60, 30, 12);
    // Two strokes of one shape make the handle: 10 of ink, then 5 of red, which leaves a dark rim
    // of 2.5 on each side.
    stroke_ink(cr, 10);
    rounded_rect_path(cr, cx - 30, cy - 80, 60, 30, 12);
    stroke_ink(cr, 5, hex(0xD04040));
    rounded_rect_path(cr, cx - 78, cy - 58, 156, 110, 22);
    paint(cr, {pal::white, 4, 0.5, 0.6});
    cairo_move_to(cr, cx, cy - 30);
    cairo_line_to(cr, cx, cy + 26);
    cairo_move_to(cr, cx - 28, cy - 2);
    cairo_line_to(cr, cx + 28, cy - 2);
    // The cross works the same way: 30 of ink under 22 of red leaves a rim of 4.
    stroke_ink(cr, 30);
    cairo_move_to(cr, cx, cy - 30);
    cairo_line_to(cr, cx, cy + 26);
    cairo_move_to(cr, cx - 28, cy - 2);
    cairo_line_to(cr, cx + 28, cy - 2);
    stroke_ink(cr, 22, hex(0xF05A5A));
    // Plaster.
    cairo_save(cr);
    cairo_translate(cr, cx + 50, cy + 58);
    // The shift has already put the origin at the plaster's centre, so it turns about itself,
    // roughly 29 degrees anticlockwise.
    cairo_rotate(cr, -0.5);
    rounded_rect_path(cr, -40, -12, 80, 24, 12);
    paint(cr, {pal::peach, 3, 0.5, 0.4});
    rounded_rect_path(cr, -13, -10, 26, 20, 5);
    set_color(cr, lighten(pal::peach, 0.5));
    cairo_fill(cr);
    cairo_restore(cr);
}

void dressup_art(cairo_t* cr, double cx, double cy) {
    // Sun hat with a flower, and a bow tie.
    ellipse_path(cr, cx, cy - 10, 84, 26);
    // The brim is painted before the crown, which then covers the brim's middle and seems to rise
    // from it.
    paint(cr, {pal::sunshine, 4, 0.6, 0.6});
    cairo_move_to(cr, cx - 48, cy - 14);
    cairo_curve_to(cr, cx - 50, cy - 90, cx + 50, cy - 90, cx + 48, cy - 14);
    cairo_close_path(cr);
    paint(cr, {pal::sunshine, 4, 0.8, 0.6});
    cairo_move_to(cr, cx - 48, cy - 26);
    cairo_curve_to(cr, cx - 20, cy - 18, cx + 20, cy - 18, cx + 48, cy - 26);
    // The ribbon's ink is 8 wider than its colour, which gives a rim of 4 on each side.
    stroke_ink(cr, 14 + 8);
    cairo_move_to(cr, cx - 48, cy - 26);
    cairo_curve_to(cr, cx - 20, cy - 18, cx + 20, cy - 18, cx + 48, cy - 26);
    stroke_ink(cr, 14, pal::berry);
    flower(cr, cx + 34, cy - 36, 14, pal::coral);
    // Bow tie.
    cairo_move_to(cr, cx, cy + 50);
    cairo_line_to(cr, cx - 46, cy + 26);
    cairo_line_to(cr, cx - 46, cy + 76);
    cairo_close_path(cr);
    cairo_move_to(cr, cx, cy + 50);
    cairo_line_to(cr, cx + 46, cy + 26);
    cairo_line_to(cr, cx + 46, cy + 76);
    cairo_close_path(cr);
    paint(cr, {pal::lilac, 4, 0.7, 0.5});
    // The knot comes last and hides the point where the two halves of the bow meet.
    circle_path(cr, cx, cy + 50, 12);
    paint(cr, {pal::lilac, 4, 0.7, 0.5});
}

void cleanup_art(cairo_t* cr, double cx, double cy) {
    // Broom and sparkles.
    cairo_save(cr);
    cairo_translate(cr, cx - 10, cy);
    // Handle, bristles and band share this turn of about 26 degrees, so the broom is laid out
    // upright and tilts as one piece.
    cairo_rotate(cr, 0.45);
    rounded_rect_path(cr, -7, -95, 14, 120, 7);
    paint(cr, {pal::wood, 4, 0.5, 0.5});
    cairo_move_to(cr, -22, 20);
    cairo_line_to(cr, 22, 20);
    cairo_line_to(cr, 44, 85);
    cairo_curve_to(cr, 10, 95, -10, 95, -44, 85);
    cairo_close_path(cr);
    paint(cr, {pal::sunshine, 4, 0.6, 0.6});
    for (double x : {-20.0, 0.0, 20.0}) {
        // The lines spread downwards: the right one goes from x = 12 to x = 28, following the
        // widening head.
        cairo_move_to(cr, x * 0.6, 28);
        cairo_line_to(cr, x * 1.4, 84);
    }
    stroke_ink(cr, 3, alpha(pal::outline, 0.6));
    // The band covers y 12 to 28, where the handle goes into the bristles at 20.
    rounded_rect_path(cr, -26, 12, 52, 16, 6);
    paint(cr, {pal::coral, 3, 0.5, 0.4});
    cairo_restore(cr);
    sparkle(cr, cx + 58, cy - 50, 20, pal::sunshine, true);
    sparkle(cr, cx - 60, cy - 10, 14, pal::sunshine, true);
    sparkle(cr, cx + 40, cy + 50, 12, pal::white, true);
}

void feeding_art(cairo_t* cr, double cx, double cy) {
    bone(cr, cx, cy - 56, 110, -12, pal::cream);
    // Kibble heap.
    for (auto [x, y] : {std::pair{-40.0, -2.0},
                        {-14.0, -12.0},
                        {14.0, -10.0},
                        {40.0, -2.0},
                        {0.0, -26.0},
                        {-26.0, -20.0},
                        {26.0, -22.0}}) {
        ellipse_path(cr, cx + x, cy + y, 15, 11);
        // The pieces are painted one after another, each with its own outline, and before the
        // bowl, which hides the lower parts of the front ones.
        paint(cr, {pal::wood, 3, 0.6, 0.5});
    }
    cairo_move_to(cr, cx - 84, cy);
    cairo_line_to(cr, cx + 84, cy);
    cairo_line_to(cr, cx + 64, cy + 56);
    cairo_curve_to(cr, cx + 30, cy + 64, cx - 30, cy + 64, cx - 64, cy + 56);
    cairo_close_path(cr);
    paint(cr, {pal::coral, 4, 0.8, 0.6});
    // The opening spans the same 168 points as the bowl's top edge. It is drawn over the body and
    // covers that straight edge.
    ellipse_path(cr, cx, cy, 84, 12);
    paint(cr, {darken(pal::coral, 0.3), 4, 0.2, 0.2});
    paw_print(cr, cx, cy + 32, 30, alpha(pal::white, 0.8));
}

void house_art(cairo_t* cr, double cx, double cy) {
    dog_house(cr, cx, cy + 70, 150, pal::berry, pal::sunshine);
}

void coloring_art(cairo_t* cr, double cx, double cy) {
    blob_path(cr, {{cx - 80, cy - 10},
                   {cx - 40, cy - 60},
                   {cx + 40, cy - 62},
                   {cx + 84, cy - 10},
                   {cx + 60, cy + 50},
                   {cx + 10, cy + 40},
                   {cx - 10, cy + 66},
                   {cx - 60, cy + 50}});
    paint(cr, {pal::cream, 4, 0.6, 0.6});
    circle_path(cr, cx + 0, cy + 30, 14);
    paint_flat(cr, lighten(pal::sky, 0.6), 3);
    const Color cols[] = {pal::coral, pal::sunshine, pal::grass, pal::sky, pal::berry};
    // One position for each of the five colours above; the loop reads both arrays up to index 4,
    // so they must grow together.
    const double pos[5][2] = {{-50, -10}, {-20, -38}, {20, -40}, {52, -14}, {42, 22}};
    for (int i = 0; i < 5; ++i) {
        circle_path(cr, cx + pos[i][0], cy + pos[i][1], 14);
        paint(cr, {cols[i], 3, 0.8, 0.4});
    }
    // Brush.
    cairo_save(cr);
    cairo_translate(cr, cx - 46, cy + 28);
    // Turns the brush about 46 degrees anticlockwise around the shifted origin. Before the turn
    // its handle runs from y -10 to 70 and its tip ends at -50.
    cairo_rotate(cr, -0.8);
    rounded_rect_path(cr, -6, -10, 12, 80, 6);
    paint(cr, {pal::wood, 3, 0.5, 0.5});
    cairo_move_to(cr, -9, -10);
    cairo_curve_to(cr, -12, -30, 0, -44, 0, -50);
    cairo_curve_to(cr, 0, -44, 12, -30, 9, -10);
    cairo_close_path(cr);
    paint(cr, {pal::berry, 3, 0.6, 0.4});
    cairo_restore(cr);
}

void level_frame(Canvas& c, int n) {
    cairo_t* cr = c.cr();
    const Color borders[] = {pal::sky,      pal::coral, pal::berry, pal::grass,
                             pal::sunshine, pal::wood,  pal::lilac};
    const Color insides[] = {lighten(pal::sky, 0.6),       lighten(pal::coral, 0.7),
                             lighten(pal::berry, 0.75),    lighten(pal::grass, 0.65),
                             lighten(pal::sunshine, 0.65), lighten(pal::grass, 0.55),
                             lighten(pal::lilac, 0.65)};
    // Frames are numbered from 1, hence the n - 1: frame 7 takes index 6. An n of 0 would give
    // index -1, so it must not be passed.
    const Color b = borders[(n - 1) % 7];
    // Hangs from a nail at its top centre (its anchor).
    const double w = c.width();
    // The cord is drawn before the panel, whose top edge at 40 covers the lower ends of the cord
    // at 48.
    cairo_move_to(cr, 40, 48);
    cairo_line_to(cr, w / 2, 12);
    cairo_line_to(cr, w - 40, 48);
    stroke_ink(cr, 4);
    circle_path(cr, w / 2, 12, 7);
    paint(cr, {pal::sunshine, 3, 0.6, 0.4});
    panel(cr, 8, 40, w - 16, c.height() - 48, 34, insides[(n - 1) % 7], b);
    // Centre of the panel, moved down by 2. For the 220 x 230 picture that is (110, 133), as the
    // panel runs from 40 to 222.
    const double cx = w / 2, cy = 40 + (c.height() - 48) / 2 + 2;
    // Number 7 has no case of its own and takes the default. A higher number would get the same
    // drawing, though its colours would start over.
    switch (n) {
        case 1:
            bathtub_art(cr, cx, cy + 14);
            break;
        case 2:
            doctor_art(cr, cx, cy + 6);
            break;
        case 3:
            dressup_art(cr, cx, cy);
            break;
        case 4:
            cleanup_art(cr, cx, cy);
            break;
        case 5:
            feeding_art(cr, cx, cy + 6);
            break;
        case 6:
            house_art(cr, cx, cy);
            break;
        default:
            coloring_art(cr, cx, cy);
            break;
    }
}

}  // namespace

// Each pattern has to match a row of kManifest letter for letter, and must not occur in the pet
// list too, or main stops with an error. The order is free, since main puts the entries into a
// map. Functions that already take a canvas and a number go in directly; the others are wrapped in
// a lambda that ignores the number and fixes the remaining arguments.
std::vector<Drawer> navigation_drawers() {
    return {
        {"loding_screen_poitrate_bg.png", bg_loading},
        {"play_button.png", [](Canvas& c, int) { pill_button(c, pal::grass, Icon::Play); }},
        {"more_game_button.png", [](Canvas& c, int) { pill_button(c, pal::lilac, Icon::More); }},
        {"poitrat_loading_02.png", [](Canvas& c, int) { bar_frame(c, pal::wood); }},
        {"poitrat_loading_01.png", [](Canvas& c, int) { bar_fill(c, pal::sunshine); }},
        {"count_button.png", counter_plate},
        {"main_BG.png", bg_title},
        {"Tittle_01.png", title_logo},
        {"Icon_Frame.png", icon_frame},
        {"Play.png", [](Canvas& c, int) { pill_button(c, pal::grass, Icon::Play); }},
        {"More.png", [](Canvas& c, int) { pill_button(c, pal::lilac, Icon::More); }},
        {"YoutubeButton.png",
         [](Canvas& c, int) { round_button(c, pal::coral, Icon::Video, 0.6); }},
        {"charactor-selection-screen-bg.png", bg_selection},
        {"charactor-bg.png", selection_card},
        {"Character_frame_video.png", lock_badge_pic},
        {"home.png", [](Canvas& c, int) { round_button(c, pal::sky, Icon::Home); }},
        {"ad_popup.png", popup_board},
        {"ad_yes.png", [](Canvas& c, int) { word_button(c, pal::grass, Icon::Tick, "YES"); }},
        {"ad_no.png", [](Canvas& c, int) { word_button(c, pal::coral, Icon::Cross, "NO"); }},
        {"level_bg.png", bg_level},
        {"back.png", [](Canvas& c, int) { round_button(c, pal::coral, Icon::Back); }},
        {"level_frame_%d.png", level_frame},
        {"loading_bg.png", bg_interstitial},
        {"loading_progress_back.png", [](Canvas& c, int) { bar_frame(c, pal::wood); }},
        {"loading_progress_front.png", [](Canvas& c, int) { bar_fill(c, pal::grass); }},
        {"load_more.png", [](Canvas& c, int) { pill_button(c, pal::lilac, Icon::More); }},
        {"trans-bg.png", trans_bg},
        {"Lt_exit_box.png", exit_board},
        {"YES.png", [](Canvas& c, int) { word_button(c, pal::grass, Icon::Tick, "YES"); }},
        {"newMORE.png", [](Canvas& c, int) { word_button(c, pal::lilac, Icon::Plus, "MORE"); }},
        {"NO.png", [](Canvas& c, int) { word_button(c, pal::coral, Icon::Cross, "NO"); }},
        {"next.png", [](Canvas& c, int) { round_button(c, pal::grass, Icon::Next); }},
    };
}

}  // namespace art
