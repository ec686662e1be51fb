/*
 * Shows a title with a back button and an optional next button, and turns input into scene
 * changes. init builds the children and registers the touch and key listeners, whose callbacks
 * lead to onTouchBegan and onBack. Going back opens a popup over this layer, while next raises the
 * global LevelNo and replaces the scene.
 */
#include "game/activities/ActivityPlaceholder.h"

#include "engine/core/Director.h"
#include "engine/core/Label.h"
#include "engine/core/Sprite.h"
#include "engine/events/Events.h"
#include "game/app/GameState.h"
#include "game/scenes/Exit_PopUp_Ad_View.h"
#include "game/scenes/Loading_AD.h"

ActivityPlaceholder::ActivityPlaceholder(int code, std::string title, bool hasNext)
    : code_(code), title_(std::move(title)), hasNext_(hasNext) {}

bool ActivityPlaceholder::init() {
    if (!Layer::init()) return false;
    auto label = engine::Label::createWithTTF(title_, "Marker Felt.ttf", 48);
    label->setPosition(384, 512);
    addChild(label);
    back_ = addChild(engine::Sprite::create("back.png"));
    back_->setPosition(49, 875);
    // Without a next button next_ stays null, which onTouchBegan checks before its hit test.
    if (hasNext_) {
        next_ = addChild(engine::Sprite::create("next.png"));
        next_->setPosition(700, 875);
    }

    auto touch = engine::TouchListener::create();
    touch->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    engine::Director::get().events().addListener(touch, this);
    auto keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](engine::KeyCode, engine::Event*) { onBack(); };
    engine::Director::get().events().addListener(keys, this);
    return true;
}

bool ActivityPlaceholder::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // The touch is brought into this layer's space, because the buttons are its children and their
    // boxes are measured there.
    const engine::Vec2 p = convertToNodeSpace(touch->getLocation());
    if (back_->getBoundingBox().containsPoint(p)) {
        engine::Director::get().audio().play2d("Button_Click.mp3");
        onBack();
    }
    if (next_ && next_->getBoundingBox().containsPoint(p)) {
        engine::Director::get().audio().play2d("Button_Click.mp3");
        // The level number is raised before the loading scene is created, so that scene's setup
        // already runs with the new value.
        LevelNo += 1;
        engine::Director::get().replaceScene(Loading_AD::createScene());
    }
    return true;
}

void ActivityPlaceholder::onBack() {
    Exit_PopUp_Ad_View::open_over(this, code_);
}
