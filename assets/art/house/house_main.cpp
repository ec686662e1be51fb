// puppyday_house_artgen: writes every house-building picture into the asset folder, and for
// review a contact sheet and a preview of the garden at four moments of the build.
//
//   puppyday_house_artgen --out DIR [--sheet FILE] [--preview FILE]
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "house.h"
#include "house_manifest.h"

namespace {

using namespace art;
using namespace art::house;

cairo_surface_t* load(const std::string& path) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  return s;
}

void contact_sheet(const std::string& dir, const std::string& out) {
  const int cell = 200, label = 30, cols = 8;
  const int n = static_cast<int>(std::size(kHousePictures));
  const int rows = (n + cols - 1) / cols;
  Canvas sheet(cols * cell, rows * (cell + label));
  cairo_t* cr = sheet.cr();
  cairo_set_source_rgb(cr, 0.93, 0.91, 0.88);
  cairo_paint(cr);
  for (int i = 0; i < n; ++i) {
    const auto& p = kHousePictures[i];
    const int cx = (i % cols) * cell, cy = (i / cols) * (cell + label);
    if (cairo_surface_t* s = load(dir + "/" + p.name)) {
      const double k = std::min(1.0, std::min((cell - 14.0) / p.w, (cell - 14.0) / p.h));
      cairo_save(cr);
      cairo_translate(cr, cx + (cell - p.w * k) / 2, cy + (cell - p.h * k) / 2);
      cairo_scale(cr, k, k);
      cairo_set_source_surface(cr, s, 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
      cairo_surface_destroy(s);
    }
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s %dx%d", p.name, p.w, p.h);
    cairo_select_font_face(cr, "DejaVu Sans Condensed", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);
    cairo_set_source_rgb(cr, 0.23, 0.16, 0.12);
    cairo_move_to(cr, cx + 4, cy + cell + 14);
    cairo_show_text(cr, buf);
  }
  sheet.write_png(out);
}

// A picture centred on a design point (y up), as the scene places it.
void place(cairo_t* cr, const std::string& dir, const std::string& file, double x, double y) {
  cairo_surface_t* s = load(dir + "/" + file);
  if (!s) {
    std::fprintf(stderr, "house preview: missing %s\n", file.c_str());
    return;
  }
  const double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  cairo_set_source_surface(cr, s, x - w / 2, 1024 - y - h / 2);
  cairo_paint(cr);
  cairo_surface_destroy(s);
}

void placed(cairo_t* cr, const std::string& dir, const char* name) {
  for (const auto& p : kHousePictures)
    if (std::string(name) == p.name) place(cr, dir, name, p.x, p.y);
}

void preview(const std::string& dir, const std::string& out) {
  const double k = 0.5;
  Canvas c(static_cast<int>(768 * k * 4), static_cast<int>(1024 * k));
  cairo_t* cr = c.cr();
  const char* sticks[] = {"left_back_stick.png", "left_front_stck.png", "left_up_stick.png", "up_stick.png",
                          "right_back_stick.png", "right_front_stck.png", "right_up_stick.png"};
  for (int q = 0; q < 4; ++q) {
    cairo_save(cr);
    cairo_translate(cr, q * 768 * k, 0);
    cairo_scale(cr, k, k);
    cairo_rectangle(cr, 0, 0, 768, 1024);
    cairo_clip(cr);
    place(cr, dir, "puppy_house_making_bg.png", 384, 512);
    place(cr, dir, "back.png", 49, 866);
    place(cr, dir, "More.png", 707, 865);
    if (q == 0) {
      place(cr, dir, "left_back_stick.png", 375, 277);
    } else if (q == 1) {
      for (const char* s : sticks) placed(cr, dir, s);
      place(cr, dir, "carten_side_right_thumb.png", 390, 64);
    } else {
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
  std::string out, sheet, preview_file;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i], v = argv[i + 1];
    if (a == "--out")
      out = v;
    else if (a == "--sheet")
      sheet = v;
    else if (a == "--preview")
      preview_file = v;
    else {
      std::fprintf(stderr, "unknown option %s\n", a.c_str());
      return 2;
    }
  }
  if (out.empty() || argc % 2 == 0) {
    std::fprintf(stderr, "usage: %s --out DIR [--sheet FILE] [--preview FILE]\n", argv[0]);
    return 2;
  }
  const auto draw = drawers();
  for (const auto& p : kHousePictures)
    if (!draw.count(p.name)) {
      std::fprintf(stderr, "house artgen: no drawer for %s\n", p.name);
      return 1;
    }
  if (draw.size() != std::size(kHousePictures)) {
    std::fprintf(stderr, "house artgen: a drawer is not in the picture list\n");
    return 1;
  }
  int failures = 0;
  for (const auto& p : kHousePictures) {
    Canvas c(p.w, p.h);
    draw.at(p.name)(c.cr(), p.w, p.h);
    if (!c.write_png(out + "/" + p.name)) {
      std::fprintf(stderr, "house artgen: cannot write %s/%s\n", out.c_str(), p.name);
      ++failures;
    }
  }
  if (failures) return 1;
  if (!sheet.empty()) contact_sheet(out, sheet);
  if (!preview_file.empty()) preview(out, preview_file);
  std::printf("house artgen: %zu pictures\n", std::size(kHousePictures));
  return 0;
}
