/*
 * Builds, shows and hides one reusable popup whose nodes belong to the parent it is added to.
 * Opening and closing only move and scale the layer, so its buttons and their callbacks remain for
 * the next use.
 */
#include "game/scenes/WatchVideoPopup.h"

#include "engine/actions/Action.h"
#include "game/app/Bridge.h"

using namespace engine;

WatchVideoPopup buildWatchVideoPopup(Node* parent, int z, float sx, float sy,
                                     Button::Callback onYes, Button::Callback onNo) {
    WatchVideoPopup p;
    p.layer = parent->addChild(Layer::create(), z);
    p.layer->setPosition(2000, 2000);
    p.layer->setScale(1);

    p.background = p.layer->addChild(Button::create("ad_popup.png", "ad_popup.png"));
    p.background->setPosition(384 * sx, 512 * sy);
    p.background->setScale(sx, sy);
    p.background->addTouchEventListener([](Node*, Button::TouchEventType) {});

    p.yes = p.layer->addChild(Button::create("ad_yes.png"));
    p.yes->setPosition(290 * sx, 270 * sy);
    p.yes->setScale(sx, sy);
    p.yes->addTouchEventListener(std::move(onYes));

    p.no = p.layer->addChild(Button::create("ad_no.png"));
    p.no->setPosition(470 * sx, 270 * sy);
    p.no->setScale(sx, sy);
    p.no->addTouchEventListener(std::move(onNo));
    return p;
}

void openWatchVideoPopup(Node* popup) {
    // With the layer at (0, 0) its children stand at their design positions. The move comes first
    // so that the scaling happens in view.
    popup->runAction(Sequence::create(Place::create({0, 0}), ScaleTo::create(0.3f, 1.0f)));
}

void closeWatchVideoPopup(Node* popup) {
    popup->setScale(0);
    popup->setPosition(10000, 10000);
}

void watchRewardedVideo(BrenvaultRewardListener* listener, Node* popup) {
    // Registered before the video is requested, so that its outcome finds a listener.
    Brenvault::setBrenvaultRewardListener(listener);
    Brenvault::showRewardAds();
    closeWatchVideoPopup(popup);
}
