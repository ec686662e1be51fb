// puppyday_grooming_artgen: writes every grooming picture into the asset folder, and for
// review a contact sheet and a preview of the bathroom with the puppy and the props placed
// where the scene puts them (hidden probes shown dashed).
//
//   puppyday_grooming_artgen --out DIR [--sheet FILE] [--preview FILE] [--panel N] [--jobs N]
// With --panel N (0..7) the preview shows only that moment, at full size.
#include <cstdio>
#include <string>
#include <vector>

#include "grooming.h"
#include "grooming_manifest.h"
#include "generator.h"
#include "puppy.h"

namespace {

using namespace art;
using namespace art::grooming;

// One scene moment: pictures at design positions (y up), anchor at the centre, in order.
struct Item {
  // A name relative to the asset folder.
  std::string file;
  double x, y;
  double opacity = 1, scale = 1, fill = 1;  // fill < 1 crops from the top, as the bar does
  bool probe = false;                       // hidden in the game: drawn as a dashed box
};

// Pastes finished PNGs from `dir` onto a borrowed cairo context in call order, so later items
// cover earlier ones.
class Scene {
 public:
  Scene(cairo_t* cr, const std::string& dir) : cr_(cr), dir_(dir) {}
  // A picture that can't be loaded is reported and skipped, so the rest of the panel still
  // appears.
  void add(const Item& it) {
    cairo_surface_t* s = load_png(dir_ + "/" + it.file);
    if (!s) {
      std::fprintf(stderr, "preview: missing %s\n", it.file.c_str());
      return;
    }
    const double w = cairo_image_surface_get_width(s) * it.scale, h = cairo_image_surface_get_height(s) * it.scale;
    // Turns a y-up centre into a y-down top left corner. tap.png, 140x140 at (628, 550), lands at
    // x 558 and y 1024 - 550 - 70 = 404.
    const double x0 = it.x - w / 2, y0 = 1024 - it.y - h / 2;
    // For a probe the picture is loaded only for its size; opacity and fill play no part.
    if (it.probe) {
      cairo_rectangle(cr_, x0, y0, w, h);
      const double dash[] = {8, 6};
      cairo_set_dash(cr_, dash, 2, 0);
      cairo_set_line_width(cr_, 2);
      cairo_set_source_rgba(cr_, 0.9, 0.1, 0.2, 0.9);
      cairo_stroke(cr_);
      // This branch has no save and restore, so the dash is cleared by hand; otherwise later
      // strokes would be dashed too.
      cairo_set_dash(cr_, nullptr, 0, 0);
    } else {
      cairo_save(cr_);
      // Keeps the lower part. progress-bar-3.png is 392 high, so at fill 0.6 the top 156.8 rows
      // are cut and the bottom 235.2 stay.
      cairo_rectangle(cr_, x0, y0 + h * (1 - it.fill), w, h * it.fill);
      cairo_clip(cr_);
      cairo_translate(cr_, x0, y0);
      cairo_scale(cr_, it.scale, it.scale);
      cairo_set_source_surface(cr_, s, 0, 0);
      cairo_paint_with_alpha(cr_, it.opacity);
      cairo_restore(cr_);
    }
    cairo_surface_destroy(s);
  }
  // Adds the rig parts in table order, using each file entry as a printf pattern filled with `n`.
  // The mouth keeps its rig position but takes the picture of the chosen expression.
  void puppy(int n, int mouth = 3) {
    char buf[128];
    for (const auto& e : puppy::kRig) {
      std::snprintf(buf, sizeof buf, e.file, n);
      std::string file = buf;
      if (e.part == puppy::Part::Mouth) {
        std::snprintf(buf, sizeof buf, "charactor-%d-mouth-exp-%d.png", n, mouth);
        file = buf;
      }
      add({file, e.x, e.y});
    }
  }

 private:
  cairo_t* cr_;
  std::string dir_;
};

// The twenty bubble places, in creation order.
constexpr Pt kBubbles[20] = {{323.2, 725.5}, {427.0, 722.7}, {522.8, 659.8}, {524.8, 547.0}, {431.0, 496.0},
                             {325.2, 494.9}, {250.3, 566.9}, {232.3, 645.8}, {247.2, 460.1}, {257.3, 363.3},
                             {285.2, 263.5}, {343.1, 198.6}, {376.1, 245.5}, {462.9, 216.6}, {477.9, 292.4},
                             {487.9, 389.2}, {497.8, 455.2}, {382.0, 402.2}, {380.1, 326.3}, {330.1, 386.2}};
// Indexed from 0, while the picture names count from 1: kNails[3] belongs to cline-nail4.png and
// dust-nail4.png.
constexpr Pt kNails[6] = {{306.1, 483.0}, {380.1, 481.1}, {442.0, 501.0}, {527.8, 500.1}, {586.7, 479.1}, {662.5, 483.0}};
constexpr Pt kEarSpots[5] = {{149.5, 770.5}, {366.1, 518.1}, {446.9, 231.5}, {580.7, 761.6}, {147.5, 306.2}};

// All panels at half size in `out`; with `panel` >= 0, only that panel at full size.
void preview(const std::string& dir, const std::string& out, int panel = -1) {
  const int cols = panel >= 0 ? 1 : 4, rows = panel >= 0 ? 1 : 2;
  const double k = panel >= 0 ? 1.0 : 0.5;
  // Each panel is 768x1024 design points plus a 50 point strip for the caption, so the full grid
  // is 1536x1074 pixels and a single panel 768x1074.
  Canvas c(static_cast<int>(768 * k * cols), static_cast<int>((1024 + 50) * k * rows));
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, 0.99, 0.96, 0.9);
  cairo_paint(cr);
  // One title per moment; the count has to agree with the 4 by 2 grid, the switch below and the
  // `panels` value in main.
  const char* titles[] = {"bowl on the head", "soap: twenty bubbles", "towel on the wet coat", "tool panel, reward star",
                          "teeth: brush probe on dirt C", "nails: clipper over nail 4", "ears: bud rubbing spot 2",
                          "tools at rest"};
  for (int q = 0; q < cols * rows; ++q) {
    // `q` is the slot on the canvas and `p` the moment shown there. They differ only for a single
    // panel: with `panel` 5, slot 0 shows moment 5.
    const int p = panel >= 0 ? panel : q;
    cairo_save(cr);
    cairo_translate(cr, (q % cols) * 768 * k, (q / cols) * (1024 + 50) * k);
    cairo_scale(cr, k, k);
    // The clip keeps oversized or off-edge pictures out of neighbouring panels and the caption
    // strip.
    cairo_rectangle(cr, 0, 0, 768, 1024);
    cairo_clip(cr);
    Scene s(cr, dir);
    s.add({"care-screen-bg.png", 384, 512});
    s.add({"back.png", 49, 875});
    s.add({"More.png", 60, 755, 1, 0.9});
    // Cycles through puppies 1 to 4, so panels 0 and 4 both show puppy 1.
    const int pup = p % 4 + 1;
    s.puppy(pup, p == 3 ? 4 : 3);
    char buf[64];
    switch (p) {
      case 0:
        s.add({"charator-1-3-bowl.png", 385, 608});
        s.add({"tap.png", 628, 550});
        s.add({"shower.png", 384, 929});
        s.add({"dust.png", 412, 456});
        break;
      case 1:
        s.add({"shower.png", 384, 929});
        s.add({"dust.png", 412, 456});
        // The first 14 bubbles are full size and the last 6 half size.
        for (int i = 0; i < 20; ++i) s.add({"shop_bubble.png", kBubbles[i].x, kBubbles[i].y, 1, i < 14 ? 1.0 : 0.5});
        s.add({"soap.png", 470, 330});
        s.add({"progress-bar-1.png", 34, 418});
        // The fill goes over the bar drawn just before it, so this order matters.
        s.add({"progress-bar-3.png", 33, 417, 1, 1, 0.6});
        break;
      case 2:
        s.add({"water.png", 412, 500, 0.8});
        s.add({"towel.png", 300, 380});
        s.add({"progress-bar-1.png", 34, 418});
        s.add({"progress-bar-3.png", 33, 417, 1, 1, 0.35});
        s.add({"towel.png", 638, 161, 0.35});
        break;
      case 3:
        s.add({"brush-button.png", 193, 63.76});
        // Half the 130 pixel button is 65, so the star picture is centred on the button's lower
        // left corner.
        s.add({"staronpanel.png", 193 - 65, 63.76 - 65});
        s.add({"blank_button.png", 382, 63.76});
        s.add({"nail-clinner-button.png", 568, 63.76});
        s.add({"star_particle.png", 357, 467});
        s.add({"next.png", 700, 875});
        break;
      case 4:
        std::snprintf(buf, sizeof buf, "charactor-%d-mouth.png", pup);
        s.add({buf, 437, 390});
        s.add({"teeth.png", 437, 413});
        s.add({"teeth-dust.png", 437, 413});
        s.add({"teeth-dust-1.png", 362, 403});
        s.add({"teeth-dust-2.png", 517, 405, 0.5});
        s.add({"brush.png", 377, 365});
        // The probe sits on the centre of teeth-dust-2.png, not on the centre of the brush
        // picture, which is 140 points further left.
        s.add({"tap.png", 517, 405, 1, 1, 1, true});
        s.add({"Star_c.png", 434, 392});
        break;
      case 5:
        std::snprintf(buf, sizeof buf, "charactor-%d-nail.png", pup);
        s.add({buf, 479, 385});
        for (int i = 0; i < 6; ++i) {
          s.add({"cline-nail" + std::to_string(i + 1) + ".png", kNails[i].x, kNails[i].y});
          // The dust covers the clean nail beneath it: full on nails 1 to 3, half gone on nail 4,
          // invisible on 5 and 6.
          s.add({"dust-nail" + std::to_string(i + 1) + ".png", kNails[i].x, kNails[i].y, i < 3 ? 1.0 : i == 3 ? 0.5 : 0.0});
        }
        s.add({"nail-clinner.png", 428, 410});
        // The small box marks nail 4 at about (528, 500), 100 right of and 90 above the clipper's
        // centre; the next dashed box but one outlines the whole clipper picture.
        s.add({"drop.png", 528, 500, 1, 1, 1, true});
        s.add({"nail-clinner.png", 428, 410, 1, 1, 1, true});
        break;
      case 6:
        s.add({"ear-cline-bg.png", 384, 512});
        for (int i = 0; i < 5; ++i) s.add({"ear-dust.png", kEarSpots[i].x, kEarSpots[i].y});
        s.add({"move-image.png", 420, 560});
        s.add({"tap.png", 420, 560, 1, 1, 1, true});
        break;
      case 7:
        s.add({"brush.png", 212, 81});
        s.add({"nail-clinner.png", 577, 89});
        s.add({"soap.png", 638, 161});
        s.add({"drop.png", 322, 598});
        s.add({"drop.png", 437, 602});
        s.add({"progress-bar-1.png", 34, 418});
        break;
    }
    cairo_restore(cr);
    // The restore has undone the scale and clip, so the caption is placed in canvas pixels and its
    // font stays 14 in both layouts.
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 14);
    cairo_set_source_rgb(cr, 0.23, 0.16, 0.12);
    cairo_move_to(cr, (q % cols) * 768 * k + 8, (q / cols) * (1024 + 50) * k + 1024 * k + 18);
    cairo_show_text(cr, titles[p]);
  }
  c.write_png(out);
}

}  // namespace

int main(int argc, char** argv) {
  const GenArgs args = parse_args(argc, argv, {.preview = "--preview", .panels = 8});
  auto jobs = listed(kGroomingPictures);
  // Pairing must succeed before drawing, since a listed job starts with an empty draw function.
  if (!attach_drawers(jobs, drawers(), "grooming artgen")) return 1;
  if (!write_all(jobs, args.out, args.jobs, "grooming artgen")) return 1;
  // The sheet and the preview both load the files written above, so they come last.
  if (!args.sheet.empty()) contact_sheet(jobs, args.out, args.sheet);
  if (!args.preview.empty()) preview(args.out, args.preview, args.panel);
  std::printf("grooming artgen: %zu pictures\n", jobs.size());
  return 0;
}
