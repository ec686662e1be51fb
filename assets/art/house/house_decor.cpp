// The swappable decorations: ten pillows, ten sheets and ten buntings, each family drawn at
// its first picture's size, and the three round buttons that cycle them.
#include <cmath>
#include <cstdio>

#include "house.h"
#include "house_manifest.h"

namespace art::house {

namespace {

// Pattern painted inside the current clip: 0 stripes, 1 dots, 2 hearts, 3 stars, 4 paws,
// 5 checks, 6 zigzag, 7 flowers, 8 bones, 9 rainbow bands.
void pattern(cairo_t* cr, int kind, double w, double h, Color ink) {
  // Only the last digit of kind counts, so any number picks a pattern: pillow 10 comes round to 0
  // and gets stripes, while 9 falls through to the rainbow bands in the default case.
  switch (kind % 10) {
    case 0:
      // Each stripe leans right by half the height, so the row starts at -h; starting at 0 would
      // leave the upper left corner bare.
      for (double x = -h; x < w + h; x += 36) {
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + h * 0.5, 0);
        cairo_line_to(cr, x + h * 0.5 + 16, 0);
        cairo_line_to(cr, x + 16, h);
        cairo_close_path(cr);
      }
      set_color(cr, alpha(ink, 0.55));
      cairo_fill(cr);
      break;
    case 1:
      // int(y / 34) is the row number: y = 14 gives row 0, y = 48 gives row 1, and odd rows shift
      // by 17, half the spacing. The hearts, stars, paws, flowers and bones stagger the same way.
      for (double y = 14; y < h; y += 34)
        for (double x = 14 + (int(y / 34) % 2) * 17; x < w; x += 34) {
          circle_path(cr, x, y, 7);
          set_color(cr, alpha(ink, 0.8));
          cairo_fill(cr);
        }
      break;
    case 2:
      for (double y = 22; y < h; y += 46)
        for (double x = 24 + (int(y / 46) % 2) * 23; x < w; x += 46) heart(cr, x, y, 18, ink, 0);
      break;
    case 3:
      for (double y = 22; y < h; y += 46)
        for (double x = 24 + (int(y / 46) % 2) * 23; x < w; x += 46) star(cr, x, y, 11, ink, 0);
      break;
    case 4:
      for (double y = 24; y < h; y += 50)
        for (double x = 26 + (int(y / 50) % 2) * 25; x < w; x += 50) paw_print(cr, x, y, 20, alpha(ink, 0.85));
      break;
    case 5:
      // Squares of 28 stand 56 apart and odd rows start 28 further right, so filled and empty
      // cells alternate both ways.
      for (double y = 0; y < h; y += 28)
        for (double x = (int(y / 28) % 2) * 28; x < w; x += 56) {
          cairo_rectangle(cr, x, y, 28, 28);
          set_color(cr, alpha(ink, 0.4));
          cairo_fill(cr);
        }
      break;
    case 6:
      cairo_set_line_width(cr, 7);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      for (double y = 16; y < h; y += 32) {
        cairo_move_to(cr, -10, y);
        // The sign follows the column: x = 38 gives 1 and goes 8 up, x = 62 gives 2 and goes 8
        // down. The line begins and ends beyond the picture, so its round ends are not seen.
        for (double x = -10; x < w + 20; x += 24) cairo_line_to(cr, x + 12, y + ((int(x / 24) % 2) ? -8 : 8));
        set_color(cr, alpha(ink, 0.7));
        cairo_stroke(cr);
      }
      break;
    case 7:
      for (double y = 24; y < h; y += 50)
        for (double x = 26 + (int(y / 50) % 2) * 25; x < w; x += 50) {
          // The five petals are gathered in one path and filled once, so the 0.8 alpha does not
          // build up where they overlap.
          for (int p = 0; p < 5; ++p) {
            const double a = p * 2 * kPi / 5;
            circle_path(cr, x + std::cos(a) * 7, y + std::sin(a) * 7, 6);
          }
          set_color(cr, alpha(ink, 0.8));
          cairo_fill(cr);
          circle_path(cr, x, y, 4);
          set_color(cr, pal::sunshine);
          cairo_fill(cr);
        }
      break;
    case 8:
      for (double y = 24; y < h; y += 48)
        for (double x = 30 + (int(y / 48) % 2) * 30; x < w; x += 60) bone(cr, x, y, 34, -20, alpha(ink, 0.9), 0);
      break;
    default: {
      const Color bands[] = {pal::coral, pal::orange, pal::sunshine, pal::grass, pal::sky, pal::lilac};
      for (int k = 0; k < 6; ++k) {
        // Each band is one unit taller than a sixth of the height, so no gap can show between
        // neighbours.
        cairo_rectangle(cr, 0, h * k / 6, w, h / 6 + 1);
        set_color(cr, alpha(bands[k], 0.6));
        cairo_fill(cr);
      }
    }
  }
}

// ---- pillows: 420 x 220, a plump cushion the puppy leans on

void pillow_shape(cairo_t* cr, int n) {
  // Only builds the path, in fixed coordinates for a 420 x 220 picture. Shapes repeat after five,
  // so pillows 1 and 6 are both bolsters and differ in colours and pattern.
  switch (n % 5) {
    case 0:  // square cushion with puffy corners
      blob_path(cr, {{24, 22}, {210, 38}, {396, 22}, {384, 110}, {396, 198}, {210, 184}, {24, 198}, {36, 110}}, 0.6);
      break;
    case 1:  // round bolster
      rounded_rect_path(cr, 22, 30, 376, 162, 80);
      break;
    case 2:  // cloud
      cairo_new_path(cr);
      // The centres are 80 apart with a radius of 64, so the circles overlap into one cloud and
      // need the winding rule that pillow() sets.
      for (double cx : {90.0, 170.0, 250.0, 330.0}) circle_path(cr, cx, 92, 64);
      rounded_rect_path(cr, 30, 90, 360, 110, 50);
      break;
    case 3:  // heart-topped
      blob_path(cr, {{30, 70}, {110, 18}, {210, 60}, {310, 18}, {390, 70}, {380, 150}, {210, 200}, {40, 150}}, 0.7);
      break;
    default:  // bone
      cairo_new_path(cr);
      for (double cx : {66.0, 354.0})
        for (double cy : {66.0, 154.0}) circle_path(cr, cx, cy, 48);
      rounded_rect_path(cr, 62, 40, 296, 140, 50);
  }
}

Draw pillow(int n) {
  // n is captured by value, so the drawer can run long after pillow() has returned. The layers go
  // from the bottom up: base and outline, pattern, shading, seam.
  return [n](cairo_t* cr, int w, int h) {
    const Color base = decor_color(n, 0), ink = decor_color(n, 1);
    // Parts of the cloud and the bone overlap; under the even-odd rule those overlaps would turn
    // into holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    pillow_shape(cr, n);
    paint(cr, {base, kLine, 0, 0});
    cairo_save(cr);
    // The outline is built again for each use, since cairo_clip consumes the current path. The
    // restore below is the way to lift the clip, as a further clip could only shrink it.
    pillow_shape(cr, n);
    cairo_clip(cr);
    pattern(cr, n, w, h, ink);
    cairo_restore(cr);
    pillow_shape(cr, n);
    // Shading comes after the pattern so that it falls on the pattern too, not just on the base
    // colour.
    shade_path(cr, base, 1.1, 0.9);
    cairo_new_path(cr);
    // A stitched seam just inside the edge.
    cairo_save(cr);
    // Shrinks about the picture centre instead of the top left corner: the point (24, 22) moves to
    // about (50, 40).
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, 0.86, 0.8);
    cairo_translate(cr, -w / 2.0, -h / 2.0);
    pillow_shape(cr, n);
    // The path keeps its shrunken place after the restore, but the pen does not shrink, so the
    // dashes and the line width of 3 stay in plain picture units.
    cairo_restore(cr);
    const double dash[] = {10, 8};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 3);
    set_color(cr, alpha(pal::white, 0.8));
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  };
}

// ---- sheets: 460 x 130, a blanket on the floor seen from above, its hem over the front edge

void sheet_shape(cairo_t* cr) {
  // The back edge is 344 wide and the front 432, which gives the view from above; from y = 88 to
  // 112 the sides drop straight down as the hem.
  poly_path(cr, {{58, 10}, {402, 10}, {446, 88}, {446, 112}, {14, 112}, {14, 88}});
}

Draw sheet(int n) {
  return [n](cairo_t* cr, int w, int h) {
    // Colours 2 and 3 of the set belong to the sheet, 0 and 1 to the pillow: set 1 pairs a coral
    // pillow with a sky sheet.
    const Color base = decor_color(n, 2), ink = decor_color(n, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    sheet_shape(cr);
    paint(cr, {base, kLine, 0, 0});
    cairo_save(cr);
    sheet_shape(cr);
    cairo_clip(cr);
    // The shift by 3 keeps a sheet from repeating the pattern of the pillow with its number:
    // pillow 1 has dots and sheet 1 has paws. Sheet 7 wraps round to stripes.
    pattern(cr, n + 3, w, h, ink);
    // The hem folds down over the floor's front.
    cairo_rectangle(cr, 0, 88, w, 30);
    // Translucent, so the pattern still shows on the hem. The rectangle reaches down to 118, but
    // the clip cuts it at 112.
    set_color(cr, alpha(darken(base, 0.3), 0.45));
    cairo_fill(cr);
    cairo_restore(cr);
    sheet_shape(cr);
    shade_path(cr, base, 1.0, 0.6);
    cairo_new_path(cr);
    cairo_move_to(cr, 18, 88);
    cairo_line_to(cr, 442, 88);
    stroke_ink(cr, 3, alpha(pal::outline, 0.6));
    // Fifteen pompoms, from x = 30 to 422, sit on the lower edge. They are drawn after the clip is
    // lifted because they hang below the sheet's outline.
    for (double x = 30; x < 440; x += 28) {
      circle_path(cr, x, 116, 6);
      set_color(cr, pal::white);
      cairo_fill_preserve(cr);
      stroke_ink(cr, 2);
    }
  };
}

// ---- bunting: 600 x 210, flags along the underside of the roof's edges

enum class Flag { Triangle, Swallow, Round, Heart, Star, Bone, Square, Scallop, Paw, Diamond };

// (x, y) is the top middle of the flag, where it meets the string. Each case only builds a path;
// the shared paint call below fills and outlines it.
void flag(cairo_t* cr, Flag kind, double x, double y, Color c) {
  cairo_new_path(cr);
  const double w = 34, h = 32;
  switch (kind) {
    case Flag::Triangle:
      poly_path(cr, {{x - w / 2, y}, {x + w / 2, y}, {x, y + h}});
      break;
    case Flag::Swallow:
      poly_path(cr, {{x - w / 2, y}, {x + w / 2, y}, {x + w / 2, y + h}, {x, y + h * 0.65}, {x - w / 2, y + h}});
      break;
    case Flag::Round:
      cairo_move_to(cr, x - w / 2, y);
      cairo_line_to(cr, x + w / 2, y);
      // With y pointing down, the arc from 0 to pi runs from right to left through the bottom,
      // which carries on from the top edge.
      cairo_arc(cr, x, y + 2, w / 2, 0, kPi);
      cairo_close_path(cr);
      break;
    case Flag::Heart:
      heart_path(cr, x, y + h * 0.5, 30);
      break;
    case Flag::Star:
      star_path(cr, x, y + h * 0.5, 18, 8, 5, 0, 0.25);
      break;
    case Flag::Bone:
      for (double bx : {x - 11, x + 11}) circle_path(cr, bx, y + 5, 7);
      for (double bx : {x - 11, x + 11}) circle_path(cr, bx, y + h - 5, 7);
      rounded_rect_path(cr, x - 7, y + 3, 14, h - 6, 6);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      break;
    case Flag::Square:
      rounded_rect_path(cr, x - w / 2 + 2, y, w - 4, h - 2, 7);
      break;
    case Flag::Scallop:
      cairo_move_to(cr, x - w / 2, y);
      cairo_line_to(cr, x + w / 2, y);
      cairo_line_to(cr, x + w / 2, y + h * 0.6);
      // The right arc ends at x, exactly where the left one begins, so the two scallops join
      // without a step.
      cairo_arc(cr, x + w / 4, y + h * 0.6, w / 4, 0, kPi);
      cairo_arc(cr, x - w / 4, y + h * 0.6, w / 4, 0, kPi);
      cairo_close_path(cr);
      break;
    case Flag::Paw:
      circle_path(cr, x, y + h * 0.5, 16);
      break;
    case Flag::Diamond:
      poly_path(cr, {{x, y}, {x + w / 2 - 2, y + h * 0.5}, {x, y + h}, {x - w / 2 + 2, y + h * 0.5}});
      break;
  }
  paint(cr, {c, kLineSmall, 1, 0.5});
  // The print goes on after the disc has been painted, or the disc would cover it.
  if (kind == Flag::Paw) paw_print(cr, x, y + h * 0.5, 20, pal::white);
}

Draw bunting(int n) {
  return [n](cairo_t* cr, int w, int h) {
    cairo_save(cr);
    // The same centre as the bunting rows in kHousePictures; with 600 x 210 pixels the pin at
    // (152, 656) lands on pixel (64, 171). Change one and the other has to follow.
    to_design(cr, w, h, 388, 722);
    // Two strings from the eaves up to the roof's peak, each sagging a little between pins.
    const Pt pins[] = {D(152, 656), D(246, 748), D(395, 762), D(544, 748), D(638, 656)};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    std::vector<Pt> hang;
    for (int s = 0; s < 4; ++s) {
      const Pt a = pins[s], b = pins[s + 1];
      // Canvas y points down, so adding 10 lowers the middle and makes the string sag.
      const Pt m{(a.x + b.x) / 2, (a.y + b.y) / 2 + 10};
      cairo_move_to(cr, a.x, a.y);
      cairo_curve_to(cr, m.x - (b.x - a.x) * 0.2, m.y, m.x + (b.x - a.x) * 0.2, m.y, b.x, b.y);
      // Evaluates the very curve given to cairo_curve_to, so its control points must stay equal to
      // those above or the flags leave the string. At f = 0.5 the point hangs 7.5 below the
      // straight line between the pins.
      for (double f : {0.2, 0.5, 0.8}) {
        const double u = 1 - f;
        const double x = u * u * u * a.x + 3 * u * u * f * (m.x - (b.x - a.x) * 0.2) +
                         3 * u * f * f * (m.x + (b.x - a.x) * 0.2) + f * f * f * b.x;
        const double y = u * u * u * a.y + 3 * u * u * f * m.y + 3 * u * f * f * m.y + f * f * f * b.y;
        hang.push_back({x, y});
      }
    }
    // One path is stroked twice: dark at 8, then cream at 3, which leaves 2.5 of outline on either
    // side.
    cairo_set_line_width(cr, 8);
    set_color(cr, pal::outline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3);
    set_color(cr, pal::cream);
    cairo_stroke(cr);
    const Flag kinds[] = {Flag::Triangle, Flag::Swallow, Flag::Round, Flag::Heart, Flag::Star,
                          Flag::Bone,     Flag::Square,  Flag::Scallop, Flag::Paw, Flag::Diamond};
    const Flag kind = kinds[(n - 1) % 10];
    // Three flags on each of four spans make twelve. Each takes the base colour of the next set,
    // and decor_color wraps, so bunting 10 goes on with set 1. The 2 units up tuck the flag's top
    // over the string.
    for (size_t i = 0; i < hang.size(); ++i) flag(cr, kind, hang[i].x, hang[i].y - 2, decor_color(n + int(i), 0));
    for (const Pt& p : pins) {
      circle_path(cr, p.x, p.y, 6);
      paint(cr, {pal::sunshine, 2.5, 1, 0.3});
    }
    cairo_restore(cr);
  };
}

// ---- the three decoration buttons: round, fat, a white picture of what they change

Draw deco_button(int which) {
  return [which](cairo_t* cr, int w, int h) {
    const Color base = which == 0 ? pal::berry : which == 1 ? pal::lilac : pal::ocean;
    // The icon is laid out around the point button() returns, so it follows the button if that is
    // moved or resized.
    const Pt c = button(cr, 5, 5, w - 10, h - 10, base, Shape::Circle);
    cairo_new_path(cr);
    if (which == 0) {
      blob_path(cr, {{c.x - 32, c.y - 24}, {c.x, c.y - 18}, {c.x + 32, c.y - 24}, {c.x + 27, c.y},
                     {c.x + 32, c.y + 24}, {c.x, c.y + 18}, {c.x - 32, c.y + 24}, {c.x - 27, c.y}},
                0.6);
      paint(cr, {pal::white, kLineSmall + 1, 0.4, 0.2});
      heart(cr, c.x, c.y, 16, pal::berry, 0);
    } else if (which == 1) {
      poly_path(cr, {{c.x - 22, c.y - 26}, {c.x + 22, c.y - 26}, {c.x + 34, c.y + 14}, {c.x + 34, c.y + 26},
                     {c.x - 34, c.y + 26}, {c.x - 34, c.y + 14}});
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      paint(cr, {pal::white, kLineSmall + 1, 0.4, 0.2});
      for (double y : {c.y - 14, c.y - 2}) {
        cairo_move_to(cr, c.x - 26, y);
        cairo_line_to(cr, c.x + 26, y);
      }
      // The stripes have the button's own colour, so they look cut out of the white sheet.
      stroke_ink(cr, 4, pal::lilac);
      cairo_move_to(cr, c.x - 34, c.y + 14);
      cairo_line_to(cr, c.x + 34, c.y + 14);
      stroke_ink(cr, 3);
    } else {
      cairo_move_to(cr, c.x - 40, c.y - 20);
      cairo_curve_to(cr, c.x - 15, c.y - 2, c.x + 15, c.y - 2, c.x + 40, c.y - 20);
      stroke_ink(cr, 5);
      for (int k = 0; k < 3; ++k) {
        // The middle flag hangs 3 lower, following the dip of the string.
        const double fx = c.x - 24 + k * 24, fy = c.y - 12 + (k == 1 ? 3 : 0);
        poly_path(cr, {{fx - 12, fy}, {fx + 12, fy}, {fx, fy + 30}});
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        paint(cr, {pal::white, kLineSmall + 1, 0.4, 0.2});
      }
    }
  };
}

}  // namespace

// A row is a set; columns 0 and 1 are the pillow's base and ink, 2 and 3 the sheet's. Buntings
// read column 0 only.
Color decor_color(int n, int k) {
  static const Color sets[10][4] = {
      {pal::coral, pal::cream, pal::sky, pal::white},        {pal::sky, pal::white, pal::sunshine, pal::coral},
      {pal::lilac, pal::sunshine, pal::grass, pal::white},   {pal::sunshine, pal::coral, pal::coral, pal::cream},
      {pal::grass, pal::white, pal::lilac, pal::sunshine},   {pal::berry, pal::cream, pal::peach, pal::berry},
      {pal::orange, pal::cream, pal::ocean, pal::white},     {pal::peach, pal::berry, pal::cream, pal::grass},
      {pal::ocean, pal::sunshine, pal::blush, pal::white},   {pal::cream, pal::lilac, pal::sunshine, pal::lilac},
  };
  // C++ keeps the sign of the left operand in %, hence the added 10: n = 0 gives -1, then 9, the
  // last row; n = 11 gives row 0. The mask keeps k within 0 to 3.
  return sets[((n - 1) % 10 + 10) % 10][k & 3];
}

// The keys have to match the names in kHousePictures letter for letter, as the pictures are found
// by name.
void add_decor_drawers(std::map<std::string, Draw>& out) {
  char name[64];
  for (int n = 1; n <= 10; ++n) {
    std::snprintf(name, sizeof name, "pillow_%d.png", n);
    out[name] = pillow(n);
    std::snprintf(name, sizeof name, "soft_sheet_%d.png", n);
    out[name] = sheet(n);
    std::snprintf(name, sizeof name, "bunting_%d.png", n);
    out[name] = bunting(n);
  }
  out["pillow_button.png"] = deco_button(0);
  out["soft_sheet_button.png"] = deco_button(1);
  out["bunting_button.png"] = deco_button(2);
}

}  // namespace art::house
