// The build: pick-up, drag and snap, the return to the tray, the chain of steps that brings the
// next piece, the praise, the puppy moving in and the three decoration buttons.

#include <cstdio>

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/core/Director.h"
#include "game/activities/house/house_making.h"

using namespace engine;

namespace {

void play(const char* file) { Director::get().audio().play2d(file); }

constexpr int kLeftBackStick = 0;
constexpr int kFirstThumb = 7;
const Vec2 kHandParked{2000, 20000};
// Must equal the tray of rows 7 to 12 in steps(): pickUp compares positions exactly, so a thumb
// stopping anywhere else could not be taken.
const Vec2 kThumbTray{390, 64};

// The release order differs from the building order among the thumbs.
constexpr int kReleaseOrder[house_making::kPieces] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 8, 7, 12};

}  // namespace

// A piece's opacity is its state: only one at kWaiting can be taken, and kHeld is what makes
// dragHeld and releaseHeld act on it. A piece sliding back is kWaiting again but, apart from the
// first stick, fails the position test until it lands.
void house_making::pickUp(Vec2 p) {
    for (int n = 0; n < kPieces; ++n) {
        Sprite* piece = pieces[n];
        if (!piece->getBoundingBox().containsPoint(p) || piece->getOpacity() != kWaiting) continue;
        // Only the first stick may be taken before it has come to rest on the tray.
        if (n != kLeftBackStick && piece->getPosition() != P(steps()[n].tray.x, steps()[n].tray.y)) continue;
        play("button_press.mp3");
        // A slide still under way would otherwise pull the piece away from the finger.
        piece->stopAllActions();
        hint_hand->setPosition(P(steps()[n].held_hint.x, steps()[n].held_hint.y));
        piece->setOpacity(kHeld);
    }
}

// With test points, one inside the piece's box is enough: row 0 snaps as soon as the box covers
// (176, 511), (219, 476) or (200, 524), scaled. Rows 7, 8, 9 and 11 have no points and compare
// boxes instead.
bool house_making::snapTest(int n) const {
    const Step& s = steps()[n];
    const Rect box = pieces[n]->getBoundingBox();
    if (s.points == 0) {
        // The last case is row 11, whose target up_square is still hidden; its bounding box counts
        // all the same.
        const Sprite* target = n == 7    ? right_up_stick
                               : n == 8  ? left_up_stick
                               : n == 9  ? up_stick
                                         : up_square;
        return box.intersectsRect(target->getBoundingBox());
    }
    for (int k = 0; k < s.points; ++k)
        if (box.containsPoint(P(s.test[k].x, s.test[k].y))) return true;
    return false;
}

// Fixes the piece in place, moves the hidden hand to its next spot and starts a half-second delay
// that matches the hop, after which action_method goes on with the build.
void house_making::placePiece(int n) {
    const Step& s = steps()[n];
    Sprite* piece = pieces[n];
    play("bubble_pop.mp3");
    hint_hand->setVisible(false);
    hint_hand->setPosition(s.next_hint ? P(s.next_tray_hint.x, s.next_tray_hint.y) : kHandParked);
    piece->setPosition(P(s.placed.x, s.placed.y));
    auto hop = JumpBy::create(0.5f, {0, 0}, s.jump_height, 1);
    if (n < kFirstThumb) {
        piece->runAction(hop);
        runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this, k = s.first_call] { action_method(k); })));
        // Sticks are praised from here; thumbs get their praise from the even steps of
        // action_method.
        scheduleOnce(&house_making::random_sound, 0.5f);
    } else {
        piece->runAction(Spawn::create(hop, ScaleTo::create(0.5f, 0)));
        runAction(Sequence::create(DelayTime::create(0.5f),
                                   CallFunc::create([this, k = s.first_call] { action_method(k); }),
                                   CallFunc::create([this, k = s.second_call] { action_method(k); })));
    }
    // Ends the drag, since dragHeld and releaseHeld look for kHeld, and marks the piece for
    // random_sound to find half a second later.
    piece->setOpacity(kPlaced);
}

void house_making::dragHeld(Vec2 p) {
    for (int n = 0; n < kPieces; ++n) {
        if (pieces[n]->getOpacity() != kHeld) continue;
        pieces[n]->setPosition(p);
        if (snapTest(n)) placePiece(n);
    }
}

void house_making::releaseHeld() {
    for (int n : kReleaseOrder) {
        Sprite* piece = pieces[n];
        if (piece->getOpacity() != kHeld) continue;
        const Step& s = steps()[n];
        play("return_tool.mp3");
        hint_hand->runAction(Sequence::create(Hide::create(), MoveTo::create(0.3f, P(s.own_tray_hint.x, s.own_tray_hint.y)),
                                              Show::create()));
        piece->runAction(EaseBackInOut::create(MoveTo::create(0.3f, P(s.tray.x, s.tray.y))));
        piece->setOpacity(kWaiting);
    }
}

// Steps 1 to 7 bring pieces[k] to its tray. From 8 on they run in pairs after a thumb: the even
// one shows the finished part, the odd one brings the next thumb, and 19, the partner of 18,
// starts the finale.
void house_making::action_method(int k) {
    auto showHand = [this] { hint_hand->runAction(Sequence::create(DelayTime::create(0.4f), Show::create())); };
    if (k >= 1 && k <= 7) {
        showHand();
        const int next = k;  // step k brings the piece of step k + 1
        const Vec2 tray = steps()[next].tray;
        pieces[next]->runAction(EaseBackInOut::create(MoveTo::create(0.5f, P(tray.x, tray.y))));
        return;
    }
    switch (k) {
        case 8: case 10: case 12: case 14: case 16: case 18: {
            scheduleOnce(&house_making::random_sound, 0.0001f);
            Sprite* shown = k == 8 ? right_curtain : k == 10 ? left_curtain : k == 12 ? top
                          : k == 14 ? back_panel : k == 16 ? up_square : down_piece;
            shown->setVisible(true);
            return;
        }
        case 9: case 11: case 13: case 15: case 17: {
            showHand();
            Sprite* next = k == 9 ? left_curtain_thumb : k == 11 ? top_thumb : k == 13 ? back_thumb
                         : k == 15 ? up_square_thumb : down_thumb;
            next->runAction(MoveTo::create(0.5f, P(kThumbTray.x, kThumbTray.y)));
            return;
        }
        case 19:
            finale();
            return;
        default:
            return;
    }
}

// The puppy slides for 1.0 s, waits 0.5 s and lands its jump at 2.0 s, when the first button
// starts to rise. The z change at 1.4 s falls in the wait, so the puppy jumps in behind the parts
// at z 3.
void house_making::finale() {
    puppy->runAction(Sequence::create(EaseBackInOut::create(MoveTo::create(1.0f, P(388, 253))), DelayTime::create(0.5f),
                                      JumpTo::create(0.5f, P(388, 457), 100, 1)));
    scheduleOnce(&house_making::Zorder_mange_mathod, 1.4f);
    struct Rise {
        Sprite* button;
        float delay, x;
    };
    // These x values and y 93 must match the rest points in decorationButtons, or the buttons will
    // not react.
    const Rise rise[] = {{pillow_button, 2.0f, 142}, {soft_sheet_button, 2.2f, 388}, {bunting_button, 2.4f, 621}};
    for (const Rise& r : rise)
        r.button->runAction(
            Sequence::create(DelayTime::create(r.delay), EaseBackOut::create(MoveTo::create(0.5f, P(r.x, 93)))));
}

// Moving a piece from kPlaced to kPraised keeps it from drawing later bursts; if several are
// waiting, the burst ends up at the last of them. The praise plays even when none is waiting.
void house_making::random_sound(float) {
    ParticleSystem* burst = bursts.add(this, "night.plist", {0, 0}, 15);
    for (Sprite* piece : pieces) {
        if (piece->getOpacity() != kPlaced) continue;
        piece->setOpacity(kPraised);
        if (burst) burst->setPosition(piece->getPosition());
    }
    play_random_praise(praise_list(), this);
}

void house_making::Zorder_mange_mathod(float) { puppy->setLocalZOrder(2); }

void house_making::Touch_Method(float) { deco_button_lock = 0; }

// A tap counts only on a button resting at its exact place with the lock open. The lock is taken
// inside the loop, so one tap changes one item.
void house_making::decorationButtons(Vec2 p) {
    struct Deco {
        Sprite* button;
        Vec2 rest;
        Sprite* item;
        const char* pattern;
        const char* burst;
        Vec2 burst_at;
        float burst_scale;
        int burst_z;
        int& count;
        int& used;
    };
    Deco decos[] = {
        {pillow_button, {142, 93}, pillow, "pillow_%d.png", "attrection_star.plist", {404, 513}, 1, 0, pillow_count, pillow_used},
        {soft_sheet_button, {388, 93}, soft_sheet, "soft_sheet_%d.png", "FINAL_DONUT_MAIN.plist", {395, 327}, 0.5f, 0,
         sheet_count, sheet_used},
        {bunting_button, {621, 93}, bunting, "bunting_%d.png", "FINAL_DONUT_MAIN.plist", {392, 739}, 0.5f, 15,
         bunting_count, bunting_used},
    };
    for (Deco& d : decos) {
        if (!d.button->getBoundingBox().containsPoint(p) || d.button->getPosition() != P(d.rest.x, d.rest.y) ||
            deco_button_lock != 0)
            continue;
        deco_button_lock = 1;
        // Raised before the file name is built: the first tap loads number 1, the tenth number 10,
        // after which the count returns to 0 and the eleventh loads 1 again.
        d.count += 1;
        d.used = 1;
        if (pillow_used == 1 && sheet_used == 1 && bunting_used == 1) next_button->setPosition(49 * sx, 875 * sy - 130);
        const float avg2 = sx + sy;
        // The pulse takes 0.4 s in all, so it ends before the lock opens at 0.5 s.
        d.button->runAction(
            Sequence::create(Spawn::create(ScaleTo::create(0.2f, 0.45f * avg2), FadeTo::create(0.2f, 150)),
                             Spawn::create(ScaleTo::create(0.2f, 0.5f * avg2), FadeTo::create(0.2f, 255))));
        play("star.wav");
        d.item->setVisible(true);
        char file[32];
        std::snprintf(file, sizeof file, d.pattern, d.count);
        d.item->setTexture(file);
        if (ParticleSystem* burst = bursts.add(this, d.burst, d.burst_at, d.burst_z)) {
            burst->setScale(d.burst_scale * sx, d.burst_scale * sy);
            burst->setDuration(0.5f);
        }
        play("coloring_selected.mp3");
        if (d.count == 10) d.count = 0;
        scheduleOnce(&house_making::Touch_Method, 0.5f);
    }
}
