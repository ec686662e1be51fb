/*
 * Carries calls from the game to static Java methods and brings reward reports from Java back.
 * Outgoing calls take the host facility from the current director, run the Java method and then
 * write a trace event; with no director nothing is called, and queries read as no, 0 or empty
 * text. Incoming reports enter through the exported functions: on the game's thread they reach the
 * listener at once, otherwise they wait in a locked queue until deliverPendingRewards runs.
 * setGameThread must therefore be called on the thread that runs the frame loop.
 */
#include "game/app/Bridge.h"

#include <cmath>
#include <deque>
#include <limits>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/core/Director.h"
#include "game/app/GameState.h"

namespace {

using engine::JniArg;
using engine::JsonObject;

// JNI signatures list the argument types inside the parentheses and the return type after them;
// the lookup needs an exact match with the Java method's declaration.
constexpr const char* kVoid = "()V";
constexpr const char* kString = "()Ljava/lang/String;";
constexpr float kDesignWidth = 768;
constexpr float kDesignHeight = 1024;

engine::JniFacility* facility() {
    engine::Director* d = engine::Director::current();
    return d ? &d->host() : nullptr;
}

std::string argsJson(const std::vector<JniArg>& args) {
    std::string out = "[";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) out += ',';
        std::visit(
            [&out](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // Strings and bools must be sorted out before the last branch: to_string has no
                // overload for a string and would write a bool as 1 or 0.
                if constexpr (std::is_same_v<T, std::string>) out += JsonObject::quote(v);
                else if constexpr (std::is_same_v<T, bool>) out += v ? "true" : "false";
                else out += std::to_string(v);
            },
            args[i]);
    }
    return out + "]";
}

// resultJson goes in unquoted, so callers must pass text that is already JSON; when it is empty
// the event has no result key.
void traceHost(const char* op, const std::vector<JniArg>& args, const std::string& resultJson = {}) {
    engine::Director* d = engine::Director::current();
    if (!d) return;
    JsonObject o;
    o.str("op", op).raw("args", argsJson(args));
    if (!resultJson.empty()) o.raw("result", resultJson);
    d->trace().event("host", o);
}

void callVoid(const char* op, const char* cls, const char* method, const char* sig,
              const std::vector<JniArg>& args = {}) {
    if (auto* f = facility()) f->callStaticVoid(cls, method, sig, args);
    traceHost(op, args);
}

std::string callString(const char* cls, const char* method, const char* sig, const std::vector<JniArg>& args = {}) {
    auto* f = facility();
    return f ? f->callStaticString(cls, method, sig, args) : std::string();
}

// op is the name in the trace and method the Java name, and the two may differ. With no facility
// the text is empty, which reads as no.
bool yesQuery(const char* op, const char* method) {
    const bool yes = Brenvault::isYes(callString(kBrenvaultBridgeClass, method, kString));
    traceHost(op, {}, yes ? "true" : "false");
    return yes;
}

// Float to int, truncating toward zero; values an int cannot hold are clamped (NaN reads 0),
// so an odd rectangle never turns into undefined behaviour.
int truncateToInt(float v) {
    // NaN fails both range tests below and would reach the cast, which is undefined for it.
    if (std::isnan(v)) return 0;
    // As a float, 2147483647 rounds up to 2147483648, so >= catches the first value that no longer
    // fits; the next float below it is 2147483520.
    if (v >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// --- reward reports ---

enum class Report { Loaded, Failed, Earned };

struct RewardQueue {
    std::mutex mutex;
    std::deque<Report> pending;
    std::thread::id gameThread;  // default id = not known yet
};

RewardQueue& rewardQueue() {
    static RewardQueue q;
    return q;
}

void deliver(Report r) {
    const char* name = r == Report::Loaded ? "loaded" : r == Report::Failed ? "failed" : "earned";
    if (engine::Director* d = engine::Director::current()) {
        d->trace().event("reward", JsonObject().str("report", name).boolean("listener", brenvaultRewardListener));
    }
    // Set ahead of the listener check, so a loaded report counts even when no scene is listening;
    // a later Failed report does not clear it.
    if (r == Report::Loaded) LockManage = true;
    BrenvaultRewardListener* l = brenvaultRewardListener;
    if (!l) return;
    switch (r) {
        case Report::Loaded: l->onRewardAdLoaded(); break;
        case Report::Failed: l->onRewardAdFailedToLoad(); break;
        case Report::Earned: l->onUserEarnedReward(); break;
    }
}

// Delivers at once on the game's thread; from any other thread (or before the game's thread is
// known) the report waits for the next frame, since listeners change scene nodes and the store.
void report(Report r) noexcept {
    try {
        RewardQueue& q = rewardQueue();
        std::unique_lock lock(q.mutex);
        if (q.gameThread != std::thread::id() && q.gameThread == std::this_thread::get_id()) {
            // The mutex is not recursive: a listener that leads to another report on this thread
            // would lock it a second time if it were still held.
            lock.unlock();
            deliver(r);
        } else {
            q.pending.push_back(r);
        }
    } catch (...) {
        // Nothing may unwind into the Java VM.
    }
}

}  // namespace

// --- Brenvault ---

bool Brenvault::isYes(const std::string& text) { return text == "YES"; }

// Reads the leading integer: "120px" gives 120, while text without one, or a number too big for an
// int, gives 0. A negative number comes through, so callers check the range.
int Brenvault::parseBannerHeight(const std::string& text) {
    std::istringstream in(text);
    int value = 0;
    if (!(in >> value)) return 0;
    return value;
}

Brenvault::PixelRect Brenvault::iconRect(float x, float y, float w, float h) {
    engine::Size frame{0, 0};
    if (engine::Director* d = engine::Director::current()) frame = d->getFrameSize();
    const float sx = frame.width / kDesignWidth;
    const float sy = frame.height / kDesignHeight;
    // Design y grows upward but the pixel top is measured downward, hence the subtraction from
    // 1024. With a 1536 x 2048 frame, centre (100, 924) and size 100 x 80 give left 100, top 120,
    // width 200, height 160.
    return {truncateToInt((x - w / 2) * sx), truncateToInt((kDesignHeight - (y + h / 2)) * sy),
            truncateToInt(w * sx), truncateToInt(h * sy)};
}

bool Brenvault::isIconADLoaded() { return yesQuery("isIconADLoaded", "isIconLoaded"); }
bool Brenvault::isInterstitalADLoaded() { return yesQuery("isInterstitalADLoaded", "isLoadinterstitialAd"); }
bool Brenvault::isOverlayADLoaded() { return yesQuery("isOverlayADLoaded", "isAlertLoaded"); }
void Brenvault::ShowOverlayAD() { callVoid("ShowOverlayAD", kBrenvaultBridgeClass, "ShowAlertAD", kVoid); }
void Brenvault::showMoreApps() { callVoid("showMoreApps", kBrenvaultBridgeClass, "moreApps", kVoid); }
void Brenvault::showRewardAds() { callVoid("showRewardAds", kBrenvaultBridgeClass, "RewardVideoAD", kVoid); }
void Brenvault::showAppOpenAD() { callVoid("showAppOpenAD", kBrenvaultBridgeClass, "AppOpenAD", kVoid); }
void Brenvault::showBannerAdsTop() { callVoid("showBannerAdsTop", kBrenvaultBridgeClass, "bannerAdTop", kVoid); }
void Brenvault::showBannerAdsBottom() {
    callVoid("showBannerAdsBottom", kBrenvaultBridgeClass, "bannerAdBottom", kVoid);
}
void Brenvault::hideBannerAds() { callVoid("hideBannerAds", kBrenvaultBridgeClass, "hideBanner", kVoid); }
void Brenvault::showInterstitialAds() {
    callVoid("showInterstitialAds", kBrenvaultBridgeClass, "interstitialAd", kVoid);
}

int Brenvault::getBannerHeight() {
    const int h = parseBannerHeight(callString(kBrenvaultBridgeClass, "bannerHeight", kString));
    traceHost("getBannerHeight", {}, std::to_string(h));
    return h;
}

void Brenvault::showRectangleBanner(rectangleBannerPostion position) {
    callVoid("showRectangleBanner", kBrenvaultBridgeClass, "showRectangleBanner", "(I)V",
             {static_cast<int>(position)});
}

void Brenvault::hideRectangleBanner() {
    callVoid("hideRectangleBanner", kBrenvaultBridgeClass, "rectangleBannerHide", kVoid);
}

void Brenvault::showIconAd(float x, float y, float w, float h) {
    const PixelRect r = iconRect(x, y, w, h);
    callVoid("showIconAd", kBrenvaultBridgeClass, "showIconAd", "(IIII)V", {r.left, r.top, r.width, r.height});
}

void Brenvault::hideIconAd() {
    // Hiding reuses the Java showIconAd with an empty rectangle: width and height come out 0, left
    // 0 and top at the frame's height.
    const PixelRect r = iconRect(0, 0, 0, 0);
    callVoid("hideIconAd", kBrenvaultBridgeClass, "showIconAd", "(IIII)V", {r.left, r.top, r.width, r.height});
}

// The pointer is not owned, so a listener must be removed before it is destroyed, or the next
// report calls into freed memory.
void Brenvault::setBrenvaultRewardListener(BrenvaultRewardListener* listener) {
    brenvaultRewardListener = listener;
    traceHost("setBrenvaultRewardListener", {});
}

void Brenvault::removeBrenvaultRewardListener() {
    brenvaultRewardListener = nullptr;
    traceHost("removeBrenvaultRewardListener", {});
}

void Brenvault::setGameThread() {
    RewardQueue& q = rewardQueue();
    std::lock_guard lock(q.mutex);
    q.gameThread = std::this_thread::get_id();
}

void Brenvault::deliverPendingRewards() {
    std::deque<Report> due;
    {
        RewardQueue& q = rewardQueue();
        std::lock_guard lock(q.mutex);
        // Swapping empties the queue in one short step, so delivery runs unlocked; a report queued
        // meanwhile waits for the next call.
        due.swap(q.pending);
    }
    for (Report r : due) deliver(r);
}

void Brenvault::resetRewardQueue() {
    RewardQueue& q = rewardQueue();
    std::lock_guard lock(q.mutex);
    q.pending.clear();
    q.gameThread = std::thread::id();
}

// --- AdSponsor ---

void AdSponsor::RateGame() { callVoid("RateGame", kHostActivityClass, "Review_Popup", kVoid); }
void AdSponsor::AppOpenMethod() { callVoid("AppOpenMethod", kHostActivityClass, "AppOpenMethod", kVoid); }
void AdSponsor::setFirebaseEvent(const std::string& event) {
    callVoid("setFirebaseEvent", kHostActivityClass, "firebaseEvent", "(Ljava/lang/String;)V", {event});
}
void AdSponsor::showSponsorAds() { callVoid("showSponsorAds", kHostActivityClass, "showSponsorAdsMethod", kVoid); }
void AdSponsor::showVideoSponsorAds() {
    callVoid("showVideoSponsorAds", kHostActivityClass, "showVideoSponsorAdsMethod", kVoid);
}

std::string AdSponsor::Show_Level_No(int level) {
    std::string text = callString(kHostActivityClass, "Show_Level_call", "(I)Ljava/lang/String;", {level});
    traceHost("Show_Level_No", {level}, JsonObject::quote(text));
    return text;
}

void Marvolt_NativeHelper::Show_Video() { callVoid("Show_Video", kHostActivityClass, "Show_Video", kVoid); }

// --- entry points ---

extern "C" {
// The Java VM finds these functions by names built from the package, class and method, so renaming
// either side breaks the link. They may be entered on any thread, which report() sorts out.
__attribute__((visibility("default"))) void Java_com_sdk_brenvault_BrenvaultRewardedAdmob_BrenvaultOnRewardADLoaded(
    void*, void*) {
    report(Report::Loaded);
}
__attribute__((visibility("default"))) void
Java_com_sdk_brenvault_BrenvaultRewardedAdmob_BrenvaultOnRewardAdFailedToLoad(void*, void*) {
    report(Report::Failed);
}
__attribute__((visibility("default"))) void Java_com_sdk_brenvault_BrenvaultRewardedAdmob_BrenvaultOnUserEarnedReward(
    void*, void*) {
    report(Report::Earned);
}
}
