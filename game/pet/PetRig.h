#pragma once
// The puppy as sixteen part sprites laid over one another, so a scene can swap the mouth,
// cover single parts or move them. The sprites belong to the scene layer; the rig only points.

#include <array>
#include <cstddef>
#include <string>

#include "engine/core/Sprite.h"

namespace engine {
class Node;
}

class PetRig {
public:
    // Creation order, which is also the drawing order among parts of equal z.
    enum Part : std::size_t {
        tail,
        body,
        left_hand,
        right_hand,
        head,
        right_leg,
        left_leg,
        left_ear,
        right_ear,
        nose,
        eyes,
        left_pupil,
        right_pupil,
        left_brow,
        right_brow,
        mouth,
        part_count
    };

    struct PartInfo {
        const char* file;  // "%d" is the pet number
        float x, y;        // design points
    };
    static const std::array<PartInfo, part_count>& partTable();
    // The part's file name for a pet number.
    static std::string partFile(Part p, int pet);

    // Adds the parts to `layer` for pet `which_character`; (ox, oy) is an unscaled offset.
    void build(engine::Node* layer, float ox, float oy, int handsZ, bool blinkOverlay);
    // Mouth expression 2..6; 3 is the resting mouth. Other numbers are ignored.
    void setMouth(int n);
    // Starts the endless blink on the overlay; does nothing without one.
    void startBlink();

    engine::Sprite* part(Part p) const { return p < part_count ? parts_[p] : nullptr; }
    engine::Sprite* blink() const { return blink_; }

    // One blink cycle: delay, the eye animation twice, delay; 5.8 s in all.
    static constexpr float kBlinkFrameDelay = 0.2f;
    static constexpr float kBlinkCycle = 5.8f;

private:
    std::array<engine::Sprite*, part_count> parts_{};
    engine::Sprite* blink_ = nullptr;
    int pet_ = 0;
};
