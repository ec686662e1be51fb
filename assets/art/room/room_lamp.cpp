// The lamp: the wall lamp broken and mended (one size, since the mended picture is swapped into
// the broken one's sprite), the popup card, the outline the parts are stacked on, the four parts
// and their tray thumbs.
#include <algorithm>
#include <cmath>

#include "room.h"

namespace art::room {

namespace {

const Color kBrass = hex(0xF2C14E);
const Color kGlow = hex(0xFFF3B0);

// Wall plate and arm, shared by both wall lamps; the shade hangs at (75, 78).
void wall_arm(cairo_t* cr) {
  rounded_rect_path(cr, 58, 150, 34, 62, 14);
  paint(cr, {pal::wood, kLineSmall});
  cairo_move_to(cr, 75, 160);
  cairo_curve_to(cr, 75, 130, 75, 120, 75, 96);
  stroke_ink(cr, 14);
  cairo_move_to(cr, 75, 160);
  cairo_curve_to(cr, 75, 130, 75, 120, 75, 96);
  cairo_set_line_width(cr, 8);
  set_color(cr, kBrass);
  cairo_stroke(cr);
}

void shade_path(cairo_t* cr, double cx, double cy, double top_w, double bottom_w, double h) {
  blob_path(cr, {{cx - top_w / 2, cy - h / 2},
                 {cx + top_w / 2, cy - h / 2},
                 {cx + bottom_w / 2, cy + h / 2},
                 {cx, cy + h / 2 + 6},
                 {cx - bottom_w / 2, cy + h / 2}},
            0.55);
}

void draw_wall_lamp_fixed(cairo_t* cr, int, int) {
  cairo_pattern_t* g = cairo_pattern_create_radial(75, 100, 5, 75, 100, 75);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.6, 0.85);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.6, 0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  wall_arm(cr);
  circle_path(cr, 75, 112, 20);
  paint(cr, {kGlow, kLineSmall, 1.0, 0.2});
  shade_path(cr, 75, 70, 70, 130, 64);
  paint(cr, {pal::sunshine, kLine, 1.0, 0.6});
  for (int i = 0; i < 3; ++i) circle_path(cr, 50 + i * 25, 76, 6);
  set_color(cr, alpha(pal::white, 0.7));
  cairo_fill(cr);
  for (int i = 0; i < 5; ++i) {
    const double a = 0.5 + i * 0.53;
    cairo_move_to(cr, 75 + 34 * std::cos(a), 112 + 34 * std::sin(a));
    cairo_line_to(cr, 75 + 48 * std::cos(a), 112 + 48 * std::sin(a));
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  stroke_ink(cr, 5, pal::sunshine);
}

void draw_wall_lamp_broken(cairo_t* cr, int, int) {
  wall_arm(cr);
  // The bulb, cracked and dark.
  circle_path(cr, 75, 112, 20);
  paint(cr, {hex(0xD9D4CC), kLineSmall, 0.6, 0.4});
  cairo_move_to(cr, 64, 104);
  cairo_line_to(cr, 74, 114);
  cairo_line_to(cr, 70, 122);
  cairo_line_to(cr, 82, 128);
  stroke_ink(cr, 3);
  // The shade hangs crooked, with a crack.
  cairo_save(cr);
  cairo_translate(cr, 75, 72);
  cairo_rotate(cr, 0.45);
  shade_path(cr, 0, 0, 70, 130, 64);
  paint(cr, {hex(0xC9B79A), kLine, 0.6, 0.6});
  cairo_move_to(cr, -8, -30);
  cairo_line_to(cr, 4, -12);
  cairo_line_to(cr, -6, 2);
  cairo_line_to(cr, 8, 18);
  cairo_line_to(cr, 2, 34);
  stroke_ink(cr, 4);
  cairo_restore(cr);
  // A little grey puff: it does not work.
  circle_path(cr, 120, 30, 9);
  circle_path(cr, 132, 20, 7);
  set_color(cr, alpha(hex(0x9A948C), 0.7));
  cairo_fill(cr);
}

void draw_popup_card(cairo_t* cr, int w, int h) {
  panel(cr, 8, 8, w - 16, h - 16, 56, pal::cream, pal::wood);
  // The tray of parts at the top.
  rounded_rect_path(cr, 30, 192, w - 60, 170, 40);
  paint(cr, {lighten(pal::sunshine, 0.35), kLine, 0.5, 0.4});
  // A little table mat where the lamp will stand.
  ellipse_path(cr, 367, 962, 190, 22);
  paint(cr, {lighten(pal::berry, 0.45), kLineSmall, 0.4, 0.4});
  sparkle(cr, 120, 520, 16, pal::sunshine, true);
  sparkle(cr, 610, 470, 20, pal::sunshine, true);
  sparkle(cr, 600, 760, 12, pal::sunshine, true);
  star(cr, 130, 800, 22, pal::sunshine, kLineSmall, 10);
}

}  // namespace

void lamp_part(cairo_t* cr, int part) {
  switch (part) {
    case 1:  // bulb, socket and switch stem, 90 x 160
      circle_path(cr, 0, -50, 28);
      paint(cr, {kGlow, kLineSmall, 1.0, 0.3});
      shine_spot(cr, -9, -60, 7, 10, 0.9);
      rounded_rect_path(cr, -22, -26, 44, 26, 8);
      paint(cr, {kBrass, kLineSmall});
      stick(cr, {0, 4}, {0, 74}, 14, kBrass);
      circle_path(cr, 0, 36, 13);
      paint(cr, {pal::berry, kLineSmall});
      break;
    case 2:  // base, 230 x 70
      blob_path(cr, {{-100, 26}, {-78, -8}, {-30, -28}, {30, -28}, {78, -8}, {100, 26}}, 0.6);
      paint(cr, {pal::berry, kLine, 0.9, 0.6});
      ellipse_path(cr, 0, -20, 26, 9);
      paint(cr, {kBrass, kLineSmall});
      break;
    case 3:  // pole, 44 x 260
      rounded_rect_path(cr, -14, -124, 28, 248, 14);
      paint(cr, {pal::lilac, kLineSmall, 0.9, 0.6});
      for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, -12, -90 + i * 45);
        cairo_line_to(cr, 12, -80 + i * 45);
      }
      stroke_ink(cr, 5, alpha(pal::white, 0.7));
      break;
    default:  // shade, 280 x 150
      shade_path(cr, 0, -4, 150, 264, 130);
      paint(cr, {pal::coral, kLine, 1.0, 0.6});
      for (int i = 0; i < 4; ++i) circle_path(cr, -75 + i * 50, 20, 9);
      for (int i = 0; i < 3; ++i) circle_path(cr, -50 + i * 50, -30, 8);
      set_color(cr, alpha(pal::white, 0.75));
      cairo_fill(cr);
      break;
  }
}

void add_lamp_drawers(std::map<std::string, Draw>& m) {
  m["broken_lemp.png"] = draw_wall_lamp_broken;
  m["fix_lemp.png"] = draw_wall_lamp_fixed;
  m["lemp_popup.png"] = draw_popup_card;
  m["lemp_popop_tranperent.png"] = [](cairo_t* cr, int, int) {
    // The four places, centred as their targets are: design (391, 618) is this picture's top.
    struct Place {
      int part;
      double x, y;
    };
    const Place places[] = {{2, 391, 54}, {3, 389, 207}, {4, 391, 542}, {1, 390, 417}};
    for (const Place& p : places) {
      cairo_push_group(cr);
      cairo_save(cr);
      cairo_translate(cr, 150 + (p.x - 391), 618 - p.y);
      lamp_part(cr, p.part);
      cairo_restore(cr);
      cairo_pattern_t* shape = cairo_pop_group(cr);
      // A soft silhouette: the shape's alpha, tinted warm.
      set_color(cr, alpha(pal::wood, 0.3));
      cairo_mask(cr, shape);
      cairo_pattern_destroy(shape);
    }
    const double dash[] = {10, 8};
    cairo_set_dash(cr, dash, 2, 0);
    rounded_rect_path(cr, 10, 8, 280, 596, 40);
    stroke_ink(cr, 3, alpha(pal::wood, 0.6));
    cairo_set_dash(cr, nullptr, 0, 0);
  };
  const int sizes[4][2] = {{90, 160}, {230, 70}, {44, 260}, {280, 150}};
  for (int i = 1; i <= 4; ++i) {
    m["lemp_Use_" + std::to_string(i) + ".png"] = [i](cairo_t* cr, int w, int h) {
      cairo_translate(cr, w / 2.0, h / 2.0);
      lamp_part(cr, i);
    };
    const double pw = sizes[i - 1][0], ph = sizes[i - 1][1];
    m["lemp_thumb_" + std::to_string(i) + ".png"] = [i, pw, ph](cairo_t* cr, int w, int h) {
      rounded_rect_path(cr, 6, 6, w - 12, h - 12, 34);
      paint(cr, {pal::white, kLine, 0.6, 0.6});
      const double k = std::min(1.0, std::min((w - 40) / pw, (h - 40) / ph));
      cairo_translate(cr, w / 2.0, h / 2.0);
      cairo_scale(cr, k, k);
      lamp_part(cr, i);
    };
  }
}

}  // namespace art::room
