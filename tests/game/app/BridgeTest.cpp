#include <thread>

#include "game/app/Bridge.h"
#include "game/app/GameState.h"
#include "tests/game/GameTest.h"

namespace {

// Adds one word per callback, so comparing the list checks both which reports arrived and in what
// order.
struct RecordingListener : BrenvaultRewardListener {
    std::vector<std::string> got;
    void onRewardAdLoaded() override { got.push_back("loaded"); }
    void onRewardAdFailedToLoad() override { got.push_back("failed"); }
    void onUserEarnedReward() override { got.push_back("earned"); }
};

// A host that answers every string query with one fixed text.
class FixedAnswerHost : public engine::NullJniFacility {
public:
    explicit FixedAnswerHost(std::string text) : text_(std::move(text)) {}
    std::string callStaticString(const std::string&, const std::string& method, const std::string&,
                                 const std::vector<engine::JniArg>&) override {
        methods.push_back(method);
        return text_;
    }
    std::vector<std::string> methods;

private:
    std::string text_;
};

// These three stand for the calls from Java. They pass a null environment and class, so the tests
// rely on the native functions using neither.
void loaded() { Java_com_sdk_brenvault_BrenvaultRewardedAdmob_BrenvaultOnRewardADLoaded(nullptr, nullptr); }
void failed() { Java_com_sdk_brenvault_BrenvaultRewardedAdmob_BrenvaultOnRewardAdFailedToLoad(nullptr, nullptr); }
void earned() { Java_com_sdk_brenvault_BrenvaultRewardedAdmob_BrenvaultOnUserEarnedReward(nullptr, nullptr); }

}  // namespace

using BridgeTest = GameTest;

TEST_F(BridgeTest, YesQueriesAreTrueOnlyForExactlyYes) {
    struct Case {
        const char* text;
        bool yes;
    } cases[] = {{"YES", true}, {"yes", false}, {"Yes", false}, {"YES ", false}, {" YES", false},
                 {"", false},   {"NO", false},  {"YESS", false}};
    for (const Case& c : cases) {
        auto host = std::make_unique<FixedAnswerHost>(c.text);
        // The host is about to be moved into the director; this pointer is how its recorded calls
        // are read afterwards.
        FixedAnswerHost* h = host.get();
        director().setHost(std::move(host));
        EXPECT_EQ(Brenvault::isIconADLoaded(), c.yes) << '"' << c.text << '"';
        EXPECT_EQ(Brenvault::isInterstitalADLoaded(), c.yes) << '"' << c.text << '"';
        EXPECT_EQ(Brenvault::isOverlayADLoaded(), c.yes) << '"' << c.text << '"';
        // Each case has a new host with an empty list, so this also shows that every query asks
        // exactly once.
        EXPECT_EQ(h->methods, (std::vector<std::string>{"isIconLoaded", "isLoadinterstitialAd", "isAlertLoaded"}));
    }
}

// Leading white space is skipped and reading stops at the first character that is no digit, so
// "90px" gives 90 and "px90" gives 0. A number too large for int also gives 0, not the largest int
// that a failed stream extraction leaves behind.
TEST_F(BridgeTest, BannerHeightTextReadsLikeAStreamInt) {
    struct Case {
        const char* text;
        int height;
    } cases[] = {{"", 0},      {"   90", 90}, {"90px", 90}, {"90", 90},     {"px90", 0},
                 {"-5", -5},   {"+12", 12},  {"\t\n7", 7}, {"0", 0},       {"99999999999", 0}};
    for (const Case& c : cases) {
        director().setHost(std::make_unique<FixedAnswerHost>(c.text));
        EXPECT_EQ(Brenvault::getBannerHeight(), c.height) << '"' << c.text << '"';
    }
}

TEST_F(BridgeTest, IconRectangleIsConvertedToFramePixels) {
    struct Case {
        float fw, fh, x, y, w, h;
        int left, top, width, height;
    } cases[] = {
        {1536, 2048, 624, 418, 100, 100, 1148, 1112, 200, 200},
        {1080, 1920, 0, 0, 0, 0, 0, 1920, 0, 0},
        {768, 1024, 384, 512, 101, 51, 333, 486, 101, 51},
        // Negative lefts truncate toward zero: (10 - 15) * 1.40625 = -7.03 gives -7.
        {1080, 1920, 10, 1000, 30, 30, -7, 16, 42, 56},
    };
    for (const Case& c : cases) {
        setFrame(c.fw, c.fh);
        host().clearCalls();
        // Hiding goes through the same Java method with an empty rectangle. Its top is 1920
        // because y = 0 is the bottom edge of the frame.
        if (c.w == 0 && c.h == 0) {
            Brenvault::hideIconAd();
        } else {
            Brenvault::showIconAd(c.x, c.y, c.w, c.h);
        }
        ASSERT_EQ(hostCalls().size(), 1u);
        const desktop::HostCall& call = hostCalls()[0];
        EXPECT_EQ(call.classPath, "com/sdk/brenvault/BrenvaultBridge");
        EXPECT_EQ(call.method, "showIconAd");
        EXPECT_EQ(call.signature, "(IIII)V");
        EXPECT_EQ(call.args, (std::vector<engine::JniArg>{c.left, c.top, c.width, c.height})) << c.x << "," << c.y;
    }
}

TEST_F(BridgeTest, OddIconRectanglesNeverOverflow) {
    setFrame(1080, 1920);
    // Converting a float that is NaN or out of range to int is undefined in C++, so such values
    // need handling before the cast. The numbers sent are left open; the test asks just for one
    // call with four arguments.
    Brenvault::showIconAd(1e30f, -1e30f, std::nanf(""), 1e38f);
    ASSERT_EQ(hostCalls().size(), 1u);
    EXPECT_EQ(hostCalls()[0].args.size(), 4u);
}

TEST_F(BridgeTest, EveryOperationCallsItsJavaMethodAndIsTraced) {
    // A lambda without captures converts to a plain function pointer, so each operation fits in a
    // table row beside the call it should cause. The traced name and the Java name often differ:
    // ShowOverlayAD calls ShowAlertAD.
    struct Case {
        void (*call)();
        const char* op;
        const char* cls;
        const char* method;
        const char* sig;
        std::vector<engine::JniArg> args;
    } cases[] = {
        {[] { Brenvault::ShowOverlayAD(); }, "ShowOverlayAD", kBrenvaultBridgeClass, "ShowAlertAD", "()V", {}},
        {[] { Brenvault::showMoreApps(); }, "showMoreApps", kBrenvaultBridgeClass, "moreApps", "()V", {}},
        {[] { Brenvault::showRewardAds(); }, "showRewardAds", kBrenvaultBridgeClass, "RewardVideoAD", "()V", {}},
        {[] { Brenvault::showAppOpenAD(); }, "showAppOpenAD", kBrenvaultBridgeClass, "AppOpenAD", "()V", {}},
        {[] { Brenvault::showBannerAdsTop(); }, "showBannerAdsTop", kBrenvaultBridgeClass, "bannerAdTop", "()V", {}},
        {[] { Brenvault::showBannerAdsBottom(); }, "showBannerAdsBottom", kBrenvaultBridgeClass, "bannerAdBottom", "()V", {}},
        {[] { Brenvault::hideBannerAds(); }, "hideBannerAds", kBrenvaultBridgeClass, "hideBanner", "()V", {}},
        {[] { Brenvault::showInterstitialAds(); }, "showInterstitialAds", kBrenvaultBridgeClass, "interstitialAd", "()V", {}},
        {[] { Brenvault::getBannerHeight(); }, "getBannerHeight", kBrenvaultBridgeClass, "bannerHeight", "()Ljava/lang/String;", {}},
        {[] { Brenvault::showRectangleBanner(rectangleBannerPostion::Center); }, "showRectangleBanner",
         kBrenvaultBridgeClass, "showRectangleBanner", "(I)V", {1}},
        {[] { Brenvault::hideRectangleBanner(); }, "hideRectangleBanner", kBrenvaultBridgeClass, "rectangleBannerHide", "()V", {}},
        {[] { AdSponsor::RateGame(); }, "RateGame", kHostActivityClass, "Review_Popup", "()V", {}},
        {[] { AdSponsor::AppOpenMethod(); }, "AppOpenMethod", kHostActivityClass, "AppOpenMethod", "()V", {}},
        {[] { AdSponsor::setFirebaseEvent("level \"1\" done"); }, "setFirebaseEvent", kHostActivityClass,
         "firebaseEvent", "(Ljava/lang/String;)V", {std::string("level \"1\" done")}},
        {[] { AdSponsor::showSponsorAds(); }, "showSponsorAds", kHostActivityClass, "showSponsorAdsMethod", "()V", {}},
        {[] { AdSponsor::showVideoSponsorAds(); }, "showVideoSponsorAds", kHostActivityClass, "showVideoSponsorAdsMethod", "()V", {}},
        {[] { AdSponsor::Show_Level_No(4); }, "Show_Level_No", kHostActivityClass, "Show_Level_call", "(I)Ljava/lang/String;", {4}},
        {[] { Marvolt_NativeHelper::Show_Video(); }, "Show_Video", kHostActivityClass, "Show_Video", "()V", {}},
    };
    for (const Case& c : cases) {
        clearTrace();
        c.call();
        // clearTrace() has emptied the host's list too, so one entry means one call by this
        // operation. A wrong count must end the test here, before entry 0 is read.
        ASSERT_EQ(hostCalls().size(), 1u) << c.op;
        EXPECT_EQ(hostCalls()[0].classPath, c.cls) << c.op;
        EXPECT_EQ(hostCalls()[0].method, c.method) << c.op;
        EXPECT_EQ(hostCalls()[0].signature, c.sig) << c.op;
        EXPECT_EQ(hostCalls()[0].args, c.args) << c.op;
        EXPECT_TRUE(host().hasStaticMethod(c.cls, c.method, c.sig)) << c.op;
        EXPECT_EQ(hostOps(), std::vector<std::string>{c.op});
    }
    // The rows use the constant both for the case and for the expectation, so they would not
    // notice a changed path. This line pins the text itself.
    EXPECT_EQ(std::string(kHostActivityClass), "org/puppyday/app/AppActivity");
}

TEST_F(BridgeTest, TraceCarriesArgumentsAndAnswers) {
    setFrame(1536, 2048);
    configureHost("icon=yes");
    Brenvault::showIconAd(624, 418, 100, 100);
    EXPECT_TRUE(Brenvault::isIconADLoaded());
    AdSponsor::setFirebaseEvent("a\"b");
    // Each fragment spans neighbouring fields, so the order of the fields and the lack of spaces
    // are checked as well. The quote inside the event name has to appear escaped.
    EXPECT_TRUE(traceHas("\"op\":\"showIconAd\",\"args\":[1148,1112,200,200]"));
    EXPECT_TRUE(traceHas("\"op\":\"isIconADLoaded\",\"args\":[],\"result\":true"));
    EXPECT_TRUE(traceHas("\"op\":\"setFirebaseEvent\",\"args\":[\"a\\\"b\"]"));
}

TEST_F(BridgeTest, SecondListenerReplacesTheFirst) {
    RecordingListener first, second;
    Brenvault::setBrenvaultRewardListener(&first);
    earned();
    Brenvault::setBrenvaultRewardListener(&second);
    loaded();
    failed();
    earned();
    // There is one slot, so registering the second listener is enough to cut off the first.
    EXPECT_EQ(first.got, std::vector<std::string>{"earned"});
    EXPECT_EQ(second.got, (std::vector<std::string>{"loaded", "failed", "earned"}));
    Brenvault::removeBrenvaultRewardListener();
    earned();
    EXPECT_EQ(second.got.size(), 3u);
    EXPECT_EQ(brenvaultRewardListener, nullptr);
}

TEST_F(BridgeTest, ReportWithoutListenerOnlySetsLockManageOnLoad) {
    ASSERT_EQ(brenvaultRewardListener, nullptr);
    failed();
    earned();
    // Failed and earned leave the flag alone; a load sets it even with nobody listening.
    EXPECT_FALSE(LockManage);
    loaded();
    EXPECT_TRUE(LockManage);
    EXPECT_TRUE(traceHas({"\"ev\":\"reward\"", "\"report\":\"loaded\"", "\"listener\":false"}));
}

TEST_F(BridgeTest, ReportFromAnotherThreadIsDeliveredAtTheNextFrame) {
    RecordingListener l;
    Brenvault::setBrenvaultRewardListener(&l);
    std::thread sdk([] {
        loaded();
        earned();
    });
    // Joining makes sure both reports have been handed in, so an empty list below means that they
    // are waiting, not that they are late.
    sdk.join();
    // Not yet: the game's thread has not started a frame.
    EXPECT_TRUE(l.got.empty());
    EXPECT_FALSE(LockManage);
    frames(1);
    EXPECT_EQ(l.got, (std::vector<std::string>{"loaded", "earned"}));
    EXPECT_TRUE(LockManage);
    frames(1);
    // The second frame adds nothing: a delivered report leaves the queue.
    EXPECT_EQ(l.got.size(), 2u);
}

TEST_F(BridgeTest, ReportOnTheGameThreadIsDeliveredAtOnce) {
    RecordingListener l;
    Brenvault::setBrenvaultRewardListener(&l);
    // SetUp has declared this thread to be the game's, so no frame is needed.
    earned();
    EXPECT_EQ(l.got, std::vector<std::string>{"earned"});
}

TEST_F(BridgeTest, ReportPostedBeforeListenerLeavesReachesWhoeverIsRegisteredThen) {
    // The report goes to the listener registered when the frame delivers it; a scene that has
    // removed itself meanwhile gets nothing.
    RecordingListener l;
    Brenvault::setBrenvaultRewardListener(&l);
    std::thread sdk([] { earned(); });
    sdk.join();
    Brenvault::removeBrenvaultRewardListener();
    frames(1);
    EXPECT_TRUE(l.got.empty());
}
