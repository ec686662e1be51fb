/*
 * Builds the puppy from sprites on a scene's layer and drives its mouth and blink through the
 * pointers it keeps. build comes first: it stores the pet number and fills the pointers, and until
 * then setMouth and startBlink do nothing. The sprites have to outlive every use of the rig, since
 * it does not own them.
 */
#include "game/pet/PetRig.h"

#include <cstdio>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "game/app/GameState.h"

namespace {

std::string withPet(const char* pattern, int pet) {
    char buf[96];
    std::snprintf(buf, sizeof buf, pattern, pet);
    return buf;
}

}  // namespace

// Rows are matched to Part by index, so both must keep the same order.
const std::array<PetRig::PartInfo, PetRig::part_count>& PetRig::partTable() {
    // The nose alone is spelt "character"; the files carry the names as they were delivered.
    static const std::array<PartInfo, part_count> table{{
        {"charactor-%d-tail.png", 238, 390},
        {"charactor-%d-body.png", 392, 413},
        {"charactor-%d-left-hand.png", 303, 443},
        {"charactor-%d-right-hand.png", 468, 443},
        {"charactor-%d-head.png", 386, 616},
        {"charactor-%d-right-leg.png", 466, 248},
        {"charactor-%d-left-leg.png", 318, 248},
        {"charactor-%d-left-ear.png", 253, 700},
        {"charactor-%d-right-ear.png", 521, 664},
        {"character-%d-nose.png", 387, 542},
        {"charactor-%d-eye-exp-1.png", 385, 599},
        {"charactor-%d-left-eye-lance.png", 323, 589},
        {"charactor-%d-right-eye-lance.png", 449, 589},
        {"charactor-%d-left-eye-bro.png", 313, 656},
        {"charactor-%d-right-eye-bro.png", 457, 656},
        {"charactor-%d-mouth-exp-3.png", 387, 486},
    }};
    return table;
}

std::string PetRig::partFile(Part p, int pet) {
    if (p >= part_count) return {};
    return withPet(partTable()[p].file, pet);
}

void PetRig::build(engine::Node* layer, float ox, float oy, int handsZ, bool blinkOverlay) {
    if (!layer) return;
    // Kept so that later mouth and blink pictures match these parts even if which_character
    // changes.
    pet_ = which_character;
    const engine::Size vis = engine::Director::get().getVisibleSize();
    const float sx = vis.width / 768.0f;
    const float sy = vis.height / 1024.0f;
    const auto& table = partTable();

    auto place = [&](const std::string& file, float x, float y, int z) {
        auto* s = layer->addChild(engine::Sprite::create(file), z);
        s->setScale(sx, sy);
        // With sx 2, the tail at x 238 lands at 476 + ox, as the offset is not scaled.
        s->setPosition(x * sx + ox, y * sy + oy);
        return s;
    };

    for (std::size_t i = 0; i < part_count; ++i) {
        const Part p = static_cast<Part>(i);
        // The overlay covers the eyes and pupils but lies under the right brow and the mouth.
        if (p == right_brow && blinkOverlay) {
            blink_ = place(withPet("charactor-%d-eye-exp-5.png", pet_), table[eyes].x, table[eyes].y, 0);
        }
        // A handsZ other than 0 lifts or sinks the hands against the parts at 0, whatever the
        // creation order.
        const int z = (p == left_hand || p == right_hand) ? handsZ : 0;
        parts_[i] = place(withPet(table[i].file, pet_), table[i].x, table[i].y, z);
    }
}

void PetRig::setMouth(int n) {
    if (n < 2 || n > 6 || !parts_[mouth]) return;
    parts_[mouth]->setTexture("charactor-" + std::to_string(pet_) + "-mouth-exp-" + std::to_string(n) + ".png");
}

void PetRig::startBlink() {
    if (!blink_) return;
    // Starts and ends on picture 5, the one the overlay is created with, so each cycle joins the
    // next without a jump.
    const int order[] = {5, 2, 3, 4, 3, 2, 5};
    std::vector<std::string> frames;
    for (int e : order) frames.push_back("charactor-" + std::to_string(pet_) + "-eye-exp-" + std::to_string(e) + ".png");
    using namespace engine;
    // Seven frames of 0.2 s last 1.4 s, so a cycle is 1.0 + 1.4 + 1.4 + 2.0 = 5.8 s, which
    // kBlinkCycle must match.
    blink_->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(1.0f), Animate::create(frames, kBlinkFrameDelay),
                         Animate::create(frames, kBlinkFrameDelay), DelayTime::create(2.0f))));
}
