#pragma once
// The "watch a video to unlock" popup that the character selection and the coloring pages share:
// a card swallowing taps, with YES and NO buttons, parked out of view until it is opened.

#include "engine/core/Menu.h"
#include "engine/core/Scene.h"

class BrenvaultRewardListener;

struct WatchVideoPopup {
    engine::Layer* layer = nullptr;
    engine::Button* background = nullptr;
    engine::Button* yes = nullptr;
    engine::Button* no = nullptr;
};

// Adds the popup to `parent` at `z`, parked at (2000, 2000); YES and NO report to the callbacks.
WatchVideoPopup buildWatchVideoPopup(engine::Node* parent, int z, float sx, float sy,
                                     engine::Button::Callback onYes, engine::Button::Callback onNo);
// Brings the popup to the screen and grows it from nothing in 0.3 s.
void openWatchVideoPopup(engine::Node* popup);
// Shrinks the popup to nothing and parks it out of reach.
void closeWatchVideoPopup(engine::Node* popup);
// YES: the listener hears the outcome of the video the host is asked to show; the popup closes.
void watchRewardedVideo(BrenvaultRewardListener* listener, engine::Node* popup);
