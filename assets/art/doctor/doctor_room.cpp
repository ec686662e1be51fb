// The clinic, the blanket, the x-ray film, the ten panel buttons, the bandage panel and the
// eight plasters; drawers() gathers every doctor picture.
#include <algorithm>
#include <cmath>

#include "doctor.h"
#include "doctor_manifest.h"

namespace art::doctor {

namespace {

// ---- Clinic: calm, pale planes and soft lines, so the puppy and the tools stand out.
const Color kWall = mix(pal::grass, pal::white, 0.78);
const Color kWainscot = mix(pal::sky, pal::white, 0.6);
const Color kFloor = mix(pal::peach, pal::cream, 0.5);
const Color kSoftInk = mix(pal::outline, kWall, 0.55);
const Color kMetal = lighten(pal::silver, 0.35);
constexpr double kSoftLine = 3.5;

// Blends a colour with the wall colour, so furnishings take on the tone of the room; changing
// kWall therefore shifts the jars, the plant and the paw prints along with the wall.
Color muted(Color c) {
    return mix(c, kWall, 0.4);
}
// Paints whatever path is current, so the shape must be traced just before the call. Nearly all
// the furniture goes through here and shares one line width and ink.
void soft_paint(cairo_t* cr, Color c) {
    paint(cr, {c, kSoftLine, 0.6, 0.5, kSoftInk});
}

// Works from back to front, each layer covering the edges of the one before: wall, wainscot,
// floor, wall furnishings, then the bed. Vertical places go through Y, while the furnishings' x
// values are fixed for a picture 768 wide; only the wall, floor and rail follow w.
void draw_clinic(cairo_t* cr, int w, int h) {
    // Design y is up from the bottom of the 768 x 1024 design band, centred in taller pictures.
    const double band = (h - 1024) / 2.0;
    // Turns a design height into a picture row. Y(300) is 724 in the 1024 picture, where band is
    // 0, and 940 in the 1456 one, where band is 216; the extra height thus becomes more wall above
    // and more floor below.
    auto Y = [&](double y) { return band + 1024 - y; };
    const double floor_y = Y(300), rail_y = Y(470);

    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, rail_y);
    const Color top = lighten(kWall, 0.35);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, kWall.r, kWall.g, kWall.b);
    cairo_rectangle(cr, 0, 0, w, rail_y);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context keeps its own reference to the pattern, so this only gives up ours.
    cairo_pattern_destroy(g);
    // Faint vertical stripes on the upper wall.
    for (double x = 24; x < w; x += 96) {
        cairo_rectangle(cr, x, 0, 40, rail_y);
        set_color(cr, alpha(pal::white, 0.16));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, rail_y, w, floor_y - rail_y);
    set_color(cr, kWainscot);
    cairo_fill(cr);
    for (double x = 48; x < w; x += 96) {
        // One panel per 96 pixels, centred on x: the first spans 12 to 84, and at width 768 eight
        // fit with a 12 pixel margin at both ends. The 26 above and 52 off the height leave equal
        // gaps at top and bottom.
        rounded_rect_path(cr, x - 36, rail_y + 26, 72, floor_y - rail_y - 52, 14);
        set_color(cr, lighten(kWainscot, 0.22));
        cairo_fill(cr);
    }
    // Starts left of the picture and ends right of it, so the outline of the short ends falls
    // outside and only the long edges show. It also hides the join between wall and wainscot.
    cairo_rectangle(cr, -10, rail_y - 9, w + 20, 18);
    soft_paint(cr, mix(pal::wood, kWall, 0.45));

    // Floor: soft planks.
    cairo_rectangle(cr, 0, floor_y, w, h - floor_y);
    set_color(cr, kFloor);
    cairo_fill(cr);
    // Rows are added until one would start below the picture: 7 for the 300 pixels of floor in the
    // 1024 picture, 12 for the 516 pixels in the taller one.
    for (int i = 0; floor_y + i * 46 < h; ++i) {
        cairo_move_to(cr, 0, floor_y + 46 + i * 46);
        cairo_line_to(cr, w, floor_y + 46 + i * 46);
        for (int j = 0; j < 5; ++j) {
            // Scatters the plank joints without random numbers, so each run gives the same
            // picture. Row 0 has them at 0, 211, 422, 633 and 76, row 1 at 137, 348, 559, 2 and
            // 213, so neighbouring rows don't line up.
            const double x = ((i * 137 + j * 211) % 768) * w / 768.0;
            cairo_move_to(cr, x, floor_y + i * 46);
            cairo_line_to(cr, x, floor_y + 46 + i * 46);
        }
    }
    // The loops above only gathered lines into one path; this single stroke draws all the plank
    // edges and joints.
    cairo_set_line_width(cr, 2.5);
    set_color(cr, darken(kFloor, 0.07));
    cairo_stroke(cr);
    cairo_rectangle(cr, -10, floor_y - 7, w + 20, 14);
    soft_paint(cr, mix(pal::wood, kWall, 0.35));

    // Window, upper right, with a cloud and the sun.
    {
        const double x0 = 560, y0 = Y(800), ww = 150, wh = 170;
        rounded_rect_path(cr, x0 - 12, y0 - 12, ww + 24, wh + 24, 26);
        soft_paint(cr, mix(pal::white, kWall, 0.2));
        rounded_rect_path(cr, x0, y0, ww, wh, 18);
        paint(cr, {mix(pal::sky, pal::white, 0.3), 2.5, 0.6, 0.3, kSoftInk});
        cairo_save(cr);
        rounded_rect_path(cr, x0, y0, ww, wh, 18);
        cairo_clip(cr);
        circle_path(cr, x0 + 112, y0 + 42, 22);
        set_color(cr, mix(pal::sunshine, pal::white, 0.3));
        cairo_fill(cr);
        for (const Pt& c : {Pt{40, 108}, Pt{62, 96}, Pt{86, 110}})
            circle_path(cr, x0 + c.x, y0 + c.y, 20);
        // The three cloud circles are one path with one fill, so the translucent white is laid
        // down once even where they overlap. Filling them one by one would show the overlaps.
        set_color(cr, alpha(pal::white, 0.9));
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_move_to(cr, x0 + ww / 2, y0);
        cairo_line_to(cr, x0 + ww / 2, y0 + wh);
        cairo_move_to(cr, x0, y0 + wh / 2);
        cairo_line_to(cr, x0 + ww, y0 + wh / 2);
        stroke_ink(cr, 7, mix(pal::white, kWall, 0.2));
        // Sill.
        rounded_rect_path(cr, x0 - 22, y0 + wh + 8, ww + 44, 16, 8);
        soft_paint(cr, mix(pal::white, kWall, 0.2));
        // A little potted plant on the sill.
        rounded_rect_path(cr, x0 + 10, y0 + wh - 22, 34, 30, 8);
        soft_paint(cr, muted(pal::coral));
        for (double a : {-30.0, 0.0, 30.0}) {
            cairo_save(cr);
            // Moves the origin to the foot of the leaves, just above the middle of the pot. The
            // ellipse below is centred 16 up with a half-height of 16, so it touches the origin
            // and each leaf fans out around its foot.
            cairo_translate(cr, x0 + 27, y0 + wh - 26);
            cairo_rotate(cr, rad(a));
            ellipse_path(cr, 0, -16, 8, 16);
            soft_paint(cr, muted(pal::leaf));
            cairo_restore(cr);
        }
    }
    // Eye chart with paw prints, right wall.
    {
        const double x0 = 662, y0 = Y(590);
        rounded_rect_path(cr, x0, y0, 88, 200, 14);
        soft_paint(cr, mix(pal::white, kWall, 0.15));
        const double sizes[] = {30, 22, 16, 12};
        double yy = y0 + 36;
        for (int r = 0; r < 4; ++r) {
            // Rows hold 1, 2, 3 and 3 prints as the sizes shrink.
            const int n = r + 1 > 3 ? 3 : r + 1;
            for (int i = 0; i < n; ++i) {
                // Centres the row on the chart's middle, 44 in from its left edge. With two prints
                // of size 22 the offsets are -16.5 and +16.5; with three of size 16 they are -24,
                // 0 and +24.
                const double x = x0 + 44 + (i - (n - 1) / 2.0) * sizes[r] * 1.5;
                paw_print(cr, x, yy, sizes[r], muted(r % 2 ? pal::ocean : pal::berry));
            }
            yy += sizes[r] * 1.5 + 10;
        }
    }
    // Clinic sign: a heart with a plus, top centre.
    {
        const double cx = 384, cy = Y(930);
        rounded_rect_path(cr, cx - 120, cy - 44, 240, 88, 36);
        soft_paint(cr, mix(pal::white, kWall, 0.15));
        heart(cr, cx - 66, cy + 2, 56, muted(pal::coral), kSoftLine);
        cairo_move_to(cr, cx - 66, cy - 10);
        cairo_line_to(cr, cx - 66, cy + 12);
        cairo_move_to(cr, cx - 77, cy + 1);
        cairo_line_to(cr, cx - 55, cy + 1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke_ink(cr, 6, pal::white);
        for (int i = 0; i < 3; ++i)
            paw_print(cr, cx + 6 + i * 44, cy + (i % 2 ? 6 : -4), 26,
                      muted(i == 1 ? pal::grass : pal::ocean));
    }
    // Shelf with jars, left wall, under the more button.
    {
        const double sy = Y(560);
        rounded_rect_path(cr, 8, sy, 140, 14, 7);
        soft_paint(cr, mix(pal::wood, kWall, 0.3));
        // Each jar starts its own height above sy, so its base rests on the shelf. To resize a
        // jar, change the offset and the height together.
        rounded_rect_path(cr, 22, sy - 56, 38, 56, 12);
        soft_paint(cr, muted(pal::sky));
        rounded_rect_path(cr, 26, sy - 68, 30, 14, 5);
        soft_paint(cr, muted(pal::white));
        rounded_rect_path(cr, 72, sy - 40, 30, 40, 10);
        soft_paint(cr, muted(pal::lilac));
        rounded_rect_path(cr, 110, sy - 48, 30, 48, 12);
        soft_paint(cr, muted(pal::sunshine));
    }

    // Examination bed behind and under the puppy: cushion, frame, legs on the floor.
    {
        // Heights of the cushion's top, the frame's top and the frame's lower part. Parts overlap
        // on purpose: the legs start 6 above base and are drawn first, so the frame hides their
        // upper ends, and the cushion then laps 8 over the frame.
        const double top = Y(262), front = Y(196), base = Y(150);
        soft_shadow(cr, 405, Y(70), 330, 22, 0.16);
        for (double x : {86.0, 724.0}) {
            rounded_rect_path(cr, x - 14, base - 6, 28, Y(64) - base + 6, 10);
            soft_paint(cr, mix(pal::silver, kWall, 0.2));
        }
        rounded_rect_path(cr, 56, front, 698, base - front + 12, 14);
        soft_paint(cr, mix(pal::silver, pal::white, 0.35));
        rounded_rect_path(cr, 44, top, 722, front - top + 8, 30);
        soft_paint(cr, mix(pal::lilac, pal::white, 0.45));
        cairo_move_to(cr, 70, top + 14);
        cairo_line_to(cr, 740, top + 14);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke_ink(cr, 6, alpha(pal::white, 0.55));
        // Pillow at the head end, on the left.
        rounded_rect_path(cr, 40, top - 46, 130, 60, 28);
        soft_paint(cr, mix(pal::white, kWall, 0.1));
    }
}

void draw_blanket(cairo_t* cr, int w, int h) {
    // A soft blanket over the puppy's lap: a wavy top hem just under the front paws, a folded
    // white band, small hearts and paws on sky, draping over the bed.
    const Color body = mix(pal::sky, pal::white, 0.25);
    // Traces the blanket's outline afresh for the fill, the clip and the last stroke; all three
    // must pass the same top or the edges won't coincide. Only the hem moves with top, as the
    // sides bend through fixed heights.
    auto shape = [&](double top) {
        cairo_new_path(cr);
        cairo_move_to(cr, 14, top + 30);
        cairo_curve_to(cr, w * 0.19, top + 6, w * 0.355, top + 18, w / 2.0, top + 10);
        cairo_curve_to(cr, w * 0.68, top + 2, w * 0.84, top + 18, w - 14, top + 28);
        cairo_curve_to(cr, w - 4, 120, w - 8, h - 40, w - 20, h - 8);
        cairo_line_to(cr, 20, h - 8);
        cairo_curve_to(cr, 8, h - 40, 4, 120, 14, top + 30);
        cairo_close_path(cr);
    };
    shape(8);
    paint(cr, {body, kLine, 0.9, 1.0});
    cairo_save(cr);
    shape(8);
    cairo_clip(cr);
    // The pattern: hearts and paw prints in rows.
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 7; ++i) {
            // Odd rows shift by half a step, 39, to make a brick pattern. At width 540 the limit
            // is 510: row 0 ends exactly there and keeps all seven motifs, while the seventh in
            // row 1 would fall at 549 and is skipped.
            const double x = 42 + i * 78 + (r % 2) * 39, y = 100 + r * 58;
            if (x > w - 30) continue;
            if ((i + r) % 2)
                heart(cr, x, y, 26, alpha(lighten(pal::coral, 0.2), 0.85), 0);
            else
                paw_print(cr, x, y, 24, alpha(pal::white, 0.75));
        }
    // Folded hem band.
    cairo_new_path(cr);
    // The band's upper edge repeats the curve of shape(8), with 18 at the middle and the same
    // control heights, so a change to that hem must be made here too. The band runs from 0 to w,
    // wider than the blanket, and the clip trims it.
    cairo_move_to(cr, 0, 38);
    cairo_curve_to(cr, w * 0.19, 14, w * 0.355, 26, w / 2.0, 18);
    cairo_curve_to(cr, w * 0.68, 10, w * 0.84, 26, w, 36);
    cairo_line_to(cr, w, 78);
    cairo_curve_to(cr, w * 0.84, 68, w * 0.68, 52, w / 2.0, 60);
    cairo_curve_to(cr, w * 0.355, 68, w * 0.19, 56, 0, 80);
    cairo_close_path(cr);
    paint(cr, {pal::white, kLineSmall, 0.6, 0.6});
    // A dashed line of stitches, 12 to 14 above the band's lower edge.
    cairo_move_to(cr, 10, 68);
    cairo_curve_to(cr, w * 0.19, 46, w * 0.355, 56, w / 2.0, 48);
    cairo_curve_to(cr, w * 0.68, 40, w * 0.84, 56, w - 10, 64);
    const double dash[] = {10, 8};
    cairo_set_dash(cr, dash, 2, 0);
    stroke_ink(cr, 2.5, alpha(pal::sky, 0.9));
    // The dash pattern stays in the context until it is cleared; without this the folds drawn next
    // would be dashed as well.
    cairo_set_dash(cr, nullptr, 0, 0);
    // Soft folds.
    for (double x : {w * 0.24, w * 0.53, w * 0.77}) {
        // Folds start at 96, below the lowest point of the hem band at 80, so they mark only the
        // patterned cloth. They run on to h and the clip ends them at the blanket's edge.
        cairo_move_to(cr, x, 96);
        cairo_curve_to(cr, x + 12, 150, x - 8, 200, x + 6, h);
        stroke_ink(cr, 5, alpha(darken(body, 0.2), 0.35));
    }
    cairo_restore(cr);
    // The pattern, band and folds were clipped to the outline's path and so could cover the inner
    // half of its line. With the clip gone, the outline is drawn again at full width on top.
    shape(8);
    stroke_ink(cr, kLine);
}

void draw_xray_film(cairo_t* cr, int w, int h) {
    // A glowing film: the puppy's outline and friendly cartoon bones; a pink star on the sore
    // forehead and a heart on the chest. Film point of design (x, y): (x - 149, 768 - y).
    auto P = [](double x, double y) { return Pt{x - 149, 768 - y}; };
    // The frame follows w and h, but the skeleton below is placed through P at design positions,
    // so resizing the film alone would not move the bones. P(386, 604), the skull, lands at (237,
    // 164).
    rounded_rect_path(cr, 8, 8, w - 16, h - 16, 36);
    paint(cr, {hex(0x2C5470), kLine, 0.6, 0.8});
    rounded_rect_path(cr, 26, 26, w - 52, h - 52, 24);
    paint(cr, {hex(0x1F4058), kLineSmall, 0.4, 0.3, hex(0x5C8FB0)});
    cairo_save(cr);
    rounded_rect_path(cr, 26, 26, w - 52, h - 52, 24);
    cairo_clip(cr);
    const Color glow = alpha(hex(0xBFE8FF), 0.35), bone_c = hex(0xEAF7FF);
    // Soft body and head silhouettes.
    const Pt body = P(392, 400), head = P(386, 616);
    // Body and head overlap and share one fill, so their glow is even. The ears are filled
    // separately afterwards and come out brighter where they lie over the head.
    ellipse_path(cr, body.x, body.y, 150, 170);
    ellipse_path(cr, head.x, head.y, 200, 165);
    set_color(cr, glow);
    cairo_fill(cr);
    for (const Pt& e : {P(262, 690), P(512, 668)}) {
        ellipse_path(cr, e.x, e.y, 52, 92);
        set_color(cr, glow);
        cairo_fill(cr);
    }
    // Skull: a rounded cap with a little snout, no hollow eyes; the sore spot lies inside it.
    const Pt skull = P(386, 604), snout = P(387, 510);
    ellipse_path(cr, skull.x, skull.y, 158, 132);
    ellipse_path(cr, snout.x, snout.y, 66, 40);
    set_color(cr, alpha(bone_c, 0.22));
    cairo_fill(cr);
    ellipse_path(cr, skull.x, skull.y, 158, 132);
    stroke_ink(cr, 7, alpha(bone_c, 0.8));
    // Angles grow clockwise because y points down, so 20 to 160 degrees is the lower side only:
    // the snout gets a chin line and no line across the skull.
    cairo_arc(cr, snout.x, snout.y, 66, rad(20), rad(160));
    stroke_ink(cr, 7, alpha(bone_c, 0.8));
    // Spine: a column of round vertebrae.
    for (int i = 0; i < 8; ++i) {
        // Steps down the film by 34 per vertebra, from row 288 to 526. Each is 22 high, which
        // leaves gaps of 12.
        const Pt v = P(388, 480 - i * 34);
        rounded_rect_path(cr, v.x - 14, v.y - 11, 28, 22, 10);
        set_color(cr, alpha(bone_c, 0.85));
        cairo_fill(cr);
    }
    // Ribs.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 4; ++i)
        for (int side : {-1, 1}) {
            // Each pair starts 10 below the centre of the vertebra with the same index. Side
            // mirrors the curve, and the reach shrinks by 10 per pair: 104, 94, 84, 74.
            const Pt a = P(388, 470 - i * 34);
            cairo_move_to(cr, a.x, a.y);
            cairo_curve_to(cr, a.x + side * 50, a.y - 18, a.x + side * (96 - i * 8), a.y - 4,
                           a.x + side * (104 - i * 10), a.y + 26);
            stroke_ink(cr, 8, alpha(bone_c, 0.75));
        }
    // Leg bones as bone treats.
    bone(cr, P(303, 420).x, P(303, 420).y, 120, 92, alpha(bone_c, 0.9), 0);
    bone(cr, P(470, 420).x, P(470, 420).y, 120, 88, alpha(bone_c, 0.9), 0);
    bone(cr, P(318, 250).x, P(318, 250).y, 90, 0, alpha(bone_c, 0.9), 0);
    bone(cr, P(466, 250).x, P(466, 250).y, 90, 0, alpha(bone_c, 0.9), 0);
    cairo_restore(cr);
    // The sore spot and the happy heart.
    const Pt sore = P(380, 699), chest = P(385, 455);
    // Sits at (231, 69), 95 above the skull's centre and so within its half-height of 132.
    star(cr, sore.x, sore.y, 30, pal::coral, kLineSmall, 8);
    sparkle(cr, sore.x + 36, sore.y - 22, 10, pal::white, false);
    heart(cr, chest.x, chest.y, 44, alpha(pal::berry, 0.85), kLineSmall);
    // Clip at the top, as a film hangs from a viewer.
    rounded_rect_path(cr, w / 2.0 - 40, 4, 80, 28, 10);
    paint(cr, {kMetal, kLineSmall, 1.0, 0.8});
    shine_spot(cr, 60, 60, 30, 12, 0.3);
}

// ---- Panel buttons.

// Draws the tool in its frame, scaled and centred on its ink inside the box.
void fit_tool(cairo_t* cr, Tool which, double cx, double cy, double box, double turn_deg) {
    // The tool is first drawn at its own size on a scratch surface with the origin in the middle.
    // Its inked bounds are then measured from the pixels, so no table of tool sizes is needed. A
    // tool reaching more than 210 from its origin would be cut off here and measured too small.
    const int sw = 420, sh = 420;
    cairo_surface_t* tmp = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sw, sh);
    cairo_t* t = cairo_create(tmp);
    cairo_translate(t, sw / 2.0, sh / 2.0);
    cairo_rotate(t, rad(turn_deg));
    draw_tool(t, which);
    cairo_destroy(t);
    // Cairo requires a flush before the pixels of a surface are read directly.
    cairo_surface_flush(tmp);
    const unsigned char* d = cairo_image_surface_get_data(tmp);
    const int stride = cairo_image_surface_get_stride(tmp);
    // The bounds start inside out, so the first inked pixel sets all four, and x1 still at -1
    // after the scan means nothing was drawn. The scan reads byte 3 of each pixel, which is alpha
    // on little-endian machines, and ignores values up to 8 so that faint edges don't widen the
    // box.
    int x0 = sw, y0 = sh, x1 = -1, y1 = -1;
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x)
            if (d[y * stride + x * 4 + 3] > 8)
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y),
                y1 = std::max(y1, y);
    // With no ink there is nothing to scale, and the button stays without a tool.
    if (x1 >= 0) {
        // Both bounds are inclusive, hence the +1. The smaller ratio keeps the proportions: ink of
        // 200 x 110 in a box of 88 gives k = 0.44 and a drawing of 88 x 48.4.
        const double bw = x1 - x0 + 1, bh = y1 - y0 + 1;
        const double k = std::min(box / bw, box / bh);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, k, k);
        // Cairo applies the last transform to the points first: the ink's centre goes to the
        // origin, is scaled there, and then moves to (cx, cy).
        cairo_translate(cr, -(x0 + bw / 2.0), -(y0 + bh / 2.0));
        cairo_set_source_surface(cr, tmp, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_surface_destroy(tmp);
}

// The look of one panel button. The turn is applied before the ink is measured, so a turned tool
// still fits its box.
struct ButtonLook {
    Color base;
    Tool tool;
    double turn;  // degrees, so long tools lie along the diagonal
};
// Ordered by button number: entry 0 belongs to doctor_button1.png, entry 9 to doctor_button10.png.
// All turns are 0 at present, so the tools keep the angle draw_tool gives them.
const ButtonLook kButtons[10] = {
    {pal::coral, Tool::Remover, 0},    {pal::sky, Tool::Dropper, 0},
    {pal::lilac, Tool::Cutter, 0},     {pal::grass, Tool::Plucker, 0},
    {pal::sunshine, Tool::Syringe, 0}, {pal::grass, Tool::Stethoscope, 0},
    {pal::lilac, Tool::IceBag, 0},     {pal::sunshine, Tool::XRay, 0},
    {pal::coral, Tool::Cream, 0},      {pal::sky, Tool::Tablet, 0}};

// Takes k from 1 to 10. The pale disc and the tool are both centred on the point button() returns,
// and the tool's box of 88 equals the disc's diameter; the tablet, k 10, gets a smaller box of 70.
void draw_tool_button(cairo_t* cr, int k) {
    const ButtonLook& b = kButtons[k - 1];
    const Pt c = button(cr, 6, 6, 118, 118, b.base, Shape::Rounded);
    circle_path(cr, c.x, c.y, 44);
    set_color(cr, alpha(pal::white, 0.55));
    cairo_fill(cr);
    fit_tool(cr, b.tool, c.x, c.y, k == 10 ? 70 : 88, b.turn);
}

// ---- Bandages.

const Color kPlaster[9] = {{},         pal::coral,    pal::sky,   hex(0xF3C9A0), pal::grass,
                           pal::lilac, pal::sunshine, pal::berry, pal::white};

// Fills one wing, from x0 to x1, with two rows of motifs above and below the middle line. Plaster
// 8 falls to the default and gets none, since draw_plaster gives it stripes instead.
void wing_pattern(cairo_t* cr, int k, double x0, double x1, double hh) {
    const double step = 26;
    for (double x = x0 + step / 2; x < x1; x += step)
        for (int r = -1; r <= 1; r += 2) {
            // Neighbouring columns sit 3 lower or 3 higher in turn. On the left wing x is
            // negative: -79 / 26 truncates to -3, whose remainder is -1 and still counts as true,
            // so the zigzag works on both sides.
            const double y = r * hh * 0.32 + ((static_cast<int>(x / step)) % 2 ? 3 : -3);
            switch (k) {
                case 1:
                    heart(cr, x, y, 15, pal::white, 0);
                    break;
                case 2:
                    star(cr, x, y, 8, pal::sunshine, 0, 0);
                    break;
                case 3:
                    circle_path(cr, x, y, 2.6);
                    set_color(cr, alpha(darken(kPlaster[3], 0.3), 0.7));
                    cairo_fill(cr);
                    break;
                case 4:
                    paw_print(cr, x, y, 15, pal::white);
                    break;
                case 5:
                    star(cr, x, y, 7.5, pal::white, 0, 0);
                    break;
                case 6:
                    heart(cr, x, y, 14, pal::orange, 0);
                    break;
                case 7:
                    circle_path(cr, x, y, 4.5);
                    set_color(cr, pal::white);
                    cairo_fill(cr);
                    break;
                default:
                    break;
            }
        }
}

}  // namespace

// Draws plaster k, 1 to 8, centred on the origin, so callers translate to its place first. Entry 0
// of kPlaster is only a filler that lets k index the table directly. Body, wing pattern, pad and
// shine are laid in that order, and only the stripes and pattern are clipped to the body.
void draw_plaster(cairo_t* cr, int k, double len, double ht) {
    const double hx = len / 2, hh = ht / 2;
    rounded_rect_path(cr, -hx, -hh, len, ht, hh);
    paint(cr, {kPlaster[k], kLine, 1.0, 0.8});
    cairo_save(cr);
    rounded_rect_path(cr, -hx, -hh, len, ht, hh);
    cairo_clip(cr);
    if (k == 8) {
        const Color bands[] = {pal::coral, pal::sunshine, pal::grass, pal::sky, pal::lilac};
        for (int i = 0; i < 5; ++i) {
            // The extra 0.5 makes each band run slightly under the next, so no seam shows between
            // them; the clip cuts off what the last one has too much.
            cairo_rectangle(cr, -hx, -hh + i * ht / 5, len, ht / 5 + 0.5);
            set_color(cr, bands[i]);
            cairo_fill(cr);
        }
        // The bands covered the shading painted with the body, so it is put on again over them.
        rounded_rect_path(cr, -hx, -hh, len, ht, hh);
        shade_path(cr, pal::white, 1.0, 0.8);
        cairo_new_path(cr);
    }
    // The wings stop at 0.36 of the half-length and the pad reaches 0.34, so motif centres stay
    // clear of the pad. For a length of 196 the left wing runs from -92 to -35.3 and holds two
    // columns.
    wing_pattern(cr, k, -hx + 6, -hx * 0.36, hh);
    wing_pattern(cr, k, hx * 0.36, hx - 6, hh);
    cairo_restore(cr);
    // The soft pad in the middle.
    rounded_rect_path(cr, -hx * 0.34, -hh * 0.62, hx * 0.68, hh * 1.24, hh * 0.4);
    paint(cr, {mix(pal::white, kPlaster[k], 0.18), kLineSmall, 0.6, 0.4});
    // Plaster 3 gets six small dots in place of a heart. The heart is coral except on plasters 1
    // and 7, where it is sunshine.
    if (k != 3)
        heart(cr, 0, 1, hh * 0.8, k == 1 || k == 7 ? pal::sunshine : pal::coral, 2.2);
    else
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; j += 2) {
                circle_path(cr, i * hx * 0.16, j * hh * 0.25, 2.4);
                set_color(cr, alpha(pal::outline, 0.3));
                cairo_fill(cr);
            }
    shine_spot(cr, -hx * 0.6, -hh * 0.45, hx * 0.2, hh * 0.16, 0.7);
}

namespace {

// The card's outline: a rounded board with a notch cut from its upper-left corner, where the
// more button stays uncovered. (x0, y0)-(x1, y1) is the board, (nx, ny) the notch's corner.
void notched_board_path(cairo_t* cr, double x0, double y0, double x1, double y1, double nx, double ny,
                        double r) {
    // Walks the outline clockwise, and Cairo joins each arc to the one before with a straight
    // line. The notch's inner corner bends the other way, so it alone uses cairo_arc_negative;
    // closing the path then draws the notch's upright edge.
    const double rn = r * 0.6;
    cairo_new_sub_path(cr);
    cairo_arc(cr, nx + r, y0 + r, r, kPi, 1.5 * kPi);
    cairo_arc(cr, x1 - r, y0 + r, r, 1.5 * kPi, 2 * kPi);
    cairo_arc(cr, x1 - r, y1 - r, r, 0, 0.5 * kPi);
    cairo_arc(cr, x0 + r, y1 - r, r, 0.5 * kPi, kPi);
    cairo_arc(cr, x0 + rn, ny + rn, rn, kPi, 1.5 * kPi);
    cairo_arc_negative(cr, nx - rn, ny - rn, rn, 0.5 * kPi, 0);
    cairo_close_path(cr);
}

void draw_bandage_panel(cairo_t* cr, int w, int h) {
    // Picture point of design (x, y): (x - 81, 857 - y). The board keeps right of x 176 above
    // y 680 (the notch), so no part of the card lies over the more button (x < 175, y 690..820),
    // which takes its touches first. Soft slots under the eight bandages (B1..B8); the close
    // button sits in the header's right end.
    const double x0 = 55, x1 = w - 9, y0 = 8, y1 = h - 8, nx = 95, ny = 177, in = 18;
    notched_board_path(cr, x0, y0, x1, y1, nx, ny, 44);
    paint(cr, {pal::sky, kLine, 0.8, 0.9});
    // The inner card is the same shape moved in by 18 on every side, the notch included. The
    // radius shrinks by 18 too, which keeps the board's corners concentric and the blue border
    // even.
    notched_board_path(cr, x0 + in, y0 + in, x1 - in, y1 - in, nx + in, ny + in, 44 - in);
    cairo_set_line_width(cr, 3);
    set_color(cr, darken(pal::sky, 0.35));
    // The path is kept through the stroke, the fill and the shading. Filling after the stroke
    // covers the inner half of the line, so about 1.5 of its 3 pixels remain visible.
    cairo_stroke_preserve(cr);
    set_color(cr, pal::cream);
    cairo_fill_preserve(cr);
    shade_path(cr, pal::cream, 0.6, 0.35);
    cairo_new_path(cr);
    rounded_rect_path(cr, nx + 16, 24, x1 - nx - 32, 100, 30);
    paint(cr, {pal::sky, kLineSmall, 1.0, 0.6});
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        // Three tilted samples, plasters 1, 4 and 2, at x 177, 281 and 385. The save and restore
        // around them keep each move and turn from adding to the next.
        cairo_translate(cr, nx + 82 + i * 104, 74);
        cairo_rotate(cr, rad(i % 2 ? 10 : -10));
        draw_plaster(cr, i == 0 ? 1 : i == 1 ? 4 : 2, 84, 34);
        cairo_restore(cr);
    }
    // Design positions of the bandages, turned into picture points by the same 81 and 857 as
    // above: the first slot is centred at about (163.3, 184.2). If the bandages move in the
    // design, these numbers must follow or the slots no longer lie under them.
    const double col[2] = {244.329254 - 81, 509.838745 - 81};
    const double rows[2][4] = {{672.796936, 542.041382, 418.201782, 280.314056},
                               {644.758972, 504.926117, 368.335175, 249.466446}};
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 4; ++r) {
            const double x = col[c], y = 857 - rows[c][r];
            rounded_rect_path(cr, x - 70, y - 54, 140, 108, 34);
            paint(cr, {mix(pal::sky, pal::white, 0.75), 0, 0.3, 0.6});
        }
    // A trail of paw prints and hearts down the middle, between the two columns.
    for (int i = 0; i < 7; ++i) {
        // Zigzags 12 to either side of x 297, about halfway between the slot columns at 163 and
        // 429. Hearts fall on i 1 and 4, paw prints on the rest.
        const double x = 297 + (i % 2 ? 12 : -12), y = 170 + i * 76;
        if (i % 3 == 1)
            heart(cr, x, y, 26, alpha(pal::coral, 0.45), 0);
        else
            paw_print(cr, x, y, 26, alpha(pal::sky, 0.55));
    }
}

void draw_close(cairo_t* cr, int w, int h) {
    const Pt c = button(cr, 6, 6, w - 12, h - 12, pal::coral, Shape::Circle);
    icon(cr, Icon::Cross, c.x, c.y, 46);
}

}  // namespace

// Ties file names to drawing functions. The keys must match the names in kDoctorPictures letter
// for letter, as the name is all that links the two. Both backgrounds share one function, which
// adapts to the height it is given.
void add_room_drawers(std::map<std::string, Draw>& m) {
    m["doctor-screen-bg.png"] = draw_clinic;
    m["doctor-screen-bg-ip-5.png"] = draw_clinic;
    m["sheeting.png"] = draw_blanket;
    m["x-ray.png"] = draw_xray_film;
    // The lambdas run after this loop has ended, so k must be captured by value.
    for (int k = 1; k <= 10; ++k)
        m["doctor_button" + std::to_string(k) + ".png"] = [k](cairo_t* cr, int, int) {
            draw_tool_button(cr, k);
        };
    m["bandage-panel.png"] = draw_bandage_panel;
    m["close_button.png"] = draw_close;
    for (int k = 1; k <= 8; ++k) {
        m["panel-bandage-" + std::to_string(k) + ".png"] = [k](cairo_t* cr, int w, int h) {
            // Puts the origin in the middle, as draw_plaster expects. The move is not undone, so
            // each picture needs a context of its own. For 136 x 100 the plaster is 120 x 78,
            // leaving a margin for its outline.
            cairo_translate(cr, w / 2.0, h / 2.0);
            draw_plaster(cr, k, w - 16, h - 22);
        };
        m["bandage-" + std::to_string(k) + ".png"] = [k](cairo_t* cr, int w, int h) {
            // The same plaster at head size: 196 x 70 in a picture of 210 x 90.
            cairo_translate(cr, w / 2.0, h / 2.0);
            draw_plaster(cr, k, w - 14, h - 20);
        };
    }
}

// Builds a new map on each call, with the room pictures entered before the tools.
std::map<std::string, Draw> drawers() {
    std::map<std::string, Draw> m;
    add_room_drawers(m);
    add_tool_drawers(m);
    return m;
}

}  // namespace art::doctor
