#include "engine/core/Scene.h"
#include "game/app/AppController.h"
#include "game/app/Bridge.h"
#include "game/app/GameState.h"
#include "game/app/Routing.h"
#include "tests/game/GameTest.h"

using AppControllerTest = GameTest;

TEST_F(AppControllerTest, LaunchRecordsTheFrameAndStartsLoadingScreenAndMusic) {
    setFrame(1080, 1920);
    launch();
    EXPECT_EQ(ResolutionSize, engine::Size(1080, 1920));
    EXPECT_EQ(Device_Resosultion_Height, 1920.0f);
    EXPECT_EQ(director().getDesignResolutionSize(), engine::Size(768, 1024));
    EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 60.0);
    // Exact fit: stretched independently, no letterbox.
    EXPECT_FLOAT_EQ(director().getScaleX(), 1.40625f);
    // Each axis has its own factor: 1080 / 768 = 1.40625 across and 1920 / 1024 = 1.875 down.
    EXPECT_FLOAT_EQ(director().getScaleY(), 1.875f);
    EXPECT_EQ(director().getVisibleSize(), engine::Size(768, 1024));
    EXPECT_EQ(runningClass(), "load_screen");
    EXPECT_TRUE(traceHas({"\"ev\":\"scene\"", "\"class\":\"load_screen\""}));
    EXPECT_TRUE(traceHas({"\"ev\":\"sound\"", "\"op\":\"play\"", "\"file\":\"mainbg.mp3\"", "\"loop\":true",
                          "\"volume\":0.5"}));
    const auto attrs = AppController::initGLContextAttrs();
    EXPECT_EQ(attrs.depth, 24);
    EXPECT_EQ(attrs.stencil, 8);
    EXPECT_EQ(attrs.multisamplingCount, 0);
}

TEST_F(AppControllerTest, BackgroundStopsTheFrameLoopAndForegroundStartsIt) {
    launch();
    // launch() has already destroyed its own AppController. A second one can still pause the game,
    // because the running state is not kept in that object.
    AppController app;
    const auto before = director().getTotalFrames();
    app.applicationDidEnterBackground();
    advance(1.0);
    // advance() still went round its loop 60 times; the stopped director counted none of them.
    EXPECT_EQ(director().getTotalFrames(), before);
    app.applicationWillEnterForeground();
    advance(1.0);
    EXPECT_EQ(director().getTotalFrames(), before + 60);
}

class BannerSqueezeTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        setFrame(1080, 1920);
        launch();
        // The layer is not put in a scene; the tests look at its scale and anchor alone.
        layer = engine::Layer::create();
        Brenvault::showBannerAdsTop();
    }
    std::shared_ptr<engine::Layer> layer;
};

TEST_F(BannerSqueezeTest, SqueezesOnceUnderTheBanner) {
    host().setBannerHeight(150);
    AppController::GetBannerHeight(layer.get());
    // The banner takes 150 / 1920 = 0.078125 of the frame's height, which leaves 0.921875 for the
    // layer.
    EXPECT_FLOAT_EQ(layer->getScaleY(), 0.921875f);
    // With the anchor at the bottom centre, the shrinking frees the strip at the top, where the
    // banner is.
    EXPECT_EQ(layer->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    EXPECT_EQ(layer->getScaleX(), 1.0f);
    host().setBannerHeight(300);
    clearTrace();
    AppController::GetBannerHeight(layer.get());
    EXPECT_FLOAT_EQ(layer->getScaleY(), 0.921875f);
    // Once squeezed the host is not even asked.
    EXPECT_TRUE(hostOps().empty());
}

TEST_F(BannerSqueezeTest, OutOfRangeHeightsChangeNothingAndAreTriedAgain) {
    // 0 means no banner yet, and 1920 is the whole frame, which would squeeze the layer to
    // nothing. The same layer is used for each height, so a refused one must not count as the
    // single squeeze.
    for (int h : {0, 1920, 5000}) {
        host().setBannerHeight(h);
        AppController::GetBannerHeight(layer.get());
        EXPECT_EQ(layer->getScaleY(), 1.0f) << h;
        EXPECT_EQ(layer->getAnchorPoint(), engine::Vec2(0.5f, 0.5f)) << h;
    }
}

TEST_F(BannerSqueezeTest, NegativeHeightFromTheHostIsIgnored) {
    struct Minus : engine::NullJniFacility {
        std::string callStaticString(const std::string&, const std::string&, const std::string&,
                                     const std::vector<engine::JniArg>&) override {
            // Taken at face value, -90 would enlarge the layer: 1 + 90 / 1920 = 1.046875.
            return "-90";
        }
    };
    director().setHost(std::make_unique<Minus>());
    AppController::GetBannerHeight(layer.get());
    EXPECT_EQ(layer->getScaleY(), 1.0f);
}

TEST_F(BannerSqueezeTest, ARetryASecondLaterSqueezesOnceTheBannerHasAHeight) {
    host().setBannerHeight(0);
    AppController::GetBannerHeight(layer.get());
    EXPECT_EQ(layer->getScaleY(), 1.0f);
    host().setBannerHeight(150);
    AppController::GetBannerHeight(layer.get());
    EXPECT_FLOAT_EQ(layer->getScaleY(), 0.921875f);
}

TEST_F(BannerSqueezeTest, NullLayerIsIgnored) {
    host().setBannerHeight(150);
    AppController::GetBannerHeight(nullptr);
    EXPECT_TRUE(hostOps().size() >= 1);  // only the showBannerAdsTop of set-up
    // The last operation is still the one from set-up, so a null layer is turned away before the
    // host is asked for a height.
    EXPECT_EQ(hostOps().back(), "showBannerAdsTop");
}

TEST_F(AppControllerTest, RoutingOpensEachActivity) {
    const char* classes[] = {"care_section", "doctor_section", "dressup_section", "Room_Cleanup",
                             "Eating_View",  "house_making",   "Coloring_View"};
    launch();
    for (int level = 1; level <= 7; ++level) {
        openActivity(level);
        // The requested scene becomes the running one during this frame.
        frames(1);
        EXPECT_EQ(runningClass(), classes[level - 1]) << level;
    }
}

TEST_F(AppControllerTest, RoutingOutsideOneToSevenLeavesTheScene) {
    launch();
    // 10 is also the value Which_View_Redirect holds after a reset, so an unset choice must open
    // nothing.
    for (int level : {0, 8, -1, 100, 10}) {
        EXPECT_EQ(activityScene(level), nullptr) << level;
        openActivity(level);
        frames(1);
        EXPECT_EQ(runningClass(), "load_screen") << level;
        EXPECT_EQ(director().getPendingScene(), nullptr);
    }
}

TEST_F(AppControllerTest, StoredKeysSurviveARestart) {
    launch();
    store().setInt(kKeyCharacterLockVideo, 1);
    store().setInt(colorKeyName(5), 1);
    EXPECT_TRUE(traceHas({"\"ev\":\"store\"", "\"key\":\"CharacterLockVideo\"", "\"value\":1"}));
    // The first store is still open here, so the values must reach the file when they are set, not
    // when the store closes.
    auto again = reopenStore();
    EXPECT_EQ(again->getInt("CharacterLockVideo"), 1);
    EXPECT_EQ(again->getInt("ColorKey5"), 1);
    EXPECT_FALSE(again->getBool("FirstTimeRateUs"));
}

TEST(GameStateTest, StartValuesAndCheckedPageTables) {
    resetGameState();
    EXPECT_EQ(Which_View_Redirect, 10);
    EXPECT_EQ(Iphone5_Check, 10);
    EXPECT_EQ(LevelNo, 0);
    EXPECT_FALSE(LockManage);
    EXPECT_EQ(brenvaultRewardListener, nullptr);
    // The pointer holds its own address: a distinct value that is not null. No node lives there,
    // so it may be compared but not dereferenced.
    engine::Node* badge = reinterpret_cast<engine::Node*>(&badge);
    // Valid pages are 1 to 9. For other numbers setting does nothing, and reading gives null, 0 or
    // an empty name instead of touching memory outside the tables.
    for (int page : {0, 10, -1, 19, 20, 1000}) {
        setLevelLock(page, badge);
        EXPECT_EQ(levelLockAt(page), nullptr) << page;
        EXPECT_EQ(incrementFullAdManage(page), 0) << page;
        EXPECT_EQ(fullAdManageAt(page), 0) << page;
        EXPECT_EQ(colorKeyName(page), "") << page;
    }
    for (int page = 1; page <= 9; ++page) {
        setLevelLock(page, badge);
        EXPECT_EQ(levelLockAt(page), badge);
        EXPECT_EQ(incrementFullAdManage(page), 1);
        EXPECT_EQ(incrementFullAdManage(page), 2);
        EXPECT_EQ(colorKeyName(page), "ColorKey" + std::to_string(page));
    }
    for (int i = 10; i < kLevelLockCount; ++i) EXPECT_EQ(level_lock[i], nullptr);
    clearLevelLocks();
    for (auto* n : level_lock) EXPECT_EQ(n, nullptr);
    resetGameState();
    // Page 4 was counted up to 2 above, so this zero comes from the reset.
    EXPECT_EQ(fulladmanage[4], 0);
}
