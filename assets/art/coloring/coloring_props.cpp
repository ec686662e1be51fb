// The coloring pictures around the pages: the page panel, thumbnails, lock veil, painting
// frame, tray, colour pots, arrows and the side buttons. Sizes are explained in SIZES.md.
#include <cmath>
#include <string>

#include "coloring.h"
#include "coloring_manifest.h"

namespace art::coloring {

namespace {

// Draws the pictures around the pages and maps every picture name to its drawer. Small helpers
// make shared parts such as the bunting, the palette and the round button base, and one function
// per picture puts them together. The page pictures reuse page_regions: the thumbnail through
// draw_coloured, the outline through draw_outline. Several drawers rely on each other's
// measurements, above all the wall opening and the border frame, so sizes must change in step. The
// drawers share no state but the Cairo context passed to them.
constexpr double kPi = 3.14159265358979323846;

// Where the painting page's frame (border2.png, 590 x 810 at design (474, 510)) sits in a
// full-screen picture, y down.
constexpr double kFrameX = 474 - 295, kFrameY = 1024 - 510 - 405;

void bunting(cairo_t* cr, double y, double x0, double x1, int flags) {
  const Color colours[] = {pal::coral, pal::sunshine, pal::sky, pal::grass, pal::lilac, pal::berry};
  cairo_move_to(cr, x0, y);
  cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, y + 24, x0 + (x1 - x0) * 0.7, y + 24, x1, y);
  stroke_ink(cr, 3);
  for (int i = 0; i < flags; ++i) {
    // Flags sit at the middle of equal parts of the string. The height matches the curve above:
    // control points 24 lower give 72 f (1 - f), which is 18 at the middle, so the flags hang from
    // the string and not beside it.
    const double f = (i + 0.5) / flags, x = x0 + (x1 - x0) * f, top = y + 18 * 4 * f * (1 - f);
    cairo_move_to(cr, x - 22, top);
    cairo_line_to(cr, x + 22, top);
    cairo_line_to(cr, x, top + 44);
    cairo_close_path(cr);
    paint(cr, {colours[i % 6], kLineSmall, 0.8, 0.6});
  }
}

void palette_icon(cairo_t* cr, double cx, double cy, double s) {
  blob_path(cr, {{cx - 80 * s, cy - 10 * s}, {cx - 40 * s, cy - 48 * s}, {cx + 40 * s, cy - 46 * s}, {cx + 84 * s, cy - 4 * s},
                 {cx + 60 * s, cy + 40 * s}, {cx + 20 * s, cy + 30 * s}, {cx - 10 * s, cy + 46 * s}, {cx - 66 * s, cy + 34 * s}});
  paint(cr, {pal::wood, kLine, 1.0, 0.8});
  const Color blobs[] = {pal::coral, pal::sunshine, pal::grass, pal::sky, pal::berry};
  // Offsets pair with the colours by index and are scaled by s together with the board.
  const Pt at[] = {{-48, -4}, {-18, -26}, {18, -26}, {50, -6}, {-30, 22}};
  for (int i = 0; i < 5; ++i) {
    circle_path(cr, cx + at[i].x * s, cy + at[i].y * s, 13 * s);
    paint(cr, {blobs[i], kLineSmall, 1.0, 0.6});
  }
  // This spot is filled with lighter wood, not cut out, so nothing behind the palette shows
  // through.
  circle_path(cr, cx + 32 * s, cy + 18 * s, 10 * s);
  paint(cr, {lighten(pal::wood, 0.5), kLineSmall, 0.4, 0.4});
}

void panel_board(cairo_t* cr, int w, int h) {
  panel(cr, 8, 8, w - 16, h - 16, 56, pal::cream, pal::coral);
  palette_icon(cr, w / 2.0, 78, 0.9);
  // The right-hand star tilts the opposite way to the left one, so the pair is symmetrical.
  for (double x : {120.0, w - 120.0}) star(cr, x, 74, 26, pal::sunshine, kLineSmall, x < w / 2 ? -10 : 10);
  for (double x : {200.0, w - 200.0}) paw_print(cr, x, 84, 22, alpha(pal::coral, 0.5));
}

// Common base of the round buttons. Their icons are centred 4 pixels above the middle, so a new
// button should do the same to line up.
void round_button(cairo_t* cr, int w, int h, Color base) {
  button(cr, 6, 6, w - 12, h - 12, base, Shape::Circle);
}

void close_mark(cairo_t* cr, int w, int h) {
  round_button(cr, w, h, pal::coral);
  icon(cr, Icon::Cross, w / 2.0, h / 2.0 - 4, 46);
}

void thumbnail(cairo_t* cr, int w, int h, int page) {
  const Color borders[] = {pal::coral, pal::sky, pal::grass, pal::sunshine, pal::lilac, pal::berry, pal::orange, pal::ocean, pal::leaf};
  // The colour index expects pages from 1; page 0 would read before the array.
  panel(cr, 5, 5, w - 10, h - 10, 26, pal::white, borders[(page - 1) % 9]);
  // The smaller ratio keeps the whole page inside a margin of 20. For 180 x 230 the ratios are
  // 0.25 and about 0.244, so height decides and the page becomes about 136 x 190, centred by the
  // translate.
  const double k = std::min((w - 40.0) / kPageW, (h - 40.0) / kPageH);
  cairo_save(cr);
  cairo_translate(cr, (w - kPageW * k) / 2, (h - kPageH * k) / 2);
  cairo_scale(cr, k, k);
  // The width is in page pixels and shrinks with the scale: 12 ends up about 3 pixels wide.
  draw_coloured(cr, page_regions(page), 12);
  cairo_restore(cr);
}

void lock_veil(cairo_t* cr, int w, int h) {
  // Same inset and corner radius as the panel in thumbnail, so the veil covers a thumbnail of
  // equal size exactly.
  rounded_rect_path(cr, 5, 5, w - 10, h - 10, 26);
  set_color(cr, alpha(pal::outline, 0.35));
  cairo_fill(cr);
  lock_badge(cr, w / 2.0, h / 2.0, 50);
}

void page_paper(cairo_t* cr, int w, int h) {
  rounded_rect_path(cr, 0, 0, w, h, 24);
  set_color(cr, pal::white);
  cairo_fill(cr);
}

void page_outline(cairo_t* cr, int page) { draw_outline(cr, page_regions(page), 8); }

void page_border(cairo_t* cr, int w, int h) {
  // With the even-odd rule the inner rectangle becomes a hole, leaving a ring 15 pixels wide. The
  // rule is put back afterwards because it would stay on the context.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  rounded_rect_path(cr, 3, 3, w - 6, h - 6, 40);
  rounded_rect_path(cr, 18, 18, w - 36, h - 36, 22);
  paint(cr, {pal::sunshine, kLine, 0.8, 0.8});
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // Little dots along the frame, like a picture-book mount.
  const Color dots[] = {pal::coral, pal::sky, pal::grass, pal::berry};
  int i = 0;
  for (double x = 60; x < w - 40; x += 78, ++i) {
    // 10.5 is the middle of the ring, which runs from 3 to 18. Both dots of a column share a
    // colour as i moves on only with x.
    for (double y : {10.5, h - 10.5}) {
      circle_path(cr, x, y, 4);
      set_color(cr, dots[i % 4]);
      cairo_fill(cr);
    }
  }
}

void painting_frame(cairo_t* cr, int w, int h) {
  // A warm playroom wall all round, with a window for the page.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, 0, 0, w, h);
  // The opening follows the outer edge of page_border, which is also inset by 3: 584 x 804 is 590
  // x 810 less 3 on each side. Its corner radius of 38 is slightly less than the border's 40.
  // Change one and the other must follow.
  rounded_rect_path(cr, kFrameX + 3, kFrameY + 3, 584, 804, 38);
  cairo_save(cr);
  // Even-odd makes the clip everything except the window, so the wall, dots, panel and bunting can
  // be drawn freely while the window stays transparent.
  cairo_clip(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.93, 0.86);
  cairo_pattern_add_color_stop_rgb(g, 1, 1.0, 0.87, 0.80);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  // The context holds its own reference to the pattern, so this releases only the local one.
  cairo_pattern_destroy(g);
  for (int y = 20; y < h; y += 64)
    for (int x = (y / 64) % 2 ? 20 : 52; x < w; x += 64) {
      circle_path(cr, x, y, 6);
      set_color(cr, alpha(pal::coral, 0.18));
      cairo_fill(cr);
    }
  // The side column behind the buttons.
  panel(cr, 6, 300, 110, 500, 40, lighten(pal::lilac, 0.35), pal::lilac);
  bunting(cr, 22, -10, w + 10, 14);
  for (auto [x, y] : {std::pair{60.0, 180.0}, {40.0, 870.0}, {110.0, 960.0}}) sparkle(cr, x, y, 16, pal::white, true);
  cairo_restore(cr);
  // The even-odd rule was set before the save, so the restore does not undo it.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void tray(cairo_t* cr, int w, int h) {
  const double top = h - 114;
  // The board runs past both sides and 46 pixels below the picture, so its lower rounded corners
  // fall outside. Above it the picture stays transparent.
  rounded_rect_path(cr, -30, top, w + 60, 160, 44);
  paint(cr, {pal::wood, kLine, 0.8, 0.8});
  rounded_rect_path(cr, 130, top + 14, w - 260, 92, 36);
  set_color(cr, darken(pal::wood, 0.25));
  cairo_fill(cr);
  for (double x = 40; x < w; x += 90) {
    cairo_move_to(cr, x, top + 8);
    cairo_line_to(cr, x + 30, top + 8);
    set_color(cr, alpha(pal::white, 0.35));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
}

void arrow_button(cairo_t* cr, int w, int h) {
  round_button(cr, w, h, pal::sunshine);
  icon(cr, Icon::Back, w / 2.0, h / 2.0 - 4, 54);
}

void paint_pot(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0;
  soft_shadow(cr, cx + 4, cy + 8, 46, 42, 0.3);
  circle_path(cr, cx, cy, 47);
  paint(cr, {pal::cream, kLine, 1.0, 1.0});
  circle_path(cr, cx, cy, 38);
  // The dark well has radius 38; the points of paint_blob lie at most about 36 from its centre.
  set_color(cr, darken(pal::cream, 0.25));
  cairo_fill(cr);
}

void paint_blob(cairo_t* cr, int w, int h) {
  // White so the tint gives its colour; the shading stays as lighter and darker greys.
  const double cx = w / 2.0, cy = h / 2.0;
  blob_path(cr, {{cx - 33, cy - 4}, {cx - 20, cy - 30}, {cx + 6, cy - 33}, {cx + 30, cy - 20}, {cx + 34, cy + 6},
                 {cx + 20, cy + 30}, {cx - 8, cy + 33}, {cx - 30, cy + 20}});
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - 12, cy - 12, 4, cx, cy, 36);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(g, 0.7, 0.93, 0.93, 0.93);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.78, 0.78, 0.78);
  cairo_set_source(cr, g);
  // Keeps the path for the outline stroke that follows.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  stroke_ink(cr, kLineSmall);
}

void shine(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0;
  shine_spot(cr, cx - 11, cy - 13, 12, 8, 0.9);
  circle_path(cr, cx + 14, cy + 12, 3.5);
  set_color(cr, alpha(pal::white, 0.8));
  cairo_fill(cr);
}

void reset_button(cairo_t* cr, int w, int h) {
  round_button(cr, w, h, pal::sky);
  const double cx = w / 2.0, cy = h / 2.0 - 4, r = 22;
  cairo_new_sub_path(cr);
  // Runs clockwise from -63 to 252 degrees, which leaves a gap of 45 degrees at the top.
  cairo_arc(cr, cx, cy, r, -0.35 * kPi, 1.4 * kPi);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 16);
  set_color(cr, pal::outline);
  // The same arc is stroked twice: 16 wide in dark, then 10 wide in white, leaving a dark edge of
  // 3 on either side.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 10);
  set_color(cr, pal::white);
  cairo_stroke(cr);
  // Arrow head at the open end.
  const double ax = cx + r * std::cos(-0.35 * kPi), ay = cy + r * std::sin(-0.35 * kPi);
  cairo_move_to(cr, ax - 14, ay - 10);
  cairo_line_to(cr, ax + 12, ay - 6);
  cairo_line_to(cr, ax, ay + 16);
  cairo_close_path(cr);
  paint_flat(cr, pal::white, 3);
}

void eraser_button(cairo_t* cr, int w, int h) {
  round_button(cr, w, h, pal::berry);
  cairo_save(cr);
  cairo_translate(cr, w / 2.0, h / 2.0 - 4);
  // With y down the negative angle, about 34 degrees, lifts the right end. The eraser is drawn
  // round the origin so it turns about its own middle.
  cairo_rotate(cr, -0.6);
  rounded_rect_path(cr, -30, -16, 60, 32, 8);
  paint(cr, {pal::white, 4, 0.4, 0.6});
  // The peach end covers the left 24 of the 60 pixels and shares the left edge and corners of the
  // white block.
  rounded_rect_path(cr, -30, -16, 24, 32, 8);
  paint(cr, {pal::peach, 4, 0.6, 0.6});
  cairo_restore(cr);
}

void back_button(cairo_t* cr, int w, int h) {
  round_button(cr, w, h, pal::coral);
  icon(cr, Icon::Back, w / 2.0, h / 2.0 - 4, 54);
}

}  // namespace

// Keys must match the names of the jobs, spelling included. The drawers are only stored here and
// run later, with the width and height of their picture.
std::map<std::string, Draw> drawers() {
  std::map<std::string, Draw> d;
  d["select_level_popup_penal.png"] = panel_board;
  d["clouse.png"] = close_mark;
  d["level_add.png"] = lock_veil;
  d["border2.png"] = page_border;
  d["color_bg_up1.png"] = painting_frame;
  d["penal.png"] = tray;
  d["color_back.png"] = arrow_button;
  d["color_brush.png"] = paint_pot;
  d["white.png"] = paint_blob;
  d["mesh.png"] = shine;
  d["reset.png"] = reset_button;
  d["delete.png"] = eraser_button;
  d["level_button.png"] = back_button;
  for (int n = 1; n <= kPages; ++n) {
    const std::string k = std::to_string(n);
    // n is captured by value, as the loop variable is gone by the time the drawer runs.
    d["coloring_frame_" + k + ".png"] = [n](cairo_t* cr, int w, int h) { thumbnail(cr, w, h, n); };
    d[k + "_w.png"] = page_paper;
    // The size is ignored because the regions are already in page pixels.
    d[k + "_ot.png"] = [n](cairo_t* cr, int, int) { page_outline(cr, n); };
    d[k + "_p.png"] = [](cairo_t*, int, int) {};  // only its box matters
  }
  return d;
}

}  // namespace art::coloring
