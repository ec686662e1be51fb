// The bedroom and the room's props: mosquito, puddle, poop, scoop, dustbin, duster,
// mop, swatter and spray. Sizes are explained in SIZES.md.
#include <cmath>

#include "room.h"
#include "room_manifest.h"

namespace art::room {

namespace {

constexpr double kPi = 3.14159265358979323846;

const Color kWall = hex(0xFFE8D4);
const Color kWallLow = hex(0xF3DDF0);
const Color kFloor = hex(0xE3B883);
const Color kPoo = hex(0x9A6840);
const Color kWater = hex(0x8FD3F4);

}  // namespace

void stick(cairo_t* cr, Pt a, Pt b, double width, Color fill, double line) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  set_color(cr, pal::outline);
  cairo_set_line_width(cr, width + 2 * line);
  cairo_stroke_preserve(cr);
  set_color(cr, fill);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
  set_color(cr, alpha(pal::white, 0.35));
  cairo_set_line_width(cr, width * 0.25);
  cairo_save(cr);
  cairo_translate(cr, -width * 0.18, -width * 0.12);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
}

namespace {

// ---- The bedroom: pale wall, wooden floor, a window, a bed under the lamp's place, a rug.
void draw_bedroom(cairo_t* cr, int w, int h) {
  const double floor_y = 694;  // the floor line, design y 330
  set_color(cr, kWall);
  cairo_paint(cr);
  // Soft wallpaper dots.
  for (int y = 30; y < floor_y - 150; y += 70)
    for (int x = (y / 70) % 2 ? 20 : 55; x < w; x += 70) {
      circle_path(cr, x, y, 7);
      set_color(cr, alpha(pal::coral, 0.13));
      cairo_fill(cr);
    }
  // Lower wall band.
  cairo_rectangle(cr, 0, floor_y - 150, w, 150);
  set_color(cr, kWallLow);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, floor_y - 156, w, 10);
  set_color(cr, lighten(pal::lilac, 0.45));
  cairo_fill(cr);

  // Window with sky and a cloud, curtains at its sides (behind the mosquitoes).
  rounded_rect_path(cr, 120, 150, 270, 250, 30);
  paint(cr, {lighten(pal::sky, 0.15), kLine, 0.5, 0.3});
  cairo_save(cr);
  rounded_rect_path(cr, 126, 156, 258, 238, 26);
  cairo_clip(cr);
  circle_path(cr, 330, 210, 34);
  set_color(cr, alpha(pal::sunshine, 0.9));
  cairo_fill(cr);
  ellipse_path(cr, 200, 300, 50, 22);
  ellipse_path(cr, 235, 285, 36, 26);
  set_color(cr, alpha(pal::white, 0.9));
  cairo_fill(cr);
  rounded_rect_path(cr, 120, 340, 270, 70, 0);
  set_color(cr, lighten(pal::grass, 0.2));
  cairo_fill(cr);
  cairo_restore(cr);
  stick(cr, {255, 156}, {255, 394}, 8, pal::cream, 2);
  stick(cr, {126, 275}, {384, 275}, 8, pal::cream, 2);
  for (int side = 0; side < 2; ++side) {
    const double x = side ? 380 : 90;
    blob_path(cr, {{x, 135}, {x + 40, 135}, {x + 48, 280}, {x + 36, 420}, {x + 4, 420}, {x - 6, 280}});
    paint(cr, {pal::coral, kLineSmall, 0.6, 0.5});
  }
  stick(cr, {80, 138}, {430, 138}, 10, pal::wood, 3);

  // A framed bone picture.
  rounded_rect_path(cr, 520, 150, 150, 115, 20);
  paint(cr, {pal::sunshine, kLine, 0.6, 0.5});
  rounded_rect_path(cr, 538, 168, 114, 79, 12);
  paint_flat(cr, lighten(pal::grass, 0.35), kLineSmall);
  bone(cr, 595, 207, 70, -15, pal::cream, kLineSmall);

  // Floor and skirting.
  cairo_rectangle(cr, 0, floor_y, w, h - floor_y);
  set_color(cr, kFloor);
  cairo_fill(cr);
  for (int y = static_cast<int>(floor_y) + 60; y < h; y += 70) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
  }
  set_color(cr, alpha(darken(kFloor, 0.2), 0.35));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_rectangle(cr, 0, floor_y - 6, w, 22);
  paint_flat(cr, lighten(pal::wood, 0.35), 3);

  // The bed on the right, its headboard against the wall under the lamp.
  rounded_rect_path(cr, 610, 520, 190, 200, 40);
  paint(cr, {pal::wood, kLine, 0.6, 0.6});
  rounded_rect_path(cr, 500, 610, 300, 90, 30);
  paint(cr, {pal::cream, kLine, 0.6, 0.5});
  ellipse_path(cr, 690, 610, 62, 30);
  paint(cr, {pal::white, kLineSmall, 0.5, 0.5});
  rounded_rect_path(cr, 500, 640, 210, 90, 28);
  paint(cr, {pal::lilac, kLine, 0.6, 0.6});
  for (int i = 0; i < 4; ++i) heart(cr, 530 + i * 48, 680, 16, alpha(pal::white, 0.75), 0);
  rounded_rect_path(cr, 510, 725, 20, 40, 8);
  paint_flat(cr, darken(pal::wood, 0.15), 3);

  // A round rug where the puppy will stand.
  soft_shadow(cr, 390, 940, 250, 48, 0.15);
  ellipse_path(cr, 390, 930, 240, 58);
  paint(cr, {lighten(pal::berry, 0.45), kLine, 0.4, 0.4});
  ellipse_path(cr, 390, 930, 190, 40);
  cairo_set_line_width(cr, 5);
  set_color(cr, alpha(pal::white, 0.6));
  cairo_stroke(cr);
  // A toy ball by the bed.
  circle_path(cr, 720, 820, 26);
  paint(cr, {pal::sky, kLineSmall});
  cairo_move_to(cr, 696, 814);
  cairo_curve_to(cr, 712, 830, 730, 830, 744, 812);
  stroke_ink(cr, 3, pal::white);
}

void draw_mosquito(cairo_t* cr, int, int) {
  // Wings behind the body.
  for (int i = 0; i < 2; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 50 + i * 16, 24);
    cairo_rotate(cr, i ? 0.5 : -0.35);
    ellipse_path(cr, 0, -2, 14, 22);
    paint(cr, {alpha(pal::white, 0.85), kLineSmall, 0.5, 0.2, alpha(pal::ocean, 0.9)});
    cairo_restore(cr);
  }
  // Legs.
  for (int i = 0; i < 3; ++i) {
    const double x = 38 + i * 14;
    curve_path(cr, {{x, 58}, {x - 6, 72}, {x - 12, 84}});
  }
  stroke_ink(cr, 2.5);
  // Body and head.
  cairo_save(cr);
  cairo_translate(cr, 40, 54);
  cairo_rotate(cr, 0.25);
  ellipse_path(cr, 0, 0, 30, 15);
  paint(cr, {pal::silver, kLineSmall});
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(cr, i * 11, -12);
    cairo_line_to(cr, i * 11, 12);
  }
  stroke_ink(cr, 2.5, alpha(pal::outline, 0.6));
  cairo_restore(cr);
  // Nose, then the head over it.
  curve_path(cr, {{88, 54}, {97, 66}, {104, 78}});
  stroke_ink(cr, 3);
  circle_path(cr, 78, 44, 20);
  paint(cr, {lighten(pal::lilac, 0.2), kLineSmall});
  for (int e = 0; e < 2; ++e) {
    const double ex = 71 + e * 15;
    circle_path(cr, ex, 40, 7);
    paint_flat(cr, pal::white, 2);
    circle_path(cr, ex + 1, 41, 3.6);
    set_color(cr, pal::outline);
    cairo_fill(cr);
    circle_path(cr, ex + 2, 39.5, 1.3);
    set_color(cr, pal::white);
    cairo_fill(cr);
  }
  curve_path(cr, {{72, 52}, {78, 56}, {85, 52}});
  stroke_ink(cr, 2);
}

void draw_puddle(cairo_t* cr, int, int) {
  blob_path(cr, {{20, 66}, {50, 26}, {110, 16}, {160, 30}, {220, 22}, {244, 58}, {230, 100}, {170, 112},
                 {110, 106}, {50, 112}});
  paint(cr, {alpha(kWater, 0.92), kLineSmall, 1.0, 0.6, darken(pal::ocean, 0.2)});
  ellipse_path(cr, 90, 52, 38, 10);
  ellipse_path(cr, 170, 80, 30, 8);
  cairo_set_line_width(cr, 3);
  set_color(cr, alpha(pal::white, 0.7));
  cairo_stroke(cr);
  shine_spot(cr, 70, 42, 14, 6, 0.9);
  shine_spot(cr, 200, 48, 9, 4, 0.8);
}

// A poop of three soft coils, centred on (cx, cy), `k` times the 110 x 90 picture.
void poop_shape(cairo_t* cr, double cx, double cy, double k) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, k, k);
  soft_shadow(cr, 0, 38, 48, 7, 0.25);
  ellipse_path(cr, 0, 22, 46, 18);
  paint(cr, {kPoo, kLineSmall});
  ellipse_path(cr, 0, 2, 34, 15);
  paint(cr, {lighten(kPoo, 0.08), kLineSmall});
  blob_path(cr, {{-22, -12}, {-8, -26}, {4, -40}, {10, -26}, {22, -12}, {0, -6}});
  paint(cr, {lighten(kPoo, 0.15), kLineSmall});
  shine_spot(cr, -14, 14, 10, 4, 0.6);
  shine_spot(cr, -10, -3, 8, 3, 0.6);
  cairo_restore(cr);
}

void draw_poop(cairo_t* cr, int w, int h) { poop_shape(cr, w / 2.0, h / 2.0 + 2, 1.0); }

// The scoop: a pan at the lower left around the carried poop's place, the grip at the top
// right, where the finger holds it.
void scoop(cairo_t* cr, bool full) {
  stick(cr, {112, 118}, {178, 26}, 18, pal::berry);
  circle_path(cr, 180, 22, 14);
  paint(cr, {pal::sunshine, kLineSmall});
  blob_path(cr, {{10, 120}, {60, 112}, {124, 118}, {130, 150}, {118, 200}, {64, 210}, {16, 200}, {6, 160}});
  paint(cr, {pal::sunshine, kLine, 0.9, 0.6});
  ellipse_path(cr, 68, 150, 46, 26);
  paint_flat(cr, darken(pal::sunshine, 0.25), 0);
  if (full) poop_shape(cr, 68, 146, 0.75);
  shine_spot(cr, 30, 130, 12, 5, 0.8);
}

void draw_scoop(cairo_t* cr, int, int) { scoop(cr, false); }
void draw_scoop_full(cairo_t* cr, int, int) { scoop(cr, true); }

// The bin: the body stands on the picture's bottom edge, its opening 80 rows down; the
// lifted lid is its own picture of the same size.
void draw_bin_body(cairo_t* cr, int, int) {
  cairo_move_to(cr, 22, 92);
  cairo_line_to(cr, 178, 92);
  cairo_line_to(cr, 162, 294);
  cairo_line_to(cr, 38, 294);
  cairo_close_path(cr);
  paint(cr, {pal::grass, kLine, 0.9, 0.7});
  for (int i = 1; i < 4; ++i) {
    const double x = 22 + i * 39;
    cairo_move_to(cr, x, 120);
    cairo_line_to(cr, 100 + (x - 100) * 0.85, 270);
  }
  stroke_ink(cr, 4, alpha(darken(pal::grass, 0.3), 0.6));
  paw_print(cr, 100, 190, 46, pal::white);
  ellipse_path(cr, 100, 92, 84, 17);
  paint(cr, {lighten(pal::grass, 0.2), kLine, 0.4, 0.3});
  ellipse_path(cr, 100, 93, 68, 10);
  paint_flat(cr, darken(pal::grass, 0.55), 0);
}

void draw_bin_lid(cairo_t* cr, int, int) {
  cairo_save(cr);
  // Hinged at the back left of the rim, lifted so the poop can drop in.
  cairo_translate(cr, 24, 90);
  cairo_rotate(cr, -1.15);
  ellipse_path(cr, 62, 0, 64, 15);
  paint(cr, {lighten(pal::grass, 0.1), kLine, 0.8, 0.5});
  rounded_rect_path(cr, 48, -30, 28, 16, 7);
  paint(cr, {pal::sunshine, kLineSmall});
  cairo_restore(cr);
}

// A feather duster: the finger holds the handle at the middle, the feathers hang at the bottom.
void draw_duster(cairo_t* cr, int, int) {
  stick(cr, {110, 14}, {110, 200}, 20, pal::wood);
  rounded_rect_path(cr, 92, 186, 36, 22, 8);
  paint(cr, {pal::sunshine, kLineSmall});
  const Color tones[] = {pal::coral, pal::berry, pal::sunshine, pal::lilac, pal::coral, pal::sky, pal::berry};
  for (int i = 0; i < 7; ++i) {
    const double a = kPi / 2 + (i - 3) * 0.3;
    cairo_save(cr);
    cairo_translate(cr, 110, 205);
    cairo_rotate(cr, a - kPi / 2);
    blob_path(cr, {{0, -4}, {-20, 30}, {-18, 80}, {0, 108}, {18, 80}, {20, 30}});
    paint(cr, {tones[i], kLineSmall, 0.8, 0.5});
    cairo_move_to(cr, 0, 6);
    cairo_line_to(cr, 0, 96);
    stroke_ink(cr, 2, alpha(pal::white, 0.7));
    cairo_restore(cr);
  }
}

// A mop: long handle down to a fluffy head at the bottom edge.
void draw_mop(cairo_t* cr, int, int) {
  stick(cr, {90, 12}, {90, 410}, 18, pal::ocean);
  for (int i = 0; i < 9; ++i) {
    const double x = 14 + i * 19;
    blob_path(cr, {{90 + (x - 90) * 0.3 - 8, 420}, {90 + (x - 90) * 0.3 + 8, 420}, {x + 9, 490}, {x - 9, 490}});
    paint(cr, {i % 2 ? pal::cream : lighten(pal::sky, 0.5), kLineSmall, 0.6, 0.5});
  }
  rounded_rect_path(cr, 48, 400, 84, 30, 12);
  paint(cr, {pal::coral, kLineSmall});
}

// The swatter: a round mesh head up and left, the grip where the finger holds it.
void draw_swatter(cairo_t* cr, int, int) {
  stick(cr, {132, 130}, {178, 528}, 18, pal::berry);
  rounded_rect_path(cr, 144, 320, 34, 110, 14);
  paint(cr, {pal::sunshine, kLineSmall});
  rounded_rect_path(cr, 58, 6, 140, 132, 40);
  paint(cr, {pal::coral, kLine, 0.8, 0.6});
  cairo_save(cr);
  rounded_rect_path(cr, 70, 18, 116, 108, 30);
  cairo_clip(cr);
  for (int i = 0; i < 8; ++i) {
    cairo_move_to(cr, 70 + i * 16, 18);
    cairo_line_to(cr, 70 + i * 16, 126);
    cairo_move_to(cr, 70, 18 + i * 16);
    cairo_line_to(cr, 186, 18 + i * 16);
  }
  stroke_ink(cr, 2.5, alpha(pal::white, 0.6));
  cairo_restore(cr);
  heart(cr, 128, 72, 34, pal::white, kLineSmall);
}

// The room spray: a trigger head with its nozzle at the top left.
void draw_spray(cairo_t* cr, int, int) {
  rounded_rect_path(cr, 28, 112, 114, 182, 36);
  paint(cr, {pal::lilac, kLine, 0.9, 0.6});
  rounded_rect_path(cr, 46, 160, 78, 84, 20);
  paint_flat(cr, pal::cream, kLineSmall);
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * kPi / 5;
    circle_path(cr, 85 + 14 * std::cos(a), 202 + 14 * std::sin(a), 10);
  }
  paint(cr, {pal::berry, 2, 0.5, 0.3});
  circle_path(cr, 85, 202, 8);
  paint(cr, {pal::sunshine, 2});
  rounded_rect_path(cr, 64, 80, 42, 38, 10);
  paint(cr, {pal::cream, kLineSmall});
  rounded_rect_path(cr, 40, 28, 90, 58, 20);
  paint(cr, {pal::sky, kLine, 0.8, 0.5});
  rounded_rect_path(cr, 20, 8, 42, 30, 10);
  paint(cr, {pal::sky, kLineSmall});
  circle_path(cr, 30, 16, 5);
  set_color(cr, pal::outline);
  cairo_fill(cr);
  rounded_rect_path(cr, 48, 80, 18, 58, 8);
  paint(cr, {pal::coral, kLineSmall});
}

}  // namespace

std::map<std::string, Draw> drawers() {
  std::map<std::string, Draw> m;
  m["room_cleanup_bg.png"] = draw_bedroom;
  m["mosquito.png"] = draw_mosquito;
  m["water_on_floor.png"] = draw_puddle;
  m["poop.png"] = draw_poop;
  m["poop_remove_tool.png"] = draw_scoop;
  m["poop_remove_tool_use.png"] = draw_scoop_full;
  m["dustibin_down.png"] = draw_bin_body;
  m["dustibin_up.png"] = draw_bin_lid;
  m["dust_remove.png"] = draw_duster;
  m["water_remove_tool.png"] = draw_mop;
  m["mosquito_tool.png"] = draw_swatter;
  m["room_spray.png"] = draw_spray;
  add_lamp_drawers(m);
  return m;
}

}  // namespace art::room
