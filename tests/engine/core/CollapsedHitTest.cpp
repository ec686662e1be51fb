// Buttons and menu items inside a layer scaled to 0 (a closed popup) must not take touches:
// the collapsed layer's transform has no inverse, and falling back to the identity would make
// the children hittable at their own local positions.

#include "../EngineTest.h"
#include "engine/core/Menu.h"

namespace engine_test {

class CollapsedHitTest : public EngineTest {};

TEST_F(CollapsedHitTest, ButtonUnderScaleZeroLayerIsNotHit) {
    writePng("b.png", 100, 100);
    engine::Layer* root = runLayerScene();
    auto* popup = root->addChild(engine::Layer::create());
    auto* button = popup->addChild(engine::Button::create("b.png"));
    button->setPosition(300, 300);
    int began = 0;
    button->addTouchEventListener([&](engine::Node*, engine::Button::TouchEventType t) {
        if (t == engine::Button::TouchEventType::BEGAN) ++began;
    });

    tap({300, 300});
    ASSERT_EQ(began, 1) << "an open layer's button takes the touch";

    // Parked far away at scale 0: neither at its old point nor at its local point is it hit.
    popup->setScale(0);
    popup->setPosition(10000, 10000);
    tap({300, 300});
    tap({10000 - 384 + 300, 10000 - 512 + 300});
    EXPECT_EQ(began, 1);

    popup->setScale(1);
    popup->setPosition(0, 0);
    tap({300, 300});
    EXPECT_EQ(began, 2) << "growing back makes it hittable again";
}

TEST_F(CollapsedHitTest, MenuItemUnderScaleZeroLayerIsNotHit) {
    writePng("m.png", 100, 100);
    engine::Layer* root = runLayerScene();
    auto* popup = root->addChild(engine::Layer::create());
    int fired = 0;
    auto item = engine::MenuItemImage::create("m.png", "m.png", [&](engine::Node*) { ++fired; });
    item->setPosition(200, 200);
    auto* menu = popup->addChild(engine::Menu::create(item));
    menu->setPosition(0, 0);

    tap({200, 200});
    ASSERT_EQ(fired, 1);
    popup->setScale(0);
    popup->setPosition(10000, 10000);
    tap({200, 200});
    EXPECT_EQ(fired, 1);
}

}  // namespace engine_test
