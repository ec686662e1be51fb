/*
 * Drives menus and buttons with simulated touches and reads from a shared log who took them. The
 * scene builders put a listener that logs "layer" under the control being tested, so "layer" in
 * the log means the control let the touch pass. Table tests clear the log and build a fresh scene
 * for each case, so nothing carries over. The button tests reuse the menu fixture's log and
 * pictures.
 */
#include "engine/core/Menu.h"
#include "engine/core/Scene.h"
#include "tests/engine/EngineTest.h"

namespace engine_test {
namespace {

using namespace engine;

class MenuTest : public EngineTest {
protected:
    void SetUp() override {
        writePng("item.png", 100, 50);
        writePng("item_on.png", 100, 50);
        writePng("item_off.png", 100, 50);
        writePng("btn.png", 80, 80);
        writePng("btn_on.png", 80, 80);
    }
    // A layer with a touch listener that logs "layer" and a menu with one item at (200, 300).
    struct Setup {
        // These pointers own nothing. They hold good while the scene does, so a test that removes
        // the item or replaces the scene must not use them afterwards.
        Layer* layer;
        Menu* menu;
        MenuItemImage* item;
    };
    Setup menuScene() {
        Layer* layer = runLayerScene();
        auto l = TouchListener::create();
        l->setSwallowTouches(true);
        l->onTouchBegan = [this](Touch*, Event*) {
            log.push_back("layer");
            return true;
        };
        d().events().addListener(l, layer);
        auto item = MenuItemImage::create("item.png", "item_on.png", "item_off.png",
                                          [this](Node*) { log.push_back("item"); });
        item->setPosition(200, 300);
        MenuItemImage* raw = item.get();
        Menu* menu = layer->addChild(Menu::create(item));
        // With the menu at the origin and unscaled, the item's coordinates are also world
        // coordinates: its 100 x 50 picture covers (150..250, 275..325).
        menu->setPosition(0, 0);
        return {layer, menu, raw};
    }
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// Both press and release must be inside the item, and its edges count as inside: (150, 275) and
// (250, 325) are opposite corners of the box. A press at x = 250.5 already misses it.
TEST_F(MenuTest, FiresOnReleaseInsideTheItemOnly) {
    struct Case {
        const char* what;
        Vec2 down, up;
        Log want;
    } cases[] = {
        {"tap in the middle", {200, 300}, {200, 300}, {"item"}},
        {"tap on the corner", {150, 275}, {250, 325}, {"item"}},
        {"released outside", {200, 300}, {200, 400}, {}},
        {"began outside goes to the layer", {400, 300}, {200, 300}, {"layer"}},
        {"just outside the edge", {250.5f, 300}, {250.5f, 300}, {"layer"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        auto s = menuScene();
        down(c.down);
        // The box is in the menu's space and can be compared with a touch point directly because
        // the menu neither moves nor scales it here.
        EXPECT_EQ(s.item->isSelected(), s.item->getBoundingBox().containsPoint(c.down));
        up(c.up);
        EXPECT_FALSE(s.item->isSelected());
        EXPECT_EQ(log, c.want);
        frames(1);
    }
}

TEST_F(MenuTest, SlidingOffAndBackOnStillFires) {
    auto s = menuScene();
    down({200, 300});
    // The touch stays with the item while the finger is away; only the selection is dropped, so
    // coming back selects it again.
    move({600, 600});
    EXPECT_FALSE(s.item->isSelected());
    move({210, 310});
    EXPECT_TRUE(s.item->isSelected());
    up({210, 310});
    EXPECT_EQ(log, (Log{"item"}));
}

TEST_F(MenuTest, DisabledItemsAndInvisibleMenusTakeNothing) {
    struct Case {
        const char* what;
        std::function<void(Setup&)> change;
    } cases[] = {
        {"item disabled", [](Setup& s) { s.item->setEnabled(false); }},
        {"item hidden", [](Setup& s) { s.item->setVisible(false); }},
        {"menu hidden", [](Setup& s) { s.menu->setVisible(false); }},
        {"menu disabled", [](Setup& s) { s.menu->setEnabled(false); }},
        {"layer hidden", [](Setup& s) { s.layer->setVisible(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        auto s = menuScene();
        c.change(s);
        tap({200, 300});
        // In the "layer hidden" case the layer's own listener still answers. Hiding a node
        // silences the menu below it but not a plain listener attached to it.
        EXPECT_EQ(log, (Log{"layer"}));
        frames(1);
    }
}

TEST_F(MenuTest, DisabledItemShowsItsDisabledPicture) {
    auto s = menuScene();
    EXPECT_EQ(s.item->pictureName(), "item.png");
    s.item->setEnabled(false);
    EXPECT_EQ(s.item->pictureName(), "item_off.png");
    s.item->setEnabled(true);
    down({200, 300});
    // The item was enabled again before the press, so the pressed picture shows that the disabled
    // state leaves no trace.
    EXPECT_EQ(s.item->pictureName(), "item_on.png");
    up();
    EXPECT_EQ(s.item->pictureName(), "item.png");
}

TEST_F(MenuTest, HitTestsFollowTheMenusPlacementAndScale) {
    struct Case {
        const char* what;
        Vec2 pos;
        float scale;
        // For "doubled" the item covers (-84..116, 38..138), so the hit at (111, 133) is close to
        // its upper right corner. The miss (200, 300) is the item's place before the menu was
        // changed, which catches a hit test that ignores the menu's transform.
        Vec2 hit, miss;
    } cases[] = {
        // Item box in menu space: (150..250, 275..325).
        {"moved", {100, -50}, 1, {300, 250}, {200, 300}},
        // Scaled by 2 about the menu's centre (384, 512): x' = 2x - 384, y' = 2y - 512.
        {"doubled", {0, 0}, 2, {-84 + 195, 88 + 45}, {200, 300}},
        // Halved: x' = x/2 + 192, y' = y/2 + 256; the item spans (267..317, 393.5..418.5).
        {"halved", {0, 0}, 0.5f, {290, 410}, {200, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        auto s = menuScene();
        s.menu->setPosition(c.pos);
        s.menu->setScale(c.scale);
        tap(c.hit);
        EXPECT_EQ(log, (Log{"item"}));
        // Cleared between the two taps so that the second check sees the miss alone.
        log.clear();
        tap(c.miss);
        EXPECT_EQ(log, (Log{"layer"}));
        frames(1);
    }
}

TEST_F(MenuTest, AMenuOnALayerParkedAtScaleZeroTakesNothing) {
    auto s = menuScene();
    // The z order of 10 puts the popup above the first menu, and its item has the same local
    // position, so a wrong hit test would log "popup".
    Layer* popup = s.layer->addChild(Layer::create(), 10);
    auto item =
        MenuItemImage::create("item.png", "item_on.png", [this](Node*) { log.push_back("popup"); });
    item->setPosition(200, 300);
    popup->addChild(Menu::create(item));
    popup->setPosition(304, -10);
    // A transform with scale 0 has no inverse, so a world point has no counterpart in the popup's
    // space. The hit test has to answer no here instead of dividing by zero.
    popup->setScale(0);
    tap({200, 300});
    EXPECT_EQ(log, (Log{"item"}));
}

TEST_F(MenuTest, AnItemRemovedDuringItsTouchIsNotTouchedAfterwards) {
    auto s = menuScene();
    down({200, 300});
    s.item->removeFromParent();
    frames(2);  // the item is destroyed
    move({205, 305});
    up({205, 305});
    // The item does not fire, and the layer does not inherit the touch half-way, as it would first
    // need a press of its own.
    EXPECT_TRUE(log.empty());
}

TEST_F(MenuTest, ACallbackMayReplaceTheScene) {
    auto s = menuScene();
    s.item->setCallback([this](Node* sender) {
        d().replaceScene(Scene::create());
        // The parent is read after replaceScene to show that the call leaves the old scene intact:
        // the swap waits, so the sender is still attached while its callback runs.
        log.push_back(sender->getParent() ? "attached" : "detached");
    });
    tap({200, 300});
    frames(1);
    EXPECT_EQ(log, (Log{"attached"}));
    EXPECT_NE(d().getRunningScene(), nullptr);
}

class ButtonTest : public MenuTest {
protected:
    Button* buttonScene() {
        Layer* layer = runLayerScene();
        auto l = TouchListener::create();
        // Unlike the one in menuScene, this listener is not told to swallow. When "layer" is
        // missing from the log, it is the button that kept the touch to itself.
        l->onTouchBegan = [this](Touch*, Event*) {
            log.push_back("layer");
            return true;
        };
        d().events().addListener(l, layer);
        auto b = Button::create("btn.png", "btn_on.png");
        b->setPosition(400, 400);
        b->addTouchEventListener([this](Node*, Button::TouchEventType t) {
            // Indexed by the enum's value, so the names must stay in the order of TouchEventType.
            static const char* names[] = {"began", "moved", "ended", "cancelled"};
            log.push_back(names[static_cast<int>(t)]);
        });
        return layer->addChild(std::move(b));
    }
};

// The button covers 360..440 on both axes. Moves are reported outside it too, and the place of the
// release alone decides between "ended" and "cancelled".
TEST_F(ButtonTest, ReportsBeganMovedEndedAndCancelled) {
    struct Case {
        const char* what;
        std::vector<Vec2> path;  // down, moves..., up
        Log want;
    } cases[] = {
        {"tap", {{400, 400}, {400, 400}}, {"began", "ended"}},
        {"move inside", {{400, 400}, {420, 420}, {430, 430}}, {"began", "moved", "ended"}},
        {"released outside", {{400, 400}, {500, 400}, {500, 400}}, {"began", "moved", "cancelled"}},
        {"back inside",
         {{400, 400}, {500, 400}, {401, 401}, {401, 401}},
         {"began", "moved", "moved", "ended"}},
        {"began outside", {{600, 400}, {400, 400}}, {"layer"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        buttonScene();
        down(c.path.front());
        // Sends the points between the first and the last. A path of two points has no moves, and
        // writing i + 1 on the left avoids an unsigned subtraction.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) move(c.path[i]);
        up(c.path.back());
        EXPECT_EQ(log, c.want);
        frames(1);
    }
}

TEST_F(ButtonTest, HighlightsWhilePressedInside) {
    Button* b = buttonScene();
    down({400, 400});
    EXPECT_TRUE(b->isHighlighted());
    EXPECT_EQ(b->pictureName(), "btn_on.png");
    move({600, 600});
    EXPECT_FALSE(b->isHighlighted());
    up();
    // The release happened outside, and the normal picture must be back all the same.
    EXPECT_EQ(b->pictureName(), "btn.png");
}

TEST_F(ButtonTest, DisabledOrHiddenButtonsLetTheTouchThrough) {
    struct Case {
        const char* what;
        std::function<void(Button*)> change;
    } cases[] = {{"disabled", [](Button* b) { b->setEnabled(false); }},
                 {"touch disabled", [](Button* b) { b->setTouchEnabled(false); }},
                 {"hidden", [](Button* b) { b->setVisible(false); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        c.change(buttonScene());
        tap({400, 400});
        EXPECT_EQ(log, (Log{"layer"}));
        frames(1);
    }
}

TEST_F(ButtonTest, HitTestUsesTheParentsTransform) {
    Layer* layer = runLayerScene();
    Node* holder = layer->addChild(Node::create());
    // With no size the anchor adds no offset, so the holder scales about (100, 100) and the
    // button's centre lands at 100 + 2 * 50 = 200.
    holder->setContentSize({0, 0});
    holder->setPosition(100, 100);
    holder->setScale(2);
    auto b = Button::create("btn.png");
    b->setPosition(50, 50);
    int began = 0;
    b->addTouchEventListener(
        [&](Node*, Button::TouchEventType t) { began += t == Button::TouchEventType::BEGAN; });
    holder->addChild(std::move(b));
    // The button's box in the world: centre (200, 200), 160 wide.
    tap({275, 275});
    // The right edge is at 280, so 285 misses while 275 above hits. Had the scale been ignored,
    // the box would end at 190 and both taps would miss.
    tap({285, 200});
    EXPECT_EQ(began, 1);
}

}  // namespace
}  // namespace engine_test
