// Clothes and belts, drawn against the dressed puppy's outline (dressup.h), so each sits on the
// belly between the head and the feet, with the front paws and feet cut out to show in front.
#include <cmath>

#include "dressup.h"
#include "dressup_manifest.h"

namespace art::dressup {

namespace {

constexpr double kMidX = 397;  // the puppy's middle, under the nose

// The body's outline a little wider, so a garment covers the body's own outline.
void body_cover_path(cairo_t* cr, double grow = 1.04) {
  // Scales every point away from a fixed centre: at 1.04 a point 100 away moves to 104. Garments
  // use this default and belts pass 1.06, so a belt reaches slightly past the clothes under it.
  auto v = body_outline();
  const Pt c = P(403, 245);
  for (auto& p : v) p = {c.x + (p.x - c.x) * grow, c.y + (p.y - c.y) * grow};
  blob_path(cr, v);
}

// Everything above a hem that sags `sag` points at the middle; design y.
void above_hem_path(cairo_t* cr, double hem, double sag) {
  // The curve's control points lie `sag` below the ends, which lowers its middle by three quarters
  // of that: hem 132 with sag 16 runs at 892 at the ends and 904 in the middle. The other sides
  // lie far outside any item picture.
  cairo_move_to(cr, -100, -2000);
  cairo_line_to(cr, 1000, -2000);
  cairo_line_to(cr, 1000, 1024 - hem);
  cairo_line_to(cr, 570, 1024 - hem);
  cairo_curve_to(cr, 500, 1024 - hem + sag, 300, 1024 - hem + sag, 230, 1024 - hem);
  cairo_line_to(cr, -100, 1024 - hem);
  cairo_close_path(cr);
}

// Traces the same curve as above_hem_path in the opposite direction, so the ink falls exactly on
// the cloth's edge. Change the x values 230, 300, 500 and 570 in both places together.
void hem_line(cairo_t* cr, double hem, double sag) {
  cairo_move_to(cr, 230, 1024 - hem);
  cairo_curve_to(cr, 300, 1024 - hem + sag, 500, 1024 - hem + sag, 570, 1024 - hem);
}

// Sets the clip to the garment's shape: the covered body above the hem.
void clip_torso(cairo_t* cr, double hem, double sag) {
  // Cairo clips intersect, so two in a row leave just the area common to both. The clip remains
  // set on return, and the caller needs its own save and restore.
  above_hem_path(cr, hem, sag);
  cairo_clip(cr);
  body_cover_path(cr);
  cairo_clip(cr);
}

// A torso garment: filled, shaded, outlined along the sides and the hem; `detail` draws inside.
template <class F>
void torso(cairo_t* cr, double hem, double sag, Color fill, F&& detail) {
  // Works in three passes, each with its own clip. The first paints the body shape cut off at the
  // hem, so the sides get ink but the hem does not. The second runs `detail` inside the garment.
  // The third inks the hem, after the detail so that no pattern can cover it.
  cairo_save(cr);
  above_hem_path(cr, hem, sag);
  cairo_clip(cr);
  body_cover_path(cr);
  paint(cr, {fill, kLine, 0.9, 0.9});
  cairo_restore(cr);
  cairo_save(cr);
  clip_torso(cr, hem, sag);
  // `detail` draws in scene coordinates and may change the operator or line settings, since the
  // restore that follows undoes them.
  detail();
  cairo_restore(cr);
  cairo_save(cr);
  // Only the body limits this clip, not the hem, so the lower half of the hem's stroke is kept as
  // well.
  body_cover_path(cr);
  cairo_clip(cr);
  hem_line(cr, hem, sag);
  stroke_ink(cr, 2 * kLine);
  cairo_restore(cr);
}

// Adds bands upwards from y0 while their middle is below 330: a start of 140 and a step of 34 give
// six, the last at 310. They run from x 150 to 650 and count on torso's clip to trim them.
void stripes(cairo_t* cr, Color c, double y0, double step, double width) {
  for (double y = y0; y < 330; y += step) {
    cairo_rectangle(cr, 150, 1024 - y - width / 2, 500, width);
  }
  set_color(cr, c);
  cairo_fill(cr);
}

void dots(cairo_t* cr, Color c, double r, double step) {
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) {
      // Odd rows move by half a step and rows lie 0.8 of a step apart. With step 26 that is 13
      // sideways and 20.8 upwards, which staggers the dots.
      const double x = 200 + j * step + (i % 2) * step / 2, y = 80 + i * step * 0.8;
      circle_path(cr, x, 1024 - y, r);
    }
  set_color(cr, c);
  cairo_fill(cr);
}

// A flared skirt from the waist down past the knees, scalloped at the hem.
void skirt(cairo_t* cr, double waist, double hem, Color fill, bool scallops) {
  // The waist spans 296 and the hem 376, both centred on x 403. The outline goes along the waist,
  // down the right side, back along the hem and up the left, so every hem piece has to run from
  // right to left. No body clip is used, which lets the skirt stand out beyond the puppy.
  const double wl = 255, wr = 551, hl = 215, hr = 591;
  cairo_move_to(cr, wl, 1024 - waist);
  cairo_curve_to(cr, 330, 1024 - waist + 10, 470, 1024 - waist + 10, wr, 1024 - waist);
  cairo_curve_to(cr, wr + 20, 1024 - (waist + hem) / 2, hr, 1024 - hem - 8, hr, 1024 - hem);
  if (scallops) {
    const int n = 8;
    for (int i = 0; i < n; ++i) {
      // Eight scallops share the 376 of the hem, 47 each: the first runs from 591 to 544 and the
      // last ends at 215, where the left side begins.
      const double x0 = hr - (hr - hl) * i / n, x1 = hr - (hr - hl) * (i + 1) / n;
      cairo_curve_to(cr, x0 - 6, 1024 - hem + 22, x1 + 6, 1024 - hem + 22, x1, 1024 - hem);
    }
  } else {
    cairo_curve_to(cr, 500, 1024 - hem + 22, 300, 1024 - hem + 22, hl, 1024 - hem);
  }
  cairo_curve_to(cr, hl, 1024 - hem - 8, wl - 20, 1024 - (waist + hem) / 2, wl, 1024 - waist);
  cairo_close_path(cr);
  paint(cr, {fill, kLine, 0.9, 0.9});
}

// Each case follows the same order: garment, decorations, holes for paws and feet, then sleeves if
// it has any. The holes are transparent, so the puppy beneath the sprite shows through them.
// Numbers without a case of their own, 8 among them, get the rainbow jumper.
void cloth(cairo_t* cr, int w, int h, int n) {
  cairo_save(cr);
  item_space(cr, w, h, kClothes.x, kClothes.y);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (n) {
    case 1: {  // coral t-shirt with a heart
      // No inner pattern is needed, so the detail is empty. The hearts follow outside the clip
      // because they lie well within the shirt.
      torso(cr, 132, 16, pal::coral, [&] {});
      heart(cr, kMidX, 1024 - 206, 46, pal::white, kLineSmall);
      heart(cr, kMidX, 1024 - 204, 24, pal::berry, kLineSmall);
      erase_hands(cr, true, true);
      erase_feet(cr);
      // Has to follow erase_hands, which clears the same leg outlines the sleeves fill.
      sleeves(cr, pal::coral, pal::white, 252);
      break;
    }
    case 2: {  // sailor shirt, white with sky stripes
      torso(cr, 132, 16, pal::white, [&] { stripes(cr, pal::ocean, 140, 34, 15); });
      erase_hands(cr, true, true);
      erase_feet(cr);
      sleeves(cr, pal::white, pal::ocean, 252);
      break;
    }
    case 3: {  // sunny raincoat with big buttons
      torso(cr, 110, 18, pal::sunshine, [&] {
        // The front seam ends at 100, just short of the hem, whose middle is at 110 - 13.5 = 96.5.
        cairo_move_to(cr, kMidX, 1024 - 330);
        cairo_line_to(cr, kMidX, 1024 - 100);
        stroke_ink(cr, 3.5, alpha(pal::outline, 0.8));
      });
      for (double y : {240.0, 190.0, 140.0}) {
        circle_path(cr, kMidX + 16, 1024 - y, 10);
        paint(cr, {pal::ocean, kLineSmall, 0.9, 0.6});
      }
      erase_hands(cr, true, true);
      erase_feet(cr);
      sleeves(cr, pal::sunshine, lighten(pal::sunshine, 0.5), 250);
      break;
    }
    case 4: {  // pink tutu dress
      // The bodice ends at 170 while the skirt starts at 178, so the skirt, painted second, covers
      // the bodice's hem.
      torso(cr, 170, 8, pal::berry, [&] { dots(cr, alpha(pal::white, 0.5), 4, 26); });
      skirt(cr, 178, 112, mix(pal::berry, pal::white, 0.45), true);
      for (double x : {250.0, 310.0, 370.0, 430.0, 490.0, 550.0}) sparkle(cr, x, 1024 - 142, 7, pal::white);
      // A bow at the waist.
      for (int s : {-1, 1}) {
        // Both loops start and end at the same point on the waist, with s mirroring the second
        // one. The round knot is painted afterwards to cover that meeting point.
        cairo_move_to(cr, kMidX, 1024 - 178);
        cairo_curve_to(cr, kMidX + s * 20, 1024 - 204, kMidX + s * 40, 1024 - 196, kMidX + s * 36, 1024 - 178);
        cairo_curve_to(cr, kMidX + s * 40, 1024 - 160, kMidX + s * 20, 1024 - 152, kMidX, 1024 - 178);
        cairo_close_path(cr);
        paint(cr, {pal::sunshine, kLineSmall, 0.8, 0.6});
      }
      circle_path(cr, kMidX, 1024 - 178, 9);
      paint(cr, {pal::sunshine, kLineSmall, 0.8, 0.6});
      erase_hands(cr, true, true);
      erase_feet(cr);
      break;
    }
    case 5: {  // green hoodie with a big front pocket
      torso(cr, 132, 16, pal::leaf, [&] {});
      // The pocket is 104 wide at the bottom and 80 at the top, with an upper edge that arches
      // slightly.
      cairo_move_to(cr, kMidX - 52, 1024 - 150);
      cairo_line_to(cr, kMidX + 52, 1024 - 150);
      cairo_line_to(cr, kMidX + 40, 1024 - 210);
      cairo_curve_to(cr, kMidX + 14, 1024 - 218, kMidX - 14, 1024 - 218, kMidX - 40, 1024 - 210);
      cairo_close_path(cr);
      paint(cr, {lighten(pal::leaf, 0.25), kLineSmall, 0.7, 0.6});
      paw_print(cr, kMidX, 1024 - 180, 30, pal::white);
      // Drawstrings from under the chin.
      for (int s : {-1, 1}) {
        cairo_move_to(cr, kMidX + s * 18, 1024 - 276);
        cairo_curve_to(cr, kMidX + s * 20, 1024 - 256, kMidX + s * 16, 1024 - 240, kMidX + s * 20, 1024 - 226);
        // The same double stroke as the cuffs: wide ink first, then 6 of white on the kept path.
        cairo_set_line_width(cr, 6 + 2 * kLineSmall);
        set_color(cr, pal::outline);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 6);
        set_color(cr, pal::white);
        cairo_stroke(cr);
      }
      erase_hands(cr, true, true);
      erase_feet(cr);
      sleeves(cr, pal::leaf, darken(pal::leaf, 0.15), 250);
      break;
    }
    case 6: {  // lilac jumper with a star and a knitted zigzag
      torso(cr, 132, 16, pal::lilac, [&] {
        cairo_move_to(cr, 220, 1024 - 158);
        // Points alternate between 172 and 158, every 17 across: (237, 172), (254, 158) and so on
        // to x 594. Starting and ending wide of the body lets torso's clip finish the line at the
        // sides.
        for (int i = 0; i < 22; ++i) cairo_line_to(cr, 220 + (i + 1) * 17, 1024 - (i % 2 ? 158 : 172));
        cairo_set_line_width(cr, 7);
        set_color(cr, pal::white);
        cairo_stroke(cr);
      });
      star(cr, kMidX, 1024 - 222, 30, pal::sunshine, kLineSmall, 0);
      erase_hands(cr, true, true);
      erase_feet(cr);
      sleeves(cr, pal::lilac, pal::white, 252);
      break;
    }
    case 7: {  // denim dungarees: bib, straps, pocket
      // Kept in a variable because the pocket is a lighter shade of the same colour.
      const Color denim = mix(pal::ocean, pal::sky, 0.25);
      torso(cr, 126, 16, denim, [&] {
        // The bare chest above the bib shows the fur: cut the bib's top.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        // The cut takes everything above 214 except a bib 52 to either side of the middle, which
        // stands up to 280. Running inside `detail`, it can only remove pixels within the
        // garment's clip.
        cairo_move_to(cr, 100, 1024 - 400);
        cairo_line_to(cr, 700, 1024 - 400);
        cairo_line_to(cr, 700, 1024 - 214);
        cairo_line_to(cr, kMidX + 52, 1024 - 214);
        cairo_line_to(cr, kMidX + 52, 1024 - 280);
        cairo_line_to(cr, kMidX - 52, 1024 - 280);
        cairo_line_to(cr, kMidX - 52, 1024 - 214);
        cairo_line_to(cr, 100, 1024 - 214);
        cairo_close_path(cr);
        cairo_fill(cr);
        // Normal drawing has to return before the pale seams, or their strokes would cut slits in
        // the cloth.
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        for (double y = 140; y < 214; y += 22) {
          cairo_move_to(cr, 200, 1024 - y);
          cairo_line_to(cr, 620, 1024 - y);
        }
        cairo_set_line_width(cr, 2);
        set_color(cr, alpha(pal::white, 0.25));
        cairo_stroke(cr);
      });
      // Outline of the bib's cut edge.
      cairo_move_to(cr, 256, 1024 - 214);
      cairo_line_to(cr, kMidX - 52, 1024 - 214);
      cairo_line_to(cr, kMidX - 52, 1024 - 280);
      cairo_move_to(cr, kMidX + 52, 1024 - 280);
      cairo_line_to(cr, kMidX + 52, 1024 - 214);
      cairo_line_to(cr, 550, 1024 - 214);
      stroke_ink(cr, kLine);
      rounded_rect_path(cr, kMidX - 30, 1024 - 262, 60, 40, 10);
      paint(cr, {lighten(denim, 0.2), kLineSmall, 0.6, 0.5});
      heart(cr, kMidX, 1024 - 242, 20, pal::coral, kLineSmall);
      for (int s : {-1, 1}) {
        circle_path(cr, kMidX + s * 38, 1024 - 268, 8);
        paint(cr, {pal::sunshine, kLineSmall, 0.9, 0.6});
      }
      erase_hands(cr, true, true);
      erase_feet(cr);
      break;
    }
    default: {  // rainbow jumper
      torso(cr, 132, 16, pal::coral, [&] {
        const Color bands[] = {pal::coral, pal::orange, pal::sunshine, pal::grass, pal::sky, pal::lilac};
        for (int i = 0; i < 6; ++i) {
          // Bands stack upwards from design y 120: coral covers 120 to 156 and lilac 300 to 336.
          // The lowest point of the hem is also 120 (132 less 12), so colour reaches all the way
          // down.
          cairo_rectangle(cr, 150, 1024 - (120 + (i + 1) * 36), 500, 36);
          set_color(cr, bands[i]);
          cairo_fill(cr);
        }
      });
      erase_hands(cr, true, true);
      erase_feet(cr);
      sleeves(cr, pal::sky, pal::white, 252);
      break;
    }
  }
  cairo_restore(cr);
}

// ---- Belts: a band across the lower belly, between the paws and the feet, with a buckle.
constexpr double kBeltY = 172, kBeltSag = 12, kBeltH = 30;

// A positive inset thins the band and a negative one fattens it: 0 gives 157 to 187 at the ends, 3
// gives 160 to 184. The ends at x 200 and 600 are left for a body clip to trim.
void band_path(cairo_t* cr, double inset) {
  const double top = kBeltY + kBeltH / 2 - inset, bot = kBeltY - kBeltH / 2 + inset;
  cairo_move_to(cr, 200, 1024 - top);
  cairo_curve_to(cr, 300, 1024 - top + kBeltSag, 500, 1024 - top + kBeltSag, 600, 1024 - top);
  cairo_line_to(cr, 600, 1024 - bot);
  cairo_curve_to(cr, 500, 1024 - bot + kBeltSag, 300, 1024 - bot + kBeltSag, 200, 1024 - bot);
  cairo_close_path(cr);
}

void belt_band(cairo_t* cr, Color fill) {
  // The body clip cuts the band's ends off without ink. The second pass supplies it by stroking
  // the body outline inside a band widened by kLine, so the end lines meet the ink along the top
  // and bottom.
  cairo_save(cr);
  body_cover_path(cr, 1.06);
  cairo_clip(cr);
  band_path(cr, 0);
  paint(cr, {fill, kLine, 0.8, 0.8});
  cairo_restore(cr);
  // The band's ends follow the body's sides.
  cairo_save(cr);
  band_path(cr, -kLine);
  cairo_clip(cr);
  body_cover_path(cr, 1.06);
  stroke_ink(cr, 2 * kLine);
  cairo_restore(cr);
}

// Clip to the band's inside, for stripes and studs.
void clip_band(cairo_t* cr) {
  // Leaves its clip in place, so callers wrap it in save and restore. The inset of 3 holds
  // patterns back from the band's edges, and the 1.06 must match belt_band.
  body_cover_path(cr, 1.06);
  cairo_clip(cr);
  band_path(cr, 3);
  cairo_clip(cr);
}

// The band's middle line, design y at x.
double band_y(double x) {
  // Follows the sag of band_path, treating x as if it advanced evenly along the curve; this is
  // exact at the ends and the middle and close in between. At x 400, t is 0.5 and the result is
  // 172 - 9 = 163.
  const double t = (x - 200) / 400;
  return kBeltY - 0.75 * kBeltSag * 4 * t * (1 - t);
}

void belt(cairo_t* cr, int w, int h, int n) {
  cairo_save(cr);
  item_space(cr, w, h, kBelts.x, kBelts.y);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The buckle's centre in cairo's y, about 861, taken from the sagging middle line so that
  // buckles sit on the band and not above it.
  const double bx = kMidX, by = 1024 - band_y(kMidX);
  switch (n) {
    case 1: {  // brown leather, gold buckle
      belt_band(cr, pal::chocolate);
      cairo_save(cr);
      clip_band(cr);
      // Five holes, from 450 to 538, all to the right of the buckle's edge at 425; each takes its
      // height from band_y to follow the curve.
      for (double x = 450; x < 560; x += 22) {
        circle_path(cr, x, 1024 - band_y(x), 3.5);
        set_color(cr, darken(pal::chocolate, 0.5));
        cairo_fill(cr);
      }
      cairo_restore(cr);
      rounded_rect_path(cr, bx - 28, by - 24, 56, 48, 12);
      paint(cr, {pal::sunshine, kLine, 1.0, 0.8});
      // Filled with the leather colour, so the buckle looks open with the belt passing behind.
      rounded_rect_path(cr, bx - 14, by - 11, 28, 22, 6);
      paint(cr, {pal::chocolate, kLineSmall, 0.4, 0.4});
      break;
    }
    case 2: {  // red with a star buckle
      belt_band(cr, pal::coral);
      star(cr, bx, by, 32, pal::sunshine, kLine, 0);
      break;
    }
    case 3: {  // rainbow
      belt_band(cr, pal::coral);
      cairo_save(cr);
      clip_band(cr);
      const Color bands[] = {pal::coral, pal::orange, pal::sunshine, pal::grass, pal::sky, pal::lilac};
      for (int i = 0; i < 14; ++i) {
        // Stripes span the full height and rely on clip_band to cut them to the belt. Fourteen of
        // 26 cover x 220 to 584, and the six colours start again at the seventh.
        cairo_rectangle(cr, 220 + i * 26, 0, 26, 1024);
        set_color(cr, bands[i % 6]);
        cairo_fill(cr);
      }
      cairo_restore(cr);
      circle_path(cr, bx, by, 24);
      paint(cr, {pal::white, kLine, 1.0, 0.6});
      circle_path(cr, bx, by, 11);
      paint(cr, {pal::sky, kLineSmall, 0.8, 0.5});
      break;
    }
    case 4: {  // sky with a heart buckle
      belt_band(cr, pal::sky);
      heart(cr, bx, by + 2, 50, pal::berry, kLine);
      break;
    }
    case 5: {  // green with a bone buckle
      belt_band(cr, pal::leaf);
      bone(cr, bx, by, 74, 0, pal::cream, kLine);
      break;
    }
    case 6: {  // pink sash tied in a big bow
      belt_band(cr, mix(pal::berry, pal::white, 0.35));
      for (int s : {-1, 1}) {
        // Ribbon tails.
        cairo_move_to(cr, bx + s * 6, by + 6);
        cairo_curve_to(cr, bx + s * 18, by + 30, bx + s * 26, by + 44, bx + s * 34, by + 58);
        cairo_line_to(cr, bx + s * 14, by + 62);
        cairo_curve_to(cr, bx + s * 10, by + 44, bx + s * 4, by + 30, bx, by + 8);
        cairo_close_path(cr);
        paint(cr, {pal::berry, kLineSmall, 0.8, 0.6});
        cairo_move_to(cr, bx, by);
        cairo_curve_to(cr, bx + s * 26, by - 40, bx + s * 56, by - 26, bx + s * 50, by);
        cairo_curve_to(cr, bx + s * 56, by + 26, bx + s * 26, by + 34, bx, by);
        cairo_close_path(cr);
        paint(cr, {pal::berry, kLine, 0.9, 0.7});
      }
      circle_path(cr, bx, by, 12);
      paint(cr, {mix(pal::berry, pal::white, 0.2), kLineSmall, 0.9, 0.6});
      break;
    }
    case 7: {  // purple with shiny gems
      belt_band(cr, mix(pal::lilac, pal::berry, 0.3));
      const Color gems[] = {pal::sky, pal::sunshine, pal::grass, pal::coral};
      int i = 0;
      for (double x = 262; x < 560; x += 36, ++i) {
        // Leaves room for the buckle: of the nine positions 262 to 550, those at 370 and 406 are
        // skipped. The counter i still advances on a skip, so the colours keep their rhythm by
        // position.
        if (std::fabs(x - bx) < 40) continue;
        star_path(cr, x, 1024 - band_y(x), 10, 6, 4, 45, 0.3);
        paint(cr, {gems[i % 4], kLineSmall, 1.0, 0.5});
      }
      circle_path(cr, bx, by, 26);
      paint(cr, {pal::sunshine, kLine, 1.0, 0.7});
      star_path(cr, bx, by, 15, 8, 4, 45, 0.3);
      paint(cr, {pal::berry, kLineSmall, 1.0, 0.5});
      break;
    }
    default: {  // sunny belt with a little pouch
      belt_band(cr, pal::sunshine);
      rounded_rect_path(cr, bx - 46, by - 6, 92, 62, 20);
      paint(cr, {pal::coral, kLine, 1.0, 0.8});
      cairo_move_to(cr, bx - 40, by + 16);
      cairo_curve_to(cr, bx - 20, by + 24, bx + 20, by + 24, bx + 40, by + 16);
      stroke_ink(cr, kLineSmall);
      circle_path(cr, bx, by + 22, 7);
      paint(cr, {pal::white, kLineSmall, 0.9, 0.5});
      paw_print(cr, bx, by + 40, 16, pal::white);
      // The pouch hangs down to by + 56, about design y 107, so this belt cuts out the feet as
      // well as the paws.
      erase_feet(cr);
      break;
    }
  }
  // Done once after the switch, so that buckles, bows and the pouch are cut along with the band
  // wherever a paw is in front.
  erase_hands(cr, true, true);
  cairo_restore(cr);
}

}  // namespace

// Builds its keys from the same patterns and counts as all_pictures, so the names agree by
// construction. Each lambda copies n, because it runs long after the loop variable is gone.
// Raising a count past 8 without a new case would repeat the default design.
void add_wear_drawers(std::map<std::string, Draw>& m) {
  for (int n = 1; n <= kClothes.variants; ++n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, kClothes.pattern, n);
    m[buf] = [n](cairo_t* cr, int w, int h) { cloth(cr, w, h, n); };
  }
  for (int n = 1; n <= kBelts.variants; ++n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, kBelts.pattern, n);
    m[buf] = [n](cairo_t* cr, int w, int h) { belt(cr, w, h, n); };
  }
}

}  // namespace art::dressup
