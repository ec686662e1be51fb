// The exit popup over an activity: the open_check rule, YES, NO, MORE, the backdrop, and hit
// tests in GL coordinates. A small stand-in activity opens it the way every activity does.

#include "../GameTest.h"
#include "SceneTestUtil.h"
#include "engine/core/Menu.h"
#include "game/app/GameState.h"
#include "game/scenes/Exit_PopUp_Ad_View.h"

using scene_test::countOf;

namespace {

// Opens the popup on any key; counts the touches and the presses of a tool button that lies
// under the popup's NO.
class PopupHostActivity : public engine::Layer {
public:
    // createLayer builds the layer as a shared pointer; sceneWith in start() needs a type that can
    // be made this way.
    static std::shared_ptr<PopupHostActivity> create() {
        return engine::createLayer<PopupHostActivity>();
    }
    bool init() override {
        tool = addChild(engine::Button::create("back.png"));
        // Practically the same point as NO's centre, (635.999, 80.000), so a touch that leaks
        // through NO is counted here.
        tool->setPosition(636, 80);
        tool->addTouchEventListener([this](engine::Node*, engine::Button::TouchEventType t) {
            if (t == engine::Button::TouchEventType::BEGAN) ++toolPresses;
        });
        auto touch = engine::TouchListener::create();
        touch->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touches;
            // Returning true claims the touch. The count rises before that, so even a touch that
            // does nothing else is noticed.
            return true;
        };
        engine::Director::get().events().addListener(touch, this);
        auto keys = engine::KeyListener::create();
        // Reads code at the time of the key, so a test may change it after the layer has been
        // built. Every press calls open_over, which decides by itself whether a popup is added.
        keys->onKeyReleased = [this](engine::KeyCode, engine::Event*) {
            Exit_PopUp_Ad_View::open_over(this, code);
        };
        engine::Director::get().events().addListener(keys, this);
        return true;
    }
    int code = 4;
    int touches = 0;
    int toolPresses = 0;
    engine::Button* tool = nullptr;
};

class ExitPopupTest : public GameTest {
protected:
    PopupHostActivity* activity() { return layerAs<PopupHostActivity>(); }
    // The scene has to run first, since the activity whose code is set exists only after that.
    void start(int code = 4) {
        run(engine::sceneWith<PopupHostActivity>());
        ASSERT_NE(activity(), nullptr);
        activity()->code = code;
    }
    // Looks only at direct children, which is where open_over puts the popup. The pointers are not
    // owned and are of no use once the popup closes.
    std::vector<Exit_PopUp_Ad_View*> popups() {
        std::vector<Exit_PopUp_Ad_View*> out;
        for (auto& c : activity()->getChildren())
            if (auto* p = dynamic_cast<Exit_PopUp_Ad_View*>(c.get())) out.push_back(p);
        return out;
    }
    // Gives the first child with this picture, or null if there is none; the tests use the result
    // without a check, so the name must match exactly.
    engine::Node* child(Exit_PopUp_Ad_View* popup, const std::string& picture) {
        for (auto& c : popup->getChildren())
            if (c->pictureName() == picture) return c.get();
        return nullptr;
    }
    // The buttons' design centres (the row's y is 170.000183 - 90).
    static constexpr float kRowY = 80.000183f;
    static constexpr float kYesX = 131.999313f, kMoreX = 386.999176f, kNoX = 635.999023f;
};

TEST_F(ExitPopupTest, KeyOpensOnePopupWithTheRectangleBanner) {
    start(6);
    clearTrace();
    key();
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_EQ(open_check, 1);
    EXPECT_EQ(Which_View_Redirect, 6);
    EXPECT_EQ(popups()[0]->getLocalZOrder(), 100);
    EXPECT_TRUE(scene_test::hasRun(hostOps(), {"hideIconAd", "hideBannerAds", "showRectangleBanner",
                                               "removeBrenvaultRewardListener"}));
    EXPECT_TRUE(traceHas({"\"op\":\"showRectangleBanner\"", "[1]"}));

    Exit_PopUp_Ad_View* popup = popups()[0];
    // These places are relative to the popup. They can also be used for taps on the screen as long
    // as the activity is neither moved nor scaled.
    EXPECT_EQ(child(popup, "YES.png")->getPosition(), engine::Vec2(kYesX, kRowY));
    EXPECT_EQ(child(popup, "newMORE.png")->getPosition(), engine::Vec2(kMoreX, kRowY));
    EXPECT_EQ(child(popup, "NO.png")->getPosition(), engine::Vec2(kNoX, kRowY));
    EXPECT_EQ(child(popup, "Lt_exit_box.png")->getPosition(),
              engine::Vec2(382.999146f, 323.000122f));
    EXPECT_EQ(child(popup, "Lt_exit_box.png")->getLocalZOrder(), 2);
    EXPECT_TRUE(soundsPlayed().empty()) << "the popup plays no sound";
}

TEST_F(ExitPopupTest, SecondBackWhileOpenAddsNothingButRecordsTheCode) {
    start(3);
    key();
    // The second press goes through the same listener while open_check is 1, so no popup is added.
    key();
    EXPECT_EQ(popups().size(), 1u);
    // Called directly with another code: the null result says that nothing was opened, yet the 9
    // is stored. A later YES would therefore follow the latest code.
    EXPECT_EQ(Exit_PopUp_Ad_View::open_over(activity(), 9), nullptr);
    EXPECT_EQ(Which_View_Redirect, 9);
    EXPECT_EQ(popups().size(), 1u);
}

class YesRouteTest : public ExitPopupTest, public ::testing::WithParamInterface<int> {};

TEST_P(YesRouteTest, YesLeavesForTheMenuFromEveryActivityCode) {
    start(GetParam());
    key();
    clearTrace();
    tap(kYesX, kRowY);
    EXPECT_EQ(open_check, 0);
    EXPECT_EQ(runningClass(), "Level_Screen");
    const auto ops = hostOps();
    const int hide = scene_test::indexOf(ops, "hideRectangleBanner");
    ASSERT_GE(hide, 0);
    // The three calls must follow one another with nothing between them. at() throws if the list
    // ends too early, where plain indexing would read past it.
    EXPECT_EQ(ops.at(hide + 1), "showInterstitialAds");
    EXPECT_EQ(ops.at(hide + 2), "removeBrenvaultRewardListener");
}

// Range leaves out its upper end, so this runs for the codes 3 to 9.
INSTANTIATE_TEST_SUITE_P(Codes, YesRouteTest, ::testing::Range(3, 10));

class YesStayTest : public ExitPopupTest, public ::testing::WithParamInterface<int> {};

TEST_P(YesStayTest, YesWithAnUnknownCodeOnlyClearsTheFlag) {
    start(4);
    key();
    // Written after the popup has opened, because opening stores the activity's own code, 4, and
    // would overwrite it.
    Which_View_Redirect = GetParam();
    clearTrace();
    tap(kYesX, kRowY);
    EXPECT_EQ(open_check, 0);
    EXPECT_EQ(runningClass(), "PopupHostActivity");
    EXPECT_EQ(countOf(hostOps(), "showInterstitialAds"), 0);
    ASSERT_EQ(popups().size(), 1u) << "the popup stays";
    EXPECT_EQ(activity()->touches, 0) << "the pressing touch is still swallowed";
    // The backdrop still catches taps, and NO still closes the popup.
    tap(384, 700);
    EXPECT_EQ(activity()->touches, 0);
    tap(kNoX, kRowY);
    EXPECT_TRUE(popups().empty());
    EXPECT_EQ(activity()->toolPresses, 0);
}

// 2 and 10 are the nearest values on either side of the known codes 3 to 9; the others lie further
// out.
INSTANTIATE_TEST_SUITE_P(Codes, YesStayTest, ::testing::Values(10, 2, 0, -1, 100),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so -1
                             // becomes minus1.
                             return info.param < 0 ? "minus" + std::to_string(-info.param)
                                                   : std::to_string(info.param);
                         });

TEST_F(ExitPopupTest, NoClosesThePopupAndTheNextBackOpensAFreshOne) {
    start(5);
    key();
    clearTrace();
    tap(kNoX, kRowY);
    EXPECT_EQ(open_check, 0);
    EXPECT_TRUE(
        scene_test::hasRun(hostOps(), {"showBannerAdsTop", "hideRectangleBanner", "hideIconAd"}));
    EXPECT_TRUE(popups().empty()) << "a closed popup leaves the activity";
    EXPECT_EQ(runningClass(), "PopupHostActivity");
    // Closing happens during the touch itself, so this also shows that the same touch is not
    // passed on once the popup is gone.
    EXPECT_EQ(activity()->toolPresses, 0) << "NO's touch never reaches the tool beneath";
    EXPECT_EQ(activity()->touches, 0);

    // The same point as before now reaches the tool, which proves that the zero above came from
    // the popup and not from a misplaced button.
    tap(kNoX, kRowY);
    EXPECT_EQ(activity()->toolPresses, 1) << "the activity goes on";

    key();
    EXPECT_EQ(popups().size(), 1u);
    EXPECT_EQ(open_check, 1);
}

TEST_F(ExitPopupTest, MoreOpensMoreAppsAndKeepsThePopup) {
    start();
    key();
    clearTrace();
    tap(kMoreX, kRowY);
    EXPECT_EQ(countOf(hostOps(), "showMoreApps"), 1);
    EXPECT_EQ(popups().size(), 1u);
    // MORE leaves the flag set, so a back press still cannot put a second popup on top.
    EXPECT_EQ(open_check, 1);
    EXPECT_EQ(activity()->touches, 0);
}

TEST_F(ExitPopupTest, BackdropTapsDoNothingAndNeverReachTheActivity) {
    start();
    key();
    clearTrace();
    // The last point is the centre of the exit box: the picture swallows touches just as the empty
    // backdrop does.
    for (engine::Vec2 p : {engine::Vec2{384, 700}, engine::Vec2{20, 1000}, engine::Vec2{383, 323}})
        tap(p.x, p.y);
    EXPECT_TRUE(hostOps().empty());
    EXPECT_EQ(activity()->touches, 0);
    EXPECT_EQ(activity()->toolPresses, 0);
    EXPECT_EQ(open_check, 1);
}

TEST_F(ExitPopupTest, HitAreasStayAtTheDesignPositionsWhenTheActivityIsSqueezed) {
    start();
    // The banner squeeze: bottom-centre anchor, half height.
    activity()->setAnchorPoint({0.5f, 0});
    activity()->setScaleY(0.5f);
    key();
    Exit_PopUp_Ad_View* popup = popups().at(0);
    engine::Node* no = child(popup, "NO.png");
    // The bounding box is in the popup's own coordinates and knows nothing of the squeeze; the
    // transform below adds it and gives the box as it is seen.
    const engine::Rect hit = no->getBoundingBox();
    const engine::Rect drawn = popup->nodeToWorldTransform().applyRect(hit);
    // The boxes must differ by more than 2 points at both ends, so that a tap 1 point inside one
    // is surely outside the other. For example, a box from 60 to 100 would be drawn from 30 to 50,
    // and the taps would land at 31 and 99.
    ASSERT_GT(hit.minY(), drawn.minY() + 2);
    ASSERT_LT(drawn.maxY(), hit.maxY() - 2);

    // The drawn button's lower edge lies outside its hit area: nothing happens.
    tap(kNoX, drawn.minY() + 1);
    EXPECT_EQ(open_check, 1);
    // The top of the hit area, above the drawn button, closes the popup.
    tap(kNoX, hit.maxY() - 1);
    EXPECT_EQ(open_check, 0);
    EXPECT_TRUE(popups().empty());
}

TEST_F(ExitPopupTest, PopupsOverlappingMoreAndYesTriggerBothInOrder) {
    start(7);
    key();
    Exit_PopUp_Ad_View* popup = popups().at(0);
    // Puts both buttons on one spot, so that a single tap hits the two of them.
    child(popup, "newMORE.png")->setPosition(kYesX, kRowY);
    clearTrace();
    tap(kYesX, kRowY);
    const auto ops = hostOps();
    const int more = scene_test::indexOf(ops, "showMoreApps");
    const int yes = scene_test::indexOf(ops, "showInterstitialAds");
    ASSERT_GE(more, 0);
    // MORE is handled first and does not end the touch; YES then still leaves for the menu.
    EXPECT_GT(yes, more);
    EXPECT_EQ(runningClass(), "Level_Screen");
}

}  // namespace
