// The garden, the frame sticks, the floor, the back wall, curtains, crest and roof, and the
// tray thumbs. Every piece is drawn in design space at the place it snaps to.
#include <cmath>

#include "house.h"
#include "house_manifest.h"

namespace art::house {

namespace {

const Color kWood = pal::wood;
// A darker tone for the back posts and the top beam, which sets them behind the front posts.
const Color kBackWood = darken(pal::wood, 0.12);
const Color kRoof = pal::coral;
const Color kCurtain = pal::berry;

// An unknown name yields the first row, the garden, so the returned reference is valid in either
// case; names passed in must be spelled as in the table.
const HousePicture& picture_of(const std::string& name) {
  for (const auto& p : kHousePictures)
    if (name == p.name) return p;
  return kHousePictures[0];
}

// Runs `draw` in design space for the picture `name`.
Draw in_design(const std::string& name, std::function<void(cairo_t*)> draw) {
  // Name and drawer are copied into the closure, and the centre is looked up when it runs. For
  // left_back_stick.png, 70 x 440 around (200, 540), the foot at D(200, 387) lands on pixel (35,
  // 373).
  return [name, draw](cairo_t* cr, int w, int h) {
    const auto& p = picture_of(name);
    cairo_save(cr);
    to_design(cr, w, h, p.x, p.y);
    draw(cr);
    cairo_restore(cr);
  };
}

// ---- frame pieces, design points

void left_back(cairo_t* cr) { plank(cr, D(200, 387), D(200, 752), 56, kBackWood); }
// The ends and thicknesses of the seven frame pieces are repeated in the slot() calls of garden();
// change them together, or a piece will no longer cover its dashed slot.
void left_front(cairo_t* cr) { plank(cr, D(139, 264), D(139, 645), 58, kWood); }
void right_back(cairo_t* cr) { plank(cr, D(614, 379), D(614, 745), 56, kBackWood); }
void right_front(cairo_t* cr) { plank(cr, D(674, 267), D(674, 648), 58, kWood); }
void left_up(cairo_t* cr) { plank(cr, D(135, 668), D(210, 786), 34, kWood); }
void right_up(cairo_t* cr) { plank(cr, D(689, 666), D(614, 784), 34, kWood); }
void up_beam(cairo_t* cr) { plank(cr, D(186, 779), D(638, 779), 38, kBackWood); }

void floor_piece(cairo_t* cr) {
  // Front face, then the top seen from above, planks running to the back.
  rounded_rect_path(cr, 100, Y(293), 626, 31, 12);
  paint(cr, {darken(kWood, 0.22), kLine, 0.5, 0.8});
  // The front edge is 614 wide and the back edge 478, so the floor narrows with distance. It is
  // painted after the front face and covers that face's upper edge.
  const std::vector<Pt> top{D(106, 290), D(720, 290), D(648, 390), D(170, 390)};
  poly_path(cr, top);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  paint(cr, {lighten(kWood, 0.18), kLine, 0.8, 0.6});
  cairo_save(cr);
  poly_path(cr, top);
  cairo_clip(cr);
  cairo_set_line_width(cr, 2.5);
  set_color(cr, alpha(darken(kWood, 0.4), 0.55));
  for (int k = 1; k < 8; ++k) {
    // The same fraction is taken along both edges, so the lines draw together towards the back:
    // for k = 4 the line runs from x = 413 to 409.
    const double f = k / 8.0;
    cairo_move_to(cr, 106 + (720 - 106) * f, Y(290));
    cairo_line_to(cr, 170 + (648 - 170) * f, Y(390));
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  for (int k = 0; k < 5; ++k) paw_print(cr, 190 + k * 110, Y(277), 14, alpha(pal::cream, 0.85));
}

void back_wall(cairo_t* cr) {
  // The bounds are in design space, so y1 is the upper edge and Y(y1) the top of the rectangle on
  // the canvas.
  const double x0 = 233, x1 = 580, y0 = 392, y1 = 748;
  rounded_rect_path(cr, x0, Y(y1), x1 - x0, y1 - y0, 14);
  paint(cr, {pal::peach, kLine, 0.6, 0.6});
  cairo_save(cr);
  rounded_rect_path(cr, x0, Y(y1), x1 - x0, y1 - y0, 14);
  cairo_clip(cr);
  for (int k = 0; k < 7; ++k) {
    const double px = x0 + k * (x1 - x0) / 7;
    if (k % 2) {
      cairo_rectangle(cr, px, Y(y1), (x1 - x0) / 7, y1 - y0);
      set_color(cr, alpha(pal::cream, 0.55));
      cairo_fill(cr);
    }
    cairo_move_to(cr, px, Y(y1));
    cairo_line_to(cr, px, Y(y0));
  }
  cairo_set_line_width(cr, 2.5);
  set_color(cr, alpha(darken(pal::peach, 0.45), 0.6));
  cairo_stroke(cr);
  // The roof's shade on the wall's top.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, Y(y1), 0, Y(y1 - 90));
  // The shade fades to nothing over 90 units. Beyond its last stop the gradient stays transparent,
  // so painting the whole clip darkens the top of the wall alone.
  cairo_pattern_add_color_stop_rgba(g, 0, 0.23, 0.16, 0.12, 0.28);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.23, 0.16, 0.12, 0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  circle_path(cr, 406, Y(690), 32);
  paint(cr, {pal::sky, kLineSmall, 1, 0.4});
  // The window bars reach 32 from the centre (406, 690), the radius of the disc, so they end on
  // its rim.
  cairo_move_to(cr, 406, Y(722));
  cairo_line_to(cr, 406, Y(658));
  cairo_move_to(cr, 374, Y(690));
  cairo_line_to(cr, 438, Y(690));
  stroke_ink(cr, 4);
  shine_spot(cr, 394, Y(702), 9, 6);
}

// Left curtain in its own picture's terms; the right one is its mirror image.
void curtain_shape(cairo_t* cr) {
  // The cloth is 150 wide at the rod, narrows to 44 at y = 486 where the bow ties it, and widens
  // again to a hem that waves between 340 and 332.
  blob_path(cr, {D(72, 646), D(146, 650), D(222, 646), D(190, 566), D(136, 486), D(150, 420), D(172, 340),
                 D(140, 332), D(112, 340), D(84, 332), D(64, 340), D(78, 420), D(92, 486), D(70, 566)},
            0.7);
}

void curtain_left(cairo_t* cr) {
  curtain_shape(cr);
  paint(cr, {kCurtain, kLine, 0.9, 0.7});
  cairo_save(cr);
  curtain_shape(cr);
  cairo_clip(cr);
  // Soft folds and polka dots.
  cairo_set_line_width(cr, 3);
  set_color(cr, alpha(darken(kCurtain, 0.35), 0.5));
  for (double fx : {96.0, 126.0, 160.0}) {
    // The factor 0.2 gathers the folds at the tie: lines starting at 96, 126 and 160 pass it at
    // about 112, 118 and 125.
    curve_path(cr, {D(fx, 640), D(fx + 8, 560), D(118 + (fx - 126) * 0.2, 486), D(fx - 8, 410), D(fx - 14, 340)});
    cairo_stroke(cr);
  }
  // The grid of dots is larger than the cloth and the clip trims it; odd rows move by 18, half the
  // spacing.
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 5; ++c) {
      circle_path(cr, 70 + c * 36 + (r % 2) * 18, Y(630 - r * 36), 5);
      set_color(cr, alpha(pal::white, 0.75));
      cairo_fill(cr);
    }
  // The clip has to end here, because the rod and the tie reach past the edges of the cloth.
  cairo_restore(cr);
  // Rod and the tie-back bow.
  rounded_rect_path(cr, 64, Y(660), 166, 18, 9);
  paint(cr, {pal::sunshine, kLineSmall, 1, 0.5});
  rounded_rect_path(cr, 84, Y(496), 70, 20, 10);
  paint(cr, {pal::sunshine, kLineSmall, 1, 0.5});
  heart(cr, 119, Y(486), 26, pal::sunshine, kLineSmall);
}

void curtain_right(cairo_t* cr) {
  // Mirror about the two curtains' common axis: x' = 680 + (143 - x).
  cairo_save(cr);
  // Scaling applies to the points first and the shift second, so x becomes 823 - x: the rod from
  // 64 to 230 comes out from 593 to 759. Any change to the left curtain shows up in the right one
  // as well.
  cairo_translate(cr, 823, 0);
  cairo_scale(cr, -1, 1);
  curtain_left(cr);
  cairo_restore(cr);
}

void crest(cairo_t* cr) {
  // The post comes first, so the sign painted after it hides its upper end. It carries no bolts.
  plank(cr, D(401, 772), D(401, 836), 24, kWood, false);
  // A bone sign: the house's name plate, read without words.
  cairo_new_path(cr);
  for (double bx : {320.0, 482.0})
    for (double by : {836.0, 864.0}) circle_path(cr, bx, Y(by), 21);
  rounded_rect_path(cr, 318, Y(866), 166, 32, 14);
  // The knobs and the bar overlap; winding fills them as one bone without holes.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  paint(cr, {pal::cream, kLine, 0.9, 0.5});
  heart(cr, 401, Y(850), 30, pal::berry, kLineSmall);
  sparkle(cr, 352, Y(872), 7);
}

// The roof band: the offset outline of the open polyline `pts`, `t` thick (mitred corners).
std::vector<Pt> band(const std::vector<Pt>& pts, double t) {
  auto normal = [](Pt u, Pt v) {
    const double dx = v.x - u.x, dy = v.y - u.y, l = std::hypot(dx, dy);
    return Pt{dy / l, -dx / l};  // points up on the canvas (y down) for a left-to-right run
  };
  const double h = t / 2;
  std::vector<Pt> upper, lower;
  // Needs at least two points, and neighbours must differ, since the normal divides by their
  // distance. The two end points use the normal of their only segment, so the band is cut off
  // square there.
  for (size_t i = 0; i < pts.size(); ++i) {
    Pt n;
    double k = h;
    if (i == 0) {
      n = normal(pts[0], pts[1]);
    } else if (i + 1 == pts.size()) {
      n = normal(pts[i - 1], pts[i]);
    } else {
      // At a corner the two normals are added and scaled to length 1, which gives the direction
      // halfway between them. Dividing h by its cosine with either normal keeps the band at full
      // thickness: for the roof, 23 / 0.928 is about 24.8.
      const Pt a = normal(pts[i - 1], pts[i]), b = normal(pts[i], pts[i + 1]);
      n = {a.x + b.x, a.y + b.y};
      const double l = std::hypot(n.x, n.y);
      n = {n.x / l, n.y / l};
      k = h / (n.x * a.x + n.y * a.y);
    }
    upper.push_back({pts[i].x + n.x * k, pts[i].y + n.y * k});
    lower.push_back({pts[i].x - n.x * k, pts[i].y - n.y * k});
  }
  std::vector<Pt> out = upper;
  // The lower side is appended backwards, so the outline runs once round the band; in forward
  // order its sides would cross.
  out.insert(out.end(), lower.rbegin(), lower.rend());
  return out;
}

void roof(cairo_t* cr) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Gable under the roof, warm cream boards, a round window with a paw.
  const std::vector<Pt> gable{D(112, 646), D(678, 646), D(548, 768), D(242, 768)};
  poly_path(cr, gable);
  paint(cr, {pal::cream, kLine, 0.6, 0.5});
  cairo_save(cr);
  poly_path(cr, gable);
  cairo_clip(cr);
  cairo_set_line_width(cr, 2.5);
  set_color(cr, alpha(darken(pal::cream, 0.4), 0.6));
  for (int k = 1; k < 5; ++k) {
    // The board lines run past the gable on both sides and the clip trims them to its slope.
    cairo_move_to(cr, 100, Y(646 + k * 25));
    cairo_line_to(cr, 690, Y(646 + k * 25));
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  circle_path(cr, 395, Y(700), 30);
  paint(cr, {pal::sunshine, kLineSmall, 1, 0.5});
  paw_print(cr, 395, Y(700), 34, pal::white);
  // Eave board along the front.
  rounded_rect_path(cr, 96, Y(660), 598, 18, 9);
  paint(cr, {darken(kWood, 0.1), kLine, 0.6, 0.6});
  const auto outer = band({D(100, 662), D(236, 792), D(554, 792), D(690, 662)}, 46);
  poly_path(cr, outer);
  paint(cr, {kRoof, kLine, 1, 0.7});
  // Scalloped shingles along the band.
  cairo_save(cr);
  poly_path(cr, outer);
  cairo_clip(cr);
  cairo_set_line_width(cr, 3);
  set_color(cr, alpha(darken(kRoof, 0.4), 0.55));
  // Along the two slopes and the flat top, one row of scallops each.
  const Pt run[] = {{100, 662}, {236, 792}, {554, 792}, {690, 662}};
  for (int s = 0; s < 3; ++s) {
    // Chosen by length: the flat top of 318 gets 11 scallops about 29 apart, a slope of about 188
    // gets 6 about 31 apart. Each circle is 28 wide, so they nearly touch.
    const int n = s == 1 ? 11 : 6;
    for (int k = 0; k < n; ++k) {
      const double f = (k + 0.5) / n;
      const double x = run[s].x + (run[s + 1].x - run[s].x) * f, y = run[s].y + (run[s + 1].y - run[s].y) * f;
      // Starts each arc afresh; otherwise cairo would join it to the end of the previous one with
      // a straight line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, Y(y - 6), 14, 0.15 * kPi, 0.85 * kPi);
    }
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  shine_spot(cr, 250, Y(742), 40, 8, 0.5);
}

// ---- garden

void garden(cairo_t* cr, int w, int h) {
  // The garden needs no shift, as its picture is the whole 768 x 1024 design space. The sky fades
  // down to Y(560), where the grass begins.
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, Y(560));
  const Color top = pal::sky, low = lighten(pal::sky, 0.55);
  cairo_pattern_add_color_stop_rgb(sky, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(sky, 1, low.r, low.g, low.b);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  // Sun and clouds, clear of the back and more buttons.
  circle_path(cr, 590, Y(960), 44);
  paint(cr, {pal::sunshine, kLine, 1, 0.3});
  for (int k = 0; k < 10; ++k) {
    // Ten rays at steps of 36 degrees, from 58 to 74 from the centre, which leaves a gap around
    // the disc of radius 44.
    const double a = k * kPi / 5;
    cairo_move_to(cr, 590 + std::cos(a) * 58, Y(960) + std::sin(a) * 58);
    cairo_line_to(cr, 590 + std::cos(a) * 74, Y(960) + std::sin(a) * 74);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 7);
  set_color(cr, pal::sunshine);
  cairo_stroke(cr);
  // Centre in canvas units and a scale s that applies to the whole outline. Three circles and a
  // rounded bar overlap, and the winding rule merges them into one shape.
  auto cloud = [&](double cx, double cy, double s) {
    cairo_new_path(cr);
    circle_path(cr, cx - 34 * s, cy + 6 * s, 24 * s);
    circle_path(cr, cx, cy - 8 * s, 32 * s);
    circle_path(cr, cx + 36 * s, cy + 6 * s, 22 * s);
    rounded_rect_path(cr, cx - 56 * s, cy + 2 * s, 112 * s, 28 * s, 14 * s);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    paint(cr, {pal::white, kLineSmall, 0.3, 0.25, lighten(pal::outline, 0.55)});
  };
  cloud(250, Y(950), 1.0);
  cloud(430, Y(985), 0.7);
  cloud(720, Y(760), 0.6);
  cloud(70, Y(740), 0.55);
  // Hills, then the picket fence behind the house.
  blob_path(cr, {D(-60, 560), D(120, 640), D(300, 600), D(480, 650), D(660, 600), D(840, 640), D(840, 500), D(-60, 500)}, 0.8);
  paint(cr, {mix(pal::grass, pal::sky, 0.35), 0, 0.3, 0.2});
  // Pickets are 34 wide and 58 apart. They start at 540, and the grass then hides their feet.
  for (int k = 0; k < 14; ++k) {
    const double x = 10 + k * 58;
    cairo_new_path(cr);
    cairo_move_to(cr, x, Y(540));
    cairo_line_to(cr, x, Y(612));
    cairo_line_to(cr, x + 17, Y(630));
    cairo_line_to(cr, x + 34, Y(612));
    cairo_line_to(cr, x + 34, Y(540));
    cairo_close_path(cr);
    paint(cr, {pal::cream, kLineSmall, 0.4, 0.4});
  }
  // Ten units longer than the picture at either end, so the rounded ends of the rail fall outside
  // it.
  rounded_rect_path(cr, -10, Y(600), w + 20, 16, 6);
  paint(cr, {pal::cream, kLineSmall, 0.3, 0.3});
  // Grass, with lighter mown stripes.
  cairo_rectangle(cr, 0, Y(560), w, h - Y(560));
  set_color(cr, pal::grass);
  cairo_fill(cr);
  for (int k = 0; k < 6; ++k) {
    cairo_rectangle(cr, 0, Y(540 - k * 96), w, 40);
    set_color(cr, alpha(lighten(pal::grass, 0.3), 0.35));
    cairo_fill(cr);
  }
  // Where the house will stand: its shadow and the dashed slots of the frame.
  soft_shadow(cr, 412, Y(250), 350, 46, 0.22);
  cairo_save(cr);
  const double dash[] = {14, 10};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 4);
  set_color(cr, alpha(pal::white, 0.85));
  // Turns the axes so that the slot lies along x from a to b. The inset of 3 less half the pen
  // width of 4 keeps the dashes 1 unit inside the plank's edge, so the placed piece covers them.
  auto slot = [&](Pt a, Pt b, double t) {
    const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
    cairo_save(cr);
    cairo_translate(cr, a.x, a.y);
    cairo_rotate(cr, std::atan2(dy, dx));
    rounded_rect_path(cr, 3, -t / 2 + 3, l - 6, t - 6, (t - 6) * 0.4);
    cairo_restore(cr);
    cairo_stroke(cr);
  };
  slot(D(200, 387), D(200, 752), 56);
  slot(D(139, 264), D(139, 645), 58);
  slot(D(135, 668), D(210, 786), 34);
  slot(D(186, 779), D(638, 779), 38);
  slot(D(614, 379), D(614, 745), 56);
  slot(D(674, 267), D(674, 648), 58);
  slot(D(689, 666), D(614, 784), 34);
  // The floor's slot lies a few units inside the floor's own top face, 112 to 714 against 106 to
  // 720, and is covered in the same way.
  poly_path(cr, {D(112, 292), D(714, 292), D(646, 386), D(172, 386)});
  cairo_stroke(cr);
  cairo_restore(cr);
  // Flowers at the edges.
  Rng rng(6);
  const Pt spots[] = {{40, 470}, {736, 420}, {30, 200}, {744, 190}, {60, 330}, {720, 300}, {706, 520}, {26, 560}};
  int n = 0;
  for (const Pt& s : spots) {
    const Color petal = n % 3 == 0 ? pal::berry : n % 3 == 1 ? pal::sunshine : pal::lilac;
    // Each flower draws one number from the generator, so inserting a spot shifts the jitter of
    // those after it. The head sits 60 below the listed point.
    const double cx = s.x + rng.range(-6, 6), cy = Y(s.y - 60);
    cairo_move_to(cr, cx, cy + 10);
    cairo_line_to(cr, cx, cy + 40);
    stroke_ink(cr, 4, darken(pal::leaf, 0.3));
    cairo_new_path(cr);
    for (int p = 0; p < 5; ++p) {
      const double a = p * 2 * kPi / 5;
      circle_path(cr, cx + std::cos(a) * 10, cy + std::sin(a) * 10, 8);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    paint(cr, {petal, kLineSmall, 0.6, 0.3});
    circle_path(cr, cx, cy, 6);
    paint(cr, {pal::cream, 2, 0.5, 0});
    ++n;
  }
  // The tray: a low wooden crate the pieces are offered on.
  rounded_rect_path(cr, 112, Y(114), 540, 124, 18);
  paint(cr, {darken(kWood, 0.05), kLine, 0.6, 0.7});
  rounded_rect_path(cr, 112, Y(114), 540, 20, 10);
  paint(cr, {lighten(kWood, 0.2), kLineSmall, 0.8, 0.3});
  cairo_set_line_width(cr, 3);
  set_color(cr, alpha(darken(kWood, 0.45), 0.6));
  for (int k = 1; k < 3; ++k) {
    cairo_move_to(cr, 120, Y(94 - k * 30));
    cairo_line_to(cr, 644, Y(94 - k * 30));
  }
  cairo_stroke(cr);
  for (double bx : {140.0, 624.0}) {
    circle_path(cr, bx, Y(60), 6);
    paint(cr, {darken(kWood, 0.5), 0, 0.6, 0});
  }
}

// A tray thumb: the full piece drawn small on a round cream plate, so even a slim piece makes a
// big, clear thing to pick up.
Draw thumb_of(const std::string& big) {
  return [big](cairo_t* cr, int w, int h) {
    const auto& p = picture_of(big);
    // The map is fetched when the thumb is drawn, not when it is registered: thumb_of() is called
    // while drawers() is filling the map, and asking for it at that point would recurse without
    // end.
    const auto all = drawers();
    cairo_surface_t* tmp = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.w, p.h);
    cairo_t* t = cairo_create(tmp);
    // Draws the piece at full size first, so its outlines and details shrink with it. at() throws
    // when no drawer has that name.
    all.at(big)(t, p.w, p.h);
    cairo_destroy(t);
    // For a thumb of 140 x 128 the radius is 64 - 9 = 55; the plate sits 3 above the middle to
    // leave room for the shadow.
    const double cx = w / 2.0, cy = h / 2.0 - 3, r = std::min(w, h) / 2.0 - 9;
    soft_shadow(cr, cx, h - 10, r * 0.9, 7, 0.28);
    circle_path(cr, cx, cy, r);
    paint(cr, {pal::cream, kLineSmall, 0.8, 0.5});
    circle_path(cr, cx, cy, r - 7);
    cairo_set_line_width(cr, 2.5);
    set_color(cr, alpha(pal::sunshine, 0.9));
    cairo_stroke(cr);
    const double box = 2 * r - 18;
    // The smaller ratio lets the longer side fit: the box is 92, so the 170 x 340 curtain is
    // scaled by about 0.27 to 46 x 92. The shift below then centres it on the plate.
    const double k = std::min(box / p.w, box / p.h);
    cairo_save(cr);
    cairo_translate(cr, cx - p.w * k / 2, cy - p.h * k / 2);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, tmp, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    // The temporary surface must live until it has been painted, and is released here on each run.
    cairo_surface_destroy(tmp);
  };
}

}  // namespace

// Adds to the current path without clearing it, so several shapes can share one fill; a caller who
// wants the polygon alone must start with an empty path. An empty list adds nothing.
void poly_path(cairo_t* cr, const std::vector<Pt>& pts) {
  cairo_new_sub_path(cr);
  for (size_t i = 0; i < pts.size(); ++i) {
    if (i == 0)
      cairo_move_to(cr, pts[i].x, pts[i].y);
    else
      cairo_line_to(cr, pts[i].x, pts[i].y);
  }
  cairo_close_path(cr);
}

// a and b are canvas points, usually made with D(). The axes are moved to a and turned towards b,
// so the wood, grain and bolts are drawn as for a level plank of length l, whatever its lean.
void plank(cairo_t* cr, Pt a, Pt b, double t, Color wood, bool bolts) {
  const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
  cairo_save(cr);
  cairo_translate(cr, a.x, a.y);
  cairo_rotate(cr, std::atan2(dy, dx));
  cairo_new_path(cr);
  rounded_rect_path(cr, 0, -t / 2, l, t, t * 0.42);
  paint(cr, {wood, kLine, 1, 0.7});
  // Grain: two soft wavy lines along the stick.
  cairo_set_line_width(cr, 2.5);
  set_color(cr, alpha(darken(wood, 0.45), 0.5));
  // The grain lines lie on either side of the middle and stop 0.45 t short of the ends, clear of
  // the rounding; the 3 units up and down make the wave.
  for (double off : {-t * 0.18, t * 0.2}) {
    curve_path(cr, {{t * 0.45, off}, {l * 0.3, off + 3}, {l * 0.6, off - 3}, {l - t * 0.45, off}});
    cairo_stroke(cr);
  }
  if (bolts)
    for (double at : {t * 0.5, l - t * 0.5}) {
      // Bolts sit half a thickness from each end. Their radius grows with the plank up to 7: a 34
      // thick strut gets about 5.4, a 56 thick post is capped.
      circle_path(cr, at, 0, std::min(7.0, t * 0.16));
      paint(cr, {hex(0xB9B2A8), 2.5, 1, 0.4});
    }
  cairo_restore(cr);
}

void add_piece_drawers(std::map<std::string, Draw>& out) {
  // The garden is registered without in_design(): its centre (384, 512) is the middle of the
  // picture, so the shift would be zero, and it needs w and h itself.
  out["puppy_house_making_bg.png"] = garden;
  // Each name stands twice: as the key, and as the row that in_design() takes the centre from. The
  // two must agree, or the piece is drawn around another picture's centre.
  out["left_back_stick.png"] = in_design("left_back_stick.png", left_back);
  out["left_front_stck.png"] = in_design("left_front_stck.png", left_front);
  out["left_up_stick.png"] = in_design("left_up_stick.png", left_up);
  out["up_stick.png"] = in_design("up_stick.png", up_beam);
  out["right_back_stick.png"] = in_design("right_back_stick.png", right_back);
  out["right_front_stck.png"] = in_design("right_front_stck.png", right_front);
  out["right_up_stick.png"] = in_design("right_up_stick.png", right_up);
  out["down.png"] = in_design("down.png", floor_piece);
  out["house_decorate_back.png"] = in_design("house_decorate_back.png", back_wall);
  out["carten_side_left.png"] = in_design("carten_side_left.png", curtain_left);
  out["carten_side_right.png"] = in_design("carten_side_right.png", curtain_right);
  out["top.png"] = in_design("top.png", crest);
  out["up_squre.png"] = in_design("up_squre.png", roof);
  // The argument is the key of the full piece, whose name can differ from the thumb's:
  // back_thumb.png shows house_decorate_back.png.
  out["back_thumb.png"] = thumb_of("house_decorate_back.png");
  out["carten_side_right_thumb.png"] = thumb_of("carten_side_right.png");
  out["carten_side_left_thumb.png"] = thumb_of("carten_side_left.png");
  out["top_thumb.png"] = thumb_of("top.png");
  out["up_squret_thumb.png"] = thumb_of("up_squre.png");
  out["down_thumb.png"] = thumb_of("down.png");
}

// Builds a new map on each call, also for each thumb drawn; that costs little, as the drawers are
// only stored here and not run.
std::map<std::string, Draw> drawers() {
  std::map<std::string, Draw> out;
  add_piece_drawers(out);
  add_decor_drawers(out);
  return out;
}

}  // namespace art::house
