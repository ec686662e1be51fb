/*
 * Cairo drawing helpers for the picture generators, from colour arithmetic and a PNG canvas up to
 * finished ornaments such as buttons, panels and icons. The path builders only append sub-paths to
 * the context's current path, so several can be joined into one shape before it is painted. paint,
 * paint_flat and stroke_ink then consume that path, while shade_path deliberately leaves it in
 * place. Colour, line width and fill rule live in the shared cairo context and stay changed after
 * a call unless the helper wraps itself in save and restore.
 */
#include "toolkit.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {
constexpr double kPi = 3.14159265358979323846;
double rad(double deg) {
    return deg * kPi / 180.0;
}
}  // namespace

// Interpolates all four channels, opacity included: t = 0 gives a, t = 1 gives b. t is not
// clamped, so values outside 0 to 1 extrapolate past the two colours.
Color mix(Color a, Color b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
// The white target carries c's own opacity, so a translucent colour stays equally translucent. A
// channel of 0.6 with t = 0.5 becomes 0.8.
Color lighten(Color c, double t) {
    return mix(c, {1, 1, 1, c.a}, t);
}
Color darken(Color c, double t) {
    // Multiplies toward a warm shade so shadows never turn grey or black.
    Color deep{c.r * 0.52 + 0.04, c.g * 0.42 + 0.02, c.b * 0.40 + 0.02, c.a};
    // At t = 1 pure white ends at (0.56, 0.44, 0.42): red falls least, which gives the warm tint.
    return mix(c, deep, t);
}
// Replaces the opacity instead of multiplying it, so any opacity c already had is lost.
Color alpha(Color c, double a) {
    return {c.r, c.g, c.b, a};
}
void set_color(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// The context is created from the surface, so surface_ must be declared before cr_ in the class:
// members initialise in declaration order, not in the order of this list. A new ARGB32 surface
// starts fully transparent, which is why props keep a clear background.
Canvas::Canvas(int w, int h)
    : w_(w),
      h_(h),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)),
      cr_(cairo_create(surface_)) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}
// The context holds its own reference to the surface, so both the context and the constructor's
// reference have to be released.
Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}
bool Canvas::write_png(const std::string& path) const {
    // Finishes pending drawing so that the pixels are complete before they are encoded.
    cairo_surface_flush(surface_);
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// Draws a unit circle under a temporary scale. The scale is undone before anyone strokes the path,
// so the pen stays evenly wide instead of being squashed with the ellipse. The path itself is not
// part of cairo's saved state and survives the restore.
void ellipse_path(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // Without a fresh sub-path, cairo_arc would draw a line from the previous current point to the
    // start of this arc.
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A zero scale cannot be inverted and would put the context into a lasting error state, so
    // radii are held at 0.01 or more.
    cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
}
void circle_path(cairo_t* cr, double cx, double cy, double r) {
    ellipse_path(cr, cx, cy, r, r);
}

void rounded_rect_path(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side, otherwise opposite corners would overlap. A 30
    // by 20 box asked for radius 40 gets 10, which makes its short ends half circles.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    // The four quarter arcs run clockwise on screen from the top right corner; cairo_arc adds the
    // straight sides by joining each arc to the previous one.
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

namespace {
// Turns a Catmull-Rom spline into cubic Bézier pieces, so the curve passes through every given
// point. t scales the tangents: 0 gives straight segments, larger values rounder ones. With open
// points at x = 0, 6, 18 and t = 1, the first piece has its control points at 1 and 3. Fewer than
// two points add no curve.
void catmull(cairo_t* cr, const std::vector<Pt>& p, bool closed, double t) {
    const int n = static_cast<int>(p.size());
    if (n < 2) return;
    auto at = [&](int i) {
        // Wraps in both directions. The inner + n is needed because % keeps the sign in C++: with
        // n = 6, index -1 becomes 5 and index 7 becomes 1.
        if (closed) return p[(i % n + n) % n];
        // An open curve repeats its end points, so the missing neighbours of the first and last
        // segment are the ends themselves.
        return p[std::clamp(i, 0, n - 1)];
    };
    cairo_move_to(cr, p[0].x, p[0].y);
    const int segs = closed ? n : n - 1;
    for (int i = 0; i < segs; ++i) {
        Pt p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6 * t, p1.y + (p2.y - p0.y) / 6 * t,
                       p2.x - (p3.x - p1.x) / 6 * t, p2.y - (p3.y - p1.y) / 6 * t, p2.x, p2.y);
    }
    if (closed) cairo_close_path(cr);
}
}  // namespace

void blob_path(cairo_t* cr, const std::vector<Pt>& pts, double tension) {
    cairo_new_sub_path(cr);
    catmull(cr, pts, true, tension);
}
// Leaves the curve open and unpainted, so several curves can be collected and inked with a single
// stroke_ink, as the mosquito's legs are.
void curve_path(cairo_t* cr, const std::vector<Pt>& pts, double tension) {
    cairo_new_sub_path(cr);
    catmull(cr, pts, false, tension);
}

void star_path(cairo_t* cr, double cx, double cy, double r_out, double r_in, int points,
               double rotation_deg, double roundness) {
    std::vector<Pt> v;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and inner corners alternate around the centre. The -90 puts the first tip straight
        // up, because y grows downward; with 5 points the corners follow every 36 degrees, at -90,
        // -54, -18 and so on.
        double a = rad(rotation_deg - 90 + i * 180.0 / points);
        double r = (i % 2 == 0) ? r_out : r_in;
        v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    const int n = static_cast<int>(v.size());
    cairo_new_sub_path(cr);
    for (int i = 0; i < n; ++i) {
        Pt a = v[(i + n - 1) % n], p = v[i], b = v[(i + 1) % n];
        // Inner corners are rounded 60% as much as the tips. Each edge gives up roundness at one
        // end and 0.6 of it at the other, so above 0.625 the two roundings would run into each
        // other.
        double k = (i % 2 == 0) ? roundness : roundness * 0.6;
        Pt s{p.x + (a.x - p.x) * k, p.y + (a.y - p.y) * k};
        Pt e{p.x + (b.x - p.x) * k, p.y + (b.y - p.y) * k};
        if (i == 0)
            cairo_move_to(cr, s.x, s.y);
        else
            cairo_line_to(cr, s.x, s.y);
        // Both control points sit on the corner itself, which bends the curve from s to e towards
        // the tip without reaching it.
        cairo_curve_to(cr, p.x, p.y, p.x, p.y, e.x, e.y);
    }
    cairo_close_path(cr);
}

// Starts at the bottom tip, climbs the left lobe to the notch at 0.24 s above the centre, and
// mirrors that on the right. s is roughly the full width.
void heart_path(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + 0.42 * s);
    cairo_curve_to(cr, cx - 0.15 * s, cy + 0.28 * s, cx - 0.52 * s, cy + 0.05 * s, cx - 0.5 * s,
                   cy - 0.18 * s);
    cairo_curve_to(cr, cx - 0.48 * s, cy - 0.48 * s, cx - 0.08 * s, cy - 0.52 * s, cx,
                   cy - 0.24 * s);
    cairo_curve_to(cr, cx + 0.08 * s, cy - 0.52 * s, cx + 0.48 * s, cy - 0.48 * s, cx + 0.5 * s,
                   cy - 0.18 * s);
    cairo_curve_to(cr, cx + 0.52 * s, cy + 0.05 * s, cx + 0.15 * s, cy + 0.28 * s, cx,
                   cy + 0.42 * s);
    cairo_close_path(cr);
}

// Adds a dark rim and a light spot inside the current path and keeps that path for the caller.
// Both gradients are stretched to the shape's bounding box, so they follow its proportions. The
// opacity of base is ignored: shine and rim alone set the strength.
void shade_path(cairo_t* cr, Color base, double shine, double rim) {
    double x1, y1, x2, y2;
    cairo_save(cr);
    // Geometric extents (never clipped), so a shape redrawn under a clip shades identically.
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_clip_preserve(cr);
    const double w = x2 - x1, h = y2 - y1;
    // An empty box would make the scales below impossible to invert. The restore here also removes
    // the clip set above.
    if (w <= 0 || h <= 0) {
        cairo_restore(cr);
        return;
    }
    if (rim > 0) {
        // Darker toward the lower right: a radial falloff centred up-left of the middle.
        cairo_save(cr);
        cairo_translate(cr, x1 + 0.36 * w, y1 + 0.32 * h);
        cairo_scale(cr, w, h);
        // In units of the box size, nothing darkens within 0.55 * 0.95, about 0.52, of the centre.
        // The lower right corner lies about 0.93 away and gets nearly the full 0.55 * rim, while
        // the upper left, at 0.48, stays clear.
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 0.95);
        Color d = darken(base, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 0.0, d.r, d.g, d.b, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.55, d.r, d.g, d.b, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.85, d.r, d.g, d.b, 0.42 * rim);
        cairo_pattern_add_color_stop_rgba(g, 1.0, d.r, d.g, d.b, 0.55 * rim);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        // The context keeps its own reference to the pattern while it is the source, so this only
        // drops ours.
        cairo_pattern_destroy(g);
        cairo_restore(cr);
    }
    if (shine > 0) {
        cairo_save(cr);
        cairo_translate(cr, x1 + 0.32 * w, y1 + 0.27 * h);
        cairo_scale(cr, w, h);
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 0.5);
        Color l = lighten(base, 0.75);
        cairo_pattern_add_color_stop_rgba(g, 0.0, l.r, l.g, l.b, 0.55 * shine);
        cairo_pattern_add_color_stop_rgba(g, 0.5, l.r, l.g, l.b, 0.22 * shine);
        cairo_pattern_add_color_stop_rgba(g, 1.0, l.r, l.g, l.b, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

// Paints and then discards the current path. The fill hides the inner half of the outline only as
// far as it is opaque; a translucent fill lets that ink show through.
void paint(cairo_t* cr, const Look& look) {
    // The outline is stroked first at double width and covered by the fill, so it lies fully
    // outside the shape and unions of sub-paths get one clean outer line.
    if (look.line > 0) {
        cairo_set_line_width(cr, look.line * 2);
        set_color(cr, look.ink);
        cairo_stroke_preserve(cr);
    }
    set_color(cr, look.fill);
    cairo_fill_preserve(cr);
    shade_path(cr, look.fill, look.shine, look.rim);
    // shade_path leaves the path standing, and without this the next shape would be added to it.
    cairo_new_path(cr);
}

// Zero shine and rim make shade_path skip both gradients. A line of 0 drops the outline as well.
void paint_flat(cairo_t* cr, Color fill, double line, Color ink) {
    paint(cr, {fill, line, 0, 0, ink});
}

void stroke_ink(cairo_t* cr, double width, Color ink) {
    cairo_set_line_width(cr, width);
    set_color(cr, ink);
    cairo_stroke(cr);
}

// Fades to nothing exactly at the ellipse's edge, so the shadow has no visible border. Call it
// with no path pending: the arc would join on to it and the fill would use it up.
void soft_shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double strength) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    Color s = pal::outline;
    cairo_pattern_add_color_stop_rgba(g, 0, s.r, s.g, s.b, strength);
    cairo_pattern_add_color_stop_rgba(g, 0.6, s.r, s.g, s.b, strength * 0.75);
    cairo_pattern_add_color_stop_rgba(g, 1, s.r, s.g, s.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void shine_spot(cairo_t* cr, double cx, double cy, double rx, double ry, double strength) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The turn comes before the scale, so the ellipse is stretched along its own tilted axes,
    // rising to the right. In the opposite order it would be skewed.
    cairo_rotate(cr, rad(-30));
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, strength);
    cairo_pattern_add_color_stop_rgba(g, 0.55, 1, 1, 1, strength * 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, Color c, bool outlined) {
    // Both control points of each side share a spot this close to the centre, which pulls the four
    // sides inward into thin points. A radius of 50 puts them 8 units away on each axis.
    const double k = 0.16 * r;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + k, cy - k, cx + k, cy - k, cx + r, cy);
    cairo_curve_to(cr, cx + k, cy + k, cx + k, cy + k, cx, cy + r);
    cairo_curve_to(cr, cx - k, cy + k, cx - k, cy + k, cx - r, cy);
    cairo_curve_to(cr, cx - k, cy - k, cx - k, cy - k, cx, cy - r);
    cairo_close_path(cr);
    if (outlined)
        paint(cr, {c, kLineSmall * 0.8, 0, 0});
    else {
        set_color(cr, c);
        cairo_fill(cr);
    }
}

void star(cairo_t* cr, double cx, double cy, double r, Color fill, double line,
          double rotation_deg) {
    star_path(cr, cx, cy, r, r * 0.5, 5, rotation_deg, 0.22);
    paint(cr, {fill, line, 1.0, 0.8});
    shine_spot(cr, cx - r * 0.28, cy - r * 0.3, r * 0.22, r * 0.13, 0.8);
}

void bubble(cairo_t* cr, double cx, double cy, double r) {
    circle_path(cr, cx, cy, r);
    // The inner circle sits up and left of the outer one, and opacity grows from 0.25 there to 0.7
    // at the rim, so the background shows through the middle.
    cairo_pattern_t* g =
        cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.25);
    cairo_pattern_add_color_stop_rgba(g, 0.75, 0.8, 0.93, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.7, 0.85, 1, 0.7);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    // The rim is 8% of the radius, but never under 1.5, a floor that applies below a radius of
    // 18.75.
    cairo_set_line_width(cr, std::max(1.5, r * 0.08));
    cairo_set_source_rgba(cr, 0.45, 0.7, 0.9, 0.9);
    cairo_stroke(cr);
    shine_spot(cr, cx - r * 0.4, cy - r * 0.4, r * 0.28, r * 0.16, 0.95);
}

void heart(cairo_t* cr, double cx, double cy, double size, Color fill, double line) {
    heart_path(cr, cx, cy, size);
    paint(cr, {fill, line});
    shine_spot(cr, cx - size * 0.25, cy - size * 0.22, size * 0.12, size * 0.07, 0.8);
}

void paw_print(cairo_t* cr, double cx, double cy, double s, Color fill) {
    set_color(cr, fill);
    ellipse_path(cr, cx, cy + s * 0.12, s * 0.3, s * 0.25);
    cairo_fill(cr);
    // Toe centres as fractions of s from the middle, outer ones lower than the inner pair.
    const double toes[4][2] = {{-0.36, -0.2}, {-0.13, -0.42}, {0.13, -0.42}, {0.36, -0.2}};
    for (auto& t : toes) {
        ellipse_path(cr, cx + t[0] * s, cy + t[1] * s, s * 0.12, s * 0.15);
        cairo_fill(cr);
    }
}

void bone(cairo_t* cr, double cx, double cy, double len, double angle_deg, Color fill,
          double line) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rad(angle_deg));
    // The knob centres are pulled in by one knob radius so that the whole bone measures len
    // without its outline. For len = 70, r is 11.2 and hl is 23.8, which add up to 35, half the
    // length.
    const double r = len * 0.16, hl = len / 2 - r;
    rounded_rect_path(cr, -hl, -r * 0.75, 2 * hl, r * 1.5, r * 0.7);
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) circle_path(cr, sx * hl, sy * r * 0.85, r);
    // The rotation ends before painting, so the highlight stays at the upper left of the page
    // whatever the bone's angle.
    cairo_restore(cr);
    // The bar and knobs overlap and all run in the same direction, so this rule fills them as one
    // solid shape; even-odd would leave holes in the overlaps.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    paint(cr, {fill, line, 0.9, 0.7});
}

// At angle 0 the finger points right. (cx, cy) is the middle of the hand, not the fingertip, which
// lies 0.52 s to the right and 0.135 s up: 52 and 13.5 units for s = 100. Painting happens inside
// the rotation, so the shading turns with the hand.
void pointing_hand(cairo_t* cr, double cx, double cy, double s, double angle_deg) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rad(angle_deg));
    const Color glove = pal::white;
    const double lw = std::max(3.0, s * 0.04);
    // Cuff behind the hand.
    rounded_rect_path(cr, -0.5 * s, -0.24 * s, 0.2 * s, 0.5 * s, 0.09 * s);
    paint(cr, {pal::coral, lw, 0.8, 0.8});
    // Palm, pointing finger, folded fingers and thumb as one outlined union.
    rounded_rect_path(cr, -0.04 * s, -0.22 * s, 0.56 * s, 0.17 * s, 0.085 * s);
    // These points run clockwise on screen like the arc-built parts. In reverse order they would
    // cancel the winding where the palm overlaps the finger and open a hole.
    blob_path(cr, {{-0.32 * s, -0.2 * s},
                   {-0.02 * s, -0.22 * s},
                   {0.14 * s, -0.04 * s},
                   {0.14 * s, 0.18 * s},
                   {-0.04 * s, 0.28 * s},
                   {-0.28 * s, 0.24 * s},
                   {-0.38 * s, 0.02 * s}});
    circle_path(cr, 0.15 * s, 0.04 * s, 0.085 * s);
    circle_path(cr, 0.12 * s, 0.18 * s, 0.08 * s);
    cairo_save(cr);
    cairo_translate(cr, -0.1 * s, -0.24 * s);
    cairo_rotate(cr, -0.25);
    ellipse_path(cr, 0, 0, 0.15 * s, 0.075 * s);
    cairo_restore(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    paint(cr, {glove, lw, 0.6, 0.8});
    // Creases between the folded fingers.
    cairo_move_to(cr, 0.05 * s, 0.11 * s);
    cairo_line_to(cr, 0.17 * s, 0.11 * s);
    cairo_move_to(cr, 0.05 * s, -0.04 * s);
    cairo_line_to(cr, 0.16 * s, -0.04 * s);
    stroke_ink(cr, lw * 0.7, alpha(pal::outline, 0.7));
    cairo_restore(cr);
}

namespace {
// Adds the body only; the icon code strokes the shackle beforehand.
void padlock_path(cairo_t* cr, double cx, double cy, double s, double* shackle_w) {
    rounded_rect_path(cr, cx - 0.36 * s, cy - 0.08 * s, 0.72 * s, 0.56 * s, 0.12 * s);
    *shackle_w = 0.13 * s;
}
}  // namespace

void lock_badge(cairo_t* cr, double cx, double cy, double r) {
    circle_path(cr, cx, cy, r);
    paint(cr, {pal::sunshine, kLine, 1.0, 1.0});
    circle_path(cr, cx, cy, r * 0.8);
    set_color(cr, alpha(pal::white, 0.35));
    cairo_set_line_width(cr, r * 0.06);
    cairo_stroke(cr);
    icon(cr, Icon::Lock, cx - r * 0.05, cy - r * 0.05, r * 1.15);
    // Little play sign: "a video opens it".
    const double pr = r * 0.34, px = cx + r * 0.62, py = cy + r * 0.62;
    circle_path(cr, px, py, pr);
    paint(cr, {pal::coral, kLineSmall, 0.8, 0.8});
    // The play triangle's centre of mass lies 0.06 of its size left of its anchor, 0.072 * pr
    // here, and the shift to the right roughly cancels that.
    icon(cr, Icon::Play, px + pr * 0.08, py, pr * 1.2);
}

void panel(cairo_t* cr, double x, double y, double w, double h, double r, Color fill,
           Color border) {
    rounded_rect_path(cr, x, y, w, h, r);
    paint(cr, {border, kLine, 0.8, 0.9});
    // The border is 5% of the shorter side but at least 10: a 720 by 1000 panel gets 36, a 300 by
    // 180 one gets 10. Subtracting it from r below keeps inner and outer corners concentric while
    // r - in is at least 4.
    const double in = std::max(10.0, std::min(w, h) * 0.05);
    rounded_rect_path(cr, x + in, y + in, w - 2 * in, h - 2 * in, std::max(4.0, r - in));
    cairo_set_line_width(cr, 3);
    set_color(cr, darken(border, 0.35));
    // The fill that follows covers the inner half of this stroke, leaving a dark edge 1.5 wide.
    cairo_stroke_preserve(cr);
    set_color(cr, fill);
    cairo_fill_preserve(cr);
    shade_path(cr, fill, 0.6, 0.35);
    cairo_new_path(cr);
    // Light bevel on the top edge of the border.
    cairo_save(cr);
    rounded_rect_path(cr, x, y, w, h, r);
    cairo_clip(cr);
    rounded_rect_path(cr, x + r * 0.5, y + in * 0.25, w - r, in * 0.4, in * 0.2);
    set_color(cr, alpha(pal::white, 0.45));
    cairo_fill(cr);
    cairo_restore(cr);
}

void text(cairo_t* cr, const std::string& s, double cx, double cy, double size, Color fill,
          double outline_w, Color ink) {
    cairo_save(cr);
    cairo_select_font_face(cr, "Comic Neue", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_new_path(cr);
    // Centres the visible ink, not the advance box, by taking the bearings into account. With a
    // bearing of 2 and a width of 40, cx = 100 starts the text at 78 and its ink spans 80 to 120.
    // y_bearing is usually negative, which moves the baseline below cy.
    cairo_move_to(cr, cx - (e.x_bearing + e.width / 2), cy - (e.y_bearing + e.height / 2));
    cairo_text_path(cr, s.c_str());
    if (outline_w > 0) {
        cairo_set_line_width(cr, outline_w * 2);
        set_color(cr, ink);
        cairo_stroke_preserve(cr);
    }
    set_color(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

namespace {
void shape_path(cairo_t* cr, Shape shape, double x, double y, double w, double h) {
    switch (shape) {
        case Shape::Circle:
            ellipse_path(cr, x + w / 2, y + h / 2, w / 2, h / 2);
            break;
        case Shape::Pill:
            rounded_rect_path(cr, x, y, w, h, std::min(w, h) / 2);
            break;
        case Shape::Rounded:
            rounded_rect_path(cr, x, y, w, h, std::min(w, h) * 0.3);
            break;
    }
}
}  // namespace

// h covers the face plus the visible base beneath it. For h = 100 the depth is 9, the face is 91
// high and the base is the same shape 9 lower, ending at y + 100. The returned point is the centre
// of the face, so that an icon placed there does not sit too low.
Pt button(cairo_t* cr, double x, double y, double w, double h, Color base, Shape shape) {
    const double depth = std::max(6.0, h * 0.09);
    const double fh = h - depth;
    // Outline of the whole body, then the darker base, then the face on top of it.
    shape_path(cr, shape, x, y + depth, w, fh);
    shape_path(cr, shape, x, y, w, fh);
    cairo_set_line_width(cr, kLine * 2);
    set_color(cr, pal::outline);
    cairo_stroke(cr);
    shape_path(cr, shape, x, y + depth, w, fh);
    set_color(cr, darken(base, 0.45));
    cairo_fill(cr);
    shape_path(cr, shape, x, y, w, fh);
    set_color(cr, base);
    cairo_fill_preserve(cr);
    shade_path(cr, base, 0.7, 0.6);
    // Light top bevel.
    cairo_save(cr);
    // Relies on shade_path having kept the face path. The clip holds the bevel inside the face.
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    shape_path(cr, shape, x + w * 0.08, y + fh * 0.06, w * 0.84, fh * 0.5);
    // Fades out at y + 0.56 * fh, exactly where the bevel shape ends (0.06 + 0.5), so its lower
    // edge does not show.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + fh * 0.56);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    shape_path(cr, shape, x, y, w, fh);
    set_color(cr, alpha(darken(base, 0.7), 0.6));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    return {x + w / 2, y + fh / 2};
}

void icon(cairo_t* cr, Icon which, double cx, double cy, double s, Color fill) {
    const double ow = std::max(3.0, s * 0.055);  // icon outline
    cairo_save(cr);
    cairo_new_path(cr);
    // Icons built from thick strokes: outline stroke, then the white stroke.
    auto fat_stroke = [&](double width) {
        cairo_set_line_width(cr, width + 2 * ow);
        set_color(cr, pal::outline);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, width);
        set_color(cr, fill);
        cairo_stroke(cr);
    };
    auto solid = [&]() { paint(cr, {fill, ow, 0.25, 0.25}); };
    switch (which) {
        case Icon::Play: {
            std::vector<Pt> tri{{cx - 0.28 * s, cy - 0.36 * s},
                                {cx + 0.38 * s, cy},
                                {cx - 0.28 * s, cy + 0.36 * s}};
            cairo_move_to(cr, tri[0].x, tri[0].y);
            cairo_line_to(cr, tri[1].x, tri[1].y);
            cairo_line_to(cr, tri[2].x, tri[2].y);
            cairo_close_path(cr);
            // Rounded corners: a fat stroke in the fill colour under the outline.
            cairo_set_line_width(cr, 0.12 * s + 2 * ow);
            set_color(cr, pal::outline);
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 0.12 * s);
            set_color(cr, fill);
            cairo_stroke_preserve(cr);
            cairo_fill(cr);
            break;
        }
        case Icon::Back:
        case Icon::Next: {
            // Mirrors every x offset, so one set of coordinates serves both arrows.
            const double d = which == Icon::Next ? 1 : -1;
            cairo_move_to(cr, cx - d * 0.34 * s, cy);
            cairo_line_to(cr, cx + d * 0.3 * s, cy);
            cairo_move_to(cr, cx + d * 0.02 * s, cy - 0.3 * s);
            cairo_line_to(cr, cx + d * 0.34 * s, cy);
            cairo_line_to(cr, cx + d * 0.02 * s, cy + 0.3 * s);
            cairo_set_line_width(cr, 0.2 * s + 2 * ow);
            set_color(cr, pal::outline);
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 0.2 * s);
            set_color(cr, fill);
            cairo_stroke(cr);
            break;
        }
        case Icon::Home: {
            // Roof and walls as one rounded shape, door in outline colour.
            cairo_move_to(cr, cx, cy - 0.4 * s);
            cairo_line_to(cr, cx + 0.42 * s, cy - 0.02 * s);
            cairo_line_to(cr, cx + 0.3 * s, cy - 0.02 * s);
            cairo_line_to(cr, cx + 0.3 * s, cy + 0.36 * s);
            cairo_line_to(cr, cx - 0.3 * s, cy + 0.36 * s);
            cairo_line_to(cr, cx - 0.3 * s, cy - 0.02 * s);
            cairo_line_to(cr, cx - 0.42 * s, cy - 0.02 * s);
            cairo_close_path(cr);
            cairo_set_line_width(cr, 0.08 * s + 2 * ow);
            set_color(cr, pal::outline);
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 0.08 * s);
            set_color(cr, fill);
            cairo_stroke_preserve(cr);
            cairo_fill(cr);
            rounded_rect_path(cr, cx - 0.09 * s, cy + 0.1 * s, 0.18 * s, 0.3 * s, 0.07 * s);
            set_color(cr, pal::outline);
            cairo_fill(cr);
            break;
        }
        case Icon::More: {
            // Two tiles and the gap span 0.74 s, centred on cx. At s = 100 the tiles are 34 wide,
            // starting at -37 and 3, and their outlines of 5.5 meet across the gap of 6, so it
            // appears as solid ink.
            const double q = 0.34 * s, g = 0.06 * s;
            for (int i = 0; i < 2; ++i)
                for (int j = 0; j < 2; ++j)
                    rounded_rect_path(cr, cx - q - g / 2 + i * (q + g),
                                      cy - q - g / 2 + j * (q + g), q, q, q * 0.32);
            solid();
            break;
        }
        case Icon::Video: {
            rounded_rect_path(cr, cx - 0.46 * s, cy - 0.32 * s, 0.92 * s, 0.64 * s, 0.2 * s);
            solid();
            cairo_move_to(cr, cx - 0.13 * s, cy - 0.18 * s);
            cairo_line_to(cr, cx + 0.2 * s, cy);
            cairo_line_to(cr, cx - 0.13 * s, cy + 0.18 * s);
            cairo_close_path(cr);
            cairo_set_line_width(cr, 0.06 * s);
            // A fixed colour, so this inner triangle does not follow the fill argument.
            set_color(cr, hex(0xE8483A));
            cairo_stroke_preserve(cr);
            cairo_fill(cr);
            break;
        }
        case Icon::Tick:
            cairo_move_to(cr, cx - 0.32 * s, cy + 0.02 * s);
            cairo_line_to(cr, cx - 0.08 * s, cy + 0.26 * s);
            cairo_line_to(cr, cx + 0.34 * s, cy - 0.26 * s);
            fat_stroke(0.17 * s);
            break;
        case Icon::Cross:
            cairo_move_to(cr, cx - 0.26 * s, cy - 0.26 * s);
            cairo_line_to(cr, cx + 0.26 * s, cy + 0.26 * s);
            cairo_move_to(cr, cx + 0.26 * s, cy - 0.26 * s);
            cairo_line_to(cr, cx - 0.26 * s, cy + 0.26 * s);
            fat_stroke(0.17 * s);
            break;
        case Icon::Plus:
            cairo_move_to(cr, cx - 0.3 * s, cy);
            cairo_line_to(cr, cx + 0.3 * s, cy);
            cairo_move_to(cr, cx, cy - 0.3 * s);
            cairo_line_to(cr, cx, cy + 0.3 * s);
            fat_stroke(0.17 * s);
            break;
        case Icon::Lock: {
            double sw;
            cairo_new_sub_path(cr);
            // From pi to 2 pi the arc passes over the top, because y grows downward. The legs run
            // on to 0.02 s below cy.
            cairo_arc(cr, cx, cy - 0.1 * s, 0.2 * s, kPi, 2 * kPi);
            cairo_line_to(cr, cx + 0.2 * s, cy + 0.02 * s);
            cairo_move_to(cr, cx - 0.2 * s, cy - 0.1 * s);
            cairo_line_to(cr, cx - 0.2 * s, cy + 0.02 * s);
            fat_stroke(0.1 * s);
            // Painted after the shackle: the body's top edge is at cy - 0.06 s, so it hides the
            // lower ends of the legs.
            padlock_path(cr, cx, cy, s * 0.75, &sw);
            solid();
            circle_path(cr, cx, cy + 0.12 * s, 0.06 * s);
            set_color(cr, pal::outline);
            cairo_fill(cr);
            rounded_rect_path(cr, cx - 0.025 * s, cy + 0.12 * s, 0.05 * s, 0.12 * s, 0.02 * s);
            cairo_fill(cr);
            break;
        }
        case Icon::Question:
            // This case returns early, so it must undo the save from the top of the function
            // itself; every other case reaches the restore at the end.
            cairo_restore(cr);
            text(cr, "?", cx, cy, s * 0.9, fill, ow);
            return;
        case Icon::Door: {
            rounded_rect_path(cr, cx - 0.3 * s, cy - 0.42 * s, 0.44 * s, 0.84 * s, 0.08 * s);
            solid();
            circle_path(cr, cx + 0.04 * s, cy, 0.045 * s);
            set_color(cr, pal::outline);
            cairo_fill(cr);
            cairo_move_to(cr, cx + 0.04 * s, cy - 0.0 * s);
            // Filling the knob emptied the path, so only the arrow is stroked below. Coming last,
            // it lies over the right edge of the door.
            cairo_move_to(cr, cx + 0.2 * s, cy);
            cairo_line_to(cr, cx + 0.44 * s, cy);
            cairo_move_to(cr, cx + 0.33 * s, cy - 0.11 * s);
            cairo_line_to(cr, cx + 0.44 * s, cy);
            cairo_line_to(cr, cx + 0.33 * s, cy + 0.11 * s);
            fat_stroke(0.08 * s);
            break;
        }
    }
    cairo_restore(cr);
}

}  // namespace art
