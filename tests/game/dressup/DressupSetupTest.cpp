/*
 * Checks the dress-up scene as it stands right after start(), before any press: the order of its
 * host calls and greeting, the place and creation order of its sprites, the size of its buttons,
 * and the variants for a tall screen and another frame shape. Order is read from the recorded
 * trace, layout from the live nodes. Switches such as Iphone5_Check and the frame size are set
 * before the scene is created, because the layout is fixed at that point.
 */
#include "tests/game/dressup/DressupTest.h"
#include "tests/game/scenes/SceneTestUtil.h"

namespace {

using scene_test::indexOf;
using DressupSetup = DressupTest;

TEST_F(DressupSetup, BridgeCallsSoundAndTagInOrder) {
    start();
    EXPECT_EQ(runningClass(), "dressup_section");
    EXPECT_EQ(d->getTag(), 500);
    const auto ops = hostOps();
    const int removed = indexOf(ops, "removeBrenvaultRewardListener");
    const int rect = indexOf(ops, "hideRectangleBanner");
    const int icon = indexOf(ops, "hideIconAd");
    const int banner = indexOf(ops, "getBannerHeight");
    // Anchors the chain below: each index must be greater than the one before it, so a call with a
    // negative index would break the chain.
    ASSERT_GE(removed, 0);
    EXPECT_LT(removed, rect);
    EXPECT_LT(rect, icon);
    EXPECT_LT(icon, banner);
    // The greeting plays after the listener is removed and before the banners are hidden.
    const auto lines = traceLines();
    // hostOps() lists only the host calls, so placing the sound among them needs the whole trace.
    // Each variable keeps the first matching line, and -1 means not seen yet.
    int listenerLine = -1, barkLine = -1, hideLine = -1;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        if (listenerLine < 0 && lines[i].find("removeBrenvaultRewardListener") != std::string::npos) listenerLine = i;
        if (barkLine < 0 && lines[i].find("\"dog_hi.mp3\"") != std::string::npos) barkLine = i;
        if (hideLine < 0 && lines[i].find("hideRectangleBanner") != std::string::npos) hideLine = i;
    }
    EXPECT_LT(listenerLine, barkLine);
    EXPECT_LT(barkLine, hideLine);
    EXPECT_EQ(sounds("dog_hi.mp3"), 1);
    // The squeeze is asked again every second.
    clearTrace();
    // Two one-second ticks fit in 2.05 s; the extra 0.05 s keeps the second from falling just past
    // the end.
    advance(2.05);
    EXPECT_EQ(scene_test::countOf(hostOps(), "getBannerHeight"), 2);
}

// One sprite's expected place: picture name, position and local z-order.
struct Placed {
    const char* name;
    float x, y;
    int z;
};

TEST_F(DressupSetup, SpritesStandWhereTheLayoutPutsThem) {
    start(2);
    // Rows are in creation order, which the loop relies on, so a sprite added to the scene needs
    // its row at the matching spot. The names hold for pet 2. The last five rows are the clothing
    // items, parked off-screen with a starting picture that need not be number 1: belts wait as
    // belt-6, yet their counter is 0.
    const Placed table[] = {
        {"dressup-screen-bg.png", 384, 512, 0},          {"next.png", 700, 875, 0},
        {"back.png", 49, 875, 0},                         {"More.png", 70, 755, 0},
        {"dressup_charactor-2.png", 313, 248, 0},         {"charactor-2-head.png", 397, 462, 1},
        {"charactor-2-mouth-exp-3.png", 400, 337, 1},     {"character-2-nose.png", 397, 401, 1},
        {"charactor-2-eye-exp-1.png", 396, 447, 1},       {"charactor-2-left-eye-lance.png", 333, 436, 1},
        {"charactor-2-right-eye-lance.png", 461, 436, 1}, {"charactor-2-left-ear.png", 265, 547, 1},
        {"charactor-2-right-ear.png", 533, 510, 1},       {"charactor-2-left-eye-bro.png", 325, 504, 1},
        {"charactor-2-right-eye-bro.png", 470, 502, 1},   {"cloth-button.png", 689, 731, 0},
        {"belt-button.png", 689, 596, 0},                 {"goggle-button.png", 689, 457, 0},
        {"hat-button.png", 689, 309, 0},                  {"toy-button.png", 689, 169, 0},
        {"cloth-1.png", 3460, 232, 0},                    {"belt-6.png", 3960, 314, 0},
        {"hat-5.png", 3970, 608, 1},                      {"goggle-1.png", 3950, 439, 1},
        {"toy-4.png", 5560, 196, 0},
    };
    uint64_t previous = 0;
    for (const Placed& row : table) {
        SCOPED_TRACE(row.name);
        const auto all = findAll(row.name);
        // The name must match a single node, or the checks below could look at the wrong one.
        ASSERT_EQ(all.size(), 1u);
        const engine::Node* n = all.front();
        EXPECT_EQ(n->getParent(), d);
        // Arrival numbers must rise from row to row, which proves the creation order without
        // fixing the numbers themselves.
        EXPECT_GT(n->getOrderOfArrival(), previous) << "creation order";
        previous = n->getOrderOfArrival();
        EXPECT_EQ(n->getPositionX(), row.x);
        EXPECT_EQ(n->getPositionY(), row.y);
        EXPECT_EQ(n->getLocalZOrder(), row.z);
        EXPECT_EQ(n->getScaleX(), 1.0f);
        EXPECT_EQ(n->getScaleY(), 1.0f);
    }
    for (int w = 0; w < dressup_section::category_count; ++w) EXPECT_EQ(counter(Which(w)), 0);
    expectNoMissingFiles();
}

// Sets a minimum of 90 design points in both directions, measured on the box that tapOn() aims at.
// A smaller replacement picture fails here.
TEST_F(DressupSetup, EveryPictureIsBigEnoughForAFinger) {
    start();
    for (const engine::Node* b : {d->cloth_button, d->belt_button, d->goggle_button, d->hat_button, d->toy_button,
                                  d->next_button, d->back_button, d->more_button}) {
        const engine::Rect box = b->getBoundingBox();
        EXPECT_GE(box.size.width, 90) << b->pictureName();
        EXPECT_GE(box.size.height, 90) << b->pictureName();
    }
}

TEST_F(DressupSetup, TallScreenSwitchTakesTheTallPictureUnscaledAboveTheCentre) {
    // Only the background reacts: it gets another picture and moves up 44 points, from 512 to 556.
    // The buttons keep their usual places.
    Iphone5_Check = 1;
    start();
    EXPECT_EQ(d->background->pictureName(), "play-area-selection-screen-bg-ip-5.png");
    EXPECT_EQ(d->background->getPositionX(), 384);
    EXPECT_EQ(d->background->getPositionY(), 512 + 44);
    EXPECT_EQ(d->background->getScaleX(), 1.0f);
    EXPECT_EQ(d->next_button->getPositionX(), 700);
    EXPECT_EQ(d->cloth_button->getPositionY(), 731);
    expectNoMissingFiles();
}

TEST_F(DressupSetup, StretchedFramePlacesByTheDesignFactorsAndTheMoreButtonByTheirMean) {
    // The canvas is always 768 x 1024, so sx = sy = 1 even on a wide frame.
    setFrame(1080, 1920);
    launch();
    which_character = 1;
    // Repeats the steps of start() by hand, apart from setting LevelNo.
    run(dressup_section::scene());
    d = layerAs<dressup_section>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->sx, 1.0f);
    EXPECT_EQ(d->more_button->getPositionY(), 755);
    EXPECT_EQ(d->more_button->getScaleX(), d->avg);
}

}  // namespace
