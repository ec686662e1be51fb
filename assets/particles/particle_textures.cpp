// Draws the small white particle pictures the particle descriptions use (colour comes from
// each description's tint): a soft dot, a star, a four-point sparkle, a drop, a bubble, a dust
// puff, a heart and a confetti piece. Usage: particle_textures OUTDIR
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Draws one picture on a fresh surface, which starts fully transparent, so pixels `draw` leaves
// alone stay clear. `draw` only borrows the context. A failed surface creation needs no check of
// its own: Cairo then hands back an inert error object, and the PNG write reports the failure.
bool write(const std::string& dir, const char* name, int w, int h, const std::function<void(cairo_t*)>& draw) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
  draw(cr);
  cairo_destroy(cr);
  const std::string path = dir + "/" + name;
  const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  if (!ok) std::fprintf(stderr, "particle_textures: cannot write %s\n", path.c_str());
  return ok;
}

// White radial falloff from the centre: alpha a0 at r0 to 0 at r1.
void glow(cairo_t* cr, double cx, double cy, double r0, double r1, double a0) {
  // Inside r0 the first stop's colour continues, giving a flat core. With r0 = 4, r1 = 24 and a0 =
  // 0.8, alpha is 0.8 up to radius 4 and 0.4 at radius 14.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, a0);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  // The context takes its own reference, so the pattern can be released below. The gradient stays
  // the current source, so callers set a colour before drawing anything else.
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, r1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
  for (int i = 0; i < 2 * points; ++i) {
    const double r = i % 2 ? inner : outer;
    // y points down, so -kPi / 2 puts the first tip at the top. Five points give ten corners, 36
    // degrees apart, even ones outer and odd ones inner.
    const double a = -kPi / 2 + i * kPi / points;
    if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: particle_textures OUTDIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  bool ok = true;

  // `&=` does not short-circuit, so a failed picture still lets the later ones be written.
  ok &= write(dir, "particle_dot.png", 64, 64, [](cairo_t* cr) { glow(cr, 32, 32, 0, 31, 1); });

  ok &= write(dir, "particle_star.png", 64, 64, [](cairo_t* cr) {
    glow(cr, 32, 33, 6, 31, 0.35);
    // The centre sits 2 below the middle because the top tip reaches up 28 but the lower tips
    // reach down only about 22.7.
    starPath(cr, 32, 34, 28, 12.5, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);  // a rounded stroke of the same white softens the tips
  });

  ok &= write(dir, "particle_sparkle.png", 64, 64, [](cairo_t* cr) {
    glow(cr, 32, 32, 0, 30, 0.55);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_move_to(cr, 32, 1);  // four-point twinkle with concave sides
    // Control points close to the centre pull each side inward.
    cairo_curve_to(cr, 34, 26, 38, 30, 63, 32);
    cairo_curve_to(cr, 38, 34, 34, 38, 32, 63);
    cairo_curve_to(cr, 30, 38, 26, 34, 1, 32);
    cairo_curve_to(cr, 26, 30, 30, 26, 32, 1);
    cairo_fill(cr);
  });

  ok &= write(dir, "particle_drop.png", 32, 48, [](cairo_t* cr) {
    cairo_move_to(cr, 16, 2);  // point up, round belly down: the way a falling drop reads
    cairo_curve_to(cr, 20, 14, 30, 22, 30, 32);
    // Angles 0 to kPi run through the bottom, from (30, 32), where the curve ended, to (2, 32),
    // where the next begins.
    cairo_arc(cr, 16, 32, 14, 0, kPi);
    cairo_curve_to(cr, 2, 22, 12, 14, 16, 2);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_arc(cr, 11, 31, 3.5, 0, 2 * kPi);  // highlight
    cairo_fill(cr);
  });

  ok &= write(dir, "particle_bubble.png", 64, 64, [](cairo_t* cr) {
    cairo_pattern_t* p = cairo_pattern_create_radial(32, 32, 0, 32, 32, 30);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.12);
    cairo_pattern_add_color_stop_rgba(p, 0.8, 1, 1, 1, 0.3);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.95);
    cairo_set_source(cr, p);
    // Radius 29 cuts the gradient just before its last stop, so the rim's alpha is about 0.84.
    cairo_arc(cr, 32, 32, 29, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_save(cr);
    cairo_translate(cr, 22, 21);
    cairo_rotate(cr, -kPi / 4);
    cairo_scale(cr, 1.0, 0.6);
    cairo_arc(cr, 0, 0, 7, 0, 2 * kPi);  // window highlight, top left
    // The path already holds transformed points, so restoring here keeps the tilted 7 by 4.2
    // ellipse.
    cairo_restore(cr);
    cairo_fill(cr);
  });

  ok &= write(dir, "particle_puff.png", 64, 64, [](cairo_t* cr) {
    // Overlapping glows build up without passing 1: at (32, 20), 0.6 over 0.4 gives 0.76.
    glow(cr, 32, 34, 4, 24, 0.8);
    glow(cr, 20, 30, 2, 14, 0.6);
    glow(cr, 44, 30, 2, 14, 0.6);
    glow(cr, 32, 20, 2, 13, 0.6);
  });

  ok &= write(dir, "particle_heart.png", 64, 64, [](cairo_t* cr) {
    cairo_move_to(cr, 32, 56);
    // The right half mirrors the left, x becoming 64 - x, so change both together.
    cairo_curve_to(cr, 8, 40, 2, 26, 8, 16);
    cairo_curve_to(cr, 14, 6, 28, 6, 32, 18);
    cairo_curve_to(cr, 36, 6, 50, 6, 56, 16);
    cairo_curve_to(cr, 62, 26, 56, 40, 32, 56);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 3);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
  });

  ok &= write(dir, "particle_confetti.png", 24, 40, [](cairo_t* cr) {
    const double r = 6, x = 3, y = 3, w = 18, h = 34;
    cairo_new_sub_path(cr);
    // Each arc is joined to the previous one by a straight line, which forms the sides.
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
  });

  return ok ? 0 : 1;
}
