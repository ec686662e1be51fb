// puppyday_room_artgen: writes every room cleanup picture into the asset folder, and for
// review a contact sheet.
//
//   puppyday_room_artgen --out DIR [--sheet FILE] [--jobs N]
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "room.h"
#include "room_manifest.h"

namespace {

using namespace art;
using namespace art::room;

cairo_surface_t* load(const std::string& path) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  return s;
}

void contact_sheet(const std::string& dir, const std::string& out) {
  const int cell = 200, label = 30, cols = 7;
  const int n = static_cast<int>(std::size(kRoomPictures));
  const int rows = (n + cols - 1) / cols;
  Canvas sheet(cols * cell, rows * (cell + label));
  cairo_t* cr = sheet.cr();
  cairo_set_source_rgb(cr, 0.93, 0.91, 0.88);
  cairo_paint(cr);
  for (int i = 0; i < n; ++i) {
    const auto& p = kRoomPictures[i];
    const int cx = (i % cols) * cell, cy = (i / cols) * (cell + label);
    for (int y = 0; y < cell - 10; y += 10)
      for (int x = 0; x < cell - 10; x += 10) {
        cairo_rectangle(cr, cx + 5 + x, cy + 5 + y, 10, 10);
        const double v = ((x + y) / 10) % 2 ? 0.86 : 0.97;
        cairo_set_source_rgb(cr, v, v - 0.01, v - 0.02);
        cairo_fill(cr);
      }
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

// Pictures swapped into a sprite that keeps its first picture's rectangle: (first, swapped in).
constexpr const char* kSwaps[][2] = {
    {"broken_lemp.png", "fix_lemp.png"},
    {"poop_remove_tool.png", "poop_remove_tool_use.png"},
};

const RoomPicture* find(const char* name) {
  for (const auto& p : kRoomPictures)
    if (std::string(p.name) == name) return &p;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, sheet;
  int jobs = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) {
      std::fprintf(stderr, "usage: %s --out DIR [--sheet FILE] [--jobs N]\n", argv[0]);
      return 2;
    }
    const std::string v = argv[++i];
    if (a == "--out")
      out = v;
    else if (a == "--sheet")
      sheet = v;
    else if (a == "--jobs")
      jobs = std::max(1, std::atoi(v.c_str()));
    else {
      std::fprintf(stderr, "unknown option %s\n", a.c_str());
      return 2;
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "--out DIR is required\n");
    return 2;
  }
  const auto draw = drawers();
  for (const auto& p : kRoomPictures)
    if (!draw.count(p.name)) {
      std::fprintf(stderr, "room artgen: no drawer for %s\n", p.name);
      return 1;
    }
  if (draw.size() != std::size(kRoomPictures)) {
    std::fprintf(stderr, "room artgen: a drawer is not in the picture list\n");
    return 1;
  }
  for (const auto& swap : kSwaps) {
    const RoomPicture* a = find(swap[0]);
    const RoomPicture* b = find(swap[1]);
    if (!a || !b || a->w != b->w || a->h != b->h) {
      std::fprintf(stderr, "room artgen: %s must have the size of %s\n", swap[1], swap[0]);
      return 1;
    }
  }
  std::atomic<size_t> next{0};
  std::atomic<int> failures{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < jobs; ++t)
    pool.emplace_back([&] {
      for (size_t i; (i = next.fetch_add(1)) < std::size(kRoomPictures);) {
        const auto& p = kRoomPictures[i];
        Canvas c(p.w, p.h);
        draw.at(p.name)(c.cr(), p.w, p.h);
        if (!c.write_png(out + "/" + p.name)) {
          std::fprintf(stderr, "room artgen: cannot write %s/%s\n", out.c_str(), p.name);
          ++failures;
        }
      }
    });
  for (auto& th : pool) th.join();
  if (failures) return 1;
  if (!sheet.empty()) contact_sheet(out, sheet);
  std::printf("room artgen: %zu pictures\n", std::size(kRoomPictures));
  return 0;
}
