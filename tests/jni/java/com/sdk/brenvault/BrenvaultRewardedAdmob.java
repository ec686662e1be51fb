package com.sdk.brenvault;

/** Test stand-in for the SDK's rewarded-video class: its reports enter the native side. */
public final class BrenvaultRewardedAdmob {
    private BrenvaultRewardedAdmob() {}

    public static native void BrenvaultOnRewardADLoaded();
    public static native void BrenvaultOnRewardAdFailedToLoad();
    public static native void BrenvaultOnUserEarnedReward();

    public static void reportLoaded() { BrenvaultOnRewardADLoaded(); }
    public static void reportFailed() { BrenvaultOnRewardAdFailedToLoad(); }
    public static void reportEarned() { BrenvaultOnUserEarnedReward(); }

    /** Reports from a Java thread of its own, as the SDK's callbacks may come. */
    public static void reportEarnedFromOtherThread() throws InterruptedException {
        Thread t = new Thread(BrenvaultRewardedAdmob::BrenvaultOnUserEarnedReward, "sdk-callback");
        t.start();
        t.join();
    }
}
