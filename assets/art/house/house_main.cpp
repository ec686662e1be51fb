// puppyday_house_artgen: writes every house-building picture into the asset folder, and for
// review a contact sheet and a preview of the garden at four moments of the build.
//
//   puppyday_house_artgen --out DIR [--sheet FILE] [--preview FILE]
#include <cstdio>
#include <string>
#include <vector>

#include "house.h"
#include "house_manifest.h"
#include "generator.h"

namespace {

using namespace art;
using namespace art::house;

// A picture centred on a design point (y up), as the scene places it.
void place(cairo_t* cr, const std::string& dir, const std::string& file, double x, double y) {
  // A picture that cannot be loaded is reported and left out, and the rest of the preview is still
  // drawn.
  cairo_surface_t* s = load_png(dir + "/" + file);
  if (!s) {
    std::fprintf(stderr, "house preview: missing %s\n", file.c_str());
    return;
  }
  const double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  // Turns the centre with y up into a top left corner with y down: a 420 x 220 pillow at (393,
  // 491) starts at (183, 423).
  cairo_set_source_surface(cr, s, x - w / 2, 1024 - y - h / 2);
  cairo_paint(cr);
  cairo_surface_destroy(s);
}

// Takes the position from kHousePictures and draws nothing for a name not listed there, so
// pictures of other generators go through place() with their own coordinates.
void placed(cairo_t* cr, const std::string& dir, const char* name) {
  for (const auto& p : kHousePictures)
    if (std::string(name) == p.name) place(cr, dir, name, p.x, p.y);
}

void preview(const std::string& dir, const std::string& out) {
  const double k = 0.5;
  // Four half-size screens side by side, 1536 x 512 pixels.
  Canvas c(static_cast<int>(768 * k * 4), static_cast<int>(1024 * k));
  cairo_t* cr = c.cr();
  const char* sticks[] = {"left_back_stick.png", "left_front_stck.png", "left_up_stick.png", "up_stick.png",
                          "right_back_stick.png", "right_front_stck.png", "right_up_stick.png"};
  for (int q = 0; q < 4; ++q) {
    cairo_save(cr);
    // The shift comes before the scaling, so it counts in output pixels: panel 1 starts at 384.
    cairo_translate(cr, q * 768 * k, 0);
    cairo_scale(cr, k, k);
    cairo_rectangle(cr, 0, 0, 768, 1024);
    cairo_clip(cr);
    place(cr, dir, "puppy_house_making_bg.png", 384, 512);
    place(cr, dir, "back.png", 49, 866);
    place(cr, dir, "More.png", 707, 865);
    // The first stick is still on its way, away from its slot at (200, 540).
    if (q == 0) {
      place(cr, dir, "left_back_stick.png", 375, 277);
    } else if (q == 1) {
      for (const char* s : sticks) placed(cr, dir, s);
      place(cr, dir, "carten_side_right_thumb.png", 390, 64);
    } else {
      // The last two panels show the finished house with decoration sets 1 and 6. The calls below
      // run from back to front: the puppy covers the pillow, and the curtains and roof come over
      // both.
      const int v = q == 2 ? 1 : 6;
      const int dog = q == 2 ? 1 : 3;
      char buf[64];
      placed(cr, dir, "down.png");
      for (const char* s : sticks) placed(cr, dir, s);
      placed(cr, dir, "house_decorate_back.png");
      std::snprintf(buf, sizeof buf, "soft_sheet_%d.png", v);
      place(cr, dir, buf, 403, 321);
      std::snprintf(buf, sizeof buf, "pillow_%d.png", v);
      place(cr, dir, buf, 393, 491);
      std::snprintf(buf, sizeof buf, "dog%d.png", dog);
      place(cr, dir, buf, 388, 457);
      placed(cr, dir, "carten_side_right.png");
      placed(cr, dir, "carten_side_left.png");
      placed(cr, dir, "top.png");
      placed(cr, dir, "up_squre.png");
      std::snprintf(buf, sizeof buf, "bunting_%d.png", v);
      place(cr, dir, buf, 388, 722);
      placed(cr, dir, "pillow_button.png");
      placed(cr, dir, "soft_sheet_button.png");
      placed(cr, dir, "bunting_button.png");
      place(cr, dir, "next.png", 49, 745);
    }
    cairo_restore(cr);
  }
  c.write_png(out);
}

}  // namespace

int main(int argc, char** argv) {
  const GenArgs args = parse_args(argc, argv, {.preview = "--preview", .jobs = false});
  auto jobs = listed(kHousePictures);
  // The order matters: the preview loads the PNG files from the output folder, so they must be
  // written first. A failure in either step ends the run with code 1.
  if (!attach_drawers(jobs, drawers(), "house artgen")) return 1;
  if (!write_all(jobs, args.out, args.jobs, "house artgen")) return 1;
  if (!args.sheet.empty()) contact_sheet(jobs, args.out, args.sheet, {.checker = false});
  if (!args.preview.empty()) preview(args.out, args.preview);
  std::printf("house artgen: %zu pictures\n", jobs.size());
  return 0;
}
