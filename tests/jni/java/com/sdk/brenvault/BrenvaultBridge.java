package com.sdk.brenvault;

import org.puppyday.test.Recorder;

/** Test stand-in for the ad SDK's bridge: records each call and answers from the test's table. */
public final class BrenvaultBridge {
    private BrenvaultBridge() {}

    private static String ask(String method) {
        Recorder.record(method);
        return Recorder.answer(method);
    }

    public static String isIconLoaded() { return ask("isIconLoaded"); }
    public static String isLoadinterstitialAd() { return ask("isLoadinterstitialAd"); }
    public static String isAlertLoaded() { return ask("isAlertLoaded"); }
    public static String bannerHeight() { return ask("bannerHeight"); }
    public static void ShowAlertAD() { Recorder.record("ShowAlertAD"); }
    public static void moreApps() { Recorder.record("moreApps"); }
    public static void RewardVideoAD() { Recorder.record("RewardVideoAD"); }
    public static void AppOpenAD() { Recorder.record("AppOpenAD"); }
    public static void bannerAdTop() { Recorder.record("bannerAdTop"); }
    public static void bannerAdBottom() { Recorder.record("bannerAdBottom"); }
    public static void hideBanner() { Recorder.record("hideBanner"); }
    public static void interstitialAd() { Recorder.record("interstitialAd"); }
    public static void showRectangleBanner(int position) { Recorder.record("showRectangleBanner", position); }
    public static void rectangleBannerHide() { Recorder.record("rectangleBannerHide"); }
    public static void showIconAd(int left, int top, int width, int height) {
        Recorder.record("showIconAd", left, top, width, height);
    }
}
