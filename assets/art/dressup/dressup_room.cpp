// The dressing room and the five category buttons.
#include <cmath>

#include "dressup.h"

namespace art::dressup {

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---- Dressing room. Calm, pale planes with soft lines, so the puppy and its clothes stand out.
const Color kWall = mix(pal::peach, pal::cream, 0.6);
// Reads kWall, as do kSoftInk and the helpers below. Constants in one file are initialised from
// top to bottom, so kWall has to stay above them.
const Color kStripe = mix(pal::lilac, kWall, 0.82);
const Color kFloor = mix(pal::wood, pal::cream, 0.55);
const Color kSoftInk = mix(pal::outline, kWall, 0.5);
constexpr double kSoftLine = 3.5;

// Blends a palette colour with the wall, so furniture and hanging clothes stay quieter than the
// puppy.
Color muted(Color c) { return mix(c, kWall, 0.4); }
// Paints the current path with the room's soft ink and line width; the caller only has to build
// the path.
void soft_paint(cairo_t* cr, Color c) { paint(cr, {c, kSoftLine, 0.6, 0.5, kSoftInk}); }

// Here x is the middle of the hanger and rail a picture y (down), already converted by the caller.
// Kind 0 is a dress, 1 a shirt, and any other value a scarf. Each branch only builds a path; the
// shared soft_paint at the end colours it.
void hanger(cairo_t* cr, double x, double rail, Color cloth, int kind) {
  // Hook and wire.
  cairo_new_path(cr);
  // Angles grow clockwise on screen because y runs down, so this goes from the left over the top
  // and 36 degrees past the right side. The hook is left open at the lower left.
  cairo_arc(cr, x, rail - 2, 8, kPi, 2.2 * kPi);
  // Starting with a move keeps the stem from being joined to the end of the hook's arc.
  cairo_move_to(cr, x, rail + 6);
  cairo_line_to(cr, x, rail + 14);
  cairo_move_to(cr, x - 42, rail + 34);
  cairo_line_to(cr, x, rail + 14);
  cairo_line_to(cr, x + 42, rail + 34);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 4);
  set_color(cr, kSoftInk);
  cairo_stroke(cr);
  // The garment's top edge hangs 30 below the rail, and all the shapes below are measured from it.
  const double t = rail + 30;
  if (kind == 0) {  // a little dress
    cairo_move_to(cr, x - 22, t);
    cairo_line_to(cr, x + 22, t);
    cairo_line_to(cr, x + 46, t + 96);
    cairo_curve_to(cr, x + 20, t + 106, x - 20, t + 106, x - 46, t + 96);
    cairo_close_path(cr);
  } else if (kind == 1) {  // a shirt
    cairo_move_to(cr, x - 26, t);
    cairo_line_to(cr, x + 26, t);
    cairo_line_to(cr, x + 48, t + 22);
    cairo_line_to(cr, x + 36, t + 36);
    cairo_line_to(cr, x + 28, t + 30);
    cairo_line_to(cr, x + 28, t + 86);
    cairo_line_to(cr, x - 28, t + 86);
    cairo_line_to(cr, x - 28, t + 30);
    cairo_line_to(cr, x - 36, t + 36);
    cairo_line_to(cr, x - 48, t + 22);
    cairo_close_path(cr);
  } else {  // a scarf
    rounded_rect_path(cr, x - 34, t, 68, 22, 10);
    rounded_rect_path(cr, x + 4, t + 10, 24, 80, 10);
  }
  soft_paint(cr, muted(cloth));
}

// Draws both backgrounds, from back to front: wall, floor, curtains, valance, rail, furniture,
// rug. Later layers cover the raw edges of earlier ones, so moving a block changes what shows.
void draw_room(cairo_t* cr, int w, int h) {
  // Design y is up from the bottom of the 768 x 1024 band, which sits centred in taller pictures.
  const double band = (h - 1024) / 2.0;
  // Turns design y into picture y. At height 1024 band is 0 and Y(330) is 694; at height 1456 band
  // is 216 and Y(330) is 910, so the furniture keeps its arrangement in the middle of the taller
  // picture.
  auto Y = [&](double y) { return band + 1024 - y; };
  const double floor_y = Y(330);

  // Wall with soft wide stripes.
  cairo_rectangle(cr, 0, 0, w, floor_y);
  set_color(cr, kWall);
  cairo_fill(cr);
  // Stripes 44 wide start at 24 and repeat every 96, which gives eight of them at width 768. The
  // hearts start at x 46, the middle of the first stripe, and use the same step.
  for (double x = 24; x < w; x += 96) {
    cairo_rectangle(cr, x, 0, 44, floor_y);
    set_color(cr, kStripe);
    cairo_fill(cr);
  }
  // Tiny hearts on the stripes, very faint.
  for (double x = 46; x < w; x += 96)
    for (double y = Y(980); y < floor_y - 40; y += 120) heart_path(cr, x, y + ((int)(x / 96) % 2) * 60, 16);
  // Every second column of hearts is lowered by 60, half the spacing of 120. At height 1024 that
  // puts its last heart at 704, below the floor line at 694, so the floor has to be painted after
  // the hearts.
  set_color(cr, alpha(pal::white, 0.45));
  cairo_fill(cr);

  // Floor: warm planks.
  cairo_rectangle(cr, 0, floor_y, w, h - floor_y);
  set_color(cr, kFloor);
  cairo_fill(cr);
  // Each row is 56 high, and its joints are 240 apart, moved by 120 on odd rows: 60, 300, 540,
  // then 180, 420, 660. The last row may run past the bottom edge, where the picture cuts it off.
  // All lines gather in one path for a single stroke.
  for (int i = 0; floor_y + i * 56 < h; ++i) {
    cairo_move_to(cr, 0, floor_y + i * 56);
    cairo_line_to(cr, w, floor_y + i * 56);
    for (double x = (i % 2) * 120 + 60; x < w; x += 240) {
      cairo_move_to(cr, x, floor_y + i * 56);
      cairo_line_to(cr, x, floor_y + (i + 1) * 56);
    }
  }
  cairo_set_line_width(cr, 2.5);
  set_color(cr, darken(kFloor, 0.1));
  cairo_stroke(cr);
  // The skirting board hides the seam between wall and floor. It runs 10 past both sides so its
  // end lines fall outside the picture.
  cairo_rectangle(cr, -10, floor_y - 8, w + 20, 16);
  soft_paint(cr, mix(pal::wood, kWall, 0.2));

  // Curtains drawn open at the top corners, like a little stage.
  const Color curtain = muted(pal::coral);
  for (int side : {-1, 1}) {
    // Each curtain is measured inward from a point 10 outside its edge. Subtracting side * 200
    // gives 190 on the left and, at width 768, 578 on the right, so one set of numbers draws both.
    const double x0 = side < 0 ? -10 : w + 10;
    cairo_move_to(cr, x0, Y(1040));
    cairo_line_to(cr, x0 - side * 200, Y(1040));
    cairo_curve_to(cr, x0 - side * 150, Y(960), x0 - side * 90, Y(880), x0 - side * 60, Y(760));
    cairo_curve_to(cr, x0 - side * 40, Y(720), x0, Y(720), x0, Y(720));
    cairo_close_path(cr);
    soft_paint(cr, curtain);
    // Each fold follows the curtain's sweep at a fraction f of its distance from the edge, so the
    // folds gather towards the bottom as the cloth does.
    for (double f : {0.35, 0.65}) {
      cairo_move_to(cr, x0 - side * 200 * f, Y(1030));
      cairo_curve_to(cr, x0 - side * 170 * f, Y(930), x0 - side * 110 * f, Y(840), x0 - side * 60 * f, Y(750));
    }
    cairo_set_line_width(cr, 3);
    set_color(cr, alpha(darken(curtain, 0.25), 0.6));
    cairo_stroke(cr);
  }
  // Scalloped valance across the top.
  cairo_move_to(cr, -10, Y(1040));
  cairo_line_to(cr, w + 10, Y(1040));
  cairo_line_to(cr, w + 10, Y(990));
  // Works from right to left, each scallop starting where the last one ended. At width 768 there
  // are 13, and the final one ends at x -54, so the closing line stays off the picture. Painting
  // this after the curtains covers their upper ends.
  for (double x = w + 10; x > -10; x -= 64) cairo_curve_to(cr, x - 10, Y(962), x - 54, Y(962), x - 64, Y(990));
  cairo_close_path(cr);
  soft_paint(cr, muted(pal::berry));

  // Clothes rail with hangers, high on the wall.
  {
    // Brackets come first, then the rail across them, then the hangers, whose hooks must lie over
    // the rail.
    const double rail = Y(918);
    for (double x : {196.0, 560.0}) {
      rounded_rect_path(cr, x - 8, rail - 10, 16, 26, 6);
      soft_paint(cr, muted(pal::wood));
    }
    rounded_rect_path(cr, 180, rail - 4, 396, 12, 6);
    soft_paint(cr, mix(pal::silver, kWall, 0.3));
    hanger(cr, 250, rail, pal::sky, 1);
    hanger(cr, 340, rail, pal::sunshine, 0);
    hanger(cr, 430, rail, pal::grass, 2);
    hanger(cr, 510, rail, pal::lilac, 1);
  }

  // A framed paw picture and a hat box on the left.
  {
    const double cx = 110, cy = Y(560);
    rounded_rect_path(cr, cx - 62, cy - 72, 124, 144, 18);
    soft_paint(cr, muted(pal::wood));
    // The inner panel is 16 smaller on every side, and that margin is what shows as the wooden
    // frame.
    rounded_rect_path(cr, cx - 46, cy - 56, 92, 112, 12);
    soft_paint(cr, mix(pal::sky, kWall, 0.45));
    paw_print(cr, cx, cy + 4, 56, muted(pal::berry));
  }
  {
    const double cx = 110, top = Y(250), bottom = Y(90);
    soft_shadow(cr, cx, bottom + 6, 90, 12, 0.12);
    cairo_move_to(cr, cx - 80, top);
    cairo_line_to(cr, cx - 80, bottom);
    cairo_curve_to(cr, cx - 80, bottom + 22, cx + 80, bottom + 22, cx + 80, bottom);
    cairo_line_to(cr, cx + 80, top);
    cairo_close_path(cr);
    soft_paint(cr, muted(pal::lilac));
    // The bottom of the box bulges 16.5 below `bottom` in the middle (three quarters of 22), so a
    // ribbon ending 14 below it stays inside. The lid is painted afterwards and covers the
    // ribbon's upper end.
    cairo_rectangle(cr, cx - 12, top, 24, bottom - top + 14);
    set_color(cr, alpha(muted(pal::sunshine), 0.9));
    cairo_fill(cr);
    ellipse_path(cr, cx, top, 84, 20);
    soft_paint(cr, mix(pal::lilac, kWall, 0.2));
    heart_path(cr, cx, top - 22, 34);
    soft_paint(cr, muted(pal::sunshine));
  }

  // A tall pale wardrobe behind the button column, its doors ajar.
  {
    // x1 lies 20 beyond the picture, so the wardrobe runs off the right edge and only its left
    // corners are seen.
    const double x0 = 614, x1 = w + 20, top = Y(820), bottom = Y(40);
    soft_shadow(cr, (x0 + x1) / 2, bottom + 4, 100, 10, 0.12);
    rounded_rect_path(cr, x0, top, x1 - x0, bottom - top, 34);
    soft_paint(cr, mix(pal::cream, pal::wood, 0.25));
    rounded_rect_path(cr, x0 + 16, top + 20, x1 - x0 - 40, bottom - top - 40, 24);
    cairo_set_line_width(cr, 3);
    set_color(cr, alpha(kSoftInk, 0.5));
    cairo_stroke(cr);
    ellipse_path(cr, x0 + 32, Y(430), 7, 18);
    soft_paint(cr, muted(pal::sunshine));
  }

  // A round rug where the puppy sits.
  ellipse_path(cr, 400, Y(62), 268, 52);
  paint(cr, {mix(pal::berry, pal::white, 0.6), kSoftLine, 0.5, 0.4, kSoftInk});
  ellipse_path(cr, 400, Y(62), 236, 38);
  cairo_set_line_width(cr, 4);
  set_color(cr, alpha(pal::white, 0.7));
  const double dash[] = {14, 10};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_stroke(cr);
  // Dashes stay set on the context after the stroke, and nothing here saves and restores it, so
  // they are switched off by hand.
  cairo_set_dash(cr, nullptr, 0, 0);
}

// ---- Category buttons: a round body and a fat white icon of the category.
void outlined(cairo_t* cr, Color fill, double line = 4) {
  // Round joins keep sharp corners, such as the shirt's sleeves, from growing spikes. The setting
  // stays on the context for later strokes.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  paint(cr, {fill, line, 0.35, 0.3});
}

// Built around (cx, cy) and mirrored about cx, like the other icons, so category_button can place
// it with one point. The heart goes on last, over the finished shirt.
void icon_shirt(cairo_t* cr, double cx, double cy) {
  cairo_move_to(cr, cx - 14, cy - 30);
  cairo_curve_to(cr, cx - 6, cy - 22, cx + 6, cy - 22, cx + 14, cy - 30);
  cairo_line_to(cr, cx + 38, cy - 20);
  cairo_line_to(cr, cx + 46, cy - 2);
  cairo_line_to(cr, cx + 28, cy + 4);
  cairo_line_to(cr, cx + 26, cy + 32);
  cairo_line_to(cr, cx - 26, cy + 32);
  cairo_line_to(cr, cx - 28, cy + 4);
  cairo_line_to(cr, cx - 46, cy - 2);
  cairo_line_to(cr, cx - 38, cy - 20);
  cairo_close_path(cr);
  outlined(cr, pal::white);
  heart(cr, cx, cy + 8, 22, pal::coral, 3);
}

// The strap is laid first and the buckle over it. The holes begin 22.5 right of the middle, just
// clear of the buckle's 20 half-width and its line. The small white rectangle reads as the
// buckle's opening.
void icon_belt(cairo_t* cr, double cx, double cy) {
  rounded_rect_path(cr, cx - 48, cy - 11, 96, 22, 10);
  outlined(cr, pal::white);
  for (double x : {cx + 26, cx + 38}) {
    circle_path(cr, x, cy, 3.5);
    set_color(cr, pal::outline);
    cairo_fill(cr);
  }
  rounded_rect_path(cr, cx - 20, cy - 21, 40, 42, 10);
  outlined(cr, pal::sunshine);
  rounded_rect_path(cr, cx - 9, cy - 10, 18, 20, 5);
  outlined(cr, pal::white, 3);
}

void icon_goggles(cairo_t* cr, double cx, double cy) {
  cairo_move_to(cr, cx - 46, cy - 4);
  cairo_line_to(cr, cx + 46, cy - 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The strap is a stroked line, so its outline has to be made by hand: 18 of ink under 10 of
  // white leaves 4 on each side, the same as outlined's default.
  cairo_set_line_width(cr, 10 + 8);
  set_color(cr, pal::outline);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 10);
  set_color(cr, pal::white);
  cairo_stroke(cr);
  for (double x : {cx - 22, cx + 22}) {
    ellipse_path(cr, x, cy, 21, 18);
    outlined(cr, pal::white);
    ellipse_path(cr, x, cy, 13, 10);
    outlined(cr, mix(pal::sky, pal::white, 0.2), 3);
    shine_spot(cr, x - 4, cy - 4, 4, 3, 0.9);
  }
}

// Brim, crown and band are stacked in that order. The crown's lower edge curves over the brim, so
// the brim seems to pass behind it.
void icon_hat(cairo_t* cr, double cx, double cy) {
  ellipse_path(cr, cx, cy + 22, 48, 12);
  outlined(cr, pal::white);
  cairo_move_to(cr, cx - 28, cy + 22);
  cairo_line_to(cr, cx - 24, cy - 32);
  cairo_curve_to(cr, cx - 10, cy - 38, cx + 10, cy - 38, cx + 24, cy - 32);
  cairo_line_to(cr, cx + 28, cy + 22);
  cairo_curve_to(cr, cx + 10, cy + 28, cx - 10, cy + 28, cx - 28, cy + 22);
  cairo_close_path(cr);
  outlined(cr, pal::white);
  cairo_move_to(cr, cx - 27, cy + 8);
  cairo_curve_to(cr, cx - 10, cy + 14, cx + 10, cy + 14, cx + 27, cy + 8);
  cairo_line_to(cr, cx + 26, cy - 2);
  cairo_curve_to(cr, cx + 10, cy + 4, cx - 10, cy + 4, cx - 26, cy - 2);
  cairo_close_path(cr);
  outlined(cr, pal::berry, 3);
}

void icon_toy(cairo_t* cr, double cx, double cy) {
  // A teddy bear's head.
  for (double s : {-1.0, 1.0}) {
    // The ears are painted before the head, which then covers their inner parts; likewise the
    // muzzle goes under the nose.
    circle_path(cr, cx + s * 27, cy - 24, 13);
    outlined(cr, pal::white);
  }
  ellipse_path(cr, cx, cy + 2, 38, 34);
  outlined(cr, pal::white);
  ellipse_path(cr, cx, cy + 14, 16, 12);
  outlined(cr, mix(pal::peach, pal::white, 0.4), 3);
  ellipse_path(cr, cx, cy + 9, 6, 4.5);
  set_color(cr, pal::outline);
  cairo_fill(cr);
  for (double s : {-1.0, 1.0}) {
    circle_path(cr, cx + s * 14, cy - 4, 5);
    set_color(cr, pal::outline);
    cairo_fill(cr);
  }
}

// Leaves a margin of 6 all round, so a 130 picture gets a 118 body. The icon is centred on the
// point that button returns, not on the picture's own middle. Icon shapes reach at most 48
// sideways from that point before their ink.
void category_button(cairo_t* cr, int w, int h, Color base, void (*icon_fn)(cairo_t*, double, double)) {
  const Pt c = button(cr, 6, 6, w - 12, h - 12, base, Shape::Circle);
  icon_fn(cr, c.x, c.y);
}

}  // namespace

// The keys repeat the names in kDressupScreens letter for letter, so a renamed picture must be
// changed in both places. Both backgrounds share draw_room, which adapts to the height it is
// given.
void add_room_drawers(std::map<std::string, Draw>& m) {
  m["dressup-screen-bg.png"] = draw_room;
  m["play-area-selection-screen-bg-ip-5.png"] = draw_room;
  m["cloth-button.png"] = [](cairo_t* cr, int w, int h) { category_button(cr, w, h, pal::coral, icon_shirt); };
  m["belt-button.png"] = [](cairo_t* cr, int w, int h) { category_button(cr, w, h, pal::wood, icon_belt); };
  m["goggle-button.png"] = [](cairo_t* cr, int w, int h) { category_button(cr, w, h, pal::ocean, icon_goggles); };
  m["hat-button.png"] = [](cairo_t* cr, int w, int h) { category_button(cr, w, h, pal::lilac, icon_hat); };
  m["toy-button.png"] = [](cairo_t* cr, int w, int h) { category_button(cr, w, h, pal::leaf, icon_toy); };
}

}  // namespace art::dressup
