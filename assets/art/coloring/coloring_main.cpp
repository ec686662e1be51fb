// puppyday_coloring_artgen: writes every coloring picture into the asset folder, and for
// review a contact sheet.
//
//   puppyday_coloring_artgen --out DIR [--sheet FILE]
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "coloring.h"
#include "coloring_manifest.h"

namespace {

using namespace art;
using namespace art::coloring;

struct Entry {
  std::string name;
  int w, h;
};

std::vector<Entry> all_pictures() {
  std::vector<Entry> out;
  for (const auto& p : kColoringPictures) out.push_back({p.name, p.w, p.h});
  for (int n = 1; n <= kPages; ++n) {
    const std::string k = std::to_string(n);
    out.push_back({"coloring_frame_" + k + ".png", kThumbW, kThumbH});
    out.push_back({k + "_w.png", kPageW, kPageH});
    out.push_back({k + "_ot.png", kPageW, kPageH});
    out.push_back({k + "_p.png", kAreaW, kAreaH});
  }
  return out;
}

void contact_sheet(const std::string& dir, const std::vector<Entry>& list, const std::string& out) {
  const int cell = 200, label = 30, cols = 8;
  const int n = static_cast<int>(list.size()), rows = (n + cols - 1) / cols;
  Canvas sheet(cols * cell, rows * (cell + label));
  cairo_t* cr = sheet.cr();
  cairo_set_source_rgb(cr, 0.85, 0.83, 0.8);
  cairo_paint(cr);
  for (int i = 0; i < n; ++i) {
    const int cx = (i % cols) * cell, cy = (i / cols) * (cell + label);
    cairo_surface_t* s = cairo_image_surface_create_from_png((dir + "/" + list[i].name).c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
      const double k = std::min(1.0, std::min((cell - 14.0) / list[i].w, (cell - 14.0) / list[i].h));
      cairo_save(cr);
      cairo_translate(cr, cx + (cell - list[i].w * k) / 2, cy + (cell - list[i].h * k) / 2);
      cairo_scale(cr, k, k);
      cairo_set_source_surface(cr, s, 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
    }
    cairo_surface_destroy(s);
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s %dx%d", list[i].name.c_str(), list[i].w, list[i].h);
    cairo_select_font_face(cr, "DejaVu Sans Condensed", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);
    cairo_set_source_rgb(cr, 0.23, 0.16, 0.12);
    cairo_move_to(cr, cx + 4, cy + cell + 14);
    cairo_show_text(cr, buf);
  }
  sheet.write_png(out);
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, sheet;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--out") out = argv[i + 1];
    else if (a == "--sheet") sheet = argv[i + 1];
  }
  if (out.empty()) {
    std::fprintf(stderr, "usage: puppyday_coloring_artgen --out DIR [--sheet FILE]\n");
    return 2;
  }
  const auto draw = drawers();
  const auto list = all_pictures();
  int failed = 0;
  for (const Entry& e : list) {
    const auto it = draw.find(e.name);
    if (it == draw.end()) {
      std::fprintf(stderr, "no drawer for %s\n", e.name.c_str());
      ++failed;
      continue;
    }
    Canvas c(e.w, e.h);
    it->second(c.cr(), e.w, e.h);
    if (!c.write_png(out + "/" + e.name)) {
      std::fprintf(stderr, "cannot write %s\n", e.name.c_str());
      ++failed;
    }
  }
  if (!sheet.empty()) contact_sheet(out, list, sheet);
  return failed ? 1 : 0;
}
