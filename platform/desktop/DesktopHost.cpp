/*
 * Plays the Java side for the game: static calls come in through the callStatic methods, are
 * logged, are checked against one method table and then either read the host's state or change it
 * through act(). The update() method moves the timers that make ads ready, close them and call
 * back into the game. The command() method changes the same state from a script. refreshOverlay()
 * turns that state into visible rectangles and calls placeShield() when touches must start or stop
 * being blocked, so a state change shows on screen only once refreshOverlay() has run.
 */
#include "platform/desktop/DesktopHost.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "engine/core/Director.h"
#include "engine/core/DrawList.h"
#include "engine/core/Label.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/assets/Texture.h"
#include "engine/events/Events.h"
#include "game/app/Bridge.h"

namespace desktop {

namespace {

using engine::JniArg;

// Overlay nodes are laid out on this fixed canvas; refreshOverlay() converts frame-pixel values
// from the game and the settings into it.
constexpr float kDesignW = 768, kDesignH = 1024;

// The static methods the real Java side offers, with their signatures; anything else is
// "not found", as JNI would answer.
struct Method {
    const char* cls;
    const char* name;
    const char* sig;
};
// A method added here without a branch in act(), answer() or callStaticString() counts as found
// and gets recorded, but does nothing or returns an empty string.
constexpr Method kMethods[] = {
    {kBrenvaultBridgeClass, "isIconLoaded", "()Ljava/lang/String;"},
    {kBrenvaultBridgeClass, "isLoadinterstitialAd", "()Ljava/lang/String;"},
    {kBrenvaultBridgeClass, "isAlertLoaded", "()Ljava/lang/String;"},
    {kBrenvaultBridgeClass, "ShowAlertAD", "()V"},
    {kBrenvaultBridgeClass, "moreApps", "()V"},
    {kBrenvaultBridgeClass, "RewardVideoAD", "()V"},
    {kBrenvaultBridgeClass, "AppOpenAD", "()V"},
    {kBrenvaultBridgeClass, "bannerAdTop", "()V"},
    {kBrenvaultBridgeClass, "bannerAdBottom", "()V"},
    {kBrenvaultBridgeClass, "hideBanner", "()V"},
    {kBrenvaultBridgeClass, "interstitialAd", "()V"},
    {kBrenvaultBridgeClass, "bannerHeight", "()Ljava/lang/String;"},
    {kBrenvaultBridgeClass, "showRectangleBanner", "(I)V"},
    {kBrenvaultBridgeClass, "rectangleBannerHide", "()V"},
    {kBrenvaultBridgeClass, "showIconAd", "(IIII)V"},
    {kHostActivityClass, "Review_Popup", "()V"},
    {kHostActivityClass, "AppOpenMethod", "()V"},
    {kHostActivityClass, "firebaseEvent", "(Ljava/lang/String;)V"},
    {kHostActivityClass, "showSponsorAdsMethod", "()V"},
    {kHostActivityClass, "showVideoSponsorAdsMethod", "()V"},
    {kHostActivityClass, "Show_Level_call", "(I)Ljava/lang/String;"},
    {kHostActivityClass, "Show_Video", "()V"},
};

// All three strings must match exactly, so showRectangleBanner with "()V" is not found: its entry
// takes an int.
bool known(const std::string& cls, const std::string& name, const std::string& sig) {
    return std::any_of(std::begin(kMethods), std::end(kMethods),
                       [&](const Method& m) { return cls == m.cls && name == m.name && sig == m.sig; });
}

// A missing argument or one of another type reads as 0, so a short argument list never reaches
// past its end.
int intArg(const std::vector<JniArg>& args, size_t i) {
    if (i >= args.size()) return 0;
    if (const int* v = std::get_if<int>(&args[i])) return *v;
    return 0;
}

// Turns "never" into -1, the value the timers take as disarmed. `out` is written only on success,
// so a bad value leaves the old setting in place.
bool parseSeconds(const std::string& v, double& out) {
    if (v == "never") {
        out = -1;
        return true;
    }
    char* end = nullptr;
    const double d = std::strtod(v.c_str(), &end);
    // The empty check is needed because strtod stops at once on "" and *end is then already the
    // terminator. Trailing text such as "2s" fails on *end, while "inf" and "nan" parse as numbers
    // and fail on isfinite.
    if (v.empty() || *end != '\0' || !std::isfinite(d) || d < 0) return false;
    out = d;
    return true;
}

bool parseYesNo(const std::string& v, bool& out) {
    if (v == "yes") out = true;
    else if (v == "no") out = false;
    else return false;
    return true;
}

bool parsePixels(const std::string& v, int& out) {
    char* end = nullptr;
    const long n = std::strtol(v.c_str(), &end, 10);
    // The upper bound keeps the cast to int in range and also catches overflow, since strtol then
    // returns LONG_MAX.
    if (v.empty() || *end != '\0' || n < 0 || n > 100000) return false;
    out = static_cast<int>(n);
    return true;
}

// A small white picture that coloured rectangles stretch (a quad without a picture would be
// drawn as a soft dot). Its id lies far above the texture cache's, so no upload is confused.
std::shared_ptr<engine::Texture> whitePicture() {
    // Built on the first call and then shared by the rectangles, so they all use the same texture
    // id.
    static const std::shared_ptr<engine::Texture> white = [] {
        auto t = std::make_shared<engine::Texture>();
        t->name = "desktop-host-white";
        t->width = t->height = 4;
        t->pixels.assign(4 * 4 * 4, 255);
        t->id = 0xFFFF'FFFF'0000'0001ull;
        return t;
    }();
    return white;
}

// A plain coloured rectangle of its content size.
class ColorRect : public engine::Node {
public:
    // With the anchor at the lower left corner, setPosition() places that corner, which the
    // arithmetic in refreshOverlay() relies on.
    explicit ColorRect(engine::Color4B c) : colour_(c), white_(whitePicture()) { setAnchorPoint({0, 0}); }
    void draw(engine::DrawList& list, const engine::Affine& world) const override {
        // The size is read at draw time, so a rectangle resized by setRect() needs no other
        // update.
        const engine::Size s = getContentSize();
        list.quad(world, {0, 0, s.width, s.height}, white_.get(), 0, 0, 1, 1, colour_);
    }
    const char* kind() const override { return "host-ad"; }

private:
    engine::Color4B colour_;
    std::shared_ptr<engine::Texture> white_;
};

}  // namespace

// Settings are applied one at a time from left to right: a repeated key keeps its last value, and
// items before a bad one stay applied when false is returned.
bool HostConfig::parse(const std::string& text, std::string& error) {
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        // Tolerates stray commas, as in "icon=yes,,banner=90"; an empty text changes nothing and
        // succeeds.
        if (item.empty()) continue;
        // Splits at the first '=', so "banner=9=0" gives the value "9=0", which parsePixels()
        // rejects.
        const auto eq = item.find('=');
        if (eq == std::string::npos) {
            error = "host setting '" + item + "' is not KEY=VALUE";
            return false;
        }
        const std::string key = item.substr(0, eq), value = item.substr(eq + 1);
        bool ok = false;
        if (key == "interstitial") ok = parseSeconds(value, interstitialAfter);
        else if (key == "reward") ok = parseSeconds(value, rewardAfter);
        else if (key == "icon") ok = parseYesNo(value, icon);
        else if (key == "banner") ok = parsePixels(value, bannerHeight);
        else {
            error = "unknown host key '" + key + "' (interstitial, icon, reward, banner)";
            return false;
        }
        if (!ok) {
            error = "bad value '" + value + "' for host key '" + key + "'";
            return false;
        }
    }
    return true;
}

// The stand-in advertisements: nodes in design points, drawn above the game.
struct DesktopHost::Overlay {
    // The root owns the rectangles and, through them, the labels; the raw pointers below stay
    // usable as long as these nodes remain in its tree.
    std::shared_ptr<engine::Node> root = engine::Node::create();
    ColorRect* banner = nullptr;
    ColorRect* icon = nullptr;
    ColorRect* rectangle = nullptr;
    ColorRect* interstitial = nullptr;
    ColorRect* video = nullptr;
    engine::Label* countdown = nullptr;
    // The number last written to the countdown label. Starting at -1, which no countdown reaches,
    // makes the first video frame write it.
    int shownSecond = -1;
    // Touch shield in the running scene while a stand-in covers the screen; the scene owns it.
    engine::WeakHandle<engine::Node> shield;

    // Creates each node once and hidden. The two full-screen ones get their final size here; the
    // banner, icon and rectangle are sized by setRect() on each refresh.
    Overlay() {
        root->setContentSize({kDesignW, kDesignH});
        root->setAnchorPoint({0, 0});
        banner = add({255, 214, 0, 255}, "AD  stand-in banner", 22);
        icon = add({0, 170, 255, 255}, "AD", 18);
        rectangle = add({255, 140, 0, 255}, "AD  stand-in rectangle", 22);
        interstitial = add({30, 30, 60, 235}, "ADVERTISEMENT (desktop stand-in)", 34);
        interstitial->setContentSize({kDesignW, kDesignH});
        placeLabel(interstitial);
        video = add({20, 70, 40, 240}, "REWARDED VIDEO (desktop stand-in)", 34);
        video->setContentSize({kDesignW, kDesignH});
        placeLabel(video);
        auto c = engine::Label::createWithTTF("3", "Marker Felt.ttf", 120);
        c->setPosition(kDesignW / 2, kDesignH / 2 - 120);
        // Added after the title, because placeLabel() treats the first child as the title to be
        // centred.
        countdown = video->addChild(std::move(c));
    }
    ColorRect* add(engine::Color4B colour, const char* text, float size) {
        auto r = std::make_shared<ColorRect>(colour);
        r->setVisible(false);
        r->addChild(engine::Label::createWithTTF(text, "Marker Felt.ttf", size));
        return root->addChild(std::move(r));
    }
    static void placeLabel(engine::Node* n) {
        const engine::Size s = n->getContentSize();
        // Needs at least one child, which add() guarantees by giving each rectangle its label
        // straight away.
        n->getChildren().front()->setPosition(s.width / 2, s.height / 2);
    }
    static void setRect(engine::Node* n, float x, float y, float w, float h) {
        n->setPosition(x, y);
        n->setContentSize({w, h});
        placeLabel(n);
    }
};

DesktopHost::DesktopHost(HostConfig config) : config_(config), overlay_(std::make_unique<Overlay>()) {
    // The clock starts at 0, so a delay is also the absolute time of readiness. A negative delay
    // carries over as "never", since update() tests for >= 0.
    interstitialReadyAt_ = config_.interstitialAfter;
    rewardLoadedAt_ = config_.rewardAfter;
}

// Defined here because Overlay is only declared in the header, and unique_ptr needs the complete
// type to delete it.
DesktopHost::~DesktopHost() = default;

void DesktopHost::reconfigure(const HostConfig& config) {
    config_ = config;
    clock_ = 0;
    interstitialReady_ = false;
    interstitialReadyAt_ = config_.interstitialAfter;
    rewardLoaded_ = false;
    rewardLoadedAt_ = config_.rewardAfter;
    interstitialLeft_ = videoLeft_ = 0;
    refreshOverlay();
}

bool DesktopHost::hasStaticMethod(const std::string& classPath, const std::string& method,
                                  const std::string& signature) {
    return known(classPath, method, signature);
}

void DesktopHost::record(const std::string& classPath, const std::string& method, const std::string& signature,
                         const std::vector<JniArg>& args) {
    calls_.push_back({classPath, method, signature, args});
}

void DesktopHost::callStaticVoid(const std::string& classPath, const std::string& method,
                                 const std::string& signature, const std::vector<JniArg>& args) {
    // Recorded before the table check, so calls() also lists calls to methods that are not found.
    record(classPath, method, signature, args);
    // The table check must come first: it guarantees a non-empty signature, without which back()
    // would be undefined.
    if (!known(classPath, method, signature) || signature.back() != 'V') return;
    act(method, args);
}

bool DesktopHost::callStaticBoolean(const std::string& classPath, const std::string& method,
                                    const std::string& signature, const std::vector<JniArg>& args) {
    record(classPath, method, signature, args);
    // No method in the table returns a boolean, so there is nothing to look up; callStaticInt()
    // answers 0 for the same reason.
    return false;
}

int DesktopHost::callStaticInt(const std::string& classPath, const std::string& method,
                               const std::string& signature, const std::vector<JniArg>& args) {
    record(classPath, method, signature, args);
    return 0;
}

std::string DesktopHost::callStaticString(const std::string& classPath, const std::string& method,
                                          const std::string& signature, const std::vector<JniArg>& args) {
    record(classPath, method, signature, args);
    // The closing bracket in the search text ties the match to the return type. firebaseEvent's
    // "(Ljava/lang/String;)V" takes a string but returns none, so it gets the empty answer.
    if (!known(classPath, method, signature) || signature.find(")Ljava/lang/String;") == std::string::npos) {
        return {};
    }
    // Handled here because answer() sees no arguments; an argument of 7 gives "Level 7", a missing
    // one "Level 0".
    if (method == "Show_Level_call") return "Level " + std::to_string(intArg(args, 0));
    return answer(method);
}

std::string DesktopHost::answer(const std::string& method) const {
    if (method == "isIconLoaded") return config_.icon ? "YES" : "NO";
    if (method == "isLoadinterstitialAd") return interstitialReady_ ? "YES" : "NO";
    if (method == "isAlertLoaded") return "NO";
    // The height counts only while the banner is up, so the game reads "0" before bannerAdTop and
    // again after hideBanner.
    if (method == "bannerHeight") return bannerShown_ ? std::to_string(config_.bannerHeight) : "0";
    return {};
}

void DesktopHost::act(const std::string& method, const std::vector<JniArg>& args) {
    if (method == "bannerAdTop") {
        bannerShown_ = true;
    } else if (method == "hideBanner") {
        bannerShown_ = false;
    } else if (method == "showRectangleBanner") {
        rectangleShown_ = true;
        rectanglePosition_ = intArg(args, 0);
    } else if (method == "rectangleBannerHide") {
        rectangleShown_ = false;
    } else if (method == "showIconAd") {
        // Left, top, width and height in frame pixels. A zero width or height, including one from
        // a missing argument, hides the icon at the refresh below.
        for (size_t i = 0; i < 4; ++i) icon_[i] = intArg(args, i);
    } else if (method == "interstitialAd") {
        // Showing uses up the readiness, and a request that comes too early or while the screen is
        // covered is dropped, not queued. update() arms the next one when this one closes.
        if (interstitialReady_ && !coversScreen()) {
            interstitialReady_ = false;
            interstitialLeft_ = kInterstitialSeconds;
        }
    } else if (method == "RewardVideoAD") {
        if (rewardLoaded_ && !coversScreen()) {
            rewardLoaded_ = false;
            videoLeft_ = kVideoSeconds;
        }
    } else {
        // Other known methods, such as moreApps, change no state, so the overlay needs no refresh.
        return;
    }
    refreshOverlay();
}

void DesktopHost::attach(engine::Director& director) {
    director_ = &director;
    // The hook already installed is kept and called first, so attaching the host does not silence
    // another listener.
    auto previous = std::move(director.onSceneChange);
    std::weak_ptr<DesktopHost*> self = self_;
    director.onSceneChange = [self, previous](engine::Scene& scene) {
        if (previous) previous(scene);
        // The old scene took the shield's listener with it; a covering stand-in keeps covering.
        if (auto alive = self.lock()) (*alive)->placeShield();
    };
}

// Brings the shield in line with coversScreen() for the current scene. It can be called at any
// time, because it first removes the shield it placed before and then adds a new one only if
// needed.
void DesktopHost::placeShield() {
    Overlay& o = *overlay_;
    if (engine::Node* old = o.shield.get()) old->removeFromParent();
    o.shield.reset();
    // With no scene running yet the shield is left out; the scene-change hook calls this again
    // when one arrives.
    if (!coversScreen() || !director_ || !director_->getRunningScene()) return;
    // The highest possible z-order puts the shield above the scene's other children.
    engine::Node* shield = director_->getRunningScene()->addChild(engine::Node::create(), std::numeric_limits<int>::max());
    shield->setName("desktop-host-shield");
    o.shield = engine::WeakHandle<engine::Node>(shield);
    auto listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    director_->events().addListener(listener, shield);
}

void DesktopHost::update(double dt) {
    // Sums of 1/60 s frames fall a hair short of whole seconds; a microsecond of slack keeps
    // "ready after 2 s" on the 120th frame.
    constexpr double kSlack = 1e-6;
    clock_ += dt;
    if (interstitialReadyAt_ >= 0 && clock_ + kSlack >= interstitialReadyAt_) {
        // Disarmed as it fires, so readiness is raised once per arming and not again on each later
        // frame.
        interstitialReadyAt_ = -1;
        interstitialReady_ = true;
    }
    if (rewardLoadedAt_ >= 0 && clock_ + kSlack >= rewardLoadedAt_) {
        rewardLoadedAt_ = -1;
        // Set before the callback, so a game that asks for the video from inside it finds one
        // loaded.
        rewardLoaded_ = true;
        Java_com_sdk_brenvault_BrenvaultRewardedAdmob_BrenvaultOnRewardADLoaded(nullptr, nullptr);
    }
    bool changed = false;
    if (interstitialLeft_ > 0) {
        interstitialLeft_ -= dt;
        if (interstitialLeft_ <= kSlack) {
            interstitialLeft_ = 0;
            changed = true;
            // The delay runs from closing: with interstitial=2, one that closes at 7 s is ready
            // again at 9 s. A "never" setting stays disarmed.
            if (config_.interstitialAfter >= 0) interstitialReadyAt_ = clock_ + config_.interstitialAfter;
        }
    }
    if (videoLeft_ > 0) {
        videoLeft_ -= dt;
        // Rounding up shows 3 from just under three seconds left down to just above two, then 2.
        // The max keeps a large dt from giving a negative number.
        const int second = static_cast<int>(std::ceil(std::max(videoLeft_, 0.0)));
        if (second != overlay_->shownSecond) {
            overlay_->shownSecond = second;
            overlay_->countdown->setString(std::to_string(second));
        }
        if (videoLeft_ <= kSlack) {
            // Cleared before the reward callback, so coversScreen() no longer counts this video if
            // the game asks for another ad from inside it.
            videoLeft_ = 0;
            changed = true;
            if (config_.rewardAfter >= 0) rewardLoadedAt_ = clock_ + config_.rewardAfter;
            Java_com_sdk_brenvault_BrenvaultRewardedAdmob_BrenvaultOnUserEarnedReward(nullptr, nullptr);
        }
    }
    if (changed) refreshOverlay();
}

// The word counts are tested before words[1] is read, so empty or short lines are rejected without
// touching a missing element. The parsed values are thrown away; command() parses them again.
bool DesktopHost::checkCommand(const std::vector<std::string>& words, std::string& error) {
    const std::string op = words.empty() ? std::string() : words[0];
    bool yesNo = false;
    int px = 0;
    bool ok = (words.size() == 2 && (op == "interstitial-ready" || op == "icon-ready") && parseYesNo(words[1], yesNo)) ||
              (words.size() == 2 && op == "banner-height" && parsePixels(words[1], px)) ||
              (words.size() == 1 && (op == "reward-loaded" || op == "reward-failed" || op == "reward-earned"));
    if (!ok) {
        std::string line;
        for (const auto& w : words) line += (line.empty() ? "" : " ") + w;
        error = "bad host command '" + line +
                "' (interstitial-ready yes|no, icon-ready yes|no, banner-height N, reward-loaded, reward-failed, "
                "reward-earned)";
    }
    return ok;
}

bool DesktopHost::command(const std::vector<std::string>& words, std::string& error) {
    // After this check the words have a valid form, so the parse results below need no test and
    // the final else can only be reward-earned.
    if (!checkCommand(words, error)) return false;
    const std::string& op = words[0];
    if (op == "interstitial-ready") {
        // Sets the flag alone; a timer still pending in update() can raise it again later.
        parseYesNo(words[1], interstitialReady_);
    } else if (op == "icon-ready") {
        parseYesNo(words[1], config_.icon);
    } else if (op == "banner-height") {
        parsePixels(words[1], config_.bannerHeight);
        // Needed because the banner's size depends on the height; icon-ready only changes an
        // answer and needs no refresh.
        refreshOverlay();
    } else if (op == "reward-loaded") {
        rewardLoaded_ = true;
        Java_com_sdk_brenvault_BrenvaultRewardedAdmob_BrenvaultOnRewardADLoaded(nullptr, nullptr);
    } else if (op == "reward-failed") {
        Java_com_sdk_brenvault_BrenvaultRewardedAdmob_BrenvaultOnRewardAdFailedToLoad(nullptr, nullptr);
    } else {
        // Reports a reward without a video having run and leaves the loaded flag and the timers
        // alone.
        Java_com_sdk_brenvault_BrenvaultRewardedAdmob_BrenvaultOnUserEarnedReward(nullptr, nullptr);
    }
    return true;
}

engine::Node& DesktopHost::overlay() { return *overlay_->root; }

void DesktopHost::refreshOverlay() {
    Overlay& o = *overlay_;
    engine::Size frame{kDesignW, kDesignH};
    if (director_) frame = director_->getFrameSize();
    // Frame pixels per design point, 1 before a director is attached. On a 1536 by 2048 frame both
    // are 2, so a 90-pixel banner is 45 points high and starts at y = 979.
    const float px = frame.width / kDesignW, py = frame.height / kDesignH;

    const float bannerH = std::min<float>(config_.bannerHeight / py, kDesignH);
    o.banner->setVisible(bannerShown_ && bannerH > 0);
    Overlay::setRect(o.banner, 0, kDesignH - bannerH, kDesignW, bannerH);

    const bool iconOn = icon_[2] > 0 && icon_[3] > 0;
    o.icon->setVisible(iconOn);
    if (iconOn) {
        const float w = icon_[2] / px, h = icon_[3] / py;
        // The game counts from the top and the overlay from the bottom, so the icon's own height
        // is subtracted too. At scale 2, top 200 and height 100 give y = 1024 - 100 - 50 = 874.
        Overlay::setRect(o.icon, icon_[0] / px, kDesignH - icon_[1] / py - h, w, h);
    }

    o.rectangle->setVisible(rectangleShown_);
    const float rw = 300, rh = 250;
    // Position 0 is near the top (1024 - 250 - 40 = 734), 2 near the bottom (40), and any other
    // value lands at 420.
    const float ry = rectanglePosition_ == 0 ? kDesignH - rh - 40 : rectanglePosition_ == 2 ? 40 : 420;
    Overlay::setRect(o.rectangle, (kDesignW - rw) / 2, ry, rw, rh);

    o.interstitial->setVisible(interstitialShowing());
    o.video->setVisible(videoShowing());
    const bool shielded = o.shield.get() != nullptr;
    // Acts only on a mismatch, so refreshes that change just the banner or icon do not rebuild the
    // shield.
    if (coversScreen() != shielded) placeShield();
}

}  // namespace desktop
