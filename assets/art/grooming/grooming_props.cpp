// The grooming props: bowl, hint hand, shower, dirt, wet coat, foam, soap, towel, tools,
// buttons, stars and the progress bar. Sizes and anchor offsets are explained in SIZES.md.
#include <cmath>

#include "grooming.h"
#include "grooming_manifest.h"

namespace art::grooming {

namespace {

constexpr double kPi = 3.14159265358979323846;
double rad(double deg) { return deg * kPi / 180.0; }

const Color kMud = hex(0x8C7A5E);     // grey-khaki: shows on all four coats
const Color kWater = hex(0x5FB8EC);
const Color kBubbleInk = hex(0x7DB9DE);

// Draws `draw` (in its own coordinates) fitted into the picture with a margin, centred on
// its ink; used where a shape's extent is awkward to work out by hand.
template <class F>
void fit_centered(cairo_t* cr, int w, int h, double margin, F&& draw) {
  const int sw = w * 3, sh = h * 3;
  cairo_surface_t* tmp = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sw, sh);
  cairo_t* t = cairo_create(tmp);
  cairo_translate(t, sw / 2.0, sh / 2.0);
  draw(t);
  cairo_destroy(t);
  cairo_surface_flush(tmp);
  const unsigned char* d = cairo_image_surface_get_data(tmp);
  const int stride = cairo_image_surface_get_stride(tmp);
  int x0 = sw, y0 = sh, x1 = -1, y1 = -1;
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x < sw; ++x)
      if (d[y * stride + x * 4 + 3] > 4) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  if (x1 >= 0) {
    const double bw = x1 - x0 + 1, bh = y1 - y0 + 1;
    const double k = std::min(1.0, std::min((w - 2 * margin) / bw, (h - 2 * margin) / bh));
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, k, k);
    cairo_translate(cr, -(x0 + bw / 2.0), -(y0 + bh / 2.0));
    cairo_set_source_surface(cr, tmp, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  cairo_surface_destroy(tmp);
}

// A drop hanging from (x, top), `len` long, with a round bulb of radius r at the bottom.
void drip_path(cairo_t* cr, double x, double top, double len, double r) {
  const double by = top + len - r;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x, top);
  cairo_curve_to(cr, x + r * 0.25, top + (by - top) * 0.45, x + r, by - r * 0.9, x + r, by);
  cairo_arc(cr, x, by, r, 0, kPi);
  cairo_curve_to(cr, x - r, by - r * 0.9, x - r * 0.25, top + (by - top) * 0.45, x, top);
  cairo_close_path(cr);
}

void water_drip(cairo_t* cr, double x, double top, double len, double r, double a = 0.8) {
  drip_path(cr, x, top, len, r);
  paint(cr, {alpha(kWater, a), kLineSmall, 0.9, 0.5, alpha(darken(kWater, 0.35), 0.9)});
  shine_spot(cr, x - r * 0.35, top + len - r * 1.3, r * 0.22, r * 0.4, 0.9);
}

// ---- Tools, drawn in a frame whose origin is the finger. Shared by the big tools and the
// small icons on the buttons.

// Toothbrush along +x; bristles centred on the x axis at x = 145 (the probe's place).
void toothbrush(cairo_t* cr, Color handle, Color stripe) {
  // Handle: one capsule above the finger, bending up into the neck.
  cairo_new_path(cr);
  cairo_move_to(cr, -172, -26);
  cairo_line_to(cr, 60, -26);
  cairo_curve_to(cr, 85, -26, 85, -28, 100, -28);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 36 + 2 * kLine);
  set_color(cr, pal::outline);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 36);
  set_color(cr, handle);
  cairo_stroke_preserve(cr);
  cairo_new_path(cr);
  // Handle shading: a light stripe along the top, rubber grip dots.
  cairo_move_to(cr, -160, -36);
  cairo_line_to(cr, 40, -36);
  cairo_set_line_width(cr, 7);
  set_color(cr, alpha(pal::white, 0.55));
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    rounded_rect_path(cr, -128 + i * 32, -36, 20, 20, 10);
    paint(cr, {stripe, kLineSmall, 0.6, 0.4});
  }
  // Head block and bristle tufts (white and sky, like a child's brush).
  rounded_rect_path(cr, 78, -46, 132, 32, 16);
  paint(cr, {handle, kLine, 0.9, 0.8});
  for (int i = 0; i < 7; ++i) {
    const double x = 90 + i * 16.5;
    rounded_rect_path(cr, x, -16, 14, 34, 6);
    paint(cr, {i % 2 ? pal::white : lighten(pal::sky, 0.35), kLineSmall, 0.5, 0.4});
  }
}

// Pet nail clipper along +x; the jaws' tip at x = 134 (the probe's direction), pivot at 62.
void clipper(cairo_t* cr, Color grip) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Spring between the handles.
  cairo_new_path(cr);
  cairo_move_to(cr, -30, -26);
  cairo_curve_to(cr, -2, -8, -2, 4, -30, 18);
  cairo_set_line_width(cr, 6 + 2 * kLineSmall);
  set_color(cr, pal::outline);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 6);
  set_color(cr, pal::silver);
  cairo_stroke(cr);
  // Two handles: metal near the pivot, fat rubber grips at the ends.
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 62, 0);
    cairo_line_to(cr, -6, side * (side > 0 ? 20.0 : 26.0));
    cairo_set_line_width(cr, 16 + 2 * kLine);
    set_color(cr, pal::outline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 16);
    set_color(cr, lighten(pal::silver, 0.2));
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, -40, side * (side > 0 ? 26.0 : 34.0));
    cairo_rotate(cr, side * rad(-8));
    rounded_rect_path(cr, -40, -15, 80, 30, 15);
    paint(cr, {grip, kLine, 1.0, 0.9});
    cairo_restore(cr);
  }
  // Jaws: a rounded beak with the cutting notch.
  cairo_new_path(cr);
  cairo_move_to(cr, 56, -14);
  cairo_curve_to(cr, 92, -24, 126, -14, 136, -2);
  cairo_curve_to(cr, 138, 2, 136, 6, 130, 8);
  cairo_curve_to(cr, 110, 18, 84, 20, 56, 14);
  cairo_close_path(cr);
  paint(cr, {lighten(pal::silver, 0.25), kLine, 1.0, 0.8});
  // The notch where the nail goes, and the blade line.
  circle_path(cr, 108, 2, 8);
  paint_flat(cr, lighten(pal::sky, 0.5), kLineSmall);
  cairo_move_to(cr, 62, 0);
  cairo_line_to(cr, 100, 2);
  stroke_ink(cr, kLineSmall);
  circle_path(cr, 62, 0, 11);
  paint(cr, {pal::sunshine, kLineSmall, 1.0, 0.8});
}

// Double-ended cotton bud along the diagonal, ends at +-62 on both axes.
void cotton_bud(cairo_t* cr, Color stick) {
  cairo_new_path(cr);
  cairo_move_to(cr, -56, 56);
  cairo_line_to(cr, 56, -56);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 12 + 2 * kLineSmall);
  set_color(cr, pal::outline);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 12);
  set_color(cr, stick);
  cairo_stroke(cr);
  for (int end : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, end * 64.0, -end * 64.0);
    cairo_rotate(cr, rad(-45));
    std::vector<Pt> fluff;
    for (int i = 0; i < 10; ++i) {
      const double a = 2 * kPi * i / 10, r = (i % 2 ? 0.95 : 1.0);
      fluff.push_back({std::cos(a) * 30 * r, std::sin(a) * 21 * r});
    }
    blob_path(cr, fluff, 0.8);
    paint(cr, {pal::white, kLineSmall, 0.4, 0.9});
    shine_spot(cr, -8, -6, 8, 4, 0.6);
    cairo_restore(cr);
  }
}

// ---- Pictures.

void draw_bowl(cairo_t* cr, int w, int) {
  // Upside-down food bowl on the crown; the lower, empty part of the picture keeps the
  // picture's centre on the head's centre while the rim rests just above the eyes.
  const double cx = w / 2.0;
  soft_shadow(cr, cx, 188, 196, 14, 0.22);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 112, 14);
  cairo_line_to(cr, cx + 112, 14);
  cairo_curve_to(cr, cx + 150, 36, cx + 182, 104, cx + 188, 156);
  cairo_line_to(cr, cx - 188, 156);
  cairo_curve_to(cr, cx - 182, 104, cx - 150, 36, cx - 112, 14);
  cairo_close_path(cr);
  paint(cr, {pal::coral, kLine, 1.1, 1.0});
  // Foot ring of the bowl, now on top.
  ellipse_path(cr, cx, 16, 112, 12);
  paint(cr, {darken(pal::coral, 0.18), kLine, 0.6, 0.4});
  // Rim band.
  rounded_rect_path(cr, cx - 204, 146, 408, 40, 20);
  paint(cr, {pal::sunshine, kLine, 1.0, 0.9});
  // Decoration: a bone and two paw prints.
  bone(cr, cx, 86, 120, -6, pal::cream, kLineSmall + 1);
  paw_print(cr, cx - 118, 110, 30, alpha(pal::cream, 0.9));
  paw_print(cr, cx + 118, 110, 30, alpha(pal::cream, 0.9));
  shine_spot(cr, cx - 110, 62, 16, 34, 0.7);
}

void draw_hand(cairo_t* cr, int w, int h) {
  fit_centered(cr, w, h, 4, [](cairo_t* t) {
    cairo_rotate(t, rad(228));
    // Two tap ripples in front of the fingertip.
    for (int i = 0; i < 2; ++i) {
      cairo_new_path(t);
      cairo_arc(t, 78, -17, 14 + i * 11, rad(-50), rad(50));
      cairo_set_line_cap(t, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_width(t, 6);
      set_color(t, pal::outline);
      cairo_stroke_preserve(t);
      cairo_set_line_width(t, 3);
      set_color(t, pal::sunshine);
      cairo_stroke(t);
    }
    pointing_hand(t, 0, 0, 120, 0);
  });
}

void draw_shower(cairo_t* cr, int w, int) {
  const double cx = w / 2.0;
  const Color chrome = mix(pal::silver, pal::sky, 0.35);
  rounded_rect_path(cr, cx - 16, -10, 32, 70, 10);
  paint(cr, {chrome, kLine, 0.9, 0.8});
  rounded_rect_path(cr, cx - 30, 44, 60, 24, 12);
  paint(cr, {lighten(chrome, 0.2), kLine, 0.9, 0.8});
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 124, 136);
  cairo_curve_to(cr, cx - 120, 80, cx - 64, 58, cx, 58);
  cairo_curve_to(cr, cx + 64, 58, cx + 120, 80, cx + 124, 136);
  cairo_close_path(cr);
  paint(cr, {chrome, kLine, 1.1, 1.0});
  ellipse_path(cr, cx, 138, 128, 26);
  paint(cr, {lighten(pal::sky, 0.55), kLine, 0.6, 0.5});
  for (int row = 0; row < 2; ++row)
    for (int i = -4; i <= 4; ++i) {
      const double x = cx + i * (row ? 22 : 25), y = 132 + row * 12;
      if (row && std::abs(i) == 4) continue;
      circle_path(cr, x, y, 4);
      set_color(cr, pal::ocean);
      cairo_fill(cr);
    }
  shine_spot(cr, cx - 70, 86, 22, 10, 0.8);
}

void draw_dust(cairo_t* cr, int, int) {
  // Picture x 60..190, y 20..130 is the muzzle (nose and smile): left clean.
  Rng rng(9);
  mud(cr, 150, 206, 86, 50, rng, kMud, kLineSmall);
  mud(cr, 52, 176, 38, 32, rng, kMud, kLineSmall);
  mud(cr, 252, 150, 40, 32, rng, kMud, kLineSmall);
  mud(cr, 248, 62, 36, 30, rng, kMud, kLineSmall);
  mud(cr, 28, 70, 22, 20, rng, kMud, kLineSmall);
  const Pt dots[] = {{110, 258}, {272, 226}, {214, 110}, {24, 126}, {200, 262}, {90, 150}};
  for (const auto& d : dots) mud(cr, d.x, d.y, 12, 10, rng, kMud, kLineSmall);
}

void draw_water(cairo_t* cr, int, int) {
  // Wet sheen over the belly, drips on the forehead, cheeks and body. The eyes, nose and
  // mouth (picture x 40..270, y 90..270) stay clear so the face reads.
  blob_path(cr, {{90, 300}, {180, 280}, {270, 300}, {300, 380}, {260, 450}, {170, 466}, {80, 446}, {50, 370}});
  paint(cr, {alpha(kWater, 0.28), kLineSmall, 0.9, 0.3, alpha(darken(kWater, 0.3), 0.7)});
  water_drip(cr, 120, 6, 54, 11);
  water_drip(cr, 170, 0, 72, 13);
  water_drip(cr, 222, 8, 48, 10);
  water_drip(cr, 22, 110, 74, 12);
  water_drip(cr, 330, 96, 82, 13);
  water_drip(cr, 310, 230, 60, 11);
  water_drip(cr, 40, 290, 70, 12);
  water_drip(cr, 130, 318, 58, 11);
  water_drip(cr, 214, 330, 66, 12);
  water_drip(cr, 320, 370, 64, 12);
  water_drip(cr, 100, 396, 60, 11);
  water_drip(cr, 250, 404, 56, 11);
  const Pt drops[] = {{70, 250}, {290, 470 - 16}, {30, 440}, {180, 410}, {350, 300}, {12, 30}};
  for (const auto& d : drops) {
    circle_path(cr, d.x, d.y, 8);
    paint(cr, {alpha(kWater, 0.85), kLineSmall, 0.9, 0.4, alpha(darken(kWater, 0.35), 0.9)});
  }
}

void draw_bubble(cairo_t* cr, int, int) {
  // A dollop of lather: white foam cloud with a few shiny bubbles on it.
  const double c[][3] = {{50, 58, 30}, {26, 64, 19}, {74, 64, 19}, {38, 38, 20}, {64, 36, 19}};
  for (const auto& k : c) circle_path(cr, k[0], k[1], k[2]);
  cairo_set_line_width(cr, 2 * kLineSmall + 1);
  set_color(cr, kBubbleInk);
  cairo_stroke(cr);
  for (const auto& k : c) circle_path(cr, k[0], k[1], k[2]);
  set_color(cr, pal::white);
  cairo_fill_preserve(cr);
  shade_path(cr, pal::white, 0.0, 0.9);
  cairo_new_path(cr);
  bubble(cr, 36, 42, 13);
  bubble(cr, 62, 60, 17);
  bubble(cr, 70, 30, 9);
}

void draw_soap(cairo_t* cr, int, int) {
  soft_shadow(cr, 75, 98, 64, 9, 0.25);
  const Color pink = mix(pal::berry, pal::white, 0.38);
  rounded_rect_path(cr, 10, 32, 130, 64, 26);
  paint(cr, {pink, kLine, 0.8, 1.0});
  rounded_rect_path(cr, 22, 36, 106, 38, 18);
  paint(cr, {lighten(pink, 0.3), 0, 0.8, 0.2});
  heart_path(cr, 75, 56, 30);
  paint(cr, {darken(pink, 0.08), kLineSmall, 0.3, 0.6, alpha(darken(pink, 0.45), 0.8)});
  bubble(cr, 36, 28, 14);
  bubble(cr, 58, 17, 9);
  bubble(cr, 116, 28, 12);
}

void draw_towel(cairo_t* cr, int, int) {
  soft_shadow(cr, 85, 118, 78, 9, 0.25);
  const Color t = pal::lilac;
  rounded_rect_path(cr, 10, 44, 150, 70, 20);
  paint(cr, {darken(t, 0.08), kLine, 0.6, 1.0});
  rounded_rect_path(cr, 14, 14, 142, 58, 22);
  paint(cr, {t, kLine, 1.0, 0.8});
  // Two white stripes across both layers.
  for (double x : {112.0, 132.0}) {
    rounded_rect_path(cr, x, 16, 10, 55, 4);
    set_color(cr, alpha(pal::white, 0.85));
    cairo_fill(cr);
    rounded_rect_path(cr, x, 74, 10, 38, 4);
    set_color(cr, alpha(pal::white, 0.75));
    cairo_fill(cr);
  }
  // Soft terry texture.
  Rng rng(4);
  for (int i = 0; i < 26; ++i) {
    circle_path(cr, rng.range(24, 104), rng.range(24, 64), 2.2);
    set_color(cr, alpha(pal::white, 0.35));
    cairo_fill(cr);
  }
  cairo_move_to(cr, 20, 76);
  cairo_curve_to(cr, 60, 80, 110, 80, 150, 76);
  stroke_ink(cr, kLineSmall, alpha(pal::outline, 0.5));
}

void draw_brush(cairo_t* cr, int w, int h) {
  // Finger at the centre; the bristles sit at (+140, +40) design points from it, where the
  // hidden probe checks the teeth.
  cairo_translate(cr, w / 2.0, h / 2.0);
  cairo_rotate(cr, std::atan2(-40.0, 140.0));
  toothbrush(cr, pal::ocean, pal::white);
}

void draw_clipper(cairo_t* cr, int w, int h) {
  // Finger at the centre; the jaws' tip at (+100, +90) design points, the probe's place.
  cairo_translate(cr, w / 2.0, h / 2.0);
  cairo_rotate(cr, std::atan2(-90.0, 100.0));
  clipper(cr, pal::coral);
}

void draw_bud(cairo_t* cr, int w, int h) {
  cairo_translate(cr, w / 2.0, h / 2.0);
  cotton_bud(cr, lighten(pal::sky, 0.1));
}

void draw_drop(cairo_t* cr, int w, int) {
  drip_path(cr, w / 2.0, 4, 64, 22);
  paint(cr, {kWater, kLineSmall, 1.0, 0.8});
  shine_spot(cr, w / 2.0 - 8, 40, 5, 10, 0.9);
}

enum class ToolIcon { None, Brush, Bud, Clipper };

void tool_button(cairo_t* cr, Color base, ToolIcon which) {
  const Pt c = button(cr, 6, 6, 118, 118, base, Shape::Rounded);
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  switch (which) {
    case ToolIcon::Brush:
      cairo_translate(cr, -4, 8);
      cairo_scale(cr, 0.36, 0.36);
      cairo_rotate(cr, rad(-40));
      cairo_translate(cr, 20, 16);
      toothbrush(cr, pal::white, pal::sky);
      break;
    case ToolIcon::Bud:
      cairo_scale(cr, 0.7, 0.7);
      cotton_bud(cr, pal::white);
      break;
    case ToolIcon::Clipper:
      cairo_scale(cr, 0.5, 0.5);
      cairo_rotate(cr, rad(-40));
      cairo_translate(cr, -36, 0);
      clipper(cr, pal::white);
      break;
    case ToolIcon::None:
      // An empty socket: the tool is out in use.
      rounded_rect_path(cr, -34, -34, 68, 68, 20);
      set_color(cr, alpha(pal::outline, 0.12));
      cairo_fill(cr);
      break;
  }
  cairo_restore(cr);
}

void draw_panel_star(cairo_t* cr, int, int) {
  // The picture's centre sits on the button's lower-left corner; the star lands on the
  // top-left corner of a 130 x 130 button, where no tool icon reaches.
  star(cr, 176, 46, 40, pal::sunshine, kLine, 0);
  sparkle(cr, 212, 14, 9, pal::white, true);
}

void draw_reward_star(cairo_t* cr, int w, int h) {
  star(cr, w / 2.0, h / 2.0 + 4, 68, pal::sunshine, kLine, 0);
  sparkle(cr, 22, 26, 11, pal::white, true);
  sparkle(cr, 130, 126, 8, pal::white, true);
}

void draw_spin_star(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0;
  star(cr, cx, cy + 2, 48, pal::orange, kLine, 0);
  star_path(cr, cx, cy + 3, 26, 13, 5, 0, 0.3);
  set_color(cr, pal::sunshine);
  cairo_fill(cr);
  shine_spot(cr, cx - 12, cy - 10, 8, 5, 0.9);
}

void draw_bar_frame(cairo_t* cr, int, int) {
  rounded_rect_path(cr, 3, 3, 58, 414, 29);
  paint(cr, {mix(pal::sky, pal::white, 0.25), kLine, 1.0, 0.9});
  rounded_rect_path(cr, 10, 12, 44, 398, 22);
  paint_flat(cr, mix(pal::outline, pal::sky, 0.35), 2.5, darken(pal::sky, 0.6));
  // A shine down the left of the border.
  rounded_rect_path(cr, 5, 30, 3, 300, 1.5);
  set_color(cr, alpha(pal::white, 0.7));
  cairo_fill(cr);
}

void draw_bar_fill(cairo_t* cr, int w, int h) {
  rounded_rect_path(cr, 0, 0, w, h, w / 2.0);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
  const Color a = pal::ocean, b = lighten(pal::sky, 0.2);
  cairo_pattern_add_color_stop_rgb(g, 0, b.r, b.g, b.b);
  cairo_pattern_add_color_stop_rgb(g, 0.5, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 1, darken(a, 0.2).r, darken(a, 0.2).g, darken(a, 0.2).b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Diagonal stripes and small bubbles rising in the fill.
  for (double y = -40; y < h + 40; y += 34) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y - 22);
    cairo_line_to(cr, w, y - 8);
    cairo_line_to(cr, 0, y + 14);
    cairo_close_path(cr);
  }
  set_color(cr, alpha(pal::white, 0.18));
  cairo_fill(cr);
  Rng rng(3);
  for (double y = 20; y < h - 10; y += 46) {
    circle_path(cr, rng.range(12, w - 12), y + rng.range(-8, 8), rng.range(4, 7));
    set_color(cr, alpha(pal::white, 0.55));
    cairo_fill(cr);
  }
  rounded_rect_path(cr, 6, 8, 6, h - 16, 3);
  set_color(cr, alpha(pal::white, 0.45));
  cairo_fill(cr);
  cairo_restore(cr);
}

// Nails fan out like the toes they sit on.
constexpr double kNailLean[7] = {0, -12, 0, 10, -10, 0, 12};

void nail_path(cairo_t* cr) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 9, 58);
  cairo_curve_to(cr, 7, 34, 13, 8, 24, 5);
  cairo_curve_to(cr, 35, 8, 41, 34, 39, 58);
  cairo_curve_to(cr, 30, 62, 18, 62, 9, 58);
  cairo_close_path(cr);
}

void draw_nail(cairo_t* cr, int k, bool dirty) {
  cairo_translate(cr, 24, 48);
  cairo_rotate(cr, rad(kNailLean[k]));
  cairo_translate(cr, -24, -48);
  nail_path(cr);
  if (!dirty) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 6, 0, 60);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 0.98);
    cairo_pattern_add_color_stop_rgb(g, 0.6, 1, 0.96, 0.92);
    cairo_pattern_add_color_stop_rgb(g, 1, 1, 0.8, 0.8);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    shade_path(cr, pal::cream, 0.8, 0.6);
    stroke_ink(cr, kLineSmall);
    shine_spot(cr, 18, 24, 4, 10, 0.9);
    return;
  }
  paint(cr, {kMud, kLineSmall, 0.5, 0.8});
  Rng rng(static_cast<uint32_t>(20 + k));
  cairo_save(cr);
  nail_path(cr);
  cairo_clip(cr);
  for (int i = 0; i < 6; ++i) {
    circle_path(cr, rng.range(12, 36), rng.range(12, 54), rng.range(2.5, 5));
    set_color(cr, alpha(darken(kMud, 0.35), 0.8));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace

void mud(cairo_t* cr, double cx, double cy, double rx, double ry, Rng& rng, Color base, double line) {
  std::vector<Pt> pts;
  const int n = 9;
  const double turn = rng.range(0, 2 * kPi);
  for (int i = 0; i < n; ++i) {
    const double a = turn + 2 * kPi * i / n, r = rng.range(0.8, 1.12);
    pts.push_back({cx + std::cos(a) * rx * r, cy + std::sin(a) * ry * r});
  }
  blob_path(cr, pts);
  paint(cr, {alpha(base, 0.94), line, 0.45, 0.9, alpha(darken(base, 0.45), 0.85)});
  const int specks = rx > 30 ? 5 : 1;
  for (int i = 0; i < specks; ++i) {
    circle_path(cr, cx + rng.range(-0.55, 0.55) * rx, cy + rng.range(-0.5, 0.5) * ry,
                std::max(2.0, rng.range(0.05, 0.1) * rx));
    set_color(cr, alpha(darken(base, 0.4), 0.8));
    cairo_fill(cr);
  }
}

std::map<std::string, Draw> drawers() {
  std::map<std::string, Draw> m;
  m["charator-1-3-bowl.png"] = draw_bowl;
  m["tap.png"] = draw_hand;
  m["shower.png"] = draw_shower;
  m["dust.png"] = draw_dust;
  m["water.png"] = draw_water;
  m["shop_bubble.png"] = draw_bubble;
  m["soap.png"] = draw_soap;
  m["towel.png"] = draw_towel;
  m["brush.png"] = draw_brush;
  m["nail-clinner.png"] = draw_clipper;
  m["move-image.png"] = draw_bud;
  m["drop.png"] = draw_drop;
  m["brush-button.png"] = [](cairo_t* cr, int, int) { tool_button(cr, pal::sky, ToolIcon::Brush); };
  m["ear-strimmer-button.png"] = [](cairo_t* cr, int, int) { tool_button(cr, pal::lilac, ToolIcon::Bud); };
  m["nail-clinner-button.png"] = [](cairo_t* cr, int, int) { tool_button(cr, pal::coral, ToolIcon::Clipper); };
  m["blank_button.png"] = [](cairo_t* cr, int, int) { tool_button(cr, pal::cream, ToolIcon::None); };
  m["staronpanel.png"] = draw_panel_star;
  m["star_particle.png"] = draw_reward_star;
  m["Star_c.png"] = draw_spin_star;
  m["progress-bar-1.png"] = draw_bar_frame;
  m["progress-bar-3.png"] = draw_bar_fill;
  for (int k = 1; k <= 6; ++k) {
    m["cline-nail" + std::to_string(k) + ".png"] = [k](cairo_t* cr, int, int) { draw_nail(cr, k, false); };
    m["dust-nail" + std::to_string(k) + ".png"] = [k](cairo_t* cr, int, int) { draw_nail(cr, k, true); };
  }
  add_scene_drawers(m);
  return m;
}

}  // namespace art::grooming
