// The kitchen and the wash popup: calm planes with a few friendly details, so the puppy, the
// tools and the bowl stand out. Positions in design points (y up); Y() turns them into rows.
#include "feeding.h"

namespace art::feeding {

namespace {

const Color kWall = mix(pal::sunshine, pal::cream, 0.72);
const Color kFloor = mix(pal::wood, pal::cream, 0.45);
const Color kSoftInk = mix(pal::outline, kWall, 0.5);
const Color kCupboard = mix(pal::grass, pal::cream, 0.45);
constexpr double kSoftLine = 3.5;

double Y(double y) { return 1024 - y; }

Color muted(Color c) { return mix(c, kWall, 0.35); }
void soft_paint(cairo_t* cr, Color c) { paint(cr, {c, kSoftLine, 0.6, 0.5, kSoftInk}); }

void draw_kitchen(cairo_t* cr, int w, int h) {
  const double floor_y = Y(300);
  // Wall with a faint gradient and soft vertical stripes.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, floor_y);
  const Color top = lighten(kWall, 0.35);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, kWall.r, kWall.g, kWall.b);
  cairo_rectangle(cr, 0, 0, w, floor_y);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  for (double x = 24; x < w; x += 96) {
    cairo_rectangle(cr, x, 0, 40, floor_y);
    set_color(cr, alpha(pal::white, 0.18));
    cairo_fill(cr);
  }
  // Tiled splash band behind the counter height.
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 3; ++j) {
      rounded_rect_path(cr, i * 64 + 4, Y(440) + j * 46 - 138 + 4, 56, 38, 8);
      set_color(cr, (i + j) % 2 ? mix(pal::sky, kWall, 0.55) : mix(pal::white, kWall, 0.4));
      cairo_fill(cr);
    }
  // Floor: warm boards and a skirting line.
  cairo_rectangle(cr, 0, floor_y, w, h - floor_y);
  set_color(cr, kFloor);
  cairo_fill(cr);
  for (double y = floor_y + 60; y < h; y += 70) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
  }
  cairo_set_line_width(cr, 3);
  set_color(cr, darken(kFloor, 0.1));
  cairo_stroke(cr);
  cairo_rectangle(cr, -10, floor_y - 8, w + 20, 16);
  soft_paint(cr, mix(pal::wood, kWall, 0.2));
  // Round rug under the puppy.
  ellipse_path(cr, 590, Y(80), 200, 56);
  soft_paint(cr, mix(pal::berry, pal::cream, 0.55));
  ellipse_path(cr, 590, Y(80), 160, 40);
  cairo_set_line_width(cr, 4);
  set_color(cr, alpha(pal::white, 0.5));
  cairo_stroke(cr);
  // Mat for the bowl.
  rounded_rect_path(cr, 24, Y(70), 330, 72, 30);
  soft_paint(cr, mix(pal::sky, pal::cream, 0.4));

  // Window, top middle: sky, a cloud and the sun.
  {
    const double x = 300, y = Y(980), ww = 250, wh = 200;
    rounded_rect_path(cr, x - 12, y - 12, ww + 24, wh + 24, 26);
    soft_paint(cr, pal::white);
    rounded_rect_path(cr, x, y, ww, wh, 18);
    paint(cr, {mix(pal::sky, pal::white, 0.2), kSoftLine, 0.6, 0.2, kSoftInk});
    cairo_save(cr);
    rounded_rect_path(cr, x, y, ww, wh, 18);
    cairo_clip(cr);
    circle_path(cr, x + 190, y + 60, 30);
    paint(cr, {pal::sunshine, 0, 0.8, 0.3});
    for (const auto& c : {Pt{x + 70, y + 80}, Pt{x + 100, y + 70}, Pt{x + 130, y + 84}}) {
      circle_path(cr, c.x, c.y, 24);
      set_color(cr, pal::white);
      cairo_fill(cr);
    }
    ellipse_path(cr, x + ww / 2, y + wh + 20, ww * 0.7, 60);
    set_color(cr, mix(pal::grass, pal::white, 0.2));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_move_to(cr, x + ww / 2, y);
    cairo_line_to(cr, x + ww / 2, y + wh);
    cairo_move_to(cr, x, y + wh / 2);
    cairo_line_to(cr, x + ww, y + wh / 2);
    stroke_ink(cr, 8, pal::white);
    // Curtains.
    for (int side : {-1, 1}) {
      const double cx = side < 0 ? x - 10 : x + ww + 10;
      cairo_new_path(cr);
      cairo_move_to(cr, cx - 26, y - 22);
      cairo_line_to(cr, cx + 26, y - 22);
      cairo_curve_to(cr, cx + 10, y + 80, cx + 30, y + 150, cx + side * 4 + 18, y + wh + 10);
      cairo_line_to(cr, cx - 18, y + wh + 10);
      cairo_curve_to(cr, cx - 30, y + 150, cx - 10, y + 80, cx - 26, y - 22);
      cairo_close_path(cr);
      soft_paint(cr, muted(pal::coral));
    }
    rounded_rect_path(cr, x - 60, y - 34, ww + 120, 16, 8);
    soft_paint(cr, muted(pal::wood));
  }
  // Clock, top right.
  circle_path(cr, 640, Y(960), 42);
  soft_paint(cr, pal::white);
  cairo_move_to(cr, 640, Y(960));
  cairo_line_to(cr, 640, Y(960) - 26);
  cairo_move_to(cr, 640, Y(960));
  cairo_line_to(cr, 658, Y(960) + 8);
  stroke_ink(cr, 5, kSoftInk);

  // Wall shelf for the bone tool, and the right shelf for the milk-and-water bowl.
  rounded_rect_path(cr, 226, Y(622), 230, 18, 9);
  soft_paint(cr, muted(pal::wood));
  for (double bx : {250.0, 432.0}) {
    cairo_move_to(cr, bx, Y(622) + 18);
    cairo_line_to(cr, bx + 10, Y(622) + 40);
    stroke_ink(cr, 6, muted(pal::wood));
  }
  rounded_rect_path(cr, 612, Y(718), 170, 18, 9);
  soft_paint(cr, muted(pal::wood));
  // Cupboard on the left: counter top under the food-bowl tool and the milk, a shelf inside
  // under the jug and the food bag.
  rounded_rect_path(cr, -20, Y(440), 262, 300, 16);
  soft_paint(cr, kCupboard);
  rounded_rect_path(cr, -30, Y(448), 282, 22, 11);
  soft_paint(cr, muted(pal::wood));
  rounded_rect_path(cr, 0, Y(430), 232, 150, 12);
  paint(cr, {darken(kCupboard, 0.12), kSoftLine, 0.2, 0.2, kSoftInk});
  rounded_rect_path(cr, -10, Y(292), 252, 14, 7);
  soft_paint(cr, muted(pal::wood));
  // Lower doors with round knobs.
  for (double dx : {0.0, 118.0}) {
    rounded_rect_path(cr, dx + 6, Y(270), 108, 120, 12);
    soft_paint(cr, lighten(kCupboard, 0.1));
    circle_path(cr, dx + (dx ? 24 : 96), Y(210), 8);
    soft_paint(cr, pal::sunshine);
  }
}

// The wash popup: a dim veil, a tiled board with the sink on the left and a counter on the right.
constexpr double kBoardL = 40, kBoardR = 728, kBoardTop = 872, kBoardBottom = 420;
constexpr double kBasinX = 271, kBasinTop = 584;

void basin_front(cairo_t* cr) {
  // The basin's near wall: the bowl inside shows only above its rim.
  cairo_new_path(cr);
  cairo_move_to(cr, kBasinX - 150, Y(kBasinTop));
  cairo_line_to(cr, kBasinX + 150, Y(kBasinTop));
  cairo_curve_to(cr, kBasinX + 150, Y(480), kBasinX + 110, Y(452), kBasinX + 60, Y(452));
  cairo_line_to(cr, kBasinX - 60, Y(452));
  cairo_curve_to(cr, kBasinX - 110, Y(452), kBasinX - 150, Y(480), kBasinX - 150, Y(kBasinTop));
  cairo_close_path(cr);
  paint(cr, {pal::white, kLine, 1.0, 0.9});
  rounded_rect_path(cr, kBasinX - 160, Y(kBasinTop) - 12, 320, 24, 12);
  paint(cr, {lighten(pal::sky, 0.6), kLine, 0.9, 0.5});
  bubble(cr, kBasinX - 90, Y(kBasinTop) - 14, 14);
  bubble(cr, kBasinX - 66, Y(kBasinTop) - 22, 9);
  bubble(cr, kBasinX + 96, Y(kBasinTop) - 16, 12);
}

void draw_popup(cairo_t* cr, int w, int h) {
  cairo_rectangle(cr, 0, 0, w, h);
  set_color(cr, alpha(pal::outline, 0.35));
  cairo_fill(cr);
  panel(cr, kBoardL, Y(kBoardTop), kBoardR - kBoardL, kBoardTop - kBoardBottom, 44, mix(pal::sky, pal::white, 0.72),
        pal::ocean);
  // Tiles.
  cairo_save(cr);
  rounded_rect_path(cr, kBoardL + 24, Y(kBoardTop) + 24, kBoardR - kBoardL - 48, kBoardTop - kBoardBottom - 48, 24);
  cairo_clip(cr);
  for (double x = kBoardL + 24; x < kBoardR; x += 60) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, h);
  }
  for (double y = Y(kBoardTop) + 24; y < h; y += 60) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
  }
  cairo_set_line_width(cr, 2.5);
  set_color(cr, alpha(pal::white, 0.8));
  cairo_stroke(cr);
  cairo_restore(cr);
  // Counter on the right, where the bowl waits at (598, 571).
  rounded_rect_path(cr, 446, Y(512), 262, 26, 12);
  paint(cr, {mix(pal::wood, pal::cream, 0.3), kLine, 0.8, 0.6});
  rounded_rect_path(cr, 460, Y(486), 234, 50, 10);
  paint(cr, {mix(pal::wood, pal::cream, 0.5), kLineSmall, 0.6, 0.5});
  // Basin: its inside, then the tap rising behind it.
  ellipse_path(cr, kBasinX, Y(kBasinTop), 150, 34);
  paint(cr, {mix(pal::sky, pal::ocean, 0.3), kLine, 0.3, 0.2});
  // Tap: a pipe from behind the basin, the spout bending over it down to (261, 740), the knob
  // on the elbow where the hit area (259, 757) lies.
  cairo_new_path(cr);
  cairo_move_to(cr, 352, Y(600));
  cairo_line_to(cr, 352, Y(770));
  cairo_curve_to(cr, 352, Y(812), 261, Y(812), 261, Y(770));
  cairo_line_to(cr, 261, Y(742));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 30 + 2 * kLine);
  set_color(cr, pal::outline);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 30);
  set_color(cr, lighten(pal::silver, 0.25));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 8);
  set_color(cr, alpha(pal::white, 0.6));
  cairo_stroke(cr);
  rounded_rect_path(cr, 261 - 22, Y(742) - 2, 44, 16, 6);
  paint(cr, {pal::silver, kLineSmall, 0.7, 0.6});
  // Knob: a fat coral star handle on the spout, inside the tap's hit area (259, 757).
  star(cr, 268, Y(786), 24, pal::coral, kLine, 0);
  circle_path(cr, 268, Y(786), 9);
  paint(cr, {pal::sky, kLineSmall, 0.8, 0.4});
  basin_front(cr);
}

void draw_popup_front(cairo_t* cr, int, int) { basin_front(cr); }

}  // namespace

void add_scene_drawers(std::map<std::string, Draw>& out) {
  out["eating_view_bg.png"] = draw_kitchen;
  out["bowl_wash_popup.png"] = draw_popup;
  out["bowl_wash_popup_up.png"] = draw_popup_front;
}

}  // namespace art::feeding
