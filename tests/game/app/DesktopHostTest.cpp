#include "engine/core/Scene.h"
#include "game/app/Bridge.h"
#include "game/app/GameState.h"
#include "platform/desktop/CommandLine.h"
#include "tests/game/GameTest.h"

namespace {

// A full-screen layer that counts the touches it gets.
class TouchCounter : public engine::Layer {
public:
    static std::shared_ptr<TouchCounter> create() { return engine::createLayer<TouchCounter>(); }
    bool init() override {
        auto l = engine::TouchListener::create();
        l->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++began;
            // Claims the touch. The count rises just for touches that get through to the layer, so
            // it stays at 0 while something above takes them.
            return true;
        };
        engine::Director::get().events().addListener(l, this);
        return true;
    }
    int began = 0;
};

struct RecordingListener : BrenvaultRewardListener {
    std::vector<std::string> got;
    void onRewardAdLoaded() override { got.push_back("loaded"); }
    void onRewardAdFailedToLoad() override { got.push_back("failed"); }
    void onUserEarnedReward() override { got.push_back("earned"); }
};

}  // namespace

class DesktopHostTest : public GameTest {
protected:
    // The running scene owns the layer, so the returned pointer is good until another scene
    // replaces it.
    TouchCounter* runCounter() {
        run(engine::sceneWith<TouchCounter>());
        return layerAs<TouchCounter>();
    }
};

TEST_F(DesktopHostTest, InterstitialBecomesReadyCoversTheScreenForTwoSecondsAndReturns) {
    configureHost("interstitial=2");
    TouchCounter* counter = runCounter();
    // 1.9 s is 114 frames, and the 0.1 s below adds 6, which makes the 120 frames of the two
    // configured seconds.
    advance(1.9);
    EXPECT_FALSE(Brenvault::isInterstitalADLoaded());
    advance(0.1);
    EXPECT_TRUE(Brenvault::isInterstitalADLoaded());
    Brenvault::showInterstitialAds();
    EXPECT_TRUE(host().interstitialShowing());
    // Showing uses up the loaded one, so the query turns false at once.
    EXPECT_FALSE(Brenvault::isInterstitalADLoaded());
    tap(384, 512);
    EXPECT_EQ(counter->began, 0) << "the stand-in takes the touches while it covers the screen";
    // The tap has already stepped two frames, so this runs slightly past the two seconds of the
    // covering.
    advance(2.0);
    EXPECT_FALSE(host().interstitialShowing());
    tap(384, 512);
    EXPECT_EQ(counter->began, 1);
    // The next one is ready the configured time after the last one closed.
    advance(1.9);
    // About two frames were left over after the closing and the tap took two more. With these 114
    // that makes about 118 of the 120 needed; the next 6 go past them.
    EXPECT_FALSE(Brenvault::isInterstitalADLoaded());
    advance(0.1);
    EXPECT_TRUE(Brenvault::isInterstitalADLoaded());
}

TEST_F(DesktopHostTest, CoveringStandInKeepsTakingTouchesAcrossASceneChange) {
    configureHost("interstitial=0");
    runCounter();
    // Even a waiting time of 0 needs a frame, since the host gets ready when it is updated.
    frames(1);
    Brenvault::showInterstitialAds();
    // The covering belongs to the host and not to the scene, so a new scene does not end it.
    TouchCounter* next = runCounter();
    tap(100, 100);
    EXPECT_EQ(next->began, 0);
    advance(2.0);
    tap(100, 100);
    EXPECT_EQ(next->began, 1);
}

TEST_F(DesktopHostTest, NoInterstitialWhenNoneIsReady) {
    // The fixture's settings say that no interstitial gets ready, so the request below must have
    // no effect.
    TouchCounter* counter = runCounter();
    Brenvault::showInterstitialAds();
    EXPECT_FALSE(host().coversScreen());
    tap(10, 10);
    EXPECT_EQ(counter->began, 1);
}

TEST_F(DesktopHostTest, RewardedVideoLoadsPlaysThreeSecondsAndReportsTheReward) {
    configureHost("reward=1");
    runCounter();
    RecordingListener l;
    // The listener is registered before time moves on, otherwise the load report would find
    // nobody.
    Brenvault::setBrenvaultRewardListener(&l);
    advance(1.0);
    EXPECT_EQ(l.got, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(LockManage);
    Brenvault::showRewardAds();
    EXPECT_TRUE(host().videoShowing());
    // 174 frames here and 6 below make the 180 frames of a three second video; the reward is
    // reported at its end, not when it starts.
    advance(2.9);
    EXPECT_EQ(l.got.size(), 1u);
    advance(0.1);
    EXPECT_EQ(l.got, (std::vector<std::string>{"loaded", "earned"}));
    EXPECT_FALSE(host().videoShowing());
}

TEST_F(DesktopHostTest, BannerHeightIsReportedOnlyWhileTheBannerShows) {
    configureHost("banner=90");
    EXPECT_EQ(Brenvault::getBannerHeight(), 0);
    Brenvault::showBannerAdsTop();
    EXPECT_EQ(Brenvault::getBannerHeight(), 90);
    Brenvault::hideBannerAds();
    EXPECT_EQ(Brenvault::getBannerHeight(), 0);
}

TEST_F(DesktopHostTest, IconAndRectangleStandInsFollowTheCalls) {
    setFrame(1536, 2048);
    configureHost("icon=yes");
    EXPECT_TRUE(Brenvault::isIconADLoaded());
    Brenvault::showIconAd(624, 418, 100, 100);
    // iconRect() points to four ints. Copying them into a vector compares the numbers instead of
    // two addresses.
    EXPECT_EQ(std::vector<int>(host().iconRect(), host().iconRect() + 4), (std::vector<int>{1148, 1112, 200, 200}));
    Brenvault::hideIconAd();
    // Index 2 is the width; the hidden icon has an empty rectangle.
    EXPECT_EQ(host().iconRect()[2], 0);
    Brenvault::showRectangleBanner(rectangleBannerPostion::Center);
    EXPECT_TRUE(host().rectangleBannerShown());
    Brenvault::hideRectangleBanner();
    EXPECT_FALSE(host().rectangleBannerShown());
}

TEST_F(DesktopHostTest, ScriptHostLines) {
    RecordingListener l;
    Brenvault::setBrenvaultRewardListener(&l);
    std::string error;
    struct Case {
        std::vector<std::string> words;
        bool ok;
    } cases[] = {
        {{"interstitial-ready", "yes"}, true}, {{"icon-ready", "no"}, true},       {{"banner-height", "90"}, true},
        {{"reward-loaded"}, true},             {{"reward-failed"}, true},          {{"reward-earned"}, true},
        {{"interstitial-ready", "maybe"}, false}, {{"banner-height", "-1"}, false}, {{"banner-height"}, false},
        {{"reward-earned", "now"}, false},     {{"launch"}, false},                {{}, false},
    };
    for (const Case& c : cases) {
        error.clear();
        // checkCommand() is static and judges the words without a host, while command() also
        // carries them out. Both must agree on each line, so that a script can be checked before
        // it runs.
        EXPECT_EQ(desktop::DesktopHost::checkCommand(c.words, error), c.ok) << (c.words.empty() ? "" : c.words[0]);
        EXPECT_EQ(host().command(c.words, error), c.ok);
        EXPECT_EQ(error.empty(), c.ok) << error;
    }
    // These values come from the accepted lines. The refused ones left no mark: the height is
    // still 90 after "-1", and "reward-earned now" did not report a second reward.
    EXPECT_TRUE(Brenvault::isInterstitalADLoaded());
    EXPECT_FALSE(Brenvault::isIconADLoaded());
    Brenvault::showBannerAdsTop();
    EXPECT_EQ(Brenvault::getBannerHeight(), 90);
    EXPECT_EQ(l.got, (std::vector<std::string>{"loaded", "failed", "earned"}));
}

TEST_F(DesktopHostTest, UnknownMethodsAndWrongSignaturesGiveNeutralAnswers) {
    configureHost("icon=yes");
    EXPECT_EQ(host().callStaticString(kBrenvaultBridgeClass, "isIconLoaded", "()Ljava/lang/String;", {}), "YES");
    // Class, name and signature must all match. Otherwise the answer is an empty text, which the
    // bridge's queries read as no.
    EXPECT_EQ(host().callStaticString(kBrenvaultBridgeClass, "isIconLoaded", "()I", {}), "");
    EXPECT_EQ(host().callStaticString("com/other/Class", "isIconLoaded", "()Ljava/lang/String;", {}), "");
    EXPECT_FALSE(host().hasStaticMethod(kBrenvaultBridgeClass, "isIconLoaded", "()V"));
}

TEST(HostConfigTest, ParsesKeysAndRejectsTheRest) {
    // In the accepted rows -1 stands for "never", which is why the text "-1" itself must be
    // refused. NaN needs its own care because it compares false with any number, so a test for
    // negative values would let it through.
    struct Case {
        const char* text;
        bool ok;
        double interstitial, reward;
        bool icon;
        int banner;
    } cases[] = {
        {"interstitial=2,icon=yes,reward=never,banner=90", true, 2, -1, true, 90},
        {"interstitial=never", true, -1, -1, false, 0},
        {"reward=0.5,icon=no", true, -1, 0.5, false, 0},
        {"", true, -1, -1, false, 0},
        {"interstitial=soon", false, 0, 0, false, 0},
        {"interstitial=-1", false, 0, 0, false, 0},
        {"icon=maybe", false, 0, 0, false, 0},
        {"banner=-5", false, 0, 0, false, 0},
        {"banner=9x", false, 0, 0, false, 0},
        {"colour=red", false, 0, 0, false, 0},
        {"banner", false, 0, 0, false, 0},
        {"reward=nan", false, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        desktop::HostConfig config;
        std::string error;
        ASSERT_EQ(config.parse(c.text, error), c.ok) << c.text;
        EXPECT_EQ(error.empty(), c.ok) << c.text;
        // The numbers in the refused rows are fillers and are not compared.
        if (!c.ok) continue;
        EXPECT_EQ(config.interstitialAfter, c.interstitial) << c.text;
        EXPECT_EQ(config.rewardAfter, c.reward) << c.text;
        EXPECT_EQ(config.icon, c.icon) << c.text;
        EXPECT_EQ(config.bannerHeight, c.banner) << c.text;
    }
}

TEST(CommandLineTest, ReadsEveryOption) {
    desktop::Options o;
    std::string error;
    // A value may follow as the next word or after an equals sign, as with --assets. A lone "-"
    // counts as a value, not as an option.
    ASSERT_TRUE(desktop::parseCommandLine({"--headless", "--frame", "1080x1920", "--data-dir", "/tmp/d", "--assets=/a",
                                           "--script", "s.txt", "--trace", "-", "--host", "banner=50", "--seed",
                                           "4294967295", "--record", "r.txt"},
                                          o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frameWidth, 1080);
    EXPECT_EQ(o.frameHeight, 1920);
    EXPECT_TRUE(o.frameGiven);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assets, "/a");
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.trace, "-");
    EXPECT_EQ(o.record, "r.txt");
    // The largest seed that fits in 32 bits; one more is refused in the next test.
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.host.bannerHeight, 50);
    // The other host keys keep the desktop's defaults.
    EXPECT_EQ(o.host.interstitialAfter, desktop::defaultHostConfig().interstitialAfter);
}

TEST(CommandLineTest, DefaultsAndBadArguments) {
    desktop::Options o;
    std::string error;
    ASSERT_TRUE(desktop::parseCommandLine({}, o, error));
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.frameWidth, 768);
    EXPECT_EQ(o.frameHeight, 1024);
    // A seed that was not given stays distinct from a seed of 0.
    EXPECT_FALSE(o.seed.has_value());
    // "0x10" is a frame with width 0 and height 10, not a hexadecimal number. --headless takes no
    // value, and an empty file name for --trace is refused.
    const std::vector<std::vector<std::string>> bad = {
        {"--frame"},          {"--frame", "768"},     {"--frame", "0x10"},     {"--frame", "20000x10"},
        {"--frame", "7x7x"},  {"--seed", "-3"},       {"--seed", "4294967296"}, {"--seed", "12a"},
        {"--headless=yes"},   {"--trace", ""},        {"--host", "icon=perhaps"}, {"-x"},
        {"extra"},
    };
    for (const auto& args : bad) {
        desktop::Options p;
        error.clear();
        EXPECT_FALSE(desktop::parseCommandLine(args, p, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

TEST(CommandLineTest, DataFolderFollowsXdg) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // The text is copied because setenv() and unsetenv() may invalidate what getenv() returned.
    const std::string saved = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", "/x/data", 1);
    EXPECT_EQ(desktop::defaultDataDir(), std::filesystem::path("/x/data/puppyday"));
    unsetenv("XDG_DATA_HOME");
    if (const char* home = std::getenv("HOME")) {
        EXPECT_EQ(desktop::defaultDataDir(), std::filesystem::path(home) / ".local/share/puppyday");
    }
    // The environment is shared by the whole process, so later tests need the old value back.
    // oldXdg serves here just to tell whether the variable existed; if it did not, it stays unset.
    if (oldXdg) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}
