// The bathroom, the ear close-up and the teeth with their dirt.
#include <cmath>

#include "grooming.h"

namespace art::grooming {

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---- Bathroom. Calm, pale planes with soft lines, so the puppy and the tools stand out.
const Color kWall = mix(pal::sky, pal::white, 0.62);
const Color kTile = mix(pal::sky, pal::white, 0.5);
const Color kFloor = mix(pal::peach, pal::cream, 0.55);
const Color kSoftInk = mix(pal::outline, kWall, 0.55);
constexpr double kSoftLine = 3.5;

Color muted(Color c) { return mix(c, kWall, 0.38); }

void soft_paint(cairo_t* cr, Color c) { paint(cr, {c, kSoftLine, 0.6, 0.5, kSoftInk}); }

void draw_bathroom(cairo_t* cr, int w, int h) {
  // Design y is up from the bottom of the 768 x 1024 design band, which sits centred in taller
  // pictures; Y() turns it into a picture row.
  const double band = (h - 1024) / 2.0;
  auto Y = [&](double y) { return band + 1024 - y; };
  const double floor_y = Y(330), trim_y = Y(610);

  // Upper wall with a faint gradient, lower wall in square tiles, a trim in between.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, trim_y);
  cairo_pattern_add_color_stop_rgb(g, 0, lighten(kWall, 0.3).r, lighten(kWall, 0.3).g, lighten(kWall, 0.3).b);
  cairo_pattern_add_color_stop_rgb(g, 1, kWall.r, kWall.g, kWall.b);
  cairo_rectangle(cr, 0, 0, w, trim_y);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_rectangle(cr, 0, trim_y, w, floor_y - trim_y);
  set_color(cr, kTile);
  cairo_fill(cr);
  const double tile = 64;
  for (int i = 0; (i + 1) * tile <= floor_y - trim_y + tile; ++i)
    for (int j = 0; j * tile < w; ++j)
      if ((i + j) % 2) {
        cairo_rectangle(cr, j * tile, trim_y + i * tile, tile, tile);
        set_color(cr, lighten(kTile, 0.12));
        cairo_fill(cr);
      }
  for (double x = tile; x < w; x += tile) {
    cairo_move_to(cr, x, trim_y);
    cairo_line_to(cr, x, floor_y);
  }
  for (double y = trim_y + tile; y < floor_y; y += tile) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
  }
  cairo_set_line_width(cr, 2.5);
  set_color(cr, lighten(kTile, 0.45));
  cairo_stroke(cr);
  cairo_rectangle(cr, -10, trim_y - 10, w + 20, 20);
  soft_paint(cr, mix(pal::lilac, pal::white, 0.55));

  // Floor: big warm tiles seen flat, a skirting line.
  cairo_rectangle(cr, 0, floor_y, w, h - floor_y);
  set_color(cr, kFloor);
  cairo_fill(cr);
  for (int i = 0; floor_y + i * 80 < h; ++i)
    for (int j = -1; j * 96 < w; ++j)
      if ((i + j) % 2) {
        cairo_rectangle(cr, j * 96 + (i % 2) * 48, floor_y + i * 80, 96, 80);
        set_color(cr, darken(kFloor, 0.04));
        cairo_fill(cr);
      }
  cairo_rectangle(cr, -10, floor_y - 6, w + 20, 14);
  soft_paint(cr, mix(pal::wood, kWall, 0.35));

  // Mirror, upper right.
  {
    const double cx = 668, cy = Y(912);
    ellipse_path(cr, cx, cy, 74, 88);
    soft_paint(cr, mix(pal::sunshine, kWall, 0.3));
    ellipse_path(cr, cx, cy, 58, 72);
    paint(cr, {mix(pal::sky, pal::white, 0.35), 2.5, 0.8, 0.3, kSoftInk});
    cairo_save(cr);
    ellipse_path(cr, cx, cy, 58, 72);
    cairo_clip(cr);
    for (double o : {-20.0, 10.0}) {
      cairo_move_to(cr, cx - 70 + o, cy + 40);
      cairo_line_to(cr, cx + 10 + o, cy - 60);
      cairo_set_line_width(cr, o < 0 ? 16 : 8);
      set_color(cr, alpha(pal::white, 0.6));
      cairo_stroke(cr);
    }
    cairo_restore(cr);
  }
  // Small shelf with two bottles, right wall.
  {
    const double sy = Y(640);
    rounded_rect_path(cr, 640, sy, 124, 14, 7);
    soft_paint(cr, mix(pal::wood, kWall, 0.3));
    rounded_rect_path(cr, 660, sy - 62, 36, 62, 12);
    soft_paint(cr, muted(pal::coral));
    rounded_rect_path(cr, 668, sy - 76, 20, 16, 5);
    soft_paint(cr, muted(pal::white));
    rounded_rect_path(cr, 710, sy - 48, 38, 48, 14);
    soft_paint(cr, muted(pal::grass));
  }

  // Bath tub behind the puppy, with foam and a rubber duck on the rim.
  {
    const double top = Y(470), bottom = Y(300);
    for (const auto& f : {Pt{150, top - 4}, Pt{190, top - 14}, Pt{610, top - 10}, Pt{650, top - 2}, Pt{230, top - 2}}) {
      circle_path(cr, f.x, f.y, 26);
      paint(cr, {pal::white, 2.5, 0.4, 0.5, mix(pal::sky, kWall, 0.1)});
    }
    for (double x : {130.0, 640.0}) {
      rounded_rect_path(cr, x - 16, bottom - 12, 32, 40, 12);
      soft_paint(cr, mix(pal::sunshine, kWall, 0.25));
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 84, top + 10);
    cairo_line_to(cr, 684, top + 10);
    cairo_curve_to(cr, 684, bottom - 20, 640, bottom, 580, bottom);
    cairo_line_to(cr, 188, bottom);
    cairo_curve_to(cr, 128, bottom, 84, bottom - 20, 84, top + 10);
    cairo_close_path(cr);
    paint(cr, {mix(pal::white, kWall, 0.25), kSoftLine, 0.8, 0.6, kSoftInk});
    rounded_rect_path(cr, 70, top, 628, 26, 13);
    paint(cr, {pal::white, kSoftLine, 0.8, 0.5, kSoftInk});
    // Rubber duck.
    const double dx = 130, dy = top - 30;
    ellipse_path(cr, dx, dy + 10, 34, 22);
    paint(cr, {mix(pal::sunshine, kWall, 0.15), 3, 0.8, 0.6, kSoftInk});
    circle_path(cr, dx + 18, dy - 16, 17);
    paint(cr, {mix(pal::sunshine, kWall, 0.15), 3, 0.8, 0.6, kSoftInk});
    ellipse_path(cr, dx + 38, dy - 12, 10, 6);
    paint(cr, {mix(pal::orange, kWall, 0.15), 2.5, 0.5, 0.5, kSoftInk});
    circle_path(cr, dx + 22, dy - 20, 3.2);
    set_color(cr, kSoftInk);
    cairo_fill(cr);
  }

  // Bath mat under the puppy.
  ellipse_path(cr, 392, Y(206), 240, 46);
  paint(cr, {mix(pal::lilac, pal::white, 0.45), kSoftLine, 0.5, 0.4, kSoftInk});
  ellipse_path(cr, 392, Y(206), 210, 34);
  cairo_set_line_width(cr, 3);
  set_color(cr, alpha(pal::white, 0.6));
  cairo_stroke(cr);

  // A little stool where the soap and the towel wait.
  {
    const double cx = 638, ty = Y(104), fy = Y(24);
    soft_shadow(cr, cx, fy + 4, 86, 10, 0.12);
    for (double x : {cx - 58, cx + 58}) {
      rounded_rect_path(cr, x - 10, ty, 20, fy - ty, 8);
      soft_paint(cr, mix(pal::wood, kWall, 0.3));
    }
    ellipse_path(cr, cx, ty, 94, 20);
    soft_paint(cr, mix(pal::wood, kWall, 0.2));
  }
}

// ---- Ear close-up: the inside of an ear, pink and soft, filling a fur-edged card.
void draw_ear_bg(cairo_t* cr, int w, int h) {
  const Color fur = mix(pal::cream, pal::golden, 0.25);
  rounded_rect_path(cr, 4, 4, w - 8, h - 8, 70);
  paint(cr, {fur, kLine, 0.8, 0.9});
  cairo_save(cr);
  rounded_rect_path(cr, 4, 4, w - 8, h - 8, 70);
  cairo_clip(cr);
  Rng rng(5);
  for (int i = 0; i < 60; ++i) {
    const double x = rng.range(10, w - 10), y = rng.range(10, h - 10);
    cairo_move_to(cr, x, y);
    cairo_rel_curve_to(cr, 4, 6, 6, 12, 4, 18);
    cairo_set_line_width(cr, 2.5);
    set_color(cr, alpha(darken(fur, 0.25), 0.5));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  const Color skin = mix(pal::blush, pal::cream, 0.35);
  blob_path(cr, {{w * 0.5, 30}, {w * 0.86, 52}, {w - 24.0, h * 0.3}, {w - 30.0, h * 0.72}, {w * 0.8, h - 30.0},
                 {w * 0.45, h - 24.0}, {w * 0.14, h - 36.0}, {26, h * 0.66}, {30, h * 0.26}, {w * 0.16, 46}});
  paint(cr, {skin, kLine, 1.0, 0.9});
  // Ridges of the inner ear curving round the canal: a light top, a soft shadow below.
  const double cx = w * 0.5, cy = h * 0.5;
  struct Ridge {
    double r, a0, a1, dx;
  };
  const Ridge ridges[] = {{150, 0.72, 1.42, 20}, {250, 0.78, 1.36, 30}, {160, -0.3, 0.38, -10}, {262, -0.26, 0.3, -20}};
  for (const auto& rd : ridges) {
    cairo_new_path(cr);
    cairo_arc(cr, cx + rd.dx, cy - 30 + 8, rd.r, kPi * rd.a0, kPi * rd.a1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 14);
    set_color(cr, alpha(darken(skin, 0.22), 0.35));
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx + rd.dx, cy - 30, rd.r, kPi * rd.a0, kPi * rd.a1);
    cairo_set_line_width(cr, 12);
    set_color(cr, alpha(lighten(skin, 0.5), 0.85));
    cairo_stroke(cr);
  }
  // The canal, a deeper pink, a little above the middle.
  ellipse_path(cr, cx + 14, cy - 40, 70, 94);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx + 18, cy - 26, 8, cx + 14, cy - 40, 94);
  const Color deep = mix(pal::berry, pal::coral, 0.5);
  cairo_pattern_add_color_stop_rgb(g, 0, darken(deep, 0.5).r, darken(deep, 0.5).g, darken(deep, 0.5).b);
  cairo_pattern_add_color_stop_rgb(g, 0.55, deep.r, deep.g, deep.b);
  cairo_pattern_add_color_stop_rgba(g, 1, skin.r, skin.g, skin.b, 0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Fluffy fur tufts over the pink edge: the card reads as the inside of a furry ear.
  Rng tufts(8);
  auto tuft = [&](double x, double y, double r) {
    // A little cloud of three round puffs.
    const double c[3][3] = {{x - r * 0.55, y + r * 0.1, r * 0.7}, {x + r * 0.55, y + r * 0.1, r * 0.7}, {x, y - r * 0.2, r * 0.85}};
    for (const auto& k : c) circle_path(cr, k[0], k[1], k[2]);
    cairo_set_line_width(cr, 2 * kLineSmall);
    set_color(cr, pal::outline);
    cairo_stroke(cr);
    for (const auto& k : c) circle_path(cr, k[0], k[1], k[2]);
    set_color(cr, fur);
    cairo_fill_preserve(cr);
    shade_path(cr, fur, 0.7, 0.5);
    cairo_new_path(cr);
  };
  for (double x = 70; x < w - 60; x += tufts.range(70, 110)) tuft(x, tufts.range(34, 40), tufts.range(20, 26));
  for (double x = 80; x < w - 60; x += tufts.range(70, 110)) tuft(x, h - tufts.range(34, 40), tufts.range(20, 26));
  for (double y = 120; y < h - 100; y += tufts.range(90, 140)) tuft(tufts.range(38, 42), y, tufts.range(20, 24));
  for (double y = 110; y < h - 100; y += tufts.range(90, 140)) tuft(w - tufts.range(38, 42), y, tufts.range(20, 24));
  shine_spot(cr, w * 0.28, h * 0.2, 40, 18, 0.45);
}

void draw_ear_dust(cairo_t* cr, int w, int h) {
  Rng rng(12);
  const Color wax = hex(0xB58A3C);
  mud(cr, w / 2.0, h / 2.0 + 2, 36, 30, rng, wax, kLineSmall);
  mud(cr, w / 2.0 - 26, h / 2.0 - 22, 14, 12, rng, wax, kLineSmall);
  mud(cr, w / 2.0 + 30, h / 2.0 + 24, 11, 10, rng, wax, kLineSmall);
}

// ---- Teeth: a closed grin of big friendly teeth along a gentle arch, the middle highest.
double arch(double x) { return 0.00087 * (x - 170) * (x - 170); }

void draw_teeth(cairo_t* cr, int, int) {
  const Color gum = mix(pal::blush, pal::berry, 0.25);
  const Color tooth = hex(0xFFFDF6);
  // Gums behind both rows.
  cairo_new_path(cr);
  cairo_move_to(cr, 14, 4 + arch(14) + 6);
  for (double x = 14; x <= 326; x += 8) cairo_line_to(cr, x, 4 + arch(x));
  for (double x = 326; x >= 14; x -= 8) cairo_line_to(cr, x, 138 + arch(x) * 0.2);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  paint(cr, {gum, kLine, 0.7, 0.6});
  // Upper row: 7 teeth, the end ones a little longer like small rounded canines.
  const double widths[] = {38, 42, 46, 52, 46, 42, 38};
  double x = 18;
  for (int i = 0; i < 7; ++i) {
    const double wd = widths[i], xc = x + wd / 2, f = arch(xc);
    const double len = (i == 0 || i == 6) ? 64 : 54;
    rounded_rect_path(cr, x + 1, 12 + f, wd - 2, len, 15);
    paint(cr, {tooth, kLineSmall, 0.9, 0.8});
    shine_spot(cr, x + wd * 0.32, 28 + f, 4, 9, 0.8);
    x += wd;
  }
  // Lower row: 6 smaller teeth standing on the lower gum.
  const double lw[] = {44, 50, 58, 58, 50, 44};
  x = 28;
  for (int i = 0; i < 6; ++i) {
    const double wd = lw[i], xc = x + wd / 2, f = arch(xc) * 0.55;
    rounded_rect_path(cr, x + 1, 68 + f, wd - 2, 56 - f * 0.6, 14);
    paint(cr, {darken(tooth, 0.04), kLineSmall, 0.8, 0.8});
    x += wd;
  }
}

void draw_teeth_dirt(cairo_t* cr, int w, int h, uint32_t seed) {
  Rng rng(seed);
  const Color plaque = hex(0xC2A24C);
  mud(cr, w / 2.0, h / 2.0, w * 0.28, h * 0.26, rng, plaque, kLineSmall);
  mud(cr, w * 0.24, h * 0.34, w * 0.13, h * 0.14, rng, plaque, kLineSmall);
  mud(cr, w * 0.76, h * 0.66, w * 0.14, h * 0.15, rng, plaque, kLineSmall);
  mud(cr, w * 0.72, h * 0.26, w * 0.08, h * 0.09, rng, plaque, kLineSmall);
  mud(cr, w * 0.28, h * 0.76, w * 0.08, h * 0.09, rng, plaque, kLineSmall);
}

}  // namespace

void add_scene_drawers(std::map<std::string, Draw>& m) {
  m["care-screen-bg.png"] = draw_bathroom;
  m["care-screen-bg-ip-5.png"] = draw_bathroom;
  m["ear-cline-bg.png"] = draw_ear_bg;
  m["ear-dust.png"] = draw_ear_dust;
  m["teeth.png"] = draw_teeth;
  m["teeth-dust.png"] = [](cairo_t* cr, int w, int h) { draw_teeth_dirt(cr, w, h, 31); };
  m["teeth-dust-1.png"] = [](cairo_t* cr, int w, int h) { draw_teeth_dirt(cr, w, h, 32); };
  m["teeth-dust-2.png"] = [](cairo_t* cr, int w, int h) { draw_teeth_dirt(cr, w, h, 33); };
}

}  // namespace art::grooming
