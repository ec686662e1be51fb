/*
 * Pairs each listed picture with its drawer, renders the pictures to PNG files and lays the
 * results out on one sheet. The steps build on each other: attach_drawers must fill in each job's
 * draw function before write_all calls it, and contact_sheet reads the finished files back from
 * the folder, so it has to run after write_all. Jobs carry the name and pixel size through all
 * three steps. The command line supplies the folder, the thread count and the optional extras.
 */
#include "generator.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace art {

// The caller owns the surface and must destroy it.
cairo_surface_t* load_png(const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        // Cairo hands back an error surface instead of null, and that also needs its reference
        // dropped.
        cairo_surface_destroy(s);
        return nullptr;
    }
    return s;
}

bool attach_drawers(std::vector<PictureJob>& jobs, const AreaDrawers& drawers, const char* who) {
    for (auto& j : jobs) {
        const auto it = drawers.find(j.name);
        if (it == drawers.end()) {
            std::fprintf(stderr, "%s: no drawer for %s\n", who, j.name.c_str());
            return false;
        }
        // The drawer and the size are captured by value, so the job stays usable after `drawers`
        // is gone; callers may pass a temporary map.
        j.draw = [f = it->second, w = j.w, h = j.h](Canvas& c) { f(c.cr(), w, h); };
    }
    // Every job has found a drawer by now, so with distinct names in the list a differing count
    // means a drawer was left over.
    if (drawers.size() != jobs.size()) {
        std::fprintf(stderr, "%s: a drawer is not in the picture list\n", who);
        return false;
    }
    return true;
}

// Workers share one counter instead of fixed slices, so a slow picture doesn't hold up the rest.
// With more than one thread, `check` and the drawers run concurrently and must tolerate that.
bool write_all(const std::vector<PictureJob>& jobs, const std::string& dir, int threads,
               const char* who,
               const std::function<void(const PictureJob&, const Canvas&)>& check) {
    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    auto work = [&] {
        // fetch_add gives each index to one worker; a worker that draws a number past the end
        // stops.
        for (size_t i; (i = next.fetch_add(1)) < jobs.size();) {
            const PictureJob& j = jobs[i];
            Canvas c(j.w, j.h);
            j.draw(c);
            if (check) check(j, c);
            if (!c.write_png(dir + "/" + j.name)) {
                std::fprintf(stderr, "%s: cannot write %s/%s\n", who, dir.c_str(), j.name.c_str());
                // A failed write is counted and the remaining pictures are still tried.
                ++failures;
            }
        }
    };
    if (threads <= 1) {
        work();
    } else {
        std::vector<std::thread> pool;
        for (int t = 0; t < threads; ++t) pool.emplace_back(work);
        // Joining comes before `failures` is read and before the locals that `work` refers to go
        // away.
        for (auto& th : pool) th.join();
    }
    return failures == 0;
}

void contact_sheet(const std::vector<PictureJob>& jobs, const std::string& dir,
                   const std::string& out, const SheetLook& look) {
    const int cell = look.cell, cols = look.cols;
    const int n = static_cast<int>(jobs.size());
    // Rounds up: 41 pictures in 8 columns give (41 + 7) / 8 = 6 rows. `cols` must not be zero.
    const int rows = (n + cols - 1) / cols;
    Canvas sheet(cols * cell, rows * (cell + look.label));
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, look.background.r, look.background.g, look.background.b);
    cairo_paint(cr);
    for (int i = 0; i < n; ++i) {
        const PictureJob& p = jobs[i];
        const int cx = (i % cols) * cell, cy = (i / cols) * (cell + look.label);
        if (look.checker)
            for (int y = 0; y < cell - 10; y += 10)
                for (int x = 0; x < cell - 10; x += 10) {
                    cairo_rectangle(cr, cx + 5 + x, cy + 5 + y, 10, 10);
                    const Color c =
                        ((x + y) / 10) % 2 ? look.checker_dark : Color{0.97, 0.96, 0.95};
                    cairo_set_source_rgb(cr, c.r, c.g, c.b);
                    cairo_fill(cr);
                }
        if (cairo_surface_t* s = load_png(dir + "/" + p.name)) {
            // The tighter side decides, with 7 pixels of margin: in a 200 cell a 768x1024 picture
            // gets min(0.242, 0.182) = 0.182.
            double k = std::min((cell - 14.0) / p.w, (cell - 14.0) / p.h);
            if (!look.enlarge) k = std::min(1.0, k);
            cairo_save(cr);
            cairo_translate(cr, cx + (cell - p.w * k) / 2, cy + (cell - p.h * k) / 2);
            cairo_scale(cr, k, k);
            cairo_set_source_surface(cr, s, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_surface_destroy(s);
        }
        cairo_select_font_face(cr, "DejaVu Sans Condensed", CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, look.font);
        cairo_set_source_rgb(cr, 0.23, 0.16, 0.12);
        char size[32];
        std::snprintf(size, sizeof size, "%dx%d", p.w, p.h);
        if (look.wrap > 0) {
            std::string l1 = p.name, l2;
            if (p.name.size() > static_cast<size_t>(look.wrap)) {
                l1 = p.name.substr(0, look.wrap);
                l2 = p.name.substr(look.wrap);
            }
            cairo_move_to(cr, cx + 4, cy + cell + 10);
            cairo_show_text(cr, l1.c_str());
            cairo_move_to(cr, cx + 4, cy + cell + 21);
            cairo_show_text(cr, (l2.empty() ? std::string(size) : l2 + "  " + size).c_str());
        } else {
            cairo_move_to(cr, cx + 4, cy + cell + 14);
            cairo_show_text(cr, (p.name + " " + size).c_str());
        }
    }
    sheet.write_png(out);
}

GenArgs parse_args(int argc, char** argv, const GenOptions& options) {
    std::string usage = std::string("usage: ") + argv[0] + " --out DIR [--sheet FILE]";
    if (options.preview)
        usage += std::string(" [") + options.preview + " " + options.preview_value + "]";
    if (options.panels > 0) usage += " [--panel N]";
    if (options.jobs) usage += " [--jobs N]";
    GenArgs args;
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 2.
    args.jobs =
        options.jobs ? static_cast<int>(std::max(2u, std::thread::hardware_concurrency())) : 1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Every option takes a value, so a last argument without a partner ends in the usage text,
        // whatever it is.
        if (i + 1 >= argc) {
            std::fprintf(stderr, "%s\n", usage.c_str());
            std::exit(2);
        }
        const std::string v = argv[++i];
        // Numbers go through atoi, which turns plain text into 0, and are then forced into range:
        // with 8 panels, "9" becomes 7 and "abc" becomes 0, while --jobs never drops below 1.
        if (a == "--out")
            args.out = v;
        else if (a == "--sheet")
            args.sheet = v;
        else if (options.preview && a == options.preview)
            args.preview = v;
        else if (options.panels > 0 && a == "--panel")
            args.panel = std::clamp(std::atoi(v.c_str()), 0, options.panels - 1);
        else if (options.jobs && a == "--jobs")
            args.jobs = std::max(1, std::atoi(v.c_str()));
        else {
            std::fprintf(stderr, "unknown option %s\n%s\n", a.c_str(), usage.c_str());
            std::exit(2);
        }
    }
    if (args.out.empty()) {
        std::fprintf(stderr, "--out DIR is required\n");
        std::exit(2);
    }
    return args;
}

}  // namespace art
