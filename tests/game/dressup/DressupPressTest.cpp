/*
 * Plays the dress-up scene through simulated taps and checks what they leave behind: the picture
 * worn, the category's counter, the sound, the sparkle and the scene that follows. Each test calls
 * start() for a fresh scene, taps through the fixture's helpers, then reads the scene's fields and
 * the trace. start() also replaces d, so pointers taken from an earlier scene must not be kept
 * across it. Tests that change the host or the assets do so before start(), so that the scene is
 * built under the new settings.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Director.h"
#include "game/app/Bridge.h"
#include "game/scenes/Exit_PopUp_Ad_View.h"
#include "tests/game/dressup/DressupTest.h"
#include "tests/game/scenes/SceneTestUtil.h"

namespace {

using DressupPress = DressupTest;
using W = dressup_section::Which;

// One row is a number of taps on a single category and the state they must leave. The counter is
// the presses modulo the category's picture count, so a counter of 0 after pressing means the last
// picture is worn.
struct Cycle {
    W which;
    const char* button;
    int presses;
    const char* picture;  // shown after `presses`
    int counter;          // left after `presses`
    float x, y;           // where the item stands
};

// Clothes have eight pictures: press 8 shows cloth-8 and wraps the counter to 0, press 9 shows
// cloth-1 with counter 1. Goggles have seven, so they wrap one press sooner. Sixteen presses on
// hats make two full rounds and end on hat-8.
TEST_F(DressupPress, EachCategoryCyclesItsPicturesAndWraps) {
    const Cycle table[] = {
        {W::clothes, "cloth-button.png", 1, "cloth-1.png", 1, 346, 232},
        {W::clothes, "cloth-button.png", 3, "cloth-3.png", 3, 346, 232},
        {W::clothes, "cloth-button.png", 8, "cloth-8.png", 0, 346, 232},
        {W::clothes, "cloth-button.png", 9, "cloth-1.png", 1, 346, 232},
        {W::belts, "belt-button.png", 6, "belt-6.png", 6, 374, 301},
        {W::belts, "belt-button.png", 10, "belt-2.png", 2, 374, 301},
        {W::goggles, "goggle-button.png", 7, "goggle-7.png", 0, 395, 439},
        {W::goggles, "goggle-button.png", 8, "goggle-1.png", 1, 395, 439},
        {W::hats, "hat-button.png", 5, "hat-5.png", 5, 397, 534},
        {W::hats, "hat-button.png", 16, "hat-8.png", 0, 397, 534},
        {W::toys, "toy-button.png", 4, "toy-4.png", 4, 556, 196},
        {W::toys, "toy-button.png", 17, "toy-1.png", 1, 556, 196},
    };
    for (const Cycle& c : table) {
        SCOPED_TRACE(std::string(c.button) + " x" + std::to_string(c.presses));
        // A new scene for each row puts the counters back to 0. Clearing the trace afterwards
        // makes the star.wav count below equal to this row's presses alone.
        start();
        clearTrace();
        ASSERT_EQ(button(c.which)->pictureName(), c.button);
        press(c.which, c.presses);
        EXPECT_EQ(item(c.which)->pictureName(), c.picture);
        EXPECT_EQ(counter(c.which), c.counter);
        EXPECT_EQ(item(c.which)->getPositionX(), c.x);
        EXPECT_EQ(item(c.which)->getPositionY(), c.y);
        EXPECT_EQ(sounds("star.wav"), c.presses);
    }
}

TEST_F(DressupPress, SwappedPicturesKeepTheFirstRectangleAndFillItExactly) {
    start();
    for (int w = 0; w < dressup_section::category_count; ++w) {
        const auto& c = d->category(W(w));
        // Held by value, so the later presses cannot change the size they are compared with.
        const engine::Rect first = c.item->getTextureRect();
        // A zero-sized rectangle would let the equality checks below pass without any picture
        // being loaded.
        ASSERT_GT(first.size.width, 0) << c.pattern;
        // The counter starts at 0, so this many presses visit each picture of the category exactly
        // once.
        for (int n = 1; n <= c.variants; ++n) {
            press(W(w));
            SCOPED_TRACE(c.item->pictureName());
            EXPECT_EQ(c.item->getTextureRect().size.width, first.size.width);
            EXPECT_EQ(c.item->getTextureRect().size.height, first.size.height);
            // Drawn at the first picture's size: the rectangle never samples outside the picture.
            ASSERT_NE(c.item->getTexture(), nullptr);
            EXPECT_EQ(c.item->getTexture()->width, first.size.width);
            EXPECT_EQ(c.item->getTexture()->height, first.size.height);
            EXPECT_EQ(c.item->getScaleX(), 1.0f);
        }
    }
    expectNoMissingFiles();
}

// Clothes are pressed again after hats, so a counter shared between categories would show up:
// clothes must reach 3 + 1 = 4 while hats stay at 1.
TEST_F(DressupPress, CategoriesKeepTheirOwnCounters) {
    start();
    press(W::clothes, 3);
    press(W::hats, 1);
    press(W::clothes, 1);
    press(W::toys, 2);
    EXPECT_EQ(d->cloth_count, 4);
    EXPECT_EQ(d->hat_count, 1);
    EXPECT_EQ(d->toy_count, 2);
    EXPECT_EQ(d->belt_count, 0);
    EXPECT_EQ(d->goggle_count, 0);
    EXPECT_EQ(d->cloth_item->pictureName(), "cloth-4.png");
    EXPECT_EQ(d->hat_item->pictureName(), "hat-1.png");
    EXPECT_EQ(d->toy_item->pictureName(), "toy-2.png");
    // Untouched categories still wait off-screen with their first pictures.
    EXPECT_EQ(d->belt_item->getPositionX(), 3960);
    EXPECT_EQ(d->belt_item->pictureName(), "belt-6.png");
    EXPECT_EQ(d->goggle_item->getPositionX(), 3950);
}

// Where a category's sparkle must appear and how large. The positions equal those of the worn
// items in the table of EachCategoryCyclesItsPicturesAndWraps; only clothes use a scale other than
// 1.
struct Spark {
    W which;
    float x, y, scale;
};

TEST_F(DressupPress, EveryPressSparklesAtTheItemForHalfASecond) {
    const Spark table[] = {{W::clothes, 346, 232, 1.2f},
                           {W::hats, 397, 534, 1},
                           {W::goggles, 395, 439, 1},
                           {W::belts, 374, 301, 1},
                           {W::toys, 556, 196, 1}};
    for (const Spark& s : table) {
        SCOPED_TRACE(int(s.which));
        // With a fresh scene for each row, latest() can only return the sparkle of this row's
        // press.
        start();
        press(s.which);
        engine::ParticleSystem* p = d->bursts.latest();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->pictureName(), "attrection_star.plist");
        EXPECT_EQ(p->getPositionX(), s.x);
        EXPECT_EQ(p->getPositionY(), s.y);
        EXPECT_FLOAT_EQ(p->getScaleX(), s.scale);
        EXPECT_FLOAT_EQ(p->getScaleY(), s.scale);
        EXPECT_EQ(p->getDuration(), 0.5f);
        EXPECT_EQ(p->getLocalZOrder(), 5);
        EXPECT_EQ(p->getParent(), d);
    }
}

TEST_F(DressupPress, SparklesEmitForHalfASecondWhateverTheirFileSays) {
    // The same assets, but a sparkle file that would emit for 3 s.
    namespace fs = std::filesystem;
    const fs::path dir = dataDir() / "assets";
    fs::create_directories(dir);
    // The other assets are linked, not copied. The sparkle file is left out because writing
    // through a link would overwrite the real asset.
    for (const auto& e : fs::directory_iterator(PUPPYDAY_ASSETS_DIR))
        if (e.path().filename() != "attrection_star.plist") fs::create_symlink(e.path(), dir / e.path().filename());
    std::ifstream in(fs::path(PUPPYDAY_ASSETS_DIR) / "attrection_star.plist");
    std::stringstream text;
    text << in.rdbuf();
    std::string plist = text.str();
    const std::string from = "<key>duration</key><real>0.5</real>";
    const auto at = plist.find(from);
    // Stops here if the file's wording has changed, since replace() throws when given npos as its
    // position.
    ASSERT_NE(at, std::string::npos);
    plist.replace(at, from.size(), "<key>duration</key><real>3</real>");
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // scene reads it.
    std::ofstream(dir / "attrection_star.plist") << plist;
    director().assets().setRoot(dir);

    start();
    press(W::toys);
    ASSERT_NE(d->bursts.latest(), nullptr);
    EXPECT_EQ(d->bursts.latest()->getDuration(), 0.5f);
    // 0.6 s lies between the scene's 0.5 s and the file's 3 s, so an emitter that obeyed the file
    // would still be active here.
    advance(0.6);
    EXPECT_FALSE(d->bursts.latest()->isActive()) << "emission ends after half a second";
}

// Sparkles leave the scene by themselves, and latest() then gives null instead of a pointer to a
// removed node. Callers must therefore check it once time has passed.
TEST_F(DressupPress, FinishedSparklesGoAndTheKeptOneReadsAsEmpty) {
    start();
    press(W::hats);
    press(W::hats);
    EXPECT_EQ(sparkles().size(), 2u) << "a second press adds a second sparkle";
    advance(3);
    EXPECT_TRUE(sparkles().empty());
    EXPECT_EQ(d->bursts.latest(), nullptr);
    press(W::hats);  // still works after the old ones are gone
    EXPECT_NE(d->bursts.latest(), nullptr);
}

TEST_F(DressupPress, ATouchOnTwoOverlappingButtonsTriggersBothInOrder) {
    start();
    // Lay the belt button over the clothes button: clothes are tested first, belts later.
    d->belt_button->setPosition(d->cloth_button->getPosition());
    press(W::clothes);
    EXPECT_EQ(d->cloth_count, 1);
    EXPECT_EQ(d->belt_count, 1);
    EXPECT_EQ(sounds("star.wav"), 2);
    ASSERT_NE(d->bursts.latest(), nullptr);
    EXPECT_EQ(d->bursts.latest()->getPositionX(), 374) << "the belt's sparkle is the latest";
}

TEST_F(DressupPress, TouchesOffTheButtonsChangeNothingAndAreAlwaysTaken) {
    start();
    clearTrace();
    // These include the puppy's head at (397, 462), the gap between the clothes button at y 731
    // and the belt button at 596, and two corners of the 768 x 1024 canvas. Each touch also drags
    // 30 points to the right.
    const std::pair<float, float> misses[] = {{397, 462}, {600, 950}, {689, 664}, {20, 20}, {767, 1023}};
    for (auto [x, y] : misses) {
        down(x, y);
        move(x + 30, y);
        up();
    }
    for (int w = 0; w < dressup_section::category_count; ++w) EXPECT_EQ(counter(W(w)), 0);
    EXPECT_EQ(traceCount("\"sound\""), 0);
    EXPECT_EQ(runningClass(), "dressup_section");
}

TEST_F(DressupPress, UnderTheBannerTheButtonsAreHitWhereTheyAreDrawn) {
    // The banner takes 256 of 1024 points, which leaves a vertical scale of 0.75. Raw coordinates
    // are tapped because press() aims at the unsqueezed box. The clothes button at 731 is hit at
    // 548.25, the toy button at 169 at 126.75.
    configureHost("banner=256");
    launch();  // the frame height the squeeze divides by
    Brenvault::showBannerAdsTop();
    start();
    ASSERT_EQ(d->getScaleY(), 0.75f);
    // Squeezed toward the bottom edge: the clothes button is drawn at y 731 * 0.75.
    tap(689, 731);
    EXPECT_EQ(d->cloth_count, 0) << "its unsqueezed place is empty now";
    tap(689, 731 * 0.75f);
    EXPECT_EQ(d->cloth_count, 1);
    tap(689, 169 * 0.75f);
    EXPECT_EQ(d->toy_count, 1);
}

TEST_F(DressupPress, MoreButtonClicksPulsesAndOpensMoreApps) {
    start();
    clearTrace();
    tapOn(d->more_button);
    EXPECT_EQ(sounds("Button_Click.mp3"), 1);
    EXPECT_EQ(scene_test::countOf(hostOps(), "showMoreApps"), 1);
    EXPECT_GT(d->more_button->getScaleX(), 1.0f);
    float peak = 0;
    // Samples frame by frame because the pulse is over within these 20 frames: the peak has to be
    // caught on the way, and afterwards the scale must be exactly 1 with no action left.
    for (int i = 0; i < 20; ++i) {
        frames(1);
        peak = std::max(peak, d->more_button->getScaleX());
    }
    EXPECT_NEAR(peak, 1.05f, 0.01f);
    EXPECT_EQ(d->more_button->getScaleX(), 1.0f);
    EXPECT_EQ(d->more_button->getNumberOfRunningActions(), 0u);
}

TEST_F(DressupPress, BackButtonAndKeysOpenOneExitPopup) {
    start();
    tapOn(d->back_button);
    EXPECT_EQ(sounds("Button_Click.mp3"), 1);
    EXPECT_EQ(Which_View_Redirect, 5);
    EXPECT_EQ(open_check, 1);
    // Counts popups by their type among the layer's direct children, so it can be asked again
    // after each input.
    auto popups = [this] {
        int n = 0;
        for (const auto& c : d->getChildren()) n += dynamic_cast<Exit_PopUp_Ad_View*>(c.get()) ? 1 : 0;
        return n;
    };
    ASSERT_EQ(popups(), 1);
    for (const auto& c : d->getChildren()) {
        if (dynamic_cast<Exit_PopUp_Ad_View*>(c.get())) {
            EXPECT_EQ(c->getLocalZOrder(), 100);
        }
    }
    // A marker value, so that the key press is seen to write 5 again.
    Which_View_Redirect = 10;
    key();
    EXPECT_EQ(Which_View_Redirect, 5) << "the code is written even while a popup is open";
    EXPECT_EQ(popups(), 1);
    // The popup swallows touches: a category button beneath does nothing.
    press(W::clothes);
    EXPECT_EQ(d->cloth_count, 0);
}

TEST_F(DressupPress, KeyOpensThePopupAndItsYesLeadsToTheMenu) {
    start();
    key(engine::KeyCode::Escape);
    EXPECT_EQ(Which_View_Redirect, 5);
    EXPECT_EQ(open_check, 1);
    tap(132, 80);  // YES
    EXPECT_EQ(runningClass(), "Level_Screen");
}

TEST_F(DressupPress, NextButtonCountsOnAndOpensTheLoadingScreen) {
    start();
    press(W::goggles, 2);
    tapOn(d->next_button);
    EXPECT_EQ(sounds("Button_Click.mp3"), 1);
    // start() sets LevelNo to 3, so one step on gives 4.
    EXPECT_EQ(LevelNo, 4);
    EXPECT_EQ(runningClass(), "Loading_AD");
}

// Leaving and returning forgets the outfit: after three clothes presses and a restart, the next
// press gives cloth-1, not cloth-4. Waiting items stand beyond x 3000, far outside the 768-point
// canvas.
TEST_F(DressupPress, ComingBackStartsWithNoItemsShown) {
    start();
    press(W::clothes, 3);
    press(W::toys, 2);
    start();
    for (int w = 0; w < dressup_section::category_count; ++w) {
        EXPECT_EQ(counter(W(w)), 0);
        EXPECT_GT(item(W(w))->getPositionX(), 3000);
    }
    press(W::clothes);
    EXPECT_EQ(d->cloth_item->pictureName(), "cloth-1.png");
}

}  // namespace
