/*
 * Builds the list of drawers for the puppy images, each pairing a file name pattern with a
 * callback that paints one numbered puppy onto a canvas. Rig parts go through part_drawer, which
 * shifts the canvas over the part's place in the shared design space; the other entries call puppy
 * drawing functions directly. Nothing is painted while the list is built, only when a callback
 * runs.
 */
#include <string>

#include "pictures.h"
#include "puppy.h"

namespace art {

namespace {
using puppy::Part;

// A rig part: the puppy drawn in design space, the canvas placed so that its centre is the
// part's rig position.
Drawer part_drawer(const char* pattern, Part part, int variant) {
    // The part must have an entry in kRig, because the callback reads entry without a check.
    // Looping by reference matters: the pointer outlives the loop and must point into kRig, not at
    // a copy.
    const puppy::RigEntry* entry = nullptr;
    for (const auto& e : puppy::kRig)
        if (e.part == part) entry = &e;
    return {pattern, [entry, part, variant](Canvas& c, int n) {
                cairo_t* cr = c.cr();
                // Rig y counts upwards in a 1024-high space while cairo's y grows downwards, hence
                // 1024 - y. For a part at (313, 248) on a 200x200 canvas the shift is (-213,
                // -676), which puts design point (313, 776) at the centre (100, 100).
                cairo_translate(cr, c.width() / 2.0 - entry->x,
                                c.height() / 2.0 - (1024 - entry->y));
                puppy::draw_part(cr, n, part, variant);
            }};
}
}  // namespace

std::vector<Drawer> pet_drawers() {
    std::vector<Drawer> d;
    for (const auto& e : puppy::kRig) {
        // Eyes and mouths are added below, once per expression, so variant 0 of them is never
        // listed.
        if (e.part == Part::Eyes || e.part == Part::Mouth) continue;
        d.push_back(part_drawer(e.file, e.part, 0));
    }
    static const char* eyes[] = {"charactor-%d-eye-exp-1.png", "charactor-%d-eye-exp-2.png",
                                 "charactor-%d-eye-exp-3.png", "charactor-%d-eye-exp-4.png",
                                 "charactor-%d-eye-exp-5.png"};
    for (int v = 1; v <= 5; ++v) d.push_back(part_drawer(eyes[v - 1], Part::Eyes, v));
    static const char* mouths[] = {"charactor-%d-mouth-exp-2.png", "charactor-%d-mouth-exp-3.png",
                                   "charactor-%d-mouth-exp-4.png", "charactor-%d-mouth-exp-5.png",
                                   "charactor-%d-mouth-exp-6.png"};
    // The variant equals the number in the file name, so variant 2 sits at index 0.
    for (int v = 2; v <= 6; ++v) d.push_back(part_drawer(mouths[v - 2], Part::Mouth, v));

    d.push_back({"charactor-%d-mouth.png", [](Canvas& c, int n) {
                     puppy::draw_open_mouth(c.cr(), n, c.width(), c.height());
                 }});
    d.push_back({"charactor-%d-nail.png",
                 [](Canvas& c, int n) { puppy::draw_paws(c.cr(), n, c.width(), c.height()); }});
    d.push_back({"charactor-%d-skin.png", [](Canvas& c, int n) {
                     puppy::draw_face_skin(c.cr(), n, c.width(), c.height());
                 }});
    d.push_back({"main_charactor-%d-skin.png", [](Canvas& c, int n) {
                     puppy::draw_body_skin(c.cr(), n, c.width(), c.height());
                 }});
    d.push_back({"dressup_charactor-%d.png", [](Canvas& c, int n) {
                     cairo_t* cr = c.cr();
                     cairo_translate(cr, c.width() / 2.0 - 313, c.height() / 2.0 - (1024 - 248));
                     puppy::draw_dressup_body(cr, n);
                 }});
    // The 4-unit inset on each side leaves a 92-wide box on a 100-wide canvas.
    d.push_back({"dog%d.png", [](Canvas& c, int n) {
                     puppy::Pose pose;
                     pose.mouth = 4;
                     puppy::draw_whole_in(c.cr(), n, 4, 4, c.width() - 8, c.height() - 8, pose);
                 }});
    d.push_back({"charactor-%d.png", [](Canvas& c, int n) {
                     puppy::Pose pose;
                     pose.mouth = 4;
                     puppy::draw_whole_in(c.cr(), n, 4, 4, c.width() - 8, c.height() - 8, pose);
                 }});
    // This name has no %d, so the number is ignored and puppy 1 is drawn.
    d.push_back({"main_Character.png", [](Canvas& c, int) {
                     puppy::Pose pose;
                     pose.mouth = 4;
                     pose.wave = true;
                     puppy::draw_whole_in(c.cr(), 1, 4, 4, c.width() - 8, c.height() - 8, pose);
                 }});
    return d;
}

}  // namespace art
