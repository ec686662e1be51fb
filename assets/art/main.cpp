// puppyday_artgen: writes every picture of the manifest into the asset folder, then the
// contact sheet and the assembled-puppy previews for review.
//
//   puppyday_artgen --out DIR [--sheet FILE] [--preview-dir DIR] [--jobs N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "generator.h"
#include "manifest.h"
#include "pictures.h"
#include "puppy.h"
#include "toolkit.h"

namespace {

using namespace art;

// Rig parts must not touch their picture's border, or the part was cut.
bool touches_border(cairo_surface_t* s) {
    // Cairo may still hold drawing back, so the surface is flushed before its pixels are read
    // straight from memory.
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    // A row starts at y * stride, because rows may be padded beyond w * 4 bytes. Offset 3 is where
    // a 4-byte ARGB32 pixel keeps its alpha on a little-endian machine.
    auto a = [&](int x, int y) { return d[y * stride + x * 4 + 3]; };
    // Alpha up to 8 of 255 passes, so a faint trace at the edge does not count as a touch. The top
    // and bottom rows are tested first, then the left and right columns.
    for (int x = 0; x < w; ++x)
        if (a(x, 0) > 8 || a(x, h - 1) > 8) return true;
    for (int y = 0; y < h; ++y)
        if (a(0, y) > 8 || a(w - 1, y) > 8) return true;
    return false;
}

// Assembles puppy n from its part pictures at the rig positions, the way the engine does
// (anchor at the centre, creation order, hands' z-order), in several scene set-ups.
void preview(int n, const std::string& dir, const std::string& out) {
    // One scene set-up. With hands_z 1 the hands are sorted above all the z 0 parts, and with 0
    // they stay at their place in the rig order.
    struct Panel {
        const char* title;
        int hands_z;
        int overlay;  // blink overlay picture, 0 = none
        int mouth;
    };
    // Six entries fill two rows of three. A seventh would land in the third row, which the
    // dress-up assembly uses.
    const Panel panels[] = {{"grooming: hands z0", 0, 0, 3},
                            {"doctor: hands z1, mouth 4", 1, 0, 4},
                            {"feeding: overlay exp-5, mouth 5", 1, 5, 5},
                            {"blink exp-2, mouth 6", 1, 2, 6},
                            {"blink exp-3, mouth 2", 1, 3, 2},
                            {"blink exp-4", 1, 4, 3}};
    // The window covers design x 130 to 650 and y 130 to 860. The design point (390, 495) lands at
    // (260, 365) in its panel, since 860 - 495 = 365.
    const double X0 = 130, Y0 = 130, W = 520, H = 730;  // design crop (y up from Y0)
    const int np = sizeof panels / sizeof panels[0];
    // The canvas is 1560 x 2280: three columns of 520 and three rows of 760, each row being 730 of
    // picture plus 30 for the title.
    Canvas c(static_cast<int>(W) * 3, static_cast<int>(H + 30) * 2 + static_cast<int>(H + 30));
    cairo_t* cr = c.cr();
    cairo_set_source_rgb(cr, 0.99, 0.96, 0.9);
    cairo_paint(cr);
    char buf[256];
    auto place = [&](const std::string& file, double x, double y, double ox, double oy) {
        cairo_surface_t* s = load_png(dir + "/" + file);
        if (!s) {
            std::fprintf(stderr, "preview: missing %s\n", file.c_str());
            return;
        }
        const double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        // Positions name a part's centre with y up, while Cairo places a surface by its top left
        // corner with y down. Hence the flip of y and the half width and height taken off.
        cairo_set_source_surface(cr, s, ox + (x - X0) - w / 2, oy + (Y0 + H - y) - h / 2);
        cairo_paint(cr);
        cairo_surface_destroy(s);
    };
    for (int p = 0; p < np; ++p) {
        const double ox = (p % 3) * W, oy = (p / 3) * (H + 30);
        struct Item {
            std::string file;
            double x, y;
            int z, order;
        };
        std::vector<Item> items;
        int order = 0;
        for (const auto& e : puppy::kRig) {
            std::snprintf(buf, sizeof buf, e.file, n);
            std::string file = buf;
            // The mouth file named by the rig gives way to the panel's own mouth number, while the
            // rig's position is kept.
            if (e.part == puppy::Part::Mouth) {
                std::snprintf(buf, sizeof buf, "charactor-%d-mouth-exp-%d.png", n, panels[p].mouth);
                file = buf;
            }
            // The overlay is queued just before the right brow, so it covers the parts queued
            // earlier and the brow is still drawn over it.
            if (e.part == puppy::Part::RightBrow && panels[p].overlay) {
                std::snprintf(buf, sizeof buf, "charactor-%d-eye-exp-%d.png", n, panels[p].overlay);
                items.push_back({buf, 385, 599, 0, order++});
            }
            const bool hand = e.part == puppy::Part::LeftHand || e.part == puppy::Part::RightHand;
            items.push_back({file, e.x, e.y, hand ? panels[p].hands_z : 0, order++});
        }
        // The sort has to be stable: parts with equal z must keep their rig order, or a head could
        // end up behind a body.
        std::stable_sort(items.begin(), items.end(),
                         [](const Item& a, const Item& b) { return a.z < b.z; });
        cairo_save(cr);
        cairo_rectangle(cr, ox, oy, W, H);
        cairo_clip(cr);
        for (const auto& it : items) place(it.file, it.x, it.y, ox, oy);
        // The title's baseline lies 750 below the panel's top, outside the 730 high clip, so the
        // clip must be lifted before the text is drawn.
        cairo_restore(cr);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 16);
        cairo_set_source_rgb(cr, 0.23, 0.16, 0.12);
        cairo_move_to(cr, ox + 10, oy + H + 20);
        cairo_show_text(cr, panels[p].title);
    }
    // Third row: the dress-up assembly and the close-ups.
    {
        const double ox = 0, oy = 2 * (H + 30);
        // Takes the place of Y0 in the flip, so this window covers design y -30 to 700. The body
        // at y 248 is centred 452 below the panel's top.
        const double DY0 = -30;  // dress-up sits lower
        struct Item {
            const char* file;
            double x, y;
        };
        // There is no z here: the array order is the paint order, from the body up to the brows.
        const Item dress[] = {{"dressup_charactor-%d.png", 313, 248},
                              {"charactor-%d-head.png", 397, 462},
                              {"charactor-%d-mouth-exp-3.png", 400, 337},
                              {"character-%d-nose.png", 397, 401},
                              {"charactor-%d-eye-exp-1.png", 396, 447},
                              {"charactor-%d-left-eye-lance.png", 333, 436},
                              {"charactor-%d-right-eye-lance.png", 461, 436},
                              {"charactor-%d-left-ear.png", 265, 547},
                              {"charactor-%d-right-ear.png", 533, 510},
                              {"charactor-%d-left-eye-bro.png", 325, 504},
                              {"charactor-%d-right-eye-bro.png", 470, 502}};
        cairo_save(cr);
        cairo_rectangle(cr, ox, oy, W, H);
        cairo_clip(cr);
        for (const auto& it : dress) {
            std::snprintf(buf, sizeof buf, it.file, n);
            cairo_surface_t* s = load_png(dir + "/" + buf);
            if (!s) continue;
            const double w = cairo_image_surface_get_width(s),
                         h = cairo_image_surface_get_height(s);
            cairo_set_source_surface(cr, s, ox + (it.x - X0) - w / 2,
                                     oy + (DY0 + H - it.y) - h / 2);
            cairo_paint(cr);
            cairo_surface_destroy(s);
        }
        cairo_restore(cr);
        const char* closeups[] = {"charactor-%d-nail.png", "charactor-%d-mouth.png", "dog%d.png",
                                  "charactor-%d.png"};
        double x = W + 10, y = oy;
        for (int i = 0; i < 4; ++i) {
            std::snprintf(buf, sizeof buf, closeups[i], n);
            cairo_surface_t* s = load_png(dir + "/" + buf);
            if (!s) continue;
            const double w = cairo_image_surface_get_width(s),
                         h = cairo_image_surface_get_height(s);
            // Fits a close-up into 500 x 355 and never enlarges it. The 540 x 360 nail picture
            // gets 500 / 540 = 0.93, while the 440 x 320 mouth picture stays at 1.
            const double k = std::min(1.0, std::min((W - 20) / w, (H / 2 - 10) / h));
            cairo_save(cr);
            // The cells fill downwards first: i = 2 gives column 1, row 0. The shift comes before
            // the scale so that k does not shrink the position too.
            cairo_translate(cr, x + (i / 2) * W, y + (i % 2) * (H / 2));
            cairo_scale(cr, k, k);
            cairo_set_source_surface(cr, s, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_surface_destroy(s);
        }
    }
    c.write_png(out);
}

}  // namespace

// Drawers and manifest must match one to one. A double, missing or surplus drawer ends the run
// with 1 before any picture is written.
int main(int argc, char** argv) {
    const GenArgs args =
        parse_args(argc, argv, {.preview = "--preview-dir", .preview_value = "DIR"});
    const std::string& out = args.out;
    const auto t0 = std::chrono::steady_clock::now();

    std::map<std::string, Drawer> drawers;
    for (auto& list : {navigation_drawers(), pet_drawers()})
        for (auto& d : list)
            if (!drawers.emplace(d.pattern, d).second) {
                std::fprintf(stderr, "artgen: two drawers for %s\n", d.pattern);
                return 1;
            }
    std::vector<PictureJob> todo;
    std::map<std::string, bool> used;
    for (const auto& pic : all_pictures()) {
        // The key is the pattern and not the file name, so the four pictures of one "%d" row share
        // a drawer and differ only in n.
        auto it = drawers.find(pic.entry->pattern);
        if (it == drawers.end()) {
            std::fprintf(stderr, "artgen: no drawer for %s\n", pic.entry->pattern);
            return 1;
        }
        used[pic.entry->pattern] = true;
        const bool rig = std::strstr(pic.entry->pattern, "charactor-%d-") ||
                         std::strstr(pic.entry->pattern, "character-%d-");
        // This pointer stays good until the jobs have run, because the map gets no more entries
        // and its nodes do not move.
        const Drawer* d = &it->second;
        // The name is captured by value, because pic belongs to a temporary list that is gone once
        // the loop ends, long before the job runs.
        auto draw = [d, n = pic.n, rig, name = pic.name](Canvas& c) {
            d->draw(c, n);
            if (rig && touches_border(c.surface()))
                std::fprintf(stderr, "artgen: warning: %s touches its border (part cut off?)\n",
                             name.c_str());
        };
        todo.push_back({pic.name, pic.w, pic.h, draw});
    }
    for (auto& [name, d] : drawers)
        if (!used.count(name)) {
            std::fprintf(stderr, "artgen: drawer %s is not in the manifest\n", name.c_str());
            return 1;
        }
    // Must finish before the review threads start, since the previews load the written PNG files
    // from the out folder.
    if (!write_all(todo, out, args.jobs, "artgen")) return 1;
    const auto t1 = std::chrono::steady_clock::now();

    // Review pictures: the sheet and the four previews, side by side.
    std::vector<std::thread> review;
    if (!args.sheet.empty())
        review.emplace_back([&] {
            contact_sheet(todo, out, args.sheet,
                          {.cell = 170,
                           .label = 34,
                           .cols = 12,
                           .checker_dark = {0.86, 0.84, 0.82},
                           .enlarge = true,
                           .font = 10,
                           .wrap = 28});
        });
    if (!args.preview.empty())
        for (int n = 1; n <= 4; ++n)
            review.emplace_back([&, n] {
                preview(n, out, args.preview + "/puppy-preview-" + std::to_string(n) + ".png");
            });
    // A std::thread destroyed without a join would terminate the program, and the second time
    // stamp should include the review work.
    for (auto& t : review) t.join();
    const auto t2 = std::chrono::steady_clock::now();
    auto ms = [](auto d) {
        return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
    };
    std::printf("artgen: %zu pictures in %ld ms, review pictures in %ld ms (%d threads)\n",
                todo.size(), ms(t1 - t0), ms(t2 - t1), args.jobs);
    return 0;
}
