// puppyday_feeding_artgen: writes every feeding picture into the asset folder, and for review a
// contact sheet and a preview of the kitchen with the puppy and the props placed where the scene
// puts them.
//
//   puppyday_feeding_artgen --out DIR [--sheet FILE] [--preview FILE] [--jobs N]
#include <cstdio>
#include <string>
#include <vector>

#include "feeding.h"
#include "feeding_manifest.h"
#include "generator.h"
#include "puppy.h"

namespace {

using namespace art;
using namespace art::feeding;

// A picture at a design position (y up), anchor at its centre unless given.
struct Item {
  std::string file;
  double x, y;
  // ax runs from the left edge and ay from the bottom edge, both as fractions of the picture, so
  // 1, 0 is the lower-right corner. Rotation is in degrees, and positive turns clockwise on
  // screen.
  double scale = 1, ax = 0.5, ay = 0.5, rotation = 0;
};

// A picture that fails to load is reported and skipped, so the rest of the preview is still drawn.
void place(cairo_t* cr, const std::string& dir, const Item& it) {
  cairo_surface_t* s = load_png(dir + "/" + it.file);
  if (!s) {
    std::fprintf(stderr, "preview: missing %s\n", it.file.c_str());
    return;
  }
  const double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  cairo_save(cr);
  // Cairo applies these to the picture in reverse order: the anchor goes to the origin, then
  // scaling and turning happen around it, then it moves to its design position. A 300 by 300
  // bubble with anchor 1, 0 at (688, 581) is shifted by (-300, -300), so its lower-right corner
  // lands at y 1024 - 581 = 443 from the top.
  cairo_translate(cr, it.x, 1024 - it.y);
  cairo_rotate(cr, it.rotation * 3.14159265358979 / 180);
  cairo_scale(cr, it.scale, it.scale);
  cairo_translate(cr, -w * it.ax, -h * (1 - it.ay));
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(s);
}

// Four moments side by side at half size: the start, the wash popup, the bone and the milk.
void preview(const std::string& dir, const std::string& out) {
  const double k = 0.5;
  Canvas c(static_cast<int>(768 * k * 4), static_cast<int>(1024 * k));
  cairo_t* cr = c.cr();
  for (int p = 0; p < 4; ++p) {
    cairo_save(cr);
    cairo_translate(cr, p * 768 * k, 0);
    cairo_scale(cr, k, k);
    // The clip keeps pictures that hang over a panel's edge from spilling into the next panel.
    cairo_rectangle(cr, 0, 0, 768, 1024);
    cairo_clip(cr);
    auto add = [&](Item it) { place(cr, dir, it); };
    add({"eating_view_bg.png", 384, 512});
    add({"back.png", 49, 866});
    add({"More.png", 156, 865, 0.7});
    add({"bone_tol.png", 341, 675});
    char buf[96];
    for (const auto& e : puppy::kRig) {
      // The rig's file name is itself a format string that takes the puppy's number, 1 to 4.
      std::snprintf(buf, sizeof buf, e.file, p + 1);
      std::string file = buf;
      // The mouth needs an expression number as well, so its name replaces the one just built.
      if (e.part == puppy::Part::Mouth) {
        std::snprintf(buf, sizeof buf, "charactor-%d-mouth-exp-%d.png", p + 1, p == 2 ? 5 : 3);
        file = buf;
      }
      add({file, e.x + 200, e.y - 120});
    }
    add({"think_" + std::to_string(p + 1) + ".png", 688, 581, 0.8, 1, 0});
    add({"milK_and_water_bowl.png", 701, 770});
    add({"food_bowl_tool.png", 81, 492});
    add({"milk.png", 174, 517});
    add({"water_panel.png", 51, 361});
    add({"food_tool.png", 164, 359});
    const bool second = p == 3;
    const std::string down = second ? "water_and_milk_bowl_use_down.png" : "food_bowl_down.png";
    const std::string up = second ? "water_and_milk_bowl_use_up.png" : "food_bowl_up.png";
    const double bx = p == 2 ? 608 : 189, by = p == 2 ? 281 : 110;
    // The order is back half, contents, front half; drawing the front half any earlier would leave
    // the contents lying on top of the bowl.
    add({down, bx, by});
    // The bowl picture is 300 by 190, so -150 and -95 lead from its centre to its lower-left
    // corner, and 166 and 92 are measured from there. With the bowl at (189, 110) the food's
    // centre is (205, 107).
    if (p == 0) add({"inside_food.png", bx - 150 + 166, by - 95 + 92});
    if (p == 3) add({"inside_milk.png", bx - 150 + 157, by - 95 + 97});
    if (p == 2) add({"inside_water.png", bx - 150 + 157, by - 95 + 97});
    if (p == 0) add({"puppy_food_4.png", 316, 241});
    if (p == 3) add({"milk_animation_4.png", 283, 259});
    if (p == 1) add({"inside_bone_1.png", 184, 152});
    add({up, bx, by});
    if (p == 0) add({"hand.png", 184, 513, 0.8});
    if (p == 1) {
      add({"bowl_wash_popup.png", 384, 512});
      add({"food_bowl.png", 271, 590});
      add({"bowl_water_animation_4.png", 261, 651});
      add({"bowl_wash_popup_up.png", 384, 512});
      add({"hand.png", 357, 768, 0.8});
      add({"water_milk_bowl.png", 598, 571});
      add({"hand.png", 585, 684, 0.8, 0.5, 0.5, -90});
    }
    if (p == 2) add({"hand.png", 267, 530, 0.8});
    if (p == 3) add({"next.png", 700, 875});
    cairo_restore(cr);
  }
  c.write_png(out);
}

}  // namespace

int main(int argc, char** argv) {
  const GenArgs args = parse_args(argc, argv, {.preview = "--preview"});
  auto jobs = listed(kFeedingPictures);
  // Stops before any picture is written if the drawers can't be attached to the list.
  if (!attach_drawers(jobs, drawers(), "feeding artgen")) return 1;
  if (!write_all(jobs, args.out, args.jobs, "feeding artgen")) return 1;
  if (!args.sheet.empty()) contact_sheet(jobs, args.out, args.sheet, {.checker = false, .font = 10});
  // The preview loads its pictures back from the output folder, so it has to run after write_all.
  if (!args.preview.empty()) preview(args.out, args.preview);
  std::printf("feeding artgen: %zu pictures\n", jobs.size());
  return 0;
}
