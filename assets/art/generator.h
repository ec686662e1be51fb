// Generator: what every picture generator does around its drawers, shared so the areas stay
// alike: reading the command line, pairing the picture list with the drawers, drawing and
// writing the pictures on a thread pool, and the contact sheet for review.
#pragma once

#include <cairo.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "toolkit.h"

namespace art {

// A PNG file as an image surface; nullptr when it cannot be read.
cairo_surface_t* load_png(const std::string& path);

// One picture to write: file name, size in pixels and how it is drawn.
struct PictureJob {
    std::string name;
    int w, h;
    std::function<void(Canvas&)> draw;
};

// The picture list of an area's manifest (entries with name, w and h), not yet drawable.
template <class List>
std::vector<PictureJob> listed(const List& list) {
    std::vector<PictureJob> out;
    for (const auto& p : list) out.push_back({p.name, p.w, p.h, {}});
    return out;
}

// An area's drawers, by picture name, draw into the whole picture.
using AreaDrawers = std::map<std::string, std::function<void(cairo_t*, int w, int h)>>;

// Gives every job its drawer. False, after saying why under `who`, when a picture has no
// drawer or a drawer draws no listed picture: either means the list and the drawers drifted.
bool attach_drawers(std::vector<PictureJob>& jobs, const AreaDrawers& drawers, const char* who);

// Draws every job on `threads` threads and writes it to dir/name. `check` sees each picture
// once drawn, for warnings. False when a picture could not be written.
bool write_all(const std::vector<PictureJob>& jobs, const std::string& dir, int threads,
               const char* who,
               const std::function<void(const PictureJob&, const Canvas&)>& check = {});

// How a contact sheet looks; each area keeps the look its reviewers know.
struct SheetLook {
    int cell = 200, label = 30, cols = 8;
    Color background = {0.93, 0.91, 0.88};
    bool checker = true;  // checkerboard behind each picture shows transparency
    Color checker_dark = {0.86, 0.85, 0.84};
    bool enlarge = false;  // small pictures scaled up to the cell too
    double font = 11;
    int wrap = 0;  // names longer than this go on two lines, the size on the second; 0: one line
};

// A grid of the jobs' pictures as written in `dir`, each scaled into its cell, with its name and
// size under it.
void contact_sheet(const std::vector<PictureJob>& jobs, const std::string& dir,
                   const std::string& out, const SheetLook& look = {});

// The command line every generator takes: --out DIR, --sheet FILE, and the extras it accepts.
struct GenArgs {
    std::string out, sheet, preview;
    int panel = -1;
    int jobs = 1;
};
struct GenOptions {
    const char* preview = nullptr;  // the preview's flag, e.g. "--preview"; nullptr: none
    const char* preview_value = "FILE";
    int panels = 0;    // > 0: --panel N, clamped to 0..panels-1
    bool jobs = true;  // --jobs N; without it the pictures are drawn one after another
};
// Reads the command line; on a mistake says what is wrong and exits with 2.
GenArgs parse_args(int argc, char** argv, const GenOptions& options);

}  // namespace art
