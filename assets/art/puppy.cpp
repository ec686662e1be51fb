/*
 * Draws four cartoon puppies with Cairo, either as separate rig parts, as a whole figure or as
 * close-up pictures. A puppy number is turned into a set of colours, and draw_part passes those to
 * the drawer of the requested part. Shapes are written in y-up design points and flipped to canvas
 * points as the path is built. Most drawers stroke a wide outline, fill over its inner half, then
 * clip to the shape so that details stay inside. Whole figures are built by calling draw_part in
 * table order, so later parts cover earlier ones.
 */
#include "puppy.h"

#include <cmath>
#include <cstdint>
#include <functional>

namespace art::puppy {

// draw_whole walks this table from first to last, so an entry's index decides what covers what:
// tail behind body, eyes before pupils, mouth last. It reads nothing but the part field. The
// drawers hold their own coordinates, so a position changed here has to be changed there too, as
// with the pupils at (323, 589) and (449, 589).
const RigEntry kRig[16] = {
    {Part::Tail, "charactor-%d-tail.png", 238, 390, 150, 170},
    {Part::Body, "charactor-%d-body.png", 392, 413, 380, 460},
    {Part::LeftHand, "charactor-%d-left-hand.png", 303, 443, 120, 190},
    {Part::RightHand, "charactor-%d-right-hand.png", 468, 443, 120, 190},
    {Part::Head, "charactor-%d-head.png", 386, 616, 460, 400},
    {Part::RightLeg, "charactor-%d-right-leg.png", 466, 248, 150, 120},
    {Part::LeftLeg, "charactor-%d-left-leg.png", 318, 248, 150, 120},
    {Part::LeftEar, "charactor-%d-left-ear.png", 253, 700, 230, 260},
    {Part::RightEar, "charactor-%d-right-ear.png", 521, 664, 230, 300},
    {Part::Nose, "character-%d-nose.png", 387, 542, 100, 72},
    {Part::Eyes, "charactor-%d-eye-exp-1.png", 385, 599, 280, 140},
    {Part::LeftPupil, "charactor-%d-left-eye-lance.png", 323, 589, 76, 84},
    {Part::RightPupil, "charactor-%d-right-eye-lance.png", 449, 589, 76, 84},
    {Part::LeftBrow, "charactor-%d-left-eye-bro.png", 313, 656, 84, 40},
    {Part::RightBrow, "charactor-%d-right-eye-bro.png", 457, 656, 84, 40},
    {Part::Mouth, "charactor-%d-mouth-exp-3.png", 387, 486, 160, 100},
};

namespace {

constexpr double kPi = 3.14159265358979323846;

// Colours of one puppy, filled by position in fur_of. The order of the fields therefore matters,
// and spots stays last so that the puppies without spots can leave it out.
struct Fur {
    Color fur, ear, muzzle, belly, patch, brow, paw, tail_tip;
    // Switches on the patches of the body, left leg and skin panels. The patch around the eye
    // depends on the puppy number in head_fur instead.
    bool spots = false;
};

// Puppy 1 has no case of its own: it and any unknown number get the golden colours, so a bad
// number still draws.
Fur fur_of(int pup) {
    switch (pup) {
        case 2:
            return {pal::snow,     pal::spot, pal::white, pal::white, pal::spot,
                    hex(0x6B625C), pal::snow, pal::spot,  true};
        case 3:
            return {pal::chocolate, hex(0x6A412A), hex(0xF6E2BF),  hex(0xF1D9B0),
                    pal::chocolate, hex(0x4E2F1E), pal::chocolate, hex(0xF1D9B0)};
        case 4:
            return {pal::silver, hex(0x8390A4), pal::white, pal::white,
                    pal::silver, hex(0x626E82), pal::white, pal::white};
        default:
            return {pal::golden, hex(0xC98A45), hex(0xFCE9C6), hex(0xF8DDA8),
                    pal::golden, hex(0x9A6232), pal::golden,   hex(0xF8DDA8)};
    }
}

// Design point (y up) to canvas point (y down).
Pt P(double x, double y) {
    // The top of the head at design (386, 803) becomes canvas (386, 221).
    return {x, 1024 - y};
}
std::vector<Pt> D(std::initializer_list<std::pair<double, double>> pts) {
    std::vector<Pt> v;
    for (auto& p : pts) v.push_back(P(p.first, p.second));
    return v;
}
// Mirror design points about x = axis.
std::vector<Pt> mirror(std::vector<Pt> v, double axis) {
    // Just x changes, so this works on points that D has already flipped. With axis 385, x = 291
    // becomes 770 - 291 = 479.
    for (auto& p : v) p.x = 2 * axis - p.x;
    return v;
}
// Takes the centre in design space; the radii need no conversion because the flip does not scale.
void ell(cairo_t* cr, double x, double y, double rx, double ry) {
    ellipse_path(cr, x, 1024 - y, rx, ry);
}

// Fills the current path with fur, shaded, then restricts the later details to it.
void fur_fill(cairo_t* cr, Color c, double shine = 1.0, double rim = 1.0) {
    // Filling with preserve keeps the path for the shading. No clip is set here: callers that want
    // details confined to the shape call cairo_clip themselves straight afterwards.
    set_color(cr, c);
    cairo_fill_preserve(cr);
    shade_path(cr, c, shine, rim);
}

// A stroke is centred on its path, so it is made twice as wide and the fill that follows hides the
// inner half, leaving w visible outside. Call it before filling; the path is preserved for that
// fill.
void outline_path(cairo_t* cr, double w = kLine) {
    cairo_set_line_width(cr, w * 2);
    set_color(cr, pal::outline);
    cairo_stroke_preserve(cr);
}

// ---------- shapes (design space) ----------

std::vector<Pt> head_shape() {
    // Symmetric about x = 386, as in 172 + 600 = 772. The same path serves as fill, outline and
    // clip for head and muzzle, so a change here moves them all.
    return D({{386, 803},
              {470, 795},
              {545, 763},
              {590, 693},
              {600, 603},
              {585, 520},
              {540, 462},
              {465, 437},
              {386, 431},
              {307, 437},
              {232, 462},
              {187, 520},
              {172, 603},
              {182, 693},
              {227, 763},
              {302, 795}});
}
std::vector<Pt> body_shape() {
    // Symmetric about x = 392, the axis draw_body uses to mirror the haunch line.
    return D({{392, 226},
              {314, 230},
              {252, 258},
              {234, 338},
              {252, 440},
              {302, 530},
              {392, 572},
              {482, 530},
              {532, 440},
              {550, 338},
              {532, 258},
              {470, 230}});
}
std::vector<Pt> tail_shape() {
    // The right end, near x = 283, lies inside the body shape. The body is drawn after the tail
    // and hides the joint.
    return D({{282, 334},
              {242, 344},
              {206, 380},
              {186, 424},
              {192, 458},
              {214, 462},
              {226, 430},
              {246, 398},
              {284, 378}});
}
std::vector<Pt> left_hand_shape() {
    // Short front leg slanting from under the cheek to the paw, clear of the muzzle when drawn on
    // top.
    return D({{258, 462},
              {284, 470},
              {308, 462},
              {326, 424},
              {338, 388},
              {330, 366},
              {303, 357},
              {274, 362},
              {262, 388},
              {254, 430}});
}
std::vector<Pt> left_ear_shape() {
    // The two ears are separate shapes, not mirror images: this one ends at y = 594 while the
    // right one hangs down to 534.
    return D({{262, 812},
              {320, 802},
              {326, 770},
              {296, 716},
              {266, 656},
              {236, 606},
              {198, 594},
              {170, 622},
              {164, 690},
              {182, 760},
              {218, 800}});
}
std::vector<Pt> right_ear_shape() {
    return D({{468, 798},
              {530, 801},
              {576, 774},
              {606, 712},
              {618, 632},
              {608, 562},
              {584, 534},
              {556, 544},
              {536, 590},
              {510, 658},
              {482, 728},
              {456, 772}});
}
// The eyes sit 63 either side of x = 386, the axis of the head. Whites, rims, lids and lashes are
// all placed from these values, but the pupils carry their own centres.
constexpr double kEyeL = 323, kEyeR = 449, kEyeY = 592, kEyeRx = 46, kEyeRy = 52;

void head_fur(cairo_t* cr, const Fur& f, int pup) {
    // Head colour, its shading and the markings, without outline: also used for eyelids.
    blob_path(cr, head_shape());
    // The save keeps the clip local to this function. draw_eyes relies on that, because it calls
    // in here with a lid clip of its own already set.
    cairo_save(cr);
    fur_fill(cr, f.fur, 1.0, 0.9);
    cairo_clip(cr);
    // The patch of puppy 2 surrounds the right eye at (449, 592). Because it is painted here, it
    // also appears on the eyelid when that eye closes.
    if (pup == 2) {
        blob_path(cr, D({{452, 668},
                         {510, 650},
                         {530, 596},
                         {505, 540},
                         {455, 528},
                         {405, 548},
                         {392, 600},
                         {408, 650}}));
        fur_fill(cr, f.patch, 0.3, 0.4);
        // The filled patch must be dropped from the path, or it would be filled again together
        // with the small spot.
        cairo_new_path(cr);
        ell(cr, 300, 780, 26, 16);
        fur_fill(cr, f.patch, 0.6, 0.4);
        cairo_new_path(cr);
    }
    // The blaze starts at y = 806, just above the top of the head at 803, and the clip trims it to
    // the edge.
    if (pup == 4) {
        blob_path(cr, D({{386, 806},
                         {404, 760},
                         {400, 640},
                         {393, 560},
                         {379, 560},
                         {372, 640},
                         {368, 760}}));
        fur_fill(cr, f.muzzle, 0.4, 0.3);
        cairo_new_path(cr);
    }
    if (pup == 1) {
        // Soft lighter forehead.
        ell(cr, 386, 700, 120, 80);
        set_color(cr, alpha(lighten(f.fur, 0.35), 0.35));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void muzzle(cairo_t* cr, const Fur& f) {
    cairo_save(cr);
    blob_path(cr, head_shape());
    // The cheek ellipses reach down to 478 - 52 = 426, below the chin at 431, so the head clip
    // cuts them off there.
    cairo_clip(cr);
    ell(cr, 345, 478, 58, 52);
    ell(cr, 429, 478, 58, 52);
    ell(cr, 387, 462, 70, 34);
    // The three ellipses overlap. The winding rule fills them as one shape, where even-odd would
    // leave holes in the overlaps.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_line_width(cr, 3);
    set_color(cr, alpha(darken(f.muzzle, 0.5), 0.5));
    // Stroked before the fill, so the lines inside the joined shape disappear and about 1.5 units
    // of rim remain outside.
    cairo_stroke_preserve(cr);
    fur_fill(cr, f.muzzle, 0.6, 0.35);
    cairo_new_path(cr);
    // Whisker dots.
    set_color(cr, alpha(darken(f.muzzle, 0.6), 0.7));
    // The first element fixes the list type as a pair of doubles, which lets the others be bare
    // braces. The dots mirror about x = 387, as in 322 + 452 = 774.
    for (auto [x, y] : {std::pair{322.0, 492.0},
                        {308.0, 478.0},
                        {326, 468},
                        {452, 492},
                        {466, 478},
                        {448, 468}}) {
        ell(cr, x, y, 3.2, 3.2);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// The order matters: the outline goes under the fur, the muzzle over the fur, and the blush and
// tuft over both. The features have their own parts and are not drawn here.
void draw_head(cairo_t* cr, const Fur& f, int pup) {
    blob_path(cr, head_shape());
    outline_path(cr);
    cairo_new_path(cr);
    head_fur(cr, f, pup);
    muzzle(cr, f);
    // Blush.
    for (double x : {262.0, 510.0}) {
        cairo_save(cr);
        cairo_translate(cr, x, 1024 - 512);
        // Scaling turns the unit circle into a 34 by 20 ellipse. The gradient is set as source
        // while the scale is active, so it is squashed in the same way and fades out exactly at
        // the edge.
        cairo_scale(cr, 34, 20);
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.45, 0.45, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.45, 0.45, 0.0);
        cairo_set_source(cr, g);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_fill(cr);
        // The context holds its own reference to the source pattern, so the local one can be
        // released here.
        cairo_pattern_destroy(g);
        cairo_restore(cr);
    }
    // A little tuft on top.
    curve_path(cr, D({{360, 780}, {372, 799}, {388, 790}}));
    curve_path(cr, D({{388, 790}, {400, 802}, {414, 782}}));
    set_color(cr, f.fur);
    cairo_set_line_width(cr, 16);
    // A thick stroke in fur colour first covers the head's outline under the tuft; the thin ink
    // line then goes on top.
    cairo_stroke_preserve(cr);
    // The preserved curves have to go, or the ink stroke below would trace them as well.
    cairo_new_path(cr);
    curve_path(cr, D({{356, 778}, {370, 800}, {388, 792}, {402, 803}, {418, 780}}));
    stroke_ink(cr, kLine);
}

void draw_body(cairo_t* cr, const Fur& f, int pup) {
    // The shadow lies at y = 205, below the body's lowest point at 226, and is drawn first so that
    // the body covers its upper part.
    soft_shadow(cr, 392, 1024 - 205, 175, 18, 0.3);
    blob_path(cr, body_shape());
    outline_path(cr);
    cairo_save(cr);
    fur_fill(cr, f.fur);
    cairo_clip(cr);
    // Belly.
    ell(cr, 392, 340, 96, 104);
    fur_fill(cr, f.belly, 0.7, 0.4);
    cairo_new_path(cr);
    if (f.spots) {
        ell(cr, 500, 300, 40, 34);
        // This spot starts at x = 228, outside the body's edge, and relies on the clip to end at
        // the outline.
        ell(cr, 262, 430, 34, 44);
        set_color(cr, f.patch);
        cairo_fill(cr);
    }
    // Haunch lines.
    curve_path(cr, D({{252, 330}, {282, 296}, {300, 250}}));
    curve_path(cr, mirror(D({{252, 330}, {282, 296}, {300, 250}}), 392));
    stroke_ink(cr, 3.5, alpha(pal::outline, 0.75));
    cairo_restore(cr);
    // Restoring brings back the clip and the pen, but the path is not part of Cairo's saved state,
    // so it is cleared separately.
    cairo_new_path(cr);
}

void draw_tail(cairo_t* cr, const Fur& f) {
    blob_path(cr, tail_shape());
    outline_path(cr);
    cairo_save(cr);
    fur_fill(cr, f.fur);
    cairo_clip(cr);
    // The ellipse is larger than the tip of the tail, and the clip shapes it into a coloured end.
    ell(cr, 198, 452, 26, 24);
    fur_fill(cr, f.tail_tip, 0.6, 0.3);
    cairo_restore(cr);
    cairo_new_path(cr);
}

void draw_hand(cairo_t* cr, const Fur& f, bool right) {
    auto shape = left_hand_shape();
    // Mirroring about 385.5 maps x to 771 - x, so the left hand's centre 303 lands on 468, the
    // right hand's x in kRig.
    if (right) shape = mirror(shape, 385.5);
    blob_path(cr, shape);
    outline_path(cr);
    cairo_save(cr);
    fur_fill(cr, f.fur, 0.8, 0.9);
    cairo_clip(cr);
    const double cx = right ? 771 - 303 : 303;
    ell(cr, cx, 372, 46, 24);
    fur_fill(cr, f.paw, 0.6, 0.3);
    cairo_restore(cr);
    cairo_new_path(cr);
    // Toe lines.
    for (double dx : {-12.0, 12.0}) {
        // The lines spread slightly outwards going up: for the left hand the first runs from x =
        // 291 at the bottom to 289.8.
        curve_path(cr, D({{cx + dx, 360}, {cx + dx * 1.1, 372}}));
    }
    stroke_ink(cr, 3.5);
}

// The leg picture is a single foot ellipse, centred 74 to either side of the body axis at 392.
void draw_leg(cairo_t* cr, const Fur& f, bool right, int pup) {
    const double cx = right ? 466 : 318;
    ell(cr, cx, 242, 58, 38);
    outline_path(cr);
    cairo_save(cr);
    fur_fill(cr, f.paw, 0.9, 0.9);
    cairo_clip(cr);
    // A patch on one foot alone keeps the spotted puppy from looking symmetric.
    if (f.spots && !right) {
        ell(cr, cx - 30, 262, 26, 20);
        set_color(cr, f.patch);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    for (double dx : {-18.0, 18.0}) curve_path(cr, D({{cx + dx, 206}, {cx + dx * 1.05, 226}}));
    stroke_ink(cr, 3.5);
}

void draw_ear(cairo_t* cr, const Fur& f, bool right) {
    blob_path(cr, right ? right_ear_shape() : left_ear_shape());
    outline_path(cr);
    cairo_save(cr);
    fur_fill(cr, f.ear, 0.9, 0.9);
    cairo_clip(cr);
    // A fold line near the root.
    if (right)
        curve_path(cr, D({{488, 770}, {530, 760}, {566, 730}}));
    else
        curve_path(cr, D({{300, 776}, {250, 770}, {204, 744}}));
    // Stroked while the clip is still set, so the fold cannot run past the edge of the ear.
    stroke_ink(cr, 3, alpha(pal::outline, 0.5));
    cairo_restore(cr);
    cairo_new_path(cr);
}

void eye_white_path(cairo_t* cr, double x) {
    ell(cr, x, kEyeY, kEyeRx, kEyeRy);
}

void lashes(cairo_t* cr) {
    // s points away from the nose, which mirrors the lash. At 38 units out the eye's edge is about
    // 29 above its centre, so a lash starting at 32 sits just on the rim.
    for (int s : {-1, 1}) {
        double x = s < 0 ? kEyeL : kEyeR;
        double ox = x + s * 38;
        curve_path(cr, D({{ox, kEyeY + 32}, {ox + s * 12, kEyeY + 40}, {ox + s * 18, kEyeY + 52}}));
    }
    stroke_ink(cr, 4.5);
}

// Variant 1 is the open eye without a pupil and 5 is rims and lashes alone. 2 and 3 are partly
// closed lids, and any other value is treated as closed.
void draw_eyes(cairo_t* cr, const Fur& f, int pup, int variant) {
    if (variant == 1) {
        for (double x : {kEyeL, kEyeR}) {
            eye_white_path(cr, x);
            paint(cr, {pal::white, 4.5, 0.3, 0.5});
        }
        lashes(cr);
        return;
    }
    if (variant == 5) {
        // At rest the blink overlay must look like nothing: only the eye rims and lashes again.
        for (double x : {kEyeL, kEyeR}) {
            eye_white_path(cr, x);
            cairo_set_line_width(cr, 4.5);
            cairo_new_path(cr);
            // The radius grows by half the line width, so the inner edge of the stroke touches the
            // white without covering it.
            ell(cr, x, kEyeY, kEyeRx + 2.25, kEyeRy + 2.25);
            stroke_ink(cr, 4.5);
        }
        lashes(cr);
        return;
    }
    // Eyelids: the head's own fur (same shading) coming down over the eye.
    const double cover = variant == 2 ? 0.38 : variant == 3 ? 0.72 : 1.1;
    for (double x : {kEyeL, kEyeR}) {
        // The lid falls from 649, just above the eye, by a share of 114. Cover 0.38 ends near 606
        // and 0.72 near 567, while 1.1 ends near 524, below the clip's lower end at 535, so the
        // eye is fully covered.
        const double top = kEyeY + kEyeRy + 5, lid = top - cover * (2 * kEyeRy + 10);
        cairo_save(cr);
        // Five units beyond the white is enough to hide the whole rim, whose stroke ends 4.5 units
        // out.
        ell(cr, x, kEyeY, kEyeRx + 5, kEyeRy + 5);
        cairo_clip(cr);
        // The lid edge bulges down a little.
        cairo_new_path(cr);
        cairo_move_to(cr, x - 60, 1024 - (top + 10));
        cairo_line_to(cr, x + 60, 1024 - (top + 10));
        cairo_line_to(cr, x + 60, 1024 - lid);
        // Control points 10 units lower make the middle of the edge hang 7.5 units below its ends.
        cairo_curve_to(cr, x + 20, 1024 - (lid - 10), x - 20, 1024 - (lid - 10), x - 60,
                       1024 - lid);
        cairo_close_path(cr);
        // Clips intersect, so what remains is the part of the eye ellipse above the lid edge.
        cairo_clip(cr);
        // Repaints the whole head, of which just the lid area shows. Colour and shading therefore
        // meet the surrounding fur without a seam.
        head_fur(cr, f, pup);
        cairo_restore(cr);
        // The lid has covered the upper rim, so a half-closed eye gets its lid line, clipped to
        // the white, and then its rim again.
        if (variant < 4) {
            cairo_save(cr);
            ell(cr, x, kEyeY, kEyeRx, kEyeRy);
            cairo_clip(cr);
            cairo_move_to(cr, x - 60, 1024 - lid);
            cairo_curve_to(cr, x - 20, 1024 - (lid - 10), x + 20, 1024 - (lid - 10), x + 60,
                           1024 - lid);
            stroke_ink(cr, 9);
            cairo_restore(cr);
            ell(cr, x, kEyeY, kEyeRx + 2.25, kEyeRy + 2.25);
            stroke_ink(cr, 4.5);
        } else {
            // Closed: a happy curve.
            curve_path(cr, D({{x - 36, kEyeY + 4}, {x, kEyeY - 14}, {x + 36, kEyeY + 4}}));
            // This one curve lies on the patch that head_fur paints, so it gets its own colour
            // instead of the outline ink. The exact comparison works because x is a copy of kEyeR.
            const bool on_patch = pup == 2 && x == kEyeR;
            stroke_ink(cr, 7, on_patch ? hex(0xA39A92) : pal::outline);
        }
    }
    if (variant < 4) lashes(cr);
}

// Both pupils use the same offsets rather than mirrored ones, so the highlights sit on the same
// side and the light seems to come from one direction.
void draw_pupil(cairo_t* cr, double x, double y) {
    ell(cr, x, y, 33, 37);
    cairo_set_line_width(cr, 3);
    set_color(cr, pal::outline);
    cairo_stroke_preserve(cr);
    // The bright centre is moved 4 right and 18 down on the canvas, giving a glow low in the iris
    // opposite the large highlight. The outer radius of 40 covers the 37-unit half height.
    cairo_pattern_t* g = cairo_pattern_create_radial(x + 4, 1024 - y + 18, 2, x, 1024 - y, 40);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.48, 0.32, 0.22);
    cairo_pattern_add_color_stop_rgb(g, 0.6, 0.26, 0.17, 0.12);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.17, 0.11, 0.08);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    ell(cr, x - 11, y + 12, 12, 13);
    set_color(cr, pal::white);
    cairo_fill(cr);
    ell(cr, x + 12, y - 14, 5.5, 5.5);
    cairo_fill(cr);
}

void draw_brow(cairo_t* cr, const Fur& f, bool right) {
    auto pts = D({{291, 650}, {312, 663}, {336, 659}});
    if (right) pts = mirror(pts, 385);
    curve_path(cr, pts);
    cairo_set_line_width(cr, 16);
    set_color(cr, pal::outline);
    cairo_stroke_preserve(cr);
    // The narrower stroke over the 16-wide one leaves an ink border of 3 units on each side.
    cairo_set_line_width(cr, 10);
    set_color(cr, f.brow);
    cairo_stroke(cr);
}

void draw_nose(cairo_t* cr) {
    blob_path(cr, D({{350, 556},
                     {387, 563},
                     {424, 556},
                     {428, 540},
                     {405, 522},
                     {387, 516},
                     {369, 522},
                     {346, 540}}));
    paint(cr, {hex(0x4A3026), 4, 0.0, 0.6});
    ell(cr, 372, 550, 13, 7);
    set_color(cr, alpha(pal::white, 0.85));
    cairo_fill(cr);
    ell(cr, 398, 553, 5, 3.5);
    set_color(cr, alpha(pal::white, 0.6));
    cairo_fill(cr);
}

void philtrum(cairo_t* cr, double bottom) {
    // Starts inside the nose, whose lowest point is at 516, so there is no gap. Callers pass the
    // height where their mouth begins.
    curve_path(cr, D({{387, 530}, {387, bottom}}));
    stroke_ink(cr, 4.5);
}

// Expects a closed mouth outline in canvas points but the tongue height in design units. The
// tongue is clipped to the mouth, so it may be larger than the opening.
void open_mouth(cairo_t* cr, const std::vector<Pt>& shape, double tongue_y, double tongue_rx) {
    blob_path(cr, shape);
    cairo_set_line_width(cr, 9);
    set_color(cr, pal::outline);
    cairo_stroke_preserve(cr);
    set_color(cr, hex(0x8E3A36));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    ell(cr, 387, tongue_y, tongue_rx, tongue_rx * 0.62);
    paint(cr, {hex(0xFF7E8A), 3, 0.8, 0.4});
    // The groove follows the tongue's size: with height 462 and radius 28 it runs from 476 down to
    // 459.2.
    curve_path(cr, D({{387, tongue_y + tongue_rx * 0.5}, {387, tongue_y - tongue_rx * 0.1}}));
    stroke_ink(cr, 2.5, alpha(pal::outline, 0.5));
    cairo_restore(cr);
}

void draw_mouth(cairo_t* cr, int variant) {
    switch (variant) {
        case 2:  // ouch
            philtrum(cr, 504);
            curve_path(cr,
                       D({{346, 486},
                          {360, 498},
                          {374, 486},
                          {387, 498},
                          {400, 486},
                          {414, 498},
                          {428, 486}}),
                       0.9);
            stroke_ink(cr, 5);
            break;
        case 4:  // big laugh
            philtrum(cr, 510);
            open_mouth(cr,
                       D({{340, 508},
                          {364, 503},
                          {387, 506},
                          {410, 503},
                          {434, 508},
                          {428, 470},
                          {387, 446},
                          {346, 470}}),
                       462, 28);
            break;
        case 5:  // munching
            philtrum(cr, 514);
            open_mouth(cr,
                       D({{387, 514},
                          {420, 504},
                          {428, 476},
                          {412, 452},
                          {387, 446},
                          {362, 452},
                          {346, 476},
                          {354, 504}}),
                       462, 26);
            break;
        case 6:  // small brave o
            philtrum(cr, 508);
            open_mouth(cr,
                       D({{387, 506}, {404, 496}, {404, 474}, {387, 462}, {370, 474}, {370, 496}}),
                       466, 13);
            break;
        default:  // 3, resting smile
            philtrum(cr, 504);
            curve_path(cr, D({{344, 500}, {362, 484}, {387, 504}}));
            curve_path(cr, D({{387, 504}, {412, 484}, {430, 500}}));
            stroke_ink(cr, 5);
            // Tiny tongue peeking.
            curve_path(cr, D({{376, 494}, {380, 480}, {394, 480}, {398, 494}}));
            cairo_close_path(cr);
            paint(cr, {hex(0xFF7E8A), 3.5, 0.6, 0.3});
            // The tongue was painted over the smile, so the smile is inked a second time to pass
            // in front of it.
            curve_path(cr, D({{344, 500}, {362, 484}, {387, 504}}));
            curve_path(cr, D({{387, 504}, {412, 484}, {430, 500}}));
            stroke_ink(cr, 5);
            break;
    }
}

// Deterministic soft fur strokes over a region (canvas coordinates).
void fur_strokes(cairo_t* cr, Color base, double x, double y, double w, double h, unsigned seed,
                 int count) {
    // A small generator whose 32-bit arithmetic wraps by definition. The same seed gives the same
    // strokes on each run, so the pictures are reproducible.
    std::uint32_t s = seed * 2654435761u + 12345u;
    auto rnd = [&s]() {
        s = s * 1664525u + 1013904223u;
        // Drops the low 8 bits and divides the remaining 24-bit number by 2^24, giving a value
        // from 0 up to but not including 1.
        return (s >> 8) / 16777216.0;
    };
    cairo_set_line_width(cr, 3);
    for (int i = 0; i < count; ++i) {
        // Each stroke takes five values in a fixed order: x, y, angle, length, shade. Adding or
        // moving a call changes all the strokes after it.
        double px = x + rnd() * w, py = y + rnd() * h;
        double a = -0.6 + rnd() * 0.5, len = 10 + rnd() * 12;
        Color c = rnd() < 0.5 ? darken(base, 0.25) : lighten(base, 0.25);
        set_color(cr, alpha(c, 0.5));
        cairo_move_to(cr, px, py);
        // Hairs lean up and to the right: with angle -0.6 and length 10 the tip lies about 8 right
        // of the root and 16 above it.
        cairo_curve_to(cr, px + len * 0.3, py - len * 0.5, px + len * std::cos(a),
                       py + len * std::sin(a) - len * 0.6, px + len * std::cos(a),
                       py + len * std::sin(a) - len);
        cairo_stroke(cr);
    }
}

}  // namespace

// Gives each part round joins and caps, and the save keeps pen, source and clip changes from
// reaching the caller. The variant matters for eyes and mouth alone, where 0 selects the resting
// picture.
void draw_part(cairo_t* cr, int pup, Part part, int variant) {
    const Fur f = fur_of(pup);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (part) {
        case Part::Tail:
            draw_tail(cr, f);
            break;
        case Part::Body:
            draw_body(cr, f, pup);
            break;
        case Part::LeftHand:
            draw_hand(cr, f, false);
            break;
        case Part::RightHand:
            draw_hand(cr, f, true);
            break;
        case Part::Head:
            draw_head(cr, f, pup);
            break;
        case Part::RightLeg:
            draw_leg(cr, f, true, pup);
            break;
        case Part::LeftLeg:
            draw_leg(cr, f, false, pup);
            break;
        case Part::LeftEar:
            draw_ear(cr, f, false);
            break;
        case Part::RightEar:
            draw_ear(cr, f, true);
            break;
        case Part::Nose:
            draw_nose(cr);
            break;
        case Part::Eyes:
            draw_eyes(cr, f, pup, variant ? variant : 1);
            break;
        case Part::LeftPupil:
            draw_pupil(cr, 323, 589);
            break;
        case Part::RightPupil:
            draw_pupil(cr, 449, 589);
            break;
        case Part::LeftBrow:
            draw_brow(cr, f, false);
            break;
        case Part::RightBrow:
            draw_brow(cr, f, true);
            break;
        case Part::Mouth:
            draw_mouth(cr, variant ? variant : 3);
            break;
    }
    cairo_restore(cr);
}

void draw_whole(cairo_t* cr, int pup, const Pose& pose) {
    // Draws both front legs at one moment, since they move together between under the face and on
    // top. A waving right leg is left out and drawn at the very end.
    auto draw_hands = [&]() {
        draw_part(cr, pup, Part::LeftHand);
        if (!pose.wave) draw_part(cr, pup, Part::RightHand);
    };
    for (const auto& e : kRig) {
        switch (e.part) {
            case Part::LeftHand:
                if (!pose.hands_on_top) draw_hands();
                break;
            case Part::RightHand:
                // Already handled at the LeftHand entry or after the loop.
                break;
            case Part::Eyes:
                draw_part(cr, pup, Part::Eyes, 1);
                break;
            case Part::RightBrow:
                // Lids wait until this entry because they must cover the open eyes drawn earlier
                // in the table.
                if (pose.eyes >= 2 && pose.eyes <= 4) draw_part(cr, pup, Part::Eyes, pose.eyes);
                draw_part(cr, pup, Part::RightBrow);
                break;
            case Part::Mouth:
                draw_part(cr, pup, Part::Mouth, pose.mouth);
                break;
            case Part::LeftPupil:
            case Part::RightPupil:
                // For the blink values 2 to 4 the pupils are skipped, so a half-closed eye shows
                // plain white below its lid.
                if (pose.eyes == 1 || pose.eyes == 5) draw_part(cr, pup, e.part);
                break;
            default:
                draw_part(cr, pup, e.part);
                break;
        }
    }
    if (pose.hands_on_top) draw_hands();
    if (pose.wave) {
        // Right front leg raised: the hand picture turned about its shoulder.
        cairo_save(cr);
        cairo_translate(cr, 492, 1024 - 470);
        // The transforms apply to the picture from the last to the first: shoulder (472, 470) to
        // the origin, a turn of about 143 degrees anticlockwise, then out to (492, 470). The paw
        // centre at design (468, 372) ends up near (554, 546), beside the head.
        cairo_rotate(cr, -2.5);
        cairo_translate(cr, -472, -(1024 - 470));
        draw_part(cr, pup, Part::RightHand);
        cairo_restore(cr);
    }
}

void draw_whole_in(cairo_t* cr, int pup, double x, double y, double w, double h, const Pose& pose) {
    // Design-space box of the whole puppy (ears, tail, shadow), waving paw included.
    const double X0 = 150, X1 = 640, B = 182, T = 824;
    const double bw = X1 - X0, bh = T - B;
    // The smaller ratio keeps the proportions and fits both ways. A 980 by 642 target gives min(2,
    // 1) = 1, leaving 490 spare units of width, half on each side. Width and height must be
    // positive, since a zero scale puts the Cairo context into an error state.
    const double s = std::min(w / bw, h / bh);
    cairo_save(cr);
    cairo_translate(cr, x + (w - bw * s) / 2, y + h - bh * s);
    cairo_scale(cr, s, s);
    // Brings the box's top left corner, design (150, 824), to the origin before scaling.
    cairo_translate(cr, -X0, -(1024 - T));
    draw_whole(cr, pup, pose);
    cairo_restore(cr);
}

void draw_open_mouth(cairo_t* cr, int pup, double w, double h) {
    const Fur f = fur_of(pup);
    rounded_rect_path(cr, 8, 8, w - 16, h - 16, 90);
    outline_path(cr);
    cairo_save(cr);
    fur_fill(cr, f.muzzle, 0.7, 0.5);
    cairo_clip(cr);
    // Adding the puppy number to the seed gives each puppy its own hair pattern.
    fur_strokes(cr, f.muzzle, 0, 0, w, h, 7 + pup, 60);
    // Wide open mouth with room for the teeth picture (centre 23 above this picture's centre).
    const double cx = w / 2, cy = h / 2 - 10;
    ellipse_path(cr, cx, cy, w * 0.39, h * 0.36);
    cairo_set_line_width(cr, 12);
    set_color(cr, pal::outline);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 10, cx, cy, w * 0.4);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.36, 0.12, 0.13);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.62, 0.24, 0.23);
    cairo_set_source(cr, g);
    // The path is kept because it becomes the clip for the tongue below.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    cairo_clip(cr);
    // The tongue reaches 0.5 h below the mouth's centre but the mouth just 0.36 h, so the clip
    // cuts it off along the lower lip.
    ellipse_path(cr, cx, cy + h * 0.3, w * 0.26, h * 0.2);
    paint(cr, {hex(0xFF7E8A), 4, 0.8, 0.4});
    cairo_move_to(cr, cx, cy + h * 0.16);
    cairo_line_to(cr, cx, cy + h * 0.3);
    stroke_ink(cr, 3, alpha(pal::outline, 0.5));
    cairo_restore(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
}

void draw_paws(cairo_t* cr, int pup, double w, double h) {
    const Fur f = fur_of(pup);
    // Picture centre is design (479, 385); nail spots are given in design points.
    auto L = [&](double x, double y) { return Pt{x - 479 + w / 2, (385 - y) + h / 2}; };
    rounded_rect_path(cr, 6, 6, w - 12, h - 12, 70);
    paint(cr, {lighten(pal::sky, 0.55), kLine, 0.5, 0.3});
    // The panel is built again as a clip, so that legs and paws cannot spill over its rounded
    // corners.
    rounded_rect_path(cr, 6, 6, w - 12, h - 12, 70);
    cairo_save(cr);
    cairo_clip(cr);
    // Three nails per paw, left paw first, read as paw * 3 + k.
    const double nails[6][2] = {{306, 483}, {380, 481}, {442, 501},
                                {528, 500}, {587, 479}, {663, 483}};
    for (int paw = 0; paw < 2; ++paw) {
        const double px = paw == 0 ? 375 : 592;
        // Leg coming from below, paw, then three toes under the nails.
        Pt a = L(px - 70, 150), b = L(px + 70, 150);
        cairo_new_path(cr);
        cairo_move_to(cr, a.x, a.y);
        Pt c1 = L(px - 100, 330), c2 = L(px + 100, 330);
        ellipse_path(cr, L(px, 380).x, L(px, 380).y, 108, 86);
        rounded_rect_path(cr, a.x, L(0, 380).y, b.x - a.x, 400, 40);
        (void)c1;
        (void)c2;
        for (int k = 0; k < 3; ++k) {
            // The toe's centre is 28 below the nail point and its radius 34, so the nail point
            // lies 6 units inside the toe's top edge.
            Pt t = L(nails[paw * 3 + k][0], nails[paw * 3 + k][1] - 28);
            circle_path(cr, t.x, t.y, 34);
        }
        // Paw, leg and toes overlap in one path and should fill as one shape; even-odd would leave
        // holes.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        outline_path(cr);
        fur_fill(cr, paw == 0 ? f.paw : f.paw, 0.8, 0.7);
        cairo_new_path(cr);
        for (int k = 0; k < 2; ++k) {
            // The gap line starts midway between two nails and 40 below them, then runs 34 down.
            // For the first two nails that is from (343, 442) to (343, 408).
            Pt p0 = L((nails[paw * 3 + k][0] + nails[paw * 3 + k + 1][0]) / 2,
                      (nails[paw * 3 + k][1] + nails[paw * 3 + k + 1][1]) / 2 - 40);
            cairo_move_to(cr, p0.x, p0.y);
            cairo_line_to(cr, p0.x, p0.y + 34);
        }
        stroke_ink(cr, 4);
    }
    cairo_restore(cr);
    // The border is inked last and without the clip, because the paws have painted over its inner
    // half.
    rounded_rect_path(cr, 6, 6, w - 12, h - 12, 70);
    stroke_ink(cr, kLine);
}

namespace {
// Shared by the face and body close-ups. It works in canvas units of the given size, and the 16 to
// 18 unit margins leave room for the outline.
void skin_panel(cairo_t* cr, const Fur& f, int pup, double w, double h, bool face, unsigned seed) {
    const Color base = face ? f.fur : f.belly;
    blob_path(cr, {{w * 0.5, 16},
                   {w * 0.85, h * 0.09},
                   {w - 18, h * 0.45},
                   {w * 0.88, h * 0.88},
                   {w * 0.5, h - 16},
                   {w * 0.12, h * 0.88},
                   {18, h * 0.5},
                   {w * 0.14, h * 0.11}});
    outline_path(cr);
    cairo_save(cr);
    fur_fill(cr, base, 0.9, 0.8);
    cairo_clip(cr);
    // The muzzle is centred at 1.02 h, past the bottom edge, so just its upper part, from 0.72 h
    // down, shows inside the clip.
    if (face) {
        // Cheek close-up: muzzle at the bottom, blush and the spots of the patterned puppies.
        ellipse_path(cr, w * 0.5, h * 1.02, w * 0.42, h * 0.3);
        fur_fill(cr, f.muzzle, 0.6, 0.3);
        cairo_new_path(cr);
        if (f.spots) {
            ellipse_path(cr, w * 0.82, h * 0.28, w * 0.16, h * 0.14);
            set_color(cr, f.patch);
            cairo_fill(cr);
        }
        ellipse_path(cr, w * 0.25, h * 0.62, 60, 34);
        set_color(cr, alpha(pal::blush, 0.45));
        cairo_fill(cr);
    } else if (f.spots) {
        ellipse_path(cr, w * 0.15, h * 0.2, 70, 56);
        ellipse_path(cr, w * 0.88, h * 0.82, 60, 50);
        set_color(cr, f.patch);
        cairo_fill(cr);
    }
    // Hairs go on last and cross patches and muzzle too, but keep tints of the base colour.
    fur_strokes(cr, base, 0, 0, w, h, seed + pup, 140);
    cairo_restore(cr);
    cairo_new_path(cr);
}
}  // namespace

void draw_face_skin(cairo_t* cr, int pup, double w, double h) {
    skin_panel(cr, fur_of(pup), pup, w, h, true, 31);
}
void draw_body_skin(cairo_t* cr, int pup, double w, double h) {
    skin_panel(cr, fur_of(pup), pup, w, h, false, 57);
}

void draw_dressup_body(cairo_t* cr, int pup) {
    // Dress-up places the head at (397, 462): the rig shifted by (+11, -154).
    cairo_save(cr);
    // Canvas y grows downwards, so the design shift of -154 is +154 here.
    cairo_translate(cr, 11, 154);
    draw_part(cr, pup, Part::Tail);
    draw_part(cr, pup, Part::Body);
    draw_part(cr, pup, Part::LeftHand);
    draw_part(cr, pup, Part::RightHand);
    draw_part(cr, pup, Part::RightLeg);
    draw_part(cr, pup, Part::LeftLeg);
    cairo_restore(cr);
}

}  // namespace art::puppy
