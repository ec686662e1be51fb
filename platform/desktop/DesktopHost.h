#pragma once
// The desktop's stand-in for the Android host activity and the advertising SDK: answers the
// game's static Java calls from a configuration, records every call, and shows clearly marked
// stand-in advertisements above the game.
//
// Configuration (--host KEY=VALUE,...):
//   interstitial=N|never   an interstitial is ready N seconds after start (and again N s after one closes)
//   icon=yes|no            the icon ad is ready
//   reward=N|never         a rewarded video is loaded N seconds after start (reported then)
//   banner=N               the top banner's height in frame pixels once shown (0 = none)
//
// Time moves only through update(dt), called once per frame by the frame loop, so the stand-in
// is as deterministic as the game.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/host/JniFacility.h"

namespace engine {
class Director;
class Node;
class Scene;
}  // namespace engine

namespace desktop {

struct HostConfig {
    double interstitialAfter = -1;  // seconds; negative = never
    bool icon = false;
    double rewardAfter = -1;        // seconds; negative = never
    int bannerHeight = 0;           // frame pixels

    // Parses "interstitial=2,icon=yes,reward=never,banner=90" over the current values.
    // Returns false and sets `error` on an unknown key or a bad value.
    bool parse(const std::string& text, std::string& error);
};

// One static Java call as the game made it.
struct HostCall {
    std::string classPath;
    std::string method;
    std::string signature;
    std::vector<engine::JniArg> args;
};

class DesktopHost : public engine::JniFacility {
public:
    explicit DesktopHost(HostConfig config = {});
    ~DesktopHost() override;

    // --- JniFacility ---
    bool hasStaticMethod(const std::string& classPath, const std::string& method,
                         const std::string& signature) override;
    void callStaticVoid(const std::string& classPath, const std::string& method, const std::string& signature,
                        const std::vector<engine::JniArg>& args) override;
    bool callStaticBoolean(const std::string& classPath, const std::string& method,
                           const std::string& signature, const std::vector<engine::JniArg>& args) override;
    int callStaticInt(const std::string& classPath, const std::string& method, const std::string& signature,
                      const std::vector<engine::JniArg>& args) override;
    std::string callStaticString(const std::string& classPath, const std::string& method,
                                 const std::string& signature, const std::vector<engine::JniArg>& args) override;

    // --- driving it ---
    // Hooks the host into `director`: keeps the touch shield in the running scene across scene
    // changes. Call once after the director is made (and before the first scene runs); the hook
    // does nothing once the host is gone.
    void attach(engine::Director& director);
    // Advances the stand-ins' clocks by dt seconds (interstitial close, video countdown, readiness).
    void update(double dt);
    // A script `host` line without the word "host": interstitial-ready yes|no, icon-ready yes|no,
    // banner-height N, reward-loaded, reward-failed, reward-earned. False and `error` on a bad line.
    bool command(const std::vector<std::string>& words, std::string& error);
    // Checks a `host` line without acting on it (scripts are checked before they run).
    static bool checkCommand(const std::vector<std::string>& words, std::string& error);

    // --- state, for drawing and tests ---
    const std::vector<HostCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    const HostConfig& config() const { return config_; }
    // Starts over with new answers (clock, readiness and stand-ins reset; calls kept).
    void reconfigure(const HostConfig& config);
    void setInterstitialReady(bool ready) { interstitialReady_ = ready; }
    void setIconReady(bool ready) { config_.icon = ready; }
    void setBannerHeight(int px) { config_.bannerHeight = px; }
    bool interstitialReady() const { return interstitialReady_; }
    bool rewardLoaded() const { return rewardLoaded_; }
    bool bannerShown() const { return bannerShown_; }
    bool interstitialShowing() const { return interstitialLeft_ > 0; }
    bool videoShowing() const { return videoLeft_ > 0; }
    bool rectangleBannerShown() const { return rectangleShown_; }
    // The icon ad's rectangle in frame pixels (left, top, width, height); width 0 = none.
    const int* iconRect() const { return icon_; }
    // True while a stand-in covers the whole screen and takes the touches.
    bool coversScreen() const { return interstitialShowing() || videoShowing(); }
    // Root of the stand-in advertisements, in design points; draw it after the scene.
    engine::Node& overlay();

    // How long the stand-ins stay up.
    static constexpr double kInterstitialSeconds = 2.0;
    static constexpr double kVideoSeconds = 3.0;

private:
    void record(const std::string& classPath, const std::string& method, const std::string& signature,
                const std::vector<engine::JniArg>& args);
    std::string answer(const std::string& method) const;
    void act(const std::string& method, const std::vector<engine::JniArg>& args);
    void refreshOverlay();
    void placeShield();

    HostConfig config_;
    std::vector<HostCall> calls_;
    double clock_ = 0;
    bool interstitialReady_ = false;
    double interstitialReadyAt_ = -1;
    bool rewardLoaded_ = false;
    double rewardLoadedAt_ = -1;
    bool bannerShown_ = false;
    bool rectangleShown_ = false;
    int rectanglePosition_ = 0;
    int icon_[4] = {0, 0, 0, 0};
    double interstitialLeft_ = 0;
    double videoLeft_ = 0;
    engine::Director* director_ = nullptr;
    // Expires with the host, so a director that outlives it stops calling it.
    std::shared_ptr<DesktopHost*> self_ = std::make_shared<DesktopHost*>(this);
    struct Overlay;
    std::unique_ptr<Overlay> overlay_;
};

}  // namespace desktop
