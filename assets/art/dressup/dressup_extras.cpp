// Goggles over the eyes, hats on the crown of the head and toys held by the right paw, drawn
// in the scene's design space so each fits the face parts at the dress-up positions.
#include <cmath>

#include "dressup.h"
#include "dressup_manifest.h"

namespace art::dressup {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Eye whites of the dress-up face: centres, radii (the rig's eyes moved with the eye picture).
constexpr double kEyeL = 334, kEyeR = 460, kEyeY = 440;
// This is the midpoint of the two eyes, (334 + 460) / 2 = 397, so a shape built from kMidX plus
// and minus the same offset is mirrored about the face.
constexpr double kMidX = 397;

// Turns a design height into a canvas row, with the same flip as P(). A larger design y gives a
// smaller row: the eyes at 440 land on row 584. So Y(kEyeY + 10) lies above the eyes, while
// Y(kEyeY) + 10 lies below them.
double Y(double y) { return 1024 - y; }

// Inks and colours the current path as a tube, so the caller traces the line first. The wide
// outline stroke goes down before the narrower coloured one, which leaves `ink` units of outline
// on each side. The path is used up afterwards, but the round caps and joins stay set on the
// context.
void fat_line(cairo_t* cr, double width, Color c, double ink = kLineSmall) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, width + 2 * ink);
  set_color(cr, pal::outline);
  // The path has to survive this stroke, since the coloured one below runs along the same line.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, width);
  set_color(cr, c);
  cairo_stroke(cr);
}

// ---- Goggles. Lenses are see-through, so the big eyes still shine behind them.
void strap(cairo_t* cr, Color c, double y, double width) {
  // Draws the left half for s = -1 and the right half for s = 1. Each half starts 130 from the
  // middle, at x 267 or 527, close to the outer edge of a round lens, so the strap is drawn before
  // the lenses and their frames cover the joint.
  for (int s : {-1, 1}) {
    cairo_move_to(cr, kMidX + s * 130, Y(y));
    cairo_curve_to(cr, kMidX + s * 160, Y(y + 4), kMidX + s * 190, Y(y + 6), kMidX + s * 208, Y(y + 2));
    fat_line(cr, width, c);
  }
}

// `lens` adds a lens path centred at (x, y) in canvas space.
template <class LensPath>
void lens_pair(cairo_t* cr, LensPath&& lens, Color frame, Color tint, double tint_alpha, double frame_w) {
  // Each lens is built from a single path kept alive through the strokes and fills. The frame
  // strokes are centred on that path, so half of the frame lies outside the lens shape. The
  // callback should only add a path; painting or clearing it would leave nothing for the steps
  // below.
  for (double x : {kEyeL, kEyeR}) {
    lens(x, Y(kEyeY));
    cairo_set_line_width(cr, frame_w + 2 * kLine);
    set_color(cr, pal::outline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, frame_w);
    set_color(cr, frame);
    cairo_stroke_preserve(cr);
    // The tint is translucent and lies over the inner half of the frame too, because the fill
    // reaches the middle of the frame stroke.
    set_color(cr, alpha(tint, tint_alpha));
    cairo_fill_preserve(cr);
    // Inner rim and a shine streak.
    cairo_set_line_width(cr, 2.5);
    set_color(cr, alpha(darken(frame, 0.4), 0.8));
    // The clip set next can only be lifted by the matching restore. Without this pair the second
    // lens would be clipped to the first one and vanish.
    cairo_save(cr);
    // Clipping to the lens keeps the shine streaks inside it whatever its shape. The path is
    // preserved for the rim stroke that follows, of which the clip leaves just the inner half,
    // 1.25 of 2.5 units.
    cairo_clip_preserve(cr);
    cairo_stroke(cr);
    cairo_move_to(cr, x - 40, Y(kEyeY - 10));
    cairo_line_to(cr, x - 4, Y(kEyeY + 40));
    cairo_set_line_width(cr, 10);
    set_color(cr, alpha(pal::white, 0.55));
    cairo_stroke(cr);
    // The second, thinner streak reuses the translucent white set for the first one.
    cairo_move_to(cr, x - 18, Y(kEyeY - 26));
    cairo_line_to(cr, x + 8, Y(kEyeY + 10));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
  }
}

// Spans the nose from x 384 to x 410 in a low arch that peaks near design y 467. With round lenses
// of radius 56 to 58 both ends fall inside the lens shapes, so callers draw the bridge first and
// let the frames hide its ends.
void bridge(cairo_t* cr, Color c, double width = 10) {
  cairo_move_to(cr, kEyeL + 50, Y(kEyeY + 18));
  cairo_curve_to(cr, kMidX - 14, Y(kEyeY + 30), kMidX + 14, Y(kEyeY + 30), kEyeR - 50, Y(kEyeY + 18));
  fat_line(cr, width, c);
}

// Draws goggle number n. item_space() makes the design coordinates usable on this canvas, and the
// save and restore around the switch give the caller its context back unchanged. A number without
// a case of its own gets the round glasses.
void goggle(cairo_t* cr, int w, int h, int n) {
  cairo_save(cr);
  item_space(cr, w, h, kGoggles.x, kGoggles.y);
  switch (n) {
    case 1: {  // swimming goggles
      strap(cr, pal::ocean, kEyeY, 16);
      bridge(cr, pal::ocean);
      lens_pair(cr, [&](double x, double y) { ellipse_path(cr, x, y, 56, 58); }, pal::sky, pal::ocean, 0.28, 14);
      break;
    }
    case 2: {  // heart sunglasses
      strap(cr, pal::berry, kEyeY + 6, 9);
      bridge(cr, pal::berry, 9);
      // The callback gets canvas coordinates, where y grows downwards, so y + 6 lowers the heart
      // by 6. The + 6 in the strap call above is in design units and raises the strap.
      lens_pair(cr, [&](double x, double y) { heart_path(cr, x, y + 6, 138); }, pal::berry, pal::coral, 0.38, 12);
      break;
    }
    case 3: {  // star glasses
      strap(cr, pal::sunshine, kEyeY + 6, 9);
      lens_pair(cr, [&](double x, double y) { star_path(cr, x, y + 4, 70, 54, 5, 0, 0.45); }, pal::sunshine,
                pal::orange, 0.3, 12);
      break;
    }
    case 4: {  // pilot goggles: leather strap, brass rims, amber lenses
      strap(cr, pal::chocolate, kEyeY, 22);
      bridge(cr, pal::wood, 14);
      lens_pair(cr, [&](double x, double y) { circle_path(cr, x, y, 58); }, hex(0xE0A84A), pal::orange, 0.3, 16);
      for (double x : {kEyeL, kEyeR})
        for (int k = 0; k < 8; ++k) {
          // Eight rivets stand 45 degrees apart, turned by half a step so that none sits straight
          // above or beside the eye. Radius 58 is that of the lens path, so they land on the
          // middle of the brass frame. For k = 0 the left lens has one at about (388, 606) on the
          // canvas.
          const double a = k * kPi / 4 + kPi / 8;
          circle_path(cr, x + 58 * std::cos(a), Y(kEyeY) + 58 * std::sin(a), 3);
          set_color(cr, pal::outline);
          cairo_fill(cr);
        }
      break;
    }
    case 5: {  // snorkel mask: one wide window and a breathing tube
      strap(cr, pal::grass, kEyeY, 16);
      // The tube starts beside the window at design y 410 and climbs to 516, where the coral tip
      // covers its end. It comes after the strap, so it passes in front of it.
      cairo_move_to(cr, 560, Y(kEyeY - 30));
      cairo_curve_to(cr, 600, Y(kEyeY - 20), 606, Y(kEyeY + 20), 600, Y(kEyeY + 76));
      fat_line(cr, 18, pal::sunshine);
      circle_path(cr, 600, Y(kEyeY + 78), 12);
      paint(cr, {pal::coral, kLineSmall, 0.8, 0.5});
      cairo_new_path(cr);
      // Ignores its arguments, since one window serves both eyes. It runs from x 272 to 522 (126
      // between the eyes plus 62 on each side) and from row 522 down to 640, so it is centred on
      // kMidX.
      auto window = [&](double, double) {
        cairo_new_sub_path(cr);
        rounded_rect_path(cr, kEyeL - 62, Y(kEyeY + 62), kEyeR - kEyeL + 124, 118, 50);
      };
      // One window for both eyes: draw it once (the pair helper would draw it twice).
      window(0, 0);
      cairo_set_line_width(cr, 16 + 2 * kLine);
      set_color(cr, pal::outline);
      cairo_stroke_preserve(cr);
      cairo_set_line_width(cr, 16);
      set_color(cr, pal::grass);
      cairo_stroke_preserve(cr);
      set_color(cr, alpha(pal::sky, 0.3));
      cairo_fill_preserve(cr);
      cairo_save(cr);
      // This clip consumes the window path, which leaves an empty path for the two streaks. Both
      // are then stroked in one go.
      cairo_clip(cr);
      cairo_move_to(cr, kEyeL - 40, Y(kEyeY - 20));
      cairo_line_to(cr, kEyeL + 10, Y(kEyeY + 50));
      cairo_move_to(cr, kEyeR - 30, Y(kEyeY - 30));
      cairo_line_to(cr, kEyeR + 10, Y(kEyeY + 30));
      cairo_set_line_width(cr, 10);
      set_color(cr, alpha(pal::white, 0.55));
      cairo_stroke(cr);
      cairo_restore(cr);
      break;
    }
    case 6: {  // ski goggles: one wide rainbow-mirror lens
      strap(cr, pal::lilac, kEyeY, 22);
      cairo_new_path(cr);
      // The outline runs clockwise from the upper left corner and mirrors itself about kMidX. Its
      // lower edge rises from kEyeY - 56 under the eyes to kEyeY - 30 in the middle, which makes
      // the notch for the nose. A changed offset on one side needs the same change on the other.
      cairo_move_to(cr, kEyeL - 64, Y(kEyeY + 40));
      cairo_curve_to(cr, kEyeL - 30, Y(kEyeY + 70), kEyeR + 30, Y(kEyeY + 70), kEyeR + 64, Y(kEyeY + 40));
      cairo_curve_to(cr, kEyeR + 80, Y(kEyeY), kEyeR + 70, Y(kEyeY - 52), kEyeR + 20, Y(kEyeY - 56));
      cairo_curve_to(cr, kEyeR - 20, Y(kEyeY - 58), kMidX + 20, Y(kEyeY - 30), kMidX, Y(kEyeY - 30));
      cairo_curve_to(cr, kMidX - 20, Y(kEyeY - 30), kEyeL + 20, Y(kEyeY - 58), kEyeL - 20, Y(kEyeY - 56));
      cairo_curve_to(cr, kEyeL - 70, Y(kEyeY - 52), kEyeL - 80, Y(kEyeY), kEyeL - 64, Y(kEyeY + 40));
      cairo_close_path(cr);
      cairo_set_line_width(cr, 16 + 2 * kLine);
      set_color(cr, pal::outline);
      cairo_stroke_preserve(cr);
      cairo_set_line_width(cr, 16);
      set_color(cr, pal::lilac);
      cairo_stroke_preserve(cr);
      {
        // The gradient runs down the lens from row 524 to row 644: orange at the top, berry in the
        // middle, sky at the bottom. Each stop is translucent, so the eyes stay visible.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, Y(kEyeY + 60), 0, Y(kEyeY - 60));
        cairo_pattern_add_color_stop_rgba(g, 0, pal::orange.r, pal::orange.g, pal::orange.b, 0.45);
        cairo_pattern_add_color_stop_rgba(g, 0.5, pal::berry.r, pal::berry.g, pal::berry.b, 0.3);
        cairo_pattern_add_color_stop_rgba(g, 1, pal::sky.r, pal::sky.g, pal::sky.b, 0.4);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        // The context holds its own reference to the pattern, so this gives up the one obtained at
        // creation; without it each drawing would leak a pattern.
        cairo_pattern_destroy(g);
      }
      cairo_save(cr);
      cairo_clip(cr);
      cairo_move_to(cr, kEyeL - 50, Y(kEyeY - 10));
      cairo_line_to(cr, kEyeL + 10, Y(kEyeY + 60));
      cairo_set_line_width(cr, 14);
      set_color(cr, alpha(pal::white, 0.55));
      cairo_stroke(cr);
      cairo_restore(cr);
      break;
    }
    default: {  // round glasses
      for (int s : {-1, 1}) {
        cairo_move_to(cr, kMidX + s * 122, Y(kEyeY + 12));
        cairo_line_to(cr, kMidX + s * 200, Y(kEyeY + 20));
        fat_line(cr, 7, pal::coral);
      }
      bridge(cr, pal::coral, 7);
      lens_pair(cr, [&](double x, double y) { circle_path(cr, x, y, 58); }, pal::coral, pal::sky, 0.16, 9);
      break;
    }
  }
  cairo_restore(cr);
}

// ---- Hats sit on the crown: the head's top is at y 649, its width there about 320.
void brim(cairo_t* cr, double y, double rx, double ry, Color c) {
  ellipse_path(cr, kMidX, Y(y), rx, ry);
  paint(cr, {c, kLine, 0.9, 0.9});
}

// Draws hat number n, enlarged about a fixed point on the crown. The shapes below are written at
// their unscaled size, so their coordinates are not the final ones on the puppy. Numbers without a
// case of their own get the straw hat.
void hat(cairo_t* cr, int w, int h, int n) {
  cairo_save(cr);
  item_space(cr, w, h, kHats.x, kHats.y);
  // The head is as big as the body: hats are drawn a size up about the crown, the wide-brimmed
  // ones less, so their brims stay clear of the button column.
  const double grow = (n == 3 || n == 8) ? 1.05 : 1.2;
  // Together these three calls scale about (397, 636), which stays where it is while the rest
  // moves away from it. The cone's tip at y 772 is 136 above that point and ends up 163.2 above
  // it, near y 799. The straw brim's half width of 196 grows to about 206. Line widths grow by the
  // same factor.
  cairo_translate(cr, kMidX, Y(636));
  cairo_scale(cr, grow, grow);
  cairo_translate(cr, -kMidX, -Y(636));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (n) {
    case 1: {  // party cone
      cairo_move_to(cr, kMidX - 84, Y(636));
      cairo_line_to(cr, kMidX + 6, Y(772));
      cairo_line_to(cr, kMidX + 84, Y(636));
      cairo_curve_to(cr, kMidX + 40, Y(620), kMidX - 40, Y(620), kMidX - 84, Y(636));
      cairo_close_path(cr);
      paint(cr, {pal::sky, kLine, 1.0, 0.8});
      cairo_save(cr);
      // The cone is traced again as a clip for the stripes and dots. Keep both outlines equal, or
      // the decoration will spill over the edge or stop short of it.
      cairo_move_to(cr, kMidX - 84, Y(636));
      cairo_line_to(cr, kMidX + 6, Y(772));
      cairo_line_to(cr, kMidX + 84, Y(636));
      cairo_curve_to(cr, kMidX + 40, Y(620), kMidX - 40, Y(620), kMidX - 84, Y(636));
      cairo_close_path(cr);
      cairo_clip(cr);
      for (double y : {650.0, 700.0}) {
        // The stripes reach 100 to each side although the cone is at most 84 wide there; the clip
        // trims them to the slanted edges.
        cairo_move_to(cr, kMidX - 100, Y(y));
        cairo_curve_to(cr, kMidX - 40, Y(y - 14), kMidX + 40, Y(y - 14), kMidX + 100, Y(y));
      }
      cairo_set_line_width(cr, 16);
      set_color(cr, pal::sunshine);
      cairo_stroke(cr);
      // The first entry spells out std::pair so that the element type can be deduced; the bare
      // braces after it rely on that.
      for (auto [x, y] : {std::pair{kMidX - 30, 674.0}, {kMidX + 34, 668.0}, {kMidX + 4, 728.0}}) {
        circle_path(cr, x, Y(y), 7);
        set_color(cr, pal::berry);
        cairo_fill(cr);
      }
      cairo_restore(cr);
      // Painted last and outside the clip, so the pompom covers the tip, which leans 6 to the
      // right of the middle.
      circle_path(cr, kMidX + 6, Y(776), 18);
      paint(cr, {pal::berry, kLine, 1.0, 0.7});
      break;
    }
    case 2: {  // cap with a visor
      cairo_move_to(cr, kMidX - 140, Y(628));
      cairo_curve_to(cr, kMidX - 130, Y(740), kMidX + 130, Y(740), kMidX + 140, Y(628));
      cairo_close_path(cr);
      paint(cr, {pal::coral, kLine, 1.0, 0.8});
      // The seam starts just above the dome's top, which the curve puts at y 712, and the button
      // covers that end. Its lower end at y 630 disappears under the visor, whose upper edge is at
      // about 638 in the middle, so the visor has to come later.
      cairo_move_to(cr, kMidX, Y(716));
      cairo_line_to(cr, kMidX, Y(630));
      stroke_ink(cr, kLineSmall, alpha(pal::outline, 0.7));
      circle_path(cr, kMidX, Y(718), 9);
      paint(cr, {pal::coral, kLineSmall, 1.0, 0.6});
      cairo_move_to(cr, kMidX - 160, Y(634));
      cairo_curve_to(cr, kMidX - 100, Y(600), kMidX + 100, Y(600), kMidX + 160, Y(634));
      cairo_curve_to(cr, kMidX + 100, Y(640), kMidX - 100, Y(640), kMidX - 160, Y(634));
      cairo_close_path(cr);
      paint(cr, {pal::sunshine, kLine, 0.9, 0.8});
      star(cr, kMidX, Y(676), 22, pal::white, kLineSmall, 0);
      break;
    }
    case 3: {  // cowboy hat
      // The brim is painted first and the crown over it. Its ends curl up to y 672, while in the
      // middle it spans only about y 625 to 640, where the crown's base hides most of it.
      cairo_move_to(cr, kMidX - 200, Y(672));
      cairo_curve_to(cr, kMidX - 170, Y(610), kMidX + 170, Y(610), kMidX + 200, Y(672));
      cairo_curve_to(cr, kMidX + 150, Y(630), kMidX - 150, Y(630), kMidX - 200, Y(672));
      cairo_close_path(cr);
      paint(cr, {pal::wood, kLine, 0.9, 0.8});
      cairo_move_to(cr, kMidX - 104, Y(640));
      cairo_curve_to(cr, kMidX - 110, Y(720), kMidX - 70, Y(766), kMidX - 30, Y(746));
      cairo_curve_to(cr, kMidX - 10, Y(730), kMidX + 10, Y(730), kMidX + 30, Y(746));
      cairo_curve_to(cr, kMidX + 70, Y(766), kMidX + 110, Y(720), kMidX + 104, Y(640));
      cairo_curve_to(cr, kMidX + 50, Y(628), kMidX - 50, Y(628), kMidX - 104, Y(640));
      cairo_close_path(cr);
      paint(cr, {pal::wood, kLine, 1.0, 0.8});
      cairo_move_to(cr, kMidX - 104, Y(660));
      cairo_curve_to(cr, kMidX - 50, Y(648), kMidX + 50, Y(648), kMidX + 104, Y(660));
      fat_line(cr, 16, pal::coral);
      star(cr, kMidX, Y(654), 16, pal::sunshine, kLineSmall, 0);
      break;
    }
    case 4: {  // golden crown with gems
      cairo_move_to(cr, kMidX - 110, Y(632));
      cairo_line_to(cr, kMidX - 122, Y(730));
      cairo_line_to(cr, kMidX - 64, Y(688));
      cairo_line_to(cr, kMidX, Y(756));
      cairo_line_to(cr, kMidX + 64, Y(688));
      cairo_line_to(cr, kMidX + 122, Y(730));
      cairo_line_to(cr, kMidX + 110, Y(632));
      cairo_curve_to(cr, kMidX + 50, Y(618), kMidX - 50, Y(618), kMidX - 110, Y(632));
      cairo_close_path(cr);
      paint(cr, {pal::sunshine, kLine, 1.0, 0.9});
      // The pearls sit exactly on the three upper points of the outline above, so a moved point
      // needs its pearl moved too.
      for (auto [x, y] : {std::pair{kMidX - 122, 730.0}, {kMidX, 756.0}, {kMidX + 122, 730.0}}) {
        circle_path(cr, x, Y(y), 11);
        paint(cr, {pal::white, kLineSmall, 0.9, 0.5});
      }
      const Color gems[] = {pal::coral, pal::ocean, pal::grass};
      for (int i = 0; i < 3; ++i) {
        // i - 1 runs over -1, 0 and 1, which places the gems at x 335, 397 and 459.
        ellipse_path(cr, kMidX + (i - 1) * 62, Y(654), 13, 15);
        paint(cr, {gems[i], kLineSmall, 1.0, 0.5});
      }
      break;
    }
    case 5: {  // top hat
      const Color felt = hex(0x6A5A96);
      brim(cr, 634, 150, 24, felt);
      cairo_move_to(cr, kMidX - 92, Y(636));
      cairo_line_to(cr, kMidX - 98, Y(770));
      cairo_curve_to(cr, kMidX - 40, Y(786), kMidX + 40, Y(786), kMidX + 98, Y(770));
      cairo_line_to(cr, kMidX + 92, Y(636));
      cairo_curve_to(cr, kMidX + 40, Y(622), kMidX - 40, Y(622), kMidX - 92, Y(636));
      cairo_close_path(cr);
      paint(cr, {felt, kLine, 1.0, 0.9});
      // The lid has the same half width, 98, as the top of the tube, so its ends meet the tube's
      // upper corners.
      ellipse_path(cr, kMidX, Y(772), 98, 14);
      paint(cr, {lighten(felt, 0.2), kLineSmall, 0.6, 0.4});
      // The tube widens from 92 at y 636 to 98 at y 770, so at y 670 its wall is about 93.5 from
      // the middle; the band's ends follow it.
      cairo_move_to(cr, kMidX - 93, Y(670));
      cairo_curve_to(cr, kMidX - 40, Y(656), kMidX + 40, Y(656), kMidX + 93, Y(670));
      fat_line(cr, 22, pal::coral, kLine);
      heart(cr, kMidX + 52, Y(664), 26, pal::white, kLineSmall);
      break;
    }
    case 6: {  // knitted beanie with a pompom
      cairo_move_to(cr, kMidX - 146, Y(640));
      cairo_curve_to(cr, kMidX - 140, Y(770), kMidX + 140, Y(770), kMidX + 146, Y(640));
      cairo_close_path(cr);
      paint(cr, {pal::berry, kLine, 1.0, 0.8});
      cairo_save(cr);
      cairo_move_to(cr, kMidX - 146, Y(640));
      cairo_curve_to(cr, kMidX - 140, Y(770), kMidX + 140, Y(770), kMidX + 146, Y(640));
      cairo_close_path(cr);
      cairo_clip(cr);
      // Eleven ribs, 28 apart, from -140 to 140 about the middle. Their upper ends are pulled
      // halfway in, for example from 140 to 70, so they converge towards the pompom. They run up
      // to y 770, past the dome's top at about 737, and the clip cuts them off.
      for (double x = kMidX - 140; x < kMidX + 150; x += 28) {
        cairo_move_to(cr, x, Y(640));
        cairo_curve_to(cr, x + (x - kMidX) * 0.05, Y(700), x - (x - kMidX) * 0.2, Y(740), x - (x - kMidX) * 0.5, Y(770));
      }
      cairo_set_line_width(cr, 3);
      set_color(cr, alpha(darken(pal::berry, 0.3), 0.6));
      cairo_stroke(cr);
      cairo_restore(cr);
      // The cuff spans y 670 down to 624 and is drawn after the clip is lifted, so it covers the
      // lower ends of the ribs and can be wider than the dome.
      rounded_rect_path(cr, kMidX - 156, Y(670), 312, 46, 22);
      paint(cr, {pal::white, kLine, 0.8, 0.7});
      for (double x = kMidX - 130; x < kMidX + 140; x += 26) {
        cairo_move_to(cr, x, Y(664));
        cairo_line_to(cr, x, Y(632));
      }
      cairo_set_line_width(cr, 3);
      set_color(cr, alpha(pal::lilac, 0.7));
      cairo_stroke(cr);
      circle_path(cr, kMidX, Y(772), 30);
      paint(cr, {pal::sunshine, kLine, 1.0, 0.7});
      break;
    }
    case 7: {  // chef's hat
      rounded_rect_path(cr, kMidX - 96, Y(690), 192, 62, 16);
      paint(cr, {pal::white, kLine, 0.8, 0.8});
      // The five puffs are gathered into one path and painted together. The ink is stroked at
      // double width first and the white fill then hides its inner half along with the arcs inside
      // the cloud, so one outline runs round the whole shape. Painting them one by one would leave
      // lines between them.
      for (auto [x, y, r] : {std::tuple{kMidX - 82, 722.0, 46.0}, {kMidX + 82, 722.0, 46.0}, {kMidX - 40, 752.0, 52.0},
                             {kMidX + 40, 752.0, 52.0}, {kMidX, 726.0, 56.0}}) {
        circle_path(cr, x, Y(y), r);
      }
      cairo_set_line_width(cr, 2 * kLine);
      set_color(cr, pal::outline);
      cairo_stroke_preserve(cr);
      set_color(cr, pal::white);
      cairo_fill_preserve(cr);
      shade_path(cr, pal::white, 0.5, 0.9);
      cairo_new_path(cr);
      // The puffs hang down to y 670, below the band's top edge at 690, so the band is painted
      // again in front of them.
      rounded_rect_path(cr, kMidX - 96, Y(690), 192, 62, 16);
      set_color(cr, pal::white);
      cairo_fill_preserve(cr);
      shade_path(cr, pal::white, 0.4, 0.7);
      stroke_ink(cr, kLine);
      for (double x : {kMidX - 40, kMidX, kMidX + 40}) {
        cairo_move_to(cr, x, Y(684));
        cairo_line_to(cr, x, Y(640));
      }
      stroke_ink(cr, 2.5, alpha(pal::silver, 0.9));
      break;
    }
    default: {  // straw sun hat with a flower
      const Color straw = mix(pal::sunshine, pal::wood, 0.3);
      // The brim comes before the crown, so the crown stands in front of its back half and the
      // brim shows around it.
      brim(cr, 640, 196, 40, straw);
      cairo_move_to(cr, kMidX - 112, Y(646));
      cairo_curve_to(cr, kMidX - 110, Y(760), kMidX + 110, Y(760), kMidX + 112, Y(646));
      cairo_curve_to(cr, kMidX + 50, Y(632), kMidX - 50, Y(632), kMidX - 112, Y(646));
      cairo_close_path(cr);
      paint(cr, {straw, kLine, 1.0, 0.8});
      cairo_move_to(cr, kMidX - 112, Y(664));
      cairo_curve_to(cr, kMidX - 50, Y(650), kMidX + 50, Y(650), kMidX + 112, Y(664));
      fat_line(cr, 20, pal::grass, kLine);
      for (int k = 0; k < 5; ++k) {
        // Petals stand 72 degrees apart, the first one straight up because -90 degrees points up
        // on the canvas. At distance 18 and radius 14 neighbours overlap, their centres being
        // about 21 apart, but a hole of radius 4 stays in the middle, which the disc of radius 11
        // below covers.
        const double a = k * 2 * kPi / 5 - kPi / 2;
        circle_path(cr, kMidX + 84 + 18 * std::cos(a), Y(668) + 18 * std::sin(a), 14);
        paint(cr, {pal::coral, kLineSmall, 0.9, 0.5});
      }
      circle_path(cr, kMidX + 84, Y(668), 11);
      paint(cr, {pal::sunshine, kLineSmall, 0.9, 0.5});
      break;
    }
  }
  cairo_restore(cr);
}

// ---- Toys, held against the belly by the right paw (cut out, so the paw shows over them).
constexpr double kToyX = 556, kToyY = 178;

// Draws toy number n around one fixed point, then cuts the right paw and the feet out of the
// result. Numbers without a case of their own get the balloon.
void toy(cairo_t* cr, int w, int h, int n) {
  cairo_save(cr);
  item_space(cr, w, h, kToys.x, kToys.y);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // y is already a canvas row, 1024 - 178 = 846, so in the cases below y - 64 is above the toy's
  // centre and y + 30 is below it. Wrapping such a value in Y() would flip it a second time.
  const double x = kToyX, y = Y(kToyY);
  switch (n) {
    case 1: {  // teddy bear
      const Color fur = mix(pal::wood, pal::peach, 0.3);
      // The parts are painted from back to front: ears, body, head, then the feet over the belly.
      // The head covers the inner part of the ears, so the ears must stay ahead of it.
      for (double s : {-1.0, 1.0}) {
        circle_path(cr, x + s * 30, y - 64, 15);
        paint(cr, {fur, kLineSmall, 0.8, 0.7});
      }
      ellipse_path(cr, x, y + 30, 40, 44);
      paint(cr, {fur, kLineSmall, 0.9, 0.8});
      ellipse_path(cr, x, y + 36, 22, 24);
      paint(cr, {mix(fur, pal::cream, 0.6), 0, 0.5, 0.3});
      circle_path(cr, x, y - 34, 38);
      paint(cr, {fur, kLineSmall, 1.0, 0.8});
      ellipse_path(cr, x, y - 24, 16, 12);
      paint(cr, {mix(fur, pal::cream, 0.6), kLineSmall, 0.5, 0.3});
      ellipse_path(cr, x, y - 28, 6, 4.5);
      set_color(cr, pal::outline);
      cairo_fill(cr);
      for (double s : {-1.0, 1.0}) {
        circle_path(cr, x + s * 14, y - 44, 5);
        set_color(cr, pal::outline);
        cairo_fill(cr);
        circle_path(cr, x + s * 14 - 1.5, y - 45.5, 1.6);
        set_color(cr, pal::white);
        cairo_fill(cr);
      }
      for (double s : {-1.0, 1.0}) {
        ellipse_path(cr, x + s * 26, y + 64, 18, 13);
        paint(cr, {fur, kLineSmall, 0.8, 0.7});
      }
      // A bow under the chin.
      heart(cr, x + 2, y - 4, 18, pal::berry, kLineSmall);
      break;
    }
    case 2: {  // beach ball
      circle_path(cr, x, y, 56);
      paint(cr, {pal::white, kLine, 1.0, 0.8});
      cairo_save(cr);
      circle_path(cr, x, y, 56);
      cairo_clip(cr);
      const Color seg[] = {pal::coral, pal::sunshine, pal::ocean};
      for (int i = 0; i < 3; ++i) {
        // Three wedges of 60 degrees start 120 degrees apart, so the white ball shows between them
        // as the other three segments. The first runs from -90 to -30 degrees. Their radius of 70
        // exceeds the ball's 56 on purpose of the clip, which gives them the exact round edge.
        const double a = i * 2 * kPi / 3 - kPi / 2;
        cairo_move_to(cr, x, y);
        cairo_arc(cr, x, y, 70, a, a + kPi / 3);
        cairo_close_path(cr);
        set_color(cr, seg[i]);
        cairo_fill(cr);
      }
      circle_path(cr, x, y, 56);
      shade_path(cr, pal::white, 1.0, 0.9);
      cairo_restore(cr);
      // The wedges were painted right up to the clip's edge, over ink lying inside it, so the
      // outline is drawn again on top.
      circle_path(cr, x, y, 56);
      stroke_ink(cr, kLine);
      circle_path(cr, x, y, 12);
      paint(cr, {pal::white, kLineSmall, 0.6, 0.4});
      break;
    }
    case 3: {  // rubber duck
      ellipse_path(cr, x + 6, y + 30, 52, 36);
      paint(cr, {pal::sunshine, kLine, 1.0, 0.8});
      cairo_move_to(cr, x + 40, y + 14);
      cairo_curve_to(cr, x + 60, y + 2, x + 62, y + 24, x + 52, y + 34);
      stroke_ink(cr, kLineSmall);
      circle_path(cr, x - 14, y - 24, 32);
      paint(cr, {pal::sunshine, kLine, 1.0, 0.8});
      ellipse_path(cr, x - 50, y - 16, 20, 10);
      paint(cr, {pal::orange, kLineSmall, 0.8, 0.6});
      circle_path(cr, x - 24, y - 32, 6);
      set_color(cr, pal::outline);
      cairo_fill(cr);
      circle_path(cr, x - 26, y - 34, 2);
      set_color(cr, pal::white);
      cairo_fill(cr);
      break;
    }
    case 4: {  // squeaky bone
      bone(cr, x, y + 6, 120, -58, pal::coral, kLine);
      break;
    }
    case 5: {  // plush bunny
      const Color fluff = mix(pal::lilac, pal::white, 0.55);
      for (double s : {-1.0, 1.0}) {
        cairo_save(cr);
        // Each ear is drawn about its own origin, which makes the rotation turn it around its
        // centre. The angle of 0.18, about 10 degrees, changes sign with s, so the ears lean
        // apart. They reach down to about y - 35, and the head, whose top is at y - 44, later
        // covers their roots.
        cairo_translate(cr, x + s * 16, y - 70);
        cairo_rotate(cr, s * 0.18);
        ellipse_path(cr, 0, 0, 13, 36);
        paint(cr, {fluff, kLineSmall, 0.9, 0.7});
        ellipse_path(cr, 0, 4, 6, 24);
        set_color(cr, alpha(pal::blush, 0.8));
        cairo_fill(cr);
        cairo_restore(cr);
      }
      ellipse_path(cr, x, y + 42, 38, 36);
      paint(cr, {fluff, kLineSmall, 0.9, 0.8});
      circle_path(cr, x, y - 10, 34);
      paint(cr, {fluff, kLineSmall, 1.0, 0.8});
      for (double s : {-1.0, 1.0}) {
        circle_path(cr, x + s * 13, y - 16, 4.5);
        set_color(cr, pal::outline);
        cairo_fill(cr);
        ellipse_path(cr, x + s * 22, y - 2, 7, 4.5);
        set_color(cr, alpha(pal::blush, 0.8));
        cairo_fill(cr);
      }
      heart_path(cr, x, y - 4, 10);
      set_color(cr, pal::berry);
      cairo_fill(cr);
      break;
    }
    case 6: {  // flying disc
      circle_path(cr, x, y, 56);
      paint(cr, {pal::grass, kLine, 1.0, 0.9});
      circle_path(cr, x, y, 40);
      cairo_set_line_width(cr, 5);
      set_color(cr, alpha(darken(pal::grass, 0.3), 0.8));
      cairo_stroke(cr);
      star(cr, x, y, 22, pal::sunshine, kLineSmall, 0);
      break;
    }
    case 7: {  // toy car
      rounded_rect_path(cr, x - 56, y + 2, 112, 42, 18);
      paint(cr, {pal::coral, kLine, 1.0, 0.8});
      // The cabin overlaps the body by 2 units at the bottom and the window lies inside it, so
      // body, cabin and window must keep this order. The wheels follow and cover the body's lower
      // edge.
      cairo_move_to(cr, x - 34, y + 4);
      cairo_curve_to(cr, x - 28, y - 34, x + 28, y - 34, x + 34, y + 4);
      cairo_close_path(cr);
      paint(cr, {pal::coral, kLine, 1.0, 0.8});
      cairo_move_to(cr, x - 22, y + 2);
      cairo_curve_to(cr, x - 18, y - 22, x + 18, y - 22, x + 22, y + 2);
      cairo_close_path(cr);
      paint(cr, {mix(pal::sky, pal::white, 0.3), kLineSmall, 0.9, 0.4});
      for (double s : {-1.0, 1.0}) {
        circle_path(cr, x + s * 34, y + 46, 16);
        paint(cr, {hex(0x5A4A46), kLineSmall, 0.7, 0.5});
        circle_path(cr, x + s * 34, y + 46, 6);
        paint(cr, {pal::silver, 0, 0.5, 0.2});
      }
      circle_path(cr, x + 48, y + 16, 6);
      paint(cr, {pal::sunshine, kLineSmall, 0.8, 0.4});
      break;
    }
    default: {  // heart balloon on a string, the string in the paw
      // The string is inked before the heart, so the heart lies on top where they meet. This toy
      // places its parts by design heights such as Y(262) instead of the shared y.
      cairo_move_to(cr, 494, Y(214));
      cairo_curve_to(cr, 520, Y(226), 540, Y(200), 560, Y(236));
      stroke_ink(cr, 3);
      heart(cr, x + 12, Y(262), 66, pal::berry, kLine);
      shine_spot(cr, x - 2, Y(276), 8, 12, 0.8);
      break;
    }
  }
  // This works on what is already drawn, so it has to follow the whole switch, and it must come
  // before the restore because the outlines are in design space. The left hand is left alone, as
  // the toy is held on the right.
  erase_hands(cr, false, true);
  erase_feet(cr);
  cairo_restore(cr);
}

}  // namespace

// Adds one drawer per goggle, hat and toy variant. Numbers start at 1 to match the switch cases,
// and a name already in the map has its drawer replaced. Each pattern must take exactly one int,
// and a name longer than 63 characters would be cut short, which could make two variants share a
// key.
void add_extra_drawers(std::map<std::string, Draw>& m) {
  char buf[64];
  for (int n = 1; n <= kGoggles.variants; ++n) {
    std::snprintf(buf, sizeof buf, kGoggles.pattern, n);
    // n is captured by value because the drawer runs after the loop variable is gone. The key is a
    // std::string made from buf, so the buffer can be reused for the next name.
    m[buf] = [n](cairo_t* cr, int w, int h) { goggle(cr, w, h, n); };
  }
  for (int n = 1; n <= kHats.variants; ++n) {
    std::snprintf(buf, sizeof buf, kHats.pattern, n);
    // The number also picks the hat's scale, so reordering the hats means updating the test for 3
    // and 8 in hat() as well as the cases.
    m[buf] = [n](cairo_t* cr, int w, int h) { hat(cr, w, h, n); };
  }
  for (int n = 1; n <= kToys.variants; ++n) {
    std::snprintf(buf, sizeof buf, kToys.pattern, n);
    m[buf] = [n](cairo_t* cr, int w, int h) { toy(cr, w, h, n); };
  }
}

}  // namespace art::dressup
