// The bridge over a real JVM (-Xcheck:jni): method names, signatures, arguments, answers,
// failures, and the SDK's reports entering through the native entry points.

#include <gtest/gtest.h>
#include <jni.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Director.h"
#include "game/app/Bridge.h"
#include "game/app/GameState.h"
#include "platform/android/AndroidJni.h"

namespace {

// Runs the native bridge against a Java VM started inside the test process, with a Java Recorder
// class standing at the other end. Calls go from the game's functions through the Director's host
// to static Java methods, and the tests read back what the Recorder noted; answers and exceptions
// are planted there beforehand. Reward reports travel the other way, from Java helpers through
// registered natives to a listener. JVM output is collected in a shared log, and the teardown
// fails a test whose log contains a warning. main() must start the VM before tests run, because
// the fixture depends on this pointer.
JavaVM* g_vm = nullptr;
// Guards g_log, because the JVM may print from threads of its own while a test takes the log.
std::mutex g_logMutex;
std::string g_log;  // everything the JVM printed
bool g_echo = true;  // off while the detector is probed on purpose

// Installed as the JVM's own print function, so -Xcheck:jni warnings arrive here as text. A
// message beyond 4095 bytes is cut in the log, although the returned length is that of the full
// text.
jint JNICALL captureJvmOutput(FILE* stream, const char* format, va_list args) {
    char buf[4096];
    va_list copy;
    // Formatting consumes a va_list, so it works on a copy and leaves the caller's list untouched.
    va_copy(copy, args);
    const int n = std::vsnprintf(buf, sizeof buf, format, copy);
    va_end(copy);
    {
        std::lock_guard lock(g_logMutex);
        g_log += buf;
    }
    // Echoing happens outside the lock, which is held just long enough to append.
    if (g_echo) std::fputs(buf, stream ? stream : stderr);
    return n;
}

// Hands over the collected text and leaves the log empty in one locked step, so a caller sees only
// what was printed since the previous take.
std::string takeLog() {
    std::lock_guard lock(g_logMutex);
    std::string out;
    out.swap(g_log);
    return out;
}

// Looked up at each use instead of being stored, because a JNIEnv pointer is valid only on the
// thread it belongs to.
JNIEnv* env() { return android_host::currentEnv(); }

// Calls a static String/void helper of the test's Recorder, deleting every local reference.
jclass recorder() {
    // The class is looked up once. FindClass yields a local reference that would not outlast its
    // native frame, so a global one is kept for the rest of the process.
    static jclass cls = [] {
        jclass local = env()->FindClass("org/puppyday/test/Recorder");
        auto global = static_cast<jclass>(env()->NewGlobalRef(local));
        env()->DeleteLocalRef(local);
        return global;
    }();
    return cls;
}

void recorderCall(const char* method, const char* a, const char* b) {
    JNIEnv* e = env();
    // The signature follows from which arguments are null: two strings if b is given, one if only
    // a is, otherwise none. Both variables are still passed below, since JNI reads only as many as
    // the signature names.
    jmethodID id = e->GetStaticMethodID(recorder(), method, b ? "(Ljava/lang/String;Ljava/lang/String;)V"
                                                              : a ? "(Ljava/lang/String;)V" : "()V");
    // A fatal assertion in a helper returns from the helper alone; the calling test goes on and is
    // marked as failed.
    ASSERT_NE(id, nullptr) << method;
    jstring ja = a ? e->NewStringUTF(a) : nullptr;
    jstring jb = b ? e->NewStringUTF(b) : nullptr;
    e->CallStaticVoidMethod(recorder(), id, ja, jb);
    if (ja) e->DeleteLocalRef(ja);
    if (jb) e->DeleteLocalRef(jb);
    ASSERT_FALSE(e->ExceptionCheck());
}

// setAnswer(method, null) needs a null second argument.
void setAnswer(const char* method, const char* text) {
    JNIEnv* e = env();
    jmethodID id = e->GetStaticMethodID(recorder(), "setAnswer", "(Ljava/lang/String;Ljava/lang/String;)V");
    jstring jm = e->NewStringUTF(method);
    // Answers may hold four-byte characters such as an emoji. NewStringUTF expects modified UTF-8,
    // which writes those differently, so the text goes through the bridge's own conversion. A null
    // answer stays null and makes the Java method return null.
    jstring jt = text ? android_host::newJavaString(e, text) : nullptr;
    e->CallStaticVoidMethod(recorder(), id, jm, jt);
    e->DeleteLocalRef(jm);
    if (jt) e->DeleteLocalRef(jt);
    ASSERT_FALSE(e->ExceptionCheck());
}

// Fetches the Recorder's list of calls, one per line and in order, such as
// "isIconLoaded()\nbannerHeight()". Tests rely on the list being empty afterwards, so that a check
// sees only the calls made since the previous one.
std::string takeCalls() {
    JNIEnv* e = env();
    jmethodID id = e->GetStaticMethodID(recorder(), "take", "()Ljava/lang/String;");
    auto s = static_cast<jstring>(e->CallStaticObjectMethod(recorder(), id));
    if (e->ExceptionCheck()) {
        // The exception has to be cleared before more JNI work is done, as most JNI functions may
        // not be called while one is pending.
        e->ExceptionClear();
        ADD_FAILURE() << "Recorder.take threw";
        return {};
    }
    std::string out = android_host::toUtf8(e, s);
    e->DeleteLocalRef(s);
    return out;
}

// Plays the SDK's part: it runs a static Java helper whose report comes back through the
// registered natives, on this thread or on one that the helper starts.
void callRewarded(const char* helper) {
    JNIEnv* e = env();
    jclass cls = e->FindClass("com/sdk/brenvault/BrenvaultRewardedAdmob");
    jmethodID id = e->GetStaticMethodID(cls, helper, "()V");
    ASSERT_NE(id, nullptr) << helper;
    e->CallStaticVoidMethod(cls, id);
    e->DeleteLocalRef(cls);
    ASSERT_FALSE(e->ExceptionCheck()) << helper;
}

// Keeps the reports in the order of arrival, so that tests can compare both kind and sequence.
struct RecordingListener : BrenvaultRewardListener {
    std::vector<std::string> got;
    void onRewardAdLoaded() override { got.push_back("loaded"); }
    void onRewardAdFailedToLoad() override { got.push_back("failed"); }
    void onUserEarnedReward() override { got.push_back("earned"); }
};

class JniBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(g_vm, nullptr);
        resetGameState();
        Brenvault::resetRewardQueue();
        // Declares the test's own thread to be the game thread. Reports made on it reach the
        // listener directly, while those from other threads wait in the queue.
        Brenvault::setGameThread();
        director = std::make_unique<engine::Director>();
        director->setHost(std::make_unique<android_host::AndroidJniFacility>());
        recorderCall("reset", nullptr, nullptr);
        // Throws away what the JVM printed before this point, so the teardown judges this test
        // alone.
        takeLog();
    }
    void TearDown() override {
        // Checked before other JNI work, and then cleared so that a leftover exception cannot
        // spill into the next test.
        EXPECT_FALSE(env()->ExceptionCheck()) << "a Java exception was left pending";
        env()->ExceptionClear();
        const std::string log = takeLog();
        // Misuse of JNI is reported by the JVM as printed text and not as an error code, so
        // searching the log is how it becomes a test failure.
        EXPECT_EQ(log.find("WARNING"), std::string::npos) << "JVM said:\n" << log;
        director.reset();
        resetGameState();
        Brenvault::resetRewardQueue();
    }
    engine::JniFacility& host() { return director->host(); }
    std::unique_ptr<engine::Director> director;
};

TEST_F(JniBridgeTest, EveryOperationReachesItsJavaMethodWithItsArguments) {
    struct Case {
        // The lambdas capture nothing and so convert to plain function pointers; what a case needs
        // is set inside its own body.
        void (*call)();
        const char* recorded;
    } cases[] = {
        {[] { Brenvault::ShowOverlayAD(); }, "ShowAlertAD()"},
        {[] { Brenvault::showMoreApps(); }, "moreApps()"},
        {[] { Brenvault::showRewardAds(); }, "RewardVideoAD()"},
        {[] { Brenvault::showAppOpenAD(); }, "AppOpenAD()"},
        {[] { Brenvault::showBannerAdsTop(); }, "bannerAdTop()"},
        {[] { Brenvault::showBannerAdsBottom(); }, "bannerAdBottom()"},
        {[] { Brenvault::hideBannerAds(); }, "hideBanner()"},
        {[] { Brenvault::showInterstitialAds(); }, "interstitialAd()"},
        {[] { Brenvault::showRectangleBanner(rectangleBannerPostion::Center); }, "showRectangleBanner(1)"},
        {[] { Brenvault::hideRectangleBanner(); }, "rectangleBannerHide()"},
        {[] { Brenvault::isIconADLoaded(); }, "isIconLoaded()"},
        {[] { Brenvault::isInterstitalADLoaded(); }, "isLoadinterstitialAd()"},
        {[] { Brenvault::isOverlayADLoaded(); }, "isAlertLoaded()"},
        {[] { Brenvault::getBannerHeight(); }, "bannerHeight()"},
        {[] {
             // This frame is twice the 768 x 1024 design, so the size becomes 200. Left is 624 * 2
             // - 100 = 1148, and top, counted from above, is 2048 - 418 * 2 - 100 = 1112.
             engine::Director::get().setFrameSize({1536, 2048});
             Brenvault::showIconAd(624, 418, 100, 100);
         },
         "showIconAd(1148,1112,200,200)"},
        {[] {
             // Hiding is sent as showIconAd with no size. Its y of 1920 is the frame's full
             // height, which is the bottom edge when counted from the top.
             engine::Director::get().setFrameSize({1080, 1920});
             Brenvault::hideIconAd();
         },
         "showIconAd(0,1920,0,0)"},
        {[] { AdSponsor::RateGame(); }, "Review_Popup()"},
        {[] { AdSponsor::AppOpenMethod(); }, "AppOpenMethod()"},
        {[] { AdSponsor::setFirebaseEvent("level_done \xc3\xbc \xf0\x9f\x90\xb6"); },
         "firebaseEvent(level_done \xc3\xbc \xf0\x9f\x90\xb6)"},
        // A byte that is not UTF-8 crosses as U+FFFD instead of upsetting the VM.
        {[] { AdSponsor::setFirebaseEvent("bad\xff"); }, "firebaseEvent(bad\xef\xbf\xbd)"},
        {[] { AdSponsor::showSponsorAds(); }, "showSponsorAdsMethod()"},
        {[] { AdSponsor::showVideoSponsorAds(); }, "showVideoSponsorAdsMethod()"},
        {[] { AdSponsor::Show_Level_No(3); }, "Show_Level_call(3)"},
        {[] { Marvolt_NativeHelper::Show_Video(); }, "Show_Video()"},
    };
    for (const Case& c : cases) {
        c.call();
        // Taking the calls after each case also proves that one operation makes exactly one Java
        // call.
        EXPECT_EQ(takeCalls(), c.recorded);
    }
}

TEST_F(JniBridgeTest, SignaturesMatchTheJavaSide) {
    struct Case {
        const char* cls;
        const char* method;
        const char* sig;
    } cases[] = {
        {kBrenvaultBridgeClass, "isIconLoaded", "()Ljava/lang/String;"},
        {kBrenvaultBridgeClass, "showIconAd", "(IIII)V"},
        {kBrenvaultBridgeClass, "showRectangleBanner", "(I)V"},
        {kBrenvaultBridgeClass, "bannerHeight", "()Ljava/lang/String;"},
        {kHostActivityClass, "firebaseEvent", "(Ljava/lang/String;)V"},
        {kHostActivityClass, "Show_Level_call", "(I)Ljava/lang/String;"},
    };
    for (const Case& c : cases) EXPECT_TRUE(host().hasStaticMethod(c.cls, c.method, c.sig)) << c.method;
    // A JNI signature includes the return type, so the right name with "()I" must not match a
    // method that returns a String.
    EXPECT_FALSE(host().hasStaticMethod(kBrenvaultBridgeClass, "isIconLoaded", "()I"));
    EXPECT_FALSE(host().hasStaticMethod(kBrenvaultBridgeClass, "noSuchMethod", "()V"));
    // A failed class or method lookup raises a Java exception; the teardown confirms that these
    // probes leave none pending.
    EXPECT_FALSE(host().hasStaticMethod("com/nowhere/Nothing", "x", "()V"));
}

TEST_F(JniBridgeTest, YesTestOnRealJavaStrings) {
    struct Case {
        const char* answer;  // null: the Java method returns null
        bool yes;
    } cases[] = {{"YES", true}, {"yes", false}, {"YES ", false}, {"", false}, {nullptr, false}, {"NO", false}};
    for (const Case& c : cases) {
        // The three queries get the same answer, so they are held to one rule: exactly "YES"
        // counts, without trimming or ignoring case, and null means no.
        setAnswer("isIconLoaded", c.answer);
        setAnswer("isLoadinterstitialAd", c.answer);
        setAnswer("isAlertLoaded", c.answer);
        const char* shown = c.answer ? c.answer : "(null)";
        EXPECT_EQ(Brenvault::isIconADLoaded(), c.yes) << shown;
        EXPECT_EQ(Brenvault::isInterstitalADLoaded(), c.yes) << shown;
        EXPECT_EQ(Brenvault::isOverlayADLoaded(), c.yes) << shown;
    }
}

TEST_F(JniBridgeTest, BannerHeightOnRealJavaStrings) {
    struct Case {
        const char* answer;
        int height;
    } cases[] = {{"", 0}, {"   90", 90}, {"90px", 90}, {nullptr, 0}, {"150", 150}, {"abc", 0}};
    // Leading spaces are skipped and reading stops at the first character that is not a digit, so
    // "90px" gives 90. Text without a leading number, an empty string and null give 0.
    for (const Case& c : cases) {
        setAnswer("bannerHeight", c.answer);
        EXPECT_EQ(Brenvault::getBannerHeight(), c.height) << (c.answer ? c.answer : "(null)");
    }
}

TEST_F(JniBridgeTest, LevelStringComesBackAsUtf8) {
    setAnswer("Show_Level_call", "Niveau \xf0\x9f\x90\xb6 ");
    // The Recorder appends the level to the planted text, hence the final 7. The emoji is a
    // surrogate pair inside Java and must return as its four UTF-8 bytes.
    EXPECT_EQ(AdSponsor::Show_Level_No(7), "Niveau \xf0\x9f\x90\xb6 7");
    setAnswer("Show_Level_call", nullptr);
    EXPECT_EQ(AdSponsor::Show_Level_No(7), "");
}

TEST_F(JniBridgeTest, MissingMethodsGiveTheNeutralResult) {
    // Each call kind has its own neutral result when the lookup fails: nothing for void, an empty
    // string, 0 or false.
    host().callStaticVoid(kBrenvaultBridgeClass, "noSuchMethod", "()V", {});
    EXPECT_EQ(host().callStaticString(kBrenvaultBridgeClass, "isIconLoaded", "()I", {}), "");
    EXPECT_EQ(host().callStaticInt("com/nowhere/Nothing", "x", "()I", {}), 0);
    EXPECT_FALSE(host().callStaticBoolean(kBrenvaultBridgeClass, "nothing", "()Z", {}));
    // Arguments that do not fit the signature never reach Java.
    host().callStaticVoid(kBrenvaultBridgeClass, "showIconAd", "(IIII)V", {1, 2, 3});
    // A string is offered where the signature asks for an int. JNI itself does not check such a
    // mismatch, so the bridge has to compare the arguments before calling.
    host().callStaticVoid(kBrenvaultBridgeClass, "showRectangleBanner", "(I)V", {std::string("1")});
    // A call kind that does not match the return type neither.
    host().callStaticVoid(kBrenvaultBridgeClass, "isIconLoaded", "()Ljava/lang/String;", {});
    EXPECT_FALSE(env()->ExceptionCheck());
    // An empty record shows that the rejected calls stopped on the native side.
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(JniBridgeTest, ThrowingMethodsGiveTheNeutralResultAndLeaveNoException) {
    // Usable answers are planted first, so a "no" or a 0 below must be caused by the exception and
    // not by a lack of an answer.
    setAnswer("isIconLoaded", "YES");
    setAnswer("bannerHeight", "90");
    for (const char* m : {"isIconLoaded", "bannerHeight", "moreApps", "Show_Level_call"}) {
        recorderCall("setThrowing", m, nullptr);
    }
    EXPECT_FALSE(Brenvault::isIconADLoaded());
    EXPECT_FALSE(env()->ExceptionCheck());
    EXPECT_EQ(Brenvault::getBannerHeight(), 0);
    // A void call has no result to inspect; what counts is that its exception is gone before the
    // next call.
    Brenvault::showMoreApps();
    EXPECT_EQ(AdSponsor::Show_Level_No(1), "");
    EXPECT_FALSE(env()->ExceptionCheck());
    // The calls did reach Java (and threw there); the next call works normally.
    EXPECT_EQ(takeCalls(), "isIconLoaded()\nbannerHeight()\nmoreApps()\nShow_Level_call(1)");
    Brenvault::hideBannerAds();
    EXPECT_EQ(takeCalls(), "hideBanner()");
}

TEST_F(JniBridgeTest, ManyCallsLeaveNoLocalReferences) {
    // -Xcheck:jni warns once a frame holds more than 32 local references; TearDown fails on it.
    setAnswer("isIconLoaded", "YES");
    setAnswer("Show_Level_call", "L");
    // With 200 rounds, even one reference left behind per round would pass the limit of 32. The
    // last call in the body covers the failing lookup, which takes a different way out.
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(Brenvault::isIconADLoaded());
        AdSponsor::setFirebaseEvent("event");
        EXPECT_EQ(AdSponsor::Show_Level_No(i), "L" + std::to_string(i));
        host().callStaticVoid("com/nowhere/Nothing", "x", "()V", {});
    }
    takeCalls();
}

TEST_F(JniBridgeTest, NativeThreadAttachesOnceAndCalls) {
    setAnswer("isIconLoaded", "YES");
    bool yes = false;
    // The && runs the second query only if the first said yes, so the two recorded calls show that
    // both went through on the new thread.
    std::thread t([&] {
        yes = Brenvault::isIconADLoaded() && Brenvault::isIconADLoaded();
    });
    // Joining before reading makes the plain bool sufficient, since the thread's write is complete
    // by then.
    t.join();
    EXPECT_TRUE(yes);
    EXPECT_EQ(takeCalls(), "isIconLoaded()\nisIconLoaded()");
}

TEST_F(JniBridgeTest, JavaReportsReachTheListener) {
    RecordingListener l;
    // Without a listener the report is still acted on by setting LockManage, but nobody is told,
    // so the later registration does not receive it.
    callRewarded("reportLoaded");
    EXPECT_TRUE(LockManage);
    EXPECT_TRUE(l.got.empty());
    Brenvault::setBrenvaultRewardListener(&l);
    callRewarded("reportLoaded");
    callRewarded("reportFailed");
    callRewarded("reportEarned");
    EXPECT_EQ(l.got, (std::vector<std::string>{"loaded", "failed", "earned"}));
    Brenvault::removeBrenvaultRewardListener();
    callRewarded("reportEarned");
    // Still three entries: a report made after the removal does not reach the old listener.
    EXPECT_EQ(l.got.size(), 3u);
}

TEST_F(JniBridgeTest, JavaReportFromAnotherThreadWaitsForTheGamesFrame) {
    RecordingListener l;
    Brenvault::setBrenvaultRewardListener(&l);
    callRewarded("reportEarnedFromOtherThread");
    // The listener must not be called on the Java thread; the report stays queued until the game
    // thread asks for delivery.
    EXPECT_TRUE(l.got.empty());
    Brenvault::deliverPendingRewards();
    EXPECT_EQ(l.got, std::vector<std::string>{"earned"});
}

// Creates the VM, hands it to the bridge, binds the natives and finally proves that warnings are
// captured. A failure in one of these steps returns false, and main() then ends without running
// tests.
bool startJvm() {
    JavaVMOption options[4];
    // This string owns the text that the option points to, so it must live until the VM has been
    // created.
    std::string classPath = std::string("-Djava.class.path=") + JNI_TEST_CLASSES;
    options[0].optionString = const_cast<char*>("-Xcheck:jni");
    options[1].optionString = classPath.data();
    // The "vfprintf" option takes a function address through extraInfo, which routes the VM's
    // messages to captureJvmOutput.
    options[2].optionString = const_cast<char*>("vfprintf");
    options[2].extraInfo = reinterpret_cast<void*>(&captureJvmOutput);
    options[3].optionString = const_cast<char*>("-Xrs");  // leave the process's signals alone
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 4;
    args.options = options;
    // An option that the VM does not know makes creation fail, instead of being dropped silently
    // along with the checks the tests depend on.
    args.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* e = nullptr;
    if (JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&e), &args) != JNI_OK) return false;
    // The bridge needs the VM before env() can be used, and the helpers above all go through
    // env().
    if (!android_host::setJavaVM(g_vm)) return false;

    // The SDK class's natives bound to the game's entry points.
    jclass rewarded = e->FindClass("com/sdk/brenvault/BrenvaultRewardedAdmob");
    if (!rewarded) return false;
    // The natives are bound by address, so the VM has no need to find them by name in a loaded
    // library. The count passed to RegisterNatives must match the number of entries here.
    JNINativeMethod natives[] = {
        {const_cast<char*>("BrenvaultOnRewardADLoaded"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_com_sdk_brenvault_BrenvaultRewardedAdmob_BrenvaultOnRewardADLoaded)},
        {const_cast<char*>("BrenvaultOnRewardAdFailedToLoad"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_com_sdk_brenvault_BrenvaultRewardedAdmob_BrenvaultOnRewardAdFailedToLoad)},
        {const_cast<char*>("BrenvaultOnUserEarnedReward"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_com_sdk_brenvault_BrenvaultRewardedAdmob_BrenvaultOnUserEarnedReward)},
    };
    const bool bound = e->RegisterNatives(rewarded, natives, 3) == JNI_OK;
    e->DeleteLocalRef(rewarded);
    if (!bound) return false;

    // The warning detector must be live: a JNI call with an exception pending is a warning.
    g_echo = false;
    jclass thrown = e->FindClass("java/lang/IllegalStateException");
    e->ThrowNew(thrown, "probe");
    e->DeleteLocalRef(thrown);
    // This lookup is the deliberate violation: FindClass is not among the calls allowed while an
    // exception is pending.
    jclass probe = e->FindClass("java/lang/Object");
    e->ExceptionClear();
    if (probe) e->DeleteLocalRef(probe);
    g_echo = true;
    // If the warning did not arrive, the log check in the teardown would pass whatever the tests
    // did, so the run is refused.
    if (takeLog().find("WARNING") == std::string::npos) {
        std::fprintf(stderr, "jni_tests: the JVM's -Xcheck:jni warnings are not captured\n");
        return false;
    }
    return true;
}

}  // namespace

// Under the sanitizers: the JVM keeps its allocations for the life of the process, and uses
// SEGV itself.
extern "C" const char* __lsan_default_suppressions() { return "leak:libjvm.so\n"; }
extern "C" const char* __asan_default_options() { return "handle_segv=0:allow_user_segv_handler=1"; }

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // GoogleTest has parsed the flags by now. Listing the tests needs no VM, so discovery also
    // works where one cannot be started.
    if (!::testing::GTEST_FLAG(list_tests) && !startJvm()) {
        std::fprintf(stderr, "jni_tests: could not start the Java VM with the test classes in %s\n", JNI_TEST_CLASSES);
        return 1;
    }
    return RUN_ALL_TESTS();
}
