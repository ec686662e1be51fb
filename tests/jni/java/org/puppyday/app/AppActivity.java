package org.puppyday.app;

import org.puppyday.test.Recorder;

/** Test stand-in for the host activity's static methods. */
public final class AppActivity {
    private AppActivity() {}

    public static void Review_Popup() { Recorder.record("Review_Popup"); }
    public static void AppOpenMethod() { Recorder.record("AppOpenMethod"); }
    public static void firebaseEvent(String event) { Recorder.record("firebaseEvent", event); }
    public static void showSponsorAdsMethod() { Recorder.record("showSponsorAdsMethod"); }
    public static void showVideoSponsorAdsMethod() { Recorder.record("showVideoSponsorAdsMethod"); }
    public static String Show_Level_call(int level) {
        Recorder.record("Show_Level_call", level);
        String a = Recorder.answer("Show_Level_call");
        return a == null ? null : a + level;
    }
    public static void Show_Video() { Recorder.record("Show_Video"); }
}
