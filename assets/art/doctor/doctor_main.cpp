// puppyday_doctor_artgen: writes every doctor picture into the asset folder, and for review a
// contact sheet and a preview of the clinic with the puppy and the props placed where the scene
// puts them (hidden probes and targets shown as dashed boxes).
//
//   puppyday_doctor_artgen --out DIR [--sheet FILE] [--preview FILE] [--panel N] [--jobs N]
// With --panel N (0..11) the preview shows only that moment, at full size.
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "doctor.h"
#include "doctor_manifest.h"
#include "generator.h"
#include "grooming/grooming_manifest.h"
#include "manifest.h"
#include "puppy.h"

namespace {

using namespace art;
using namespace art::doctor;

// One scene moment: pictures at design positions (y up), in order.
struct Item {
    // Name inside the scene's folder, without a path.
    std::string file;
    // Where the anchor of the picture lands, not its corner.
    double x, y;
    double opacity = 1, scale = 1;
    bool probe = false;         // hidden in the game: drawn as a dashed box
    double rotation = 0;        // degrees, clockwise
    double ax = 0.5, ay = 0.5;  // anchor, y up
    double sy = -1;             // own y scale when >= 0
    double fill = 1;            // < 1 crops from the top, as the bar fills from the bottom
};

// Draws saved pictures onto a context in design coordinates, one add call after another, so call
// order is stacking order. The context is borrowed and must outlive the scene. puppy() holds the
// hands back until hands() is called, which lets a caller slip other pictures between the body and
// the hands.
class Scene {
public:
    Scene(cairo_t* cr, const std::string& dir) : cr_(cr), dir_(dir) {}
    void add(const Item& it) {
        // The picture is read from disk for each item, so it must have been written before. A
        // missing one is reported and skipped, and the rest of the scene is still drawn.
        cairo_surface_t* s = load_png(dir_ + "/" + it.file);
        if (!s) {
            std::fprintf(stderr, "preview: missing %s\n", it.file.c_str());
            return;
        }
        const double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        // A negative sy means that height follows scale; zero or more sets the height on its own.
        const double kx = it.scale, ky = it.sy >= 0 ? it.sy : it.scale;
        cairo_save(cr_);
        // Cairo applies these steps to the picture in reverse: shift by the anchor, scale, rotate,
        // then move into place. Rotation and scale therefore turn about the anchor. 1024 - y turns
        // the upward design axis into Cairo's downward one.
        cairo_translate(cr_, it.x, 1024 - it.y);
        cairo_rotate(cr_, it.rotation * kPi / 180);
        cairo_scale(cr_, kx, ky);
        // The anchor's y counts from the bottom, hence 1 - ay. With ay = 0 the picture moves up by
        // its full height, so its bottom edge sits on the position.
        cairo_translate(cr_, -w * it.ax, -h * (1 - it.ay));
        if (it.probe) {
            cairo_rectangle(cr_, 0, 0, w, h);
            // Restoring before the stroke keeps dashes and line width free of the item's scale.
            // The rectangle was traced under the transform and stays on the context.
            cairo_restore(cr_);
            const double dash[] = {8, 6};
            cairo_set_dash(cr_, dash, 2, 0);
            cairo_set_line_width(cr_, 2);
            cairo_set_source_rgba(cr_, 0.9, 0.1, 0.2, 0.9);
            cairo_stroke(cr_);
            // Back to solid lines, since the dash was set after the restore and would otherwise
            // last.
            cairo_set_dash(cr_, nullptr, 0, 0);
        } else {
            // Clips to the lower share of the picture. With fill = 0.45 and a height of 100, the
            // clip starts at 55 and is 45 high. The restore below lifts it again.
            cairo_rectangle(cr_, 0, h * (1 - it.fill), w, h * it.fill);
            cairo_clip(cr_);
            cairo_set_source_surface(cr_, s, 0, 0);
            cairo_paint_with_alpha(cr_, it.opacity);
            cairo_restore(cr_);
        }
        cairo_surface_destroy(s);
    }
    // The rig in creation order; hands drawn over the head as in the doctor scene (z 1).
    void puppy(int n, int mouth = 3) {
        char buf[128];
        std::vector<Item> hands;
        // The rig lives in a namespace with the same name as this method; before :: the compiler
        // looks only for namespaces and types, so there is no conflict.
        for (const auto& e : puppy::kRig) {
            std::snprintf(buf, sizeof buf, e.file, n);
            std::string file = buf;
            // The mouth is the one part whose picture is chosen by the caller, so its file from
            // the rig is replaced.
            if (e.part == puppy::Part::Mouth) {
                std::snprintf(buf, sizeof buf, "charactor-%d-mouth-exp-%d.png", n, mouth);
                file = buf;
            }
            if (e.part == puppy::Part::LeftHand || e.part == puppy::Part::RightHand)
                hands.push_back({file, e.x, e.y});
            else
                add({file, e.x, e.y});
        }
        // Replaces any hands still waiting from an earlier call.
        late_ = hands;
    }
    // The z 1 layer: hands first (created first), then the scene's own z 1 sprites.
    void hands() {
        for (const auto& h : late_) add(h);
        // Emptied so that a second call does not draw the hands again.
        late_.clear();
    }

private:
    cairo_t* cr_;
    std::string dir_;
    std::vector<Item> late_;
};

// Button places from left to right. Both panel pages use the same five: buttons 1 to 5 on page 1,
// 6 to 10 on page 2.
constexpr Pt kSlots[5] = {{83.532295, 63.756859},
                          {231.253693, 63.756859},
                          {386.97171, 63.756859},
                          {537.718872, 63.756859},
                          {686.520874, 63.756859}};
// Entry i belongs to nail picture i + 1, so the order must follow the file numbers.
constexpr Pt kNails[6] = {{309.166748, 486.065002}, {378.110596, 486.065002},
                          {442.94809, 510.054871},  {520.861145, 505.948486},
                          {581.700317, 483.039246}, {663.503601, 493.116516}};
constexpr Pt kSplinters[4] = {{490, 548}, {461, 523}, {329, 518}, {273, 548}};
constexpr Pt kWounds[4] = {{304, 552}, {517, 573}, {332, 397}, {533, 423}};
// Entry i is the place of panel-bandage i + 1: first the left column from top to bottom, then the
// right.
constexpr Pt kBandages[8] = {{244.329254, 672.796936}, {244.329254, 542.041382},
                             {244.329254, 418.201782}, {244.329254, 280.314056},
                             {509.838745, 644.758972}, {509.838745, 504.926117},
                             {509.838745, 368.335175}, {509.838745, 249.466446}};

// Ink on a picture's border means the drawing was cut off; only these fill their picture.
bool full_bleed(const std::string& name) {
    return name == "doctor-screen-bg.png" || name == "doctor-screen-bg-ip-5.png" ||
           name == "injection-liquide_use.png";
}

int border_ink(const Canvas& c) {
    // Cairo may still hold pending drawing, so flush before reading the pixels directly.
    cairo_surface_flush(c.surface());
    const unsigned char* d = cairo_image_surface_get_data(c.surface());
    // Rows are stepped by stride, which may be larger than four bytes times the width.
    const int stride = cairo_image_surface_get_stride(c.surface()), w = c.width(), h = c.height();
    int n = 0;
    // The fourth byte of a pixel is read as its alpha. Values up to 20 of 255 pass, so faint edges
    // do not count as ink. A corner lies on a row and a column and is counted twice, which is
    // harmless to a test for zero.
    for (int x = 0; x < w; ++x) n += (d[x * 4 + 3] > 20) + (d[(h - 1) * stride + x * 4 + 3] > 20);
    for (int y = 0; y < h; ++y)
        n += (d[y * stride + 3] > 20) + (d[y * stride + (w - 1) * 4 + 3] > 20);
    return n;
}

// The pattern needs exactly one integer placeholder. A result longer than the buffer is cut off.
std::string num(const char* pattern, int n) {
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

// The ailments drawn at set-up; `cured` hides those a moment has already treated.
void ailments(Scene& s, int pup, int cured) {
    // Puppies 1 and 3 use one pair of redness pictures and positions, 2 and 4 the other.
    const bool odd = pup == 1 || pup == 3;
    if (cured < 1) s.add({"head-injury.png", 380, 699});
    if (cured < 2) s.add({"pipble-on-face.png", 302, 527});
    if (cured < 3) s.add({"injury-9.png", 478, 532});
    // Both eyes clear in one step. The steps go head injury, face, injury 9, eyes, splinters, so
    // cured = 3 leaves the eyes and the splinters.
    if (cured < 4) {
        s.add({odd ? "left-eye-redness.png" : "left-eye-redness-1.png", odd ? 320.0 : 325.0,
               odd ? 586.0 : 597.0});
        s.add({odd ? "right-eye-redness.png" : "right-eye-redness-1.png", odd ? 449.0 : 445.0,
               odd ? 586.0 : 597.0});
    }
    if (cured < 5)
        for (const auto& p : kSplinters) s.add({"woodden-nail.png", p.x, p.y});
}

void panel_buttons(Scene& s, int page, int done_upto) {
    for (int i = 0; i < 5; ++i) {
        // Page 2 starts at button 6: (2 - 1) * 5 + 0 + 1.
        const int b = (page - 1) * 5 + i + 1;
        s.add({num("doctor_button%d.png", b), kSlots[i].x, kSlots[i].y});
        // Stars mark the buttons up to and including done_upto. On page 2 with 8, buttons 6, 7 and
        // 8 get one.
        if (b <= done_upto) s.add({"staronpanel.png", kSlots[i].x - 65, kSlots[i].y - 65});
    }
}

// All moments at half size in `out`; with `panel` >= 0, only that moment at full size.
void preview(const std::string& dir, const std::string& out, int panel = -1) {
    const int cols = panel >= 0 ? 1 : 6, rows = panel >= 0 ? 1 : 2;
    const double k = panel >= 0 ? 1.0 : 0.5;
    // A cell is the 768 x 1024 screen plus a strip of 50 for the caption. Twelve cells at half
    // size make 2304 x 1074; a single one at full size makes 768 x 1074.
    Canvas c(static_cast<int>(768 * k * cols), static_cast<int>((1024 + 50) * k * rows));
    cairo_t* cr = c.cr();
    cairo_set_source_rgb(cr, 0.99, 0.96, 0.9);
    cairo_paint(cr);
    // Indexed by moment, like mouths, cured and the switch below. A new moment needs an entry in
    // each of them and a larger grid.
    const char* titles[] = {"opening: cotton on the wounds",
                            "panel page 1, all ailments",
                            "pimples: remover rubbing",
                            "dropper resting on the left eye",
                            "nails: cutter probe on nail 4",
                            "plucker probe on splinter 1; injecting",
                            "stethoscope listening; ice bag on the head",
                            "x-ray picture, tool pulsing",
                            "bandage panel open",
                            "page 2: cream, tablet, bandage 5",
                            "page 1 tools just picked",
                            "page 2 tools just picked"};
    for (int q = 0; q < cols * rows; ++q) {
        // q is the cell on the canvas and p the moment shown in it; they differ when a single
        // panel is asked for. panel must not exceed 11, as p indexes the tables.
        const int p = panel >= 0 ? panel : q;
        // Cycles through puppies 1 to 4, so moment 5 shows puppy 2.
        const int pup = p % 4 + 1;
        cairo_save(cr);
        // Moves in canvas pixels before scaling. Cell 7 at half size is column 1, row 1 and starts
        // at (384, 537).
        cairo_translate(cr, (q % cols) * 768 * k, (q / cols) * (1024 + 50) * k);
        cairo_scale(cr, k, k);
        // Keeps pictures that hang over the screen edge out of the captions and the neighbouring
        // cells.
        cairo_rectangle(cr, 0, 0, 768, 1024);
        cairo_clip(cr);
        Scene s(cr, dir);
        s.add({"doctor-screen-bg.png", 384, 512});
        s.add({"back.png", 49, 875});
        s.add({"More.png", 70, 755});
        if (p == 9) s.add({"next.png", 720, 875});
        // The page arrows are made before the puppy and the blanket, so those draw over them.
        if (p >= 1) {
            const bool page2 = p == 9 || p == 11;
            s.add({page2 ? "back.png" : "next.png", page2 ? 49.0 : 725.0, 172});
        }
        const int mouths[] = {3, 3, 3, 6, 3, 2, 6, 3, 3, 2, 3, 3};
        s.puppy(pup, mouths[p]);
        // Drawn between the puppy and the blanket, so it covers the body while the blanket can
        // overlap it.
        if (p == 7) s.add({"x-ray.png", 389, 478});
        s.add({"sheeting.png", 405, 214});
        // On page 1 the moment p has p - 1 tools finished, so moment 5 shows four stars. Moment 9
        // is the only one here on page 2 and has finished eight.
        if (p >= 1 && p <= 9) panel_buttons(s, p == 9 ? 2 : 1, p == 9 ? 8 : p - 1);
        if (p >= 10) {
            for (const auto& slot : kSlots) s.add({"blank_button.png", slot.x, slot.y});
        }
        // Must follow the blanket and the panel so the paws lie on top, and precede the ailments
        // and tools that lie over the paws.
        s.hands();
        const int cured[] = {0, 0, 0, 2, 3, 4, 5, 5, 5, 5, 0, 5};
        ailments(s, pup, p == 6 ? 5 : cured[p]);
        switch (p) {
            case 0:
                s.add({num("main_charactor-%d-skin.png", pup), 417, 386});
                // Starts at 1 because wound 0 is shown with cotton on it below.
                for (int i = 1; i < 4; ++i) s.add({"injury-1.png", kWounds[i].x, kWounds[i].y});
                s.add({"cream.png", 154, 225});
                s.add({"cotton.png", kWounds[0].x, kWounds[0].y});
                s.add({"cotton.png", 500, 470});
                break;
            case 1:
                s.add({"star_particle.png", 357, 467, 1, 1.1});
                break;
            case 2:
                s.add({num("charactor-%d-skin.png", pup), 423, 387});
                s.add({"pipble.png", 421, 512, 0.6});
                s.add({"pipble-remover.png", 470, 560});
                s.add({"progress-bar-1.png", 34, 418});
                // Named fields let the call reach fill and leave the values between at their
                // defaults. The bar shows its lower 45 percent over the first bar picture.
                s.add({.file = "progress-bar-3.png", .x = 33, .y = 417, .fill = 0.45});
                break;
            case 3:
                // The trailing values are opacity, scale and probe, so this drop appears as a
                // dashed box and the third one as a picture.
                s.add({"drop.png", 251, 664, 1, 1, true});
                s.add({"drop.png", 417, 631, 1, 1, true});
                s.add({"drop.png", 322, 598});
                s.add({"eye-droper.png", 267, 653});
                s.add({"eye-droper.png", 267, 653, 1, 1, true});
                break;
            case 4:
                s.add({num("charactor-%d-nail.png", pup), 479, 385});
                for (int i = 0; i < 6; ++i) {
                    // Nails 1 to 3 are already cut and 4 to 6 are still long, which fits the
                    // cutter standing at index 3, the fourth nail.
                    if (i < 3) {
                        s.add({num("cut_nail_%d.png", i + 1), kNails[i].x, kNails[i].y});
                    } else {
                        s.add({num("cline-nail%d.png", i + 1), kNails[i].x, kNails[i].y});
                    }
                }
                s.add({"nail-cutter-2.png", kNails[3].x - 70, kNails[3].y - 40});
                s.add({"cut-nail.png", kNails[3].x, kNails[3].y, 1, 1, true});
                break;
            case 5:
                s.add({"woodden-nail-remover-2.png", kSplinters[0].x + 70, kSplinters[0].y + 20});
                s.add({"cut-nail.png", kSplinters[0].x, kSplinters[0].y, 1, 1, true});
                s.add({"injection-part-1.png", 213, 539});
                s.add({"injection-part-2.png", 213, 539});
                // The anchor at the bottom edge and sy = 0.6 shorten the liquid towards its lower
                // end only. The negative rotation tilts it anticlockwise by 42 degrees about that
                // same end.
                s.add({.file = "injection-liquide_use.png",
                       .x = 267,
                       .y = 479,
                       .rotation = -42,
                       .ay = 0.0,
                       .sy = 0.6});
                s.add({"indicator.png", 276, 464, 0.5, 1, true});
                // The faded copy marks the place where the syringe rests in the panel, the same
                // point that moment 10 uses at full strength.
                s.add({"injection-part-1.png", 688, 71, 0.35});
                s.add({"injection-part-2.png", 688, 71, 0.35});
                s.add({"injection-liquide.png", 688, 71, 0.35});
                break;
            case 6:
                s.add({"stethoscope.png", 457, 510});
                s.add({"indicator.png", 385, 439, 1, 1, true});
                s.add({"heart-button.png", 125, 462});
                s.add({"heart.png", 125, 462, 1, 1.1});
                s.add({"Ice-bag.png", 385, 703});
                s.add({"indicator.png", 381, 694, 0.6, 1.05});
                // Faded copy at the resting place of the stethoscope, as with the syringe in the
                // moment before.
                s.add({"stethoscope.png", 35, 22, 0.35});
                break;
            case 7:
                s.add({"drop.png", 326, 693, 1, 1, true});
                s.add({"x-ray-tool.png", 333, 683, 1, 1.1});
                break;
            case 8:
                s.add({"bandage-panel.png", 381, 497});
                s.add({"close_button.png", 606, 789});
                for (int i = 0; i < 8; ++i)
                    s.add({num("panel-bandage-%d.png", i + 1), kBandages[i].x, kBandages[i].y});
                break;
            case 9:
                s.add({.file = "bandage-5.png", .x = 362, .y = 708, .rotation = -25});
                s.add({"cream_use.png", 520, 560});
                s.add({"tablet.png", 385, 476});
                s.add({"cut-nail.png", 388, 478, 1, 1, true});
                s.add({"x-ray-tool.png", 397, 91, 0.4});
                break;
            case 10:
                // The five tools of page 1 at their resting places, drawn over the blank buttons.
                // The syringe takes three pictures at one point.
                s.add({"pipble-remover.png", 77, 78});
                s.add({"eye-droper.png", 234, 66});
                s.add({"nail-cutter-1.png", 375, 55});
                s.add({"woodden-nail-remover-1.png", 532, 67});
                s.add({"injection-part-1.png", 688, 71});
                s.add({"injection-part-2.png", 688, 71});
                s.add({"injection-liquide.png", 688, 71});
                s.add({"indicator.png", 276, 464});
                break;
            case 11:
                s.add({"stethoscope.png", 35, 22});
                s.add({"Ice-bag.png", 232, 61});
                s.add({"x-ray-tool.png", 397, 91});
                s.add({"cream_use.png", 532, 72});
                s.add({"tablet.png", 687, 73});
                s.add({"indicator.png", 385, 439});
                s.add({"indicator.png", 381, 694});
                break;
        }
        // Drops the cell's scale and clip, since the caption is set in canvas pixels and lies
        // below the clipped screen.
        cairo_restore(cr);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 14);
        cairo_set_source_rgb(cr, 0.23, 0.16, 0.12);
        // The baseline is 18 below the screen. At half size the strip is 25 high, so a larger font
        // or offset would run into the row beneath.
        cairo_move_to(cr, (q % cols) * 768 * k + 8, (q / cols) * (1024 + 50) * k + 1024 * k + 18);
        cairo_show_text(cr, titles[p]);
    }
    c.write_png(out);
}

}  // namespace

// Checks names and sizes first, so a bad manifest stops the run before a file is written. Then it
// attaches the drawers and writes the pictures. The preview loads those files again and therefore
// has to come after write_all.
int main(int argc, char** argv) {
    const GenArgs args = parse_args(argc, argv, {.preview = "--preview", .panels = 12});
    // Two generators writing one file would race and the last one would win silently.
    for (const auto& p : kDoctorPictures) {
        bool clash = false;
        for (const auto& q : art::all_pictures()) clash |= q.name == p.name;
        // The std::string makes this a comparison of text; two plain char pointers would compare
        // addresses.
        for (const auto& q : art::grooming::kGroomingPictures)
            clash |= std::string(q.name) == p.name;
        if (clash) {
            std::fprintf(stderr, "doctor artgen: %s is already drawn by another generator\n",
                         p.name);
            return 1;
        }
    }
    // A picture swapped into a sprite is drawn in the rectangle of the sprite's first picture.
    auto size_of = [](const std::string& name) -> std::pair<int, int> {
        for (const auto& q : kDoctorPictures)
            if (name == q.name) return {q.w, q.h};
        for (const auto& q : art::grooming::kGroomingPictures)
            if (name == q.name) return {q.w, q.h};
        // Marks a name found in neither manifest.
        return {-1, -1};
    };
    std::vector<std::pair<std::string, std::string>> swaps;  // first picture, swapped-in picture
    // All ten buttons swap to the one blank picture, so they must all share its size.
    for (int k = 1; k <= 10; ++k)
        swaps.push_back({"doctor_button" + std::to_string(k) + ".png", "blank_button.png"});
    for (int k = 1; k <= 6; ++k)
        swaps.push_back(
            {"cline-nail" + std::to_string(k) + ".png", "cut_nail_" + std::to_string(k) + ".png"});
    // Bandage 3 is the first picture for all eight. The pair of bandage 3 with itself still checks
    // that the name exists.
    for (int k = 1; k <= 8; ++k)
        swaps.push_back({"bandage-3.png", "bandage-" + std::to_string(k) + ".png"});
    swaps.push_back({"nail-cutter-1.png", "nail-cutter-2.png"});
    swaps.push_back({"woodden-nail-remover-1.png", "woodden-nail-remover-2.png"});
    // Two unknown names would both give -1 and count as equal, so the first size is also tested
    // for being negative.
    for (const auto& [first, swapped] : swaps)
        if (size_of(first) != size_of(swapped) || size_of(first).first < 0) {
            std::fprintf(stderr, "doctor artgen: %s must have the size of %s\n", swapped.c_str(),
                         first.c_str());
            return 1;
        }
    auto jobs = listed(kDoctorPictures);
    if (!attach_drawers(jobs, drawers(), "doctor artgen")) return 1;
    // The callback only prints a warning: a drawing that touches its border is still written and
    // does not fail the run.
    const bool written = write_all(
        jobs, args.out, args.jobs, "doctor artgen", [](const PictureJob& p, const Canvas& c) {
            if (!full_bleed(p.name))
                if (const int n = border_ink(c))
                    std::fprintf(stderr, "doctor artgen: %s is cut off (%d border pixels)\n",
                                 p.name.c_str(), n);
        });
    if (!written) return 1;
    if (!args.sheet.empty()) contact_sheet(jobs, args.out, args.sheet);
    if (!args.preview.empty()) preview(args.out, args.preview, args.panel);
    std::printf("doctor artgen: %zu pictures\n", jobs.size());
    return 0;
}
