// puppyday_dressup_artgen: writes every dress-up picture into the asset folder, and for review
// a contact sheet and a preview of the dressing room with each puppy wearing items of every
// category where the scene puts them.
//
//   puppyday_dressup_artgen --out DIR [--sheet FILE] [--preview FILE] [--panel N] [--jobs N]
// With --panel N (0..7) the preview shows only that moment, at full size.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "dressup.h"
#include "dressup_manifest.h"
#include "generator.h"

namespace art::dressup {

// Keeps the pairs in the order given and passes each through P, so an outline can be written as a
// plain table of numbers.
std::vector<Pt> D(std::initializer_list<std::pair<double, double>> pts) {
  std::vector<Pt> v;
  for (const auto& p : pts) v.push_back(P(p.first, p.second));
  return v;
}

// Takes y up from the bottom of a 1024-high scene and flips it for cairo, whose y runs down: y 100
// becomes 924. The radii need no flip.
void ell(cairo_t* cr, double x, double y, double rx, double ry) { ellipse_path(cr, x, 1024 - y, rx, ry); }

// Moves the origin so that the scene point (cx, cy) lands in the middle of a w x h picture. For
// clothes (480 x 360 around 346, 232) the shift is (-106, -612), which takes cairo point (346,
// 792) to (240, 180). It changes the context's matrix and does not undo it, so cloth and belt wrap
// it in save and restore.
void item_space(cairo_t* cr, int w, int h, double cx, double cy) {
  cairo_translate(cr, w / 2.0 - cx, h / 2.0 - (1024 - cy));
}

namespace {

// Adds the shift to every rig point before P, so the tables below stay in rig numbers and one pair
// of constants moves all the outlines together.
std::vector<Pt> shifted(std::initializer_list<std::pair<double, double>> rig) {
  std::vector<Pt> v;
  for (const auto& p : rig) v.push_back(P(p.first + kShiftX, p.second + kShiftY));
  return v;
}

}  // namespace

// Runs from the bottom middle up the left side and down the right. The points mirror each other
// about rig x 392 (234 and 550 are both 158 away), so an edit on one side needs its twin on the
// other.
std::vector<Pt> body_outline() {
  return shifted({{392, 226}, {314, 230}, {252, 258}, {234, 338}, {252, 440}, {302, 530},
                  {392, 572}, {482, 530}, {532, 440}, {550, 338}, {532, 258}, {470, 230}});
}

// Mirrored about rig x 386, starting at the top; 172 and 600 are both 214 away from it.
std::vector<Pt> head_outline() {
  return shifted({{386, 803}, {470, 795}, {545, 763}, {590, 693}, {600, 603}, {585, 520}, {540, 462}, {465, 437},
                  {386, 431}, {307, 437}, {232, 462}, {187, 520}, {172, 603}, {182, 693}, {227, 763}, {302, 795}});
}

// The mirror is applied after the shift, so its axis has to carry kShiftX too. Rig x 258 ends up
// at 771 - 258 = 513, plus the shift.
std::vector<Pt> hand_outline(bool right) {
  auto v = shifted({{258, 462}, {284, 470}, {308, 462}, {326, 424}, {338, 388},
                    {330, 366}, {303, 357}, {274, 362}, {262, 388}, {254, 430}});
  // The right front leg is the left one mirrored about the rig's x = 385.5.
  if (right)
    for (auto& p : v) p.x = 2 * (385.5 + kShiftX) - p.x;
  return v;
}

// Clears pixels already drawn instead of painting over them, so the puppy's own paws show through
// the holes when the sprite lies on top of it. Call it after the garment is painted and before
// sleeves, which would otherwise be wiped out again.
void erase_hands(cairo_t* cr, bool left, bool right) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  // DEST_OUT looks only at the source's alpha, so the hue chosen here has no effect.
  set_color(cr, pal::outline);
  for (int side = 0; side < 2; ++side) {
    if ((side == 0 && !left) || (side == 1 && !right)) continue;
    blob_path(cr, hand_outline(side == 1));
    cairo_fill_preserve(cr);
    // A stroke is centred on its path, so twice kLine makes the hole reach kLine beyond the
    // outline and leaves room for the paw's ink.
    cairo_set_line_width(cr, 2 * kLine);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void erase_feet(cairo_t* cr) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  set_color(cr, pal::outline);
  for (double x : {kFootL, kFootR}) {
    // Both radii grow by kLine for the same reason as the wide stroke in erase_hands.
    ell(cr, x, kFootY, kFootRx + kLine, kFootRy + kLine);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// Repaints the upper part of each front leg in cloth, down to the design height `cuff`, then lays
// a band over the cut. It draws into the holes left by erase_hands, and the leg below the cuff
// stays bare.
void sleeves(cairo_t* cr, Color cloth, Color cuff_color, double cuff) {
  for (bool right : {false, true}) {
    cairo_save(cr);
    // Reaches from far above the picture down to the cuff line: with cuff 252 it ends at 1024 -
    // 252 = 772. The whole leg outline is painted, but only this part survives.
    cairo_rectangle(cr, 0, -2000, 2000, 2000 + (1024 - cuff));
    cairo_clip(cr);
    blob_path(cr, hand_outline(right));
    paint(cr, {cloth, kLine, 0.8, 0.8});
    cairo_restore(cr);
    // The cuff: a soft band across the leg at the sleeve's end.
    cairo_save(cr);
    blob_path(cr, hand_outline(right));
    cairo_clip(cr);
    // The two spans mirror each other about x 397.5; the leg clip above trims the band to the
    // leg's width.
    const double x0 = right ? 430 : 250, x1 = right ? 545 : 365;
    cairo_move_to(cr, x0, 1024 - cuff - 2);
    cairo_curve_to(cr, x0 + 30, 1024 - cuff + 6, x1 - 30, 1024 - cuff + 6, x1, 1024 - cuff - 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Ink goes down first and wider, then the cuff colour on the same kept path, which leaves
    // kLineSmall of ink showing on either side.
    cairo_set_line_width(cr, 16 + 2 * kLineSmall);
    set_color(cr, pal::outline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 16);
    set_color(cr, cuff_color);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

// Keys are file names and must agree with the names from all_pictures, since main has
// attach_drawers bring the two together.
std::map<std::string, Draw> drawers() {
  std::map<std::string, Draw> m;
  add_room_drawers(m);
  add_wear_drawers(m);
  add_extra_drawers(m);
  return m;
}

}  // namespace art::dressup

namespace {

using namespace art;
using namespace art::dressup;

// Owns its name as a string because item names are formatted in a buffer that lives for one loop
// pass.
struct Named {
  std::string name;
  int w, h;
};

// Lists the screens first, then each category's variants counted from 1: 7 screens and 8 + 8 + 7 +
// 8 + 8 items make 46 pictures.
std::vector<Named> all_pictures() {
  std::vector<Named> v;
  for (const auto& p : kDressupScreens) v.push_back({p.name, p.w, p.h});
  for (const auto& c : kItems)
    for (int n = 1; n <= c.variants; ++n) {
      char buf[64];
      std::snprintf(buf, sizeof buf, c.pattern, n);
      v.push_back({buf, c.w, c.h});
    }
  return v;
}

// One picture at a design position (y up), anchored at its centre.
void place(cairo_t* cr, const std::string& dir, const std::string& file, double x, double y, double scale = 1) {
  cairo_surface_t* s = load_png(dir + "/" + file);
  // A missing file is reported and skipped, so the rest of the preview still gets drawn.
  if (!s) {
    std::fprintf(stderr, "preview: missing %s\n", file.c_str());
    return;
  }
  const double w = cairo_image_surface_get_width(s) * scale, h = cairo_image_surface_get_height(s) * scale;
  cairo_save(cr);
  // The translation comes before the scaling so that it is measured in scene points. The 768 x
  // 1024 background at (384, 512) lands exactly at (0, 0).
  cairo_translate(cr, x - w / 2, 1024 - y - h / 2);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(s);
}

std::string fmt(const char* pattern, int n) {
  char buf[96];
  std::snprintf(buf, sizeof buf, pattern, n);
  return buf;
}

// Eight moments at half size: puppies 1 to 4 wearing variant k, then k + 4, of every category,
// in the scene's drawing order (z 0 first, then z 1). With `panel` >= 0, only that one at full size.
void preview(const std::string& dir, const std::string& out, int panel) {
  const double k = panel >= 0 ? 1.0 : 0.5;
  const int cols = panel >= 0 ? 1 : 4, rows = panel >= 0 ? 1 : 2;
  Canvas c(static_cast<int>(768 * k * cols), static_cast<int>(1024 * k * rows));
  cairo_t* cr = c.cr();
  for (int q = 0; q < cols * rows; ++q) {
    const int p = panel >= 0 ? panel : q;
    // Puppies repeat after four while variants run on: panel 5 shows puppy 2 with variant 6.
    const int pup = p % 4 + 1, v = p + 1;
    cairo_save(cr);
    cairo_translate(cr, (q % 4) * 768 * k, (q / 4) * 1024 * k);
    cairo_scale(cr, k, k);
    // Keeps anything that hangs over a panel's edge out of its neighbours.
    cairo_rectangle(cr, 0, 0, 768, 1024);
    cairo_clip(cr);
    place(cr, dir, "dressup-screen-bg.png", 384, 512);
    place(cr, dir, "next.png", 700, 875);
    place(cr, dir, "back.png", 49, 875);
    place(cr, dir, "More.png", 70, 755);
    place(cr, dir, fmt("dressup_charactor-%d.png", pup), 313, 248);
    for (const auto& b : {std::pair{"cloth-button.png", 731}, {"belt-button.png", 596}, {"goggle-button.png", 457},
                          {"hat-button.png", 309}, {"toy-button.png", 169}})
      place(cr, dir, b.first, 689, b.second);
    place(cr, dir, fmt("cloth-%d.png", v), kClothes.x, kClothes.y);
    place(cr, dir, fmt("belt-%d.png", v), kBelts.x, kBelts.y);
    place(cr, dir, fmt("toy-%d.png", v), kToys.x, kToys.y);
    struct Face {
      const char* file;
      double x, y;
    };
    const Face face[] = {{"charactor-%d-head.png", 397, 462},          {"charactor-%d-mouth-exp-3.png", 400, 337},
                         {"character-%d-nose.png", 397, 401},          {"charactor-%d-eye-exp-1.png", 396, 447},
                         {"charactor-%d-left-eye-lance.png", 333, 436}, {"charactor-%d-right-eye-lance.png", 461, 436},
                         {"charactor-%d-left-ear.png", 265, 547},      {"charactor-%d-right-ear.png", 533, 510},
                         {"charactor-%d-left-eye-bro.png", 325, 504},  {"charactor-%d-right-eye-bro.png", 470, 502}};
    // The face goes over clothes, belt and toy but under the hat and goggles, so this order has to
    // stay.
    for (const auto& f : face) place(cr, dir, fmt(f.file, pup), f.x, f.y);
    place(cr, dir, fmt("hat-%d.png", v), kHats.x, kHats.y);
    // Goggles have one variant fewer than the other categories, so the last panel shows number 7
    // again.
    place(cr, dir, fmt("goggle-%d.png", std::min(v, kGoggles.variants)), kGoggles.x, kGoggles.y);
    cairo_restore(cr);
  }
  c.write_png(out);
}

}  // namespace

// The order matters: preview loads the finished PNGs back from the output folder, so write_all
// must have succeeded first. A failure in either of the first two steps ends the run with exit
// code 1.
int main(int argc, char** argv) {
  const GenArgs args = parse_args(argc, argv, {.preview = "--preview", .panels = 8});
  auto jobs = listed(all_pictures());
  if (!attach_drawers(jobs, drawers(), "dressup artgen")) return 1;
  if (!write_all(jobs, args.out, args.jobs, "dressup artgen")) return 1;
  if (!args.sheet.empty()) contact_sheet(jobs, args.out, args.sheet);
  if (!args.preview.empty()) preview(args.out, args.preview, args.panel);
  std::printf("dressup artgen: %zu pictures\n", jobs.size());
  return 0;
}
