#pragma once
// The game's only way to the Android side: the advertising SDK (Brenvault), the host activity
// (AdSponsor, Marvolt_NativeHelper) and the SDK's reward reports (BrenvaultRewardListener and
// the three exported entry points). Every call goes through Director::get().host() and is
// traced as {"ev":"host","op":<operation>,"args":[...]}.

#include <string>

namespace engine {
class Node;
}

// Java classes the native side calls (slash-separated class paths).
inline constexpr const char* kBrenvaultBridgeClass = "com/sdk/brenvault/BrenvaultBridge";
inline constexpr const char* kBrenvaultRewardedClass = "com/sdk/brenvault/BrenvaultRewardedAdmob";
// Our host activity: the app's single Android activity.
inline constexpr const char* kHostActivityClass = "org/puppyday/app/AppActivity";

class BrenvaultRewardListener {
public:
    virtual ~BrenvaultRewardListener() = default;
    virtual void onRewardAdLoaded() = 0;
    virtual void onRewardAdFailedToLoad() = 0;
    virtual void onUserEarnedReward() = 0;
};

// Where the rectangle banner goes; the Java side receives the integer value.
// 1 = the middle of the screen, over the exit popup's box.
enum class rectangleBannerPostion : int { Top = 0, Center = 1, Bottom = 2 };

class Brenvault {
public:
    static bool isIconADLoaded();
    static bool isInterstitalADLoaded();
    static bool isOverlayADLoaded();
    static void ShowOverlayAD();
    static void showMoreApps();
    static void showRewardAds();
    static void showAppOpenAD();
    static void showBannerAdsTop();
    static void showBannerAdsBottom();
    static void hideBannerAds();
    static void showInterstitialAds();
    // Banner height in frame pixels; 0 while none is shown.
    static int getBannerHeight();
    static void showRectangleBanner(rectangleBannerPostion position);
    static void hideRectangleBanner();
    // Centre (x, y) and size (w, h) in design points.
    static void showIconAd(float x, float y, float w, float h);
    static void hideIconAd();
    static void setBrenvaultRewardListener(BrenvaultRewardListener* listener);
    static void removeBrenvaultRewardListener();

    // --- the native side of the reward reports ---
    // The thread that runs the game; reports from other threads wait for it.
    static void setGameThread();
    // Delivers reports posted from other threads; the frame loop calls it before every frame.
    static void deliverPendingRewards();
    // Drops queued reports and forgets the game thread (tests only).
    static void resetRewardQueue();

    // Helpers, exposed for tests.
    static bool isYes(const std::string& text);
    static int parseBannerHeight(const std::string& text);
    struct PixelRect {
        int left, top, width, height;
    };
    // Design centre/size to frame pixels (left, top from the top edge, width, height).
    static PixelRect iconRect(float x, float y, float w, float h);
};

class AdSponsor {
public:
    static void RateGame();
    static void AppOpenMethod();
    static void setFirebaseEvent(const std::string& event);
    static void showSponsorAds();
    static void showVideoSponsorAds();
    static std::string Show_Level_No(int level);
};

class Marvolt_NativeHelper {
public:
    static void Show_Video();
};

// The SDK's reward reports. On Android these are JNI natives of BrenvaultRewardedAdmob, called
// with (JNIEnv*, jclass); they are declared with opaque pointers so the game needs no jni.h.
extern "C" {
void Java_com_sdk_brenvault_BrenvaultRewardedAdmob_BrenvaultOnRewardADLoaded(void* env, void* cls);
void Java_com_sdk_brenvault_BrenvaultRewardedAdmob_BrenvaultOnRewardAdFailedToLoad(void* env, void* cls);
void Java_com_sdk_brenvault_BrenvaultRewardedAdmob_BrenvaultOnUserEarnedReward(void* env, void* cls);
}
