// Art toolkit: the shared look of every generated picture (design.md, Assets).
// Coordinates are picture pixels = design points, origin top-left, y down
// (Cairo's own convention). Light comes from the top left.
//
// Usual use:
//   art::Canvas pic(200, 130);
//   cairo_t* cr = pic.cr();
//   art::rounded_rect_path(cr, 10, 10, 180, 110, 40);
//   art::paint(cr, {art::pal::coral});        // fill, shine, rim, outline
//   pic.write_png("More.png");
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace art {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;
};

constexpr Color hex(unsigned rgb, double a = 1.0) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, a};
}
Color mix(Color a, Color b, double t);  // t = 0 gives a, 1 gives b
Color lighten(Color c, double t);       // toward white
Color darken(Color c, double t);        // toward the outline brown, keeps warmth
Color alpha(Color c, double a);
void set_color(cairo_t* cr, Color c);

// The palette of design.md, Assets.
namespace pal {
inline constexpr Color sky = hex(0x8FD3F4);
inline constexpr Color grass = hex(0x9BD770);
inline constexpr Color sunshine = hex(0xFFD35C);
inline constexpr Color coral = hex(0xFF8A7A);
inline constexpr Color berry = hex(0xE85D9A);
inline constexpr Color lilac = hex(0xB69CF0);
inline constexpr Color cream = hex(0xFFF4DE);
inline constexpr Color outline = hex(0x3B2A20);  // every line; never pure black
inline constexpr Color white = hex(0xFFFFFF);
inline constexpr Color golden = hex(0xE9B461);
inline constexpr Color snow = hex(0xFAFAF5);
inline constexpr Color spot = hex(0x2E2A28);
inline constexpr Color chocolate = hex(0x8A5A3B);
inline constexpr Color silver = hex(0xA9B4C2);
// Supporting tones, mixed from the palette.
inline constexpr Color leaf = hex(0x6CC04A);
inline constexpr Color ocean = hex(0x4FA9E0);
inline constexpr Color orange = hex(0xFFA94D);
inline constexpr Color peach = hex(0xFFC9A8);
inline constexpr Color wood = hex(0xC98B52);
inline constexpr Color blush = hex(0xFF9E9E);
}  // namespace pal

inline constexpr double kLine = 5.0;       // outline of characters, buttons, big shapes
inline constexpr double kLineSmall = 3.0;  // outline of small props and details

struct Pt {
    double x = 0, y = 0;
};

// An ARGB picture with its Cairo context; 1 pixel = 1 design point.
class Canvas {
public:
    Canvas(int w, int h);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return w_; }
    int height() const { return h_; }
    bool write_png(const std::string& path) const;

private:
    int w_, h_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// ---- Paths: each appends a closed sub-path to the current path.
void ellipse_path(cairo_t* cr, double cx, double cy, double rx, double ry);
void circle_path(cairo_t* cr, double cx, double cy, double r);
void rounded_rect_path(cairo_t* cr, double x, double y, double w, double h, double r);
// Smooth closed curve through the points (Catmull-Rom); the friendly way to draw blobs.
void blob_path(cairo_t* cr, const std::vector<Pt>& pts, double tension = 1.0);
// Smooth open curve through the points (for mouths, brows, lines).
void curve_path(cairo_t* cr, const std::vector<Pt>& pts, double tension = 1.0);
void star_path(cairo_t* cr, double cx, double cy, double r_out, double r_in, int points = 5,
               double rotation_deg = 0, double roundness = 0.25);
void heart_path(cairo_t* cr, double cx, double cy, double size);

// ---- Painting the current path (consumes it).
struct Look {
    Color fill;
    double line = kLine;  // 0: no outline
    double shine = 1.0;   // strength of the top-left highlight
    double rim = 1.0;     // strength of the darker lower-right rim
    Color ink = pal::outline;
};
// Picture-book paint: flat fill, soft radial highlight from the top left, darker rim at
// the lower right, then the rounded outline.
void paint(cairo_t* cr, const Look& look);
void paint_flat(cairo_t* cr, Color fill, double line = kLine, Color ink = pal::outline);
void stroke_ink(cairo_t* cr, double width = kLine, Color ink = pal::outline);
// Shading only (highlight + rim) inside the current path, path kept.
void shade_path(cairo_t* cr, Color base, double shine = 1.0, double rim = 1.0);

// ---- Decorations.
void soft_shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double strength = 0.28);
void shine_spot(cairo_t* cr, double cx, double cy, double rx, double ry, double strength = 0.85);
void sparkle(cairo_t* cr, double cx, double cy, double r, Color c = pal::white,
             bool outlined = false);
void star(cairo_t* cr, double cx, double cy, double r, Color fill = pal::sunshine,
          double line = kLine, double rotation_deg = 0);
void bubble(cairo_t* cr, double cx, double cy, double r);
void heart(cairo_t* cr, double cx, double cy, double size, Color fill = pal::berry,
           double line = kLine);
void paw_print(cairo_t* cr, double cx, double cy, double size, Color fill);
void bone(cairo_t* cr, double cx, double cy, double length, double angle_deg,
          Color fill = pal::cream, double line = kLine);
// A cartoon glove hand whose index finger points along angle_deg (0 = right, 90 = down).
void pointing_hand(cairo_t* cr, double cx, double cy, double size, double angle_deg);
// A padlock in a round sunshine badge with a small play sign: "watch a video to open".
void lock_badge(cairo_t* cr, double cx, double cy, double r);
// A rounded board: thick outline, light inner bevel, soft shading.
void panel(cairo_t* cr, double x, double y, double w, double h, double r, Color fill, Color border);
// Centered bold rounded text with an outline; size in points.
void text(cairo_t* cr, const std::string& s, double cx, double cy, double size, Color fill,
          double outline_w = 0, Color ink = pal::outline);

// ---- Buttons: a fat rounded body with a darker base below, a light top bevel and an outline.
enum class Shape { Circle, Pill, Rounded };
// Draws the button body in the rectangle (x, y, w, h); returns the face rectangle centre.
Pt button(cairo_t* cr, double x, double y, double w, double h, Color base,
          Shape shape = Shape::Rounded);

enum class Icon { Play, Back, Next, Home, More, Video, Tick, Cross, Plus, Lock, Question, Door };
// A fat white icon with a dark outline, centred at (cx, cy), fitting a size × size box.
void icon(cairo_t* cr, Icon which, double cx, double cy, double size, Color fill = pal::white);

}  // namespace art
