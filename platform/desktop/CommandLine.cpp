/*
 * Turns the program's arguments into an Options value and supplies the defaults and help text that
 * go with it. parseCommandLine walks the arguments once, splits off any inline value, and passes
 * frame sizes and seeds to strict helpers that accept a number only if the whole text is used. The
 * first bad argument ends the walk with a message. Finding the data folder is separate and reads
 * only the environment.
 */
#include "platform/desktop/CommandLine.h"

#include <cerrno>
#include <cstdlib>

namespace desktop {

namespace {

bool parseFrame(const std::string& v, float& w, float& h) {
    // Splits at the first 'x', so "768x1024x2" leaves "1024x2" as the height, where strtol stops
    // early and the value is refused.
    const auto x = v.find('x');
    if (x == std::string::npos) return false;
    const std::string a = v.substr(0, x), b = v.substr(x + 1);
    char* end = nullptr;
    // strtol reports overflow through errno but does not reset it on success, so an old value
    // would look like a failure.
    errno = 0;
    const long wi = std::strtol(a.c_str(), &end, 10);
    if (a.empty() || *end != '\0' || errno) return false;
    const long hi = std::strtol(b.c_str(), &end, 10);
    if (b.empty() || *end != '\0' || errno) return false;
    if (wi < 1 || hi < 1 || wi > 16384 || hi > 16384) return false;
    // The outputs are written only once both numbers have passed, so a bad size leaves the
    // caller's values alone.
    w = static_cast<float>(wi);
    h = static_cast<float>(hi);
    return true;
}

bool parseSeed(const std::string& v, uint32_t& seed) {
    // strtoull accepts a minus sign and wraps the result, so "-1" would otherwise be read as a
    // huge number.
    if (v.empty() || v[0] == '-' || v[0] == '+') return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long long n = std::strtoull(v.c_str(), &end, 10);
    // The range is checked before narrowing; 4294967296 would become seed 0 in 32 bits.
    if (*end != '\0' || errno || n > 0xFFFFFFFFull) return false;
    seed = static_cast<uint32_t>(n);
    return true;
}

}  // namespace

HostConfig defaultHostConfig() {
    // usage() states these same defaults as text, so the two must change together.
    HostConfig c;
    c.interstitialAfter = 2;
    c.icon = true;
    c.rewardAfter = 3;
    c.bannerHeight = 0;
    return c;
}

std::filesystem::path defaultDataDir() {
    // A variable that is set but empty counts as unset. The last fallback is a relative path, so
    // it depends on the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "puppyday";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "puppyday";
    }
    return "puppyday-data";
}

std::string usage() {
    return "usage: puppyday [options]\n"
           "  --headless            no window, no audio device, virtual time as fast as possible\n"
           "  --frame WxH           frame size in pixels (default 768x1024)\n"
           "  --data-dir DIR        where the store lives (default $XDG_DATA_HOME/puppyday or\n"
           "                        ~/.local/share/puppyday)\n"
           "  --assets DIR          the asset folder (default: the one the build produced)\n"
           "  --script FILE         timed input and host events; the game quits after the last\n"
           "                        line unless the script says 'run'\n"
           "  --trace FILE|-        JSON lines of what the game did ('-' = standard output)\n"
           "  --host KEY=VALUE,...  the desktop host's answers: interstitial=N|never (seconds),\n"
           "                        icon=yes|no, reward=N|never (seconds), banner=N (pixels)\n"
           "                        (default interstitial=2,icon=yes,reward=3,banner=0)\n"
           "  --seed N              seed of the random source (default: from the clock)\n"
           "  --record FILE         write the player's input as a script --script replays\n"
           "  --autoplay            a demo that plays every activity by itself, then stays on the\n"
           "                        activity menu (headless: quits); not with --script or --host\n"
           "  --help                this text\n";
}

bool parseCommandLine(const std::vector<std::string>& args, Options& out, std::string& error) {
    // Only the host settings are reset; other fields keep the caller's values unless an argument
    // sets them. Arguments are applied as they are read, so after a failure the earlier ones
    // remain in `out`, and a repeated option keeps its last value.
    out.host = defaultHostConfig();
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inlineValue = false;
        if (name.rfind("--", 0) == 0) {
            // Only the first '=' splits, so "--host=icon=yes" gives the name "--host" and the
            // value "icon=yes".
            if (auto eq = name.find('='); eq != std::string::npos) {
                value = name.substr(eq + 1);
                name = name.substr(0, eq);
                inlineValue = true;
            }
        }
        auto flag = [&]() {
            // Refuses forms such as "--headless=1" rather than ignoring the value.
            if (inlineValue) error = name + " takes no value";
            return !inlineValue;
        };
        auto takeValue = [&]() {
            if (inlineValue) return true;
            if (i + 1 >= args.size()) {
                error = name + " needs a value";
                return false;
            }
            // Advances the outer loop past the value. The next argument is taken as it stands, so
            // "--trace --headless" names a trace target "--headless".
            value = args[++i];
            return true;
        };
        if (name == "--help" || name == "-h") {
            if (!flag()) return false;
            out.help = true;
        } else if (name == "--headless") {
            if (!flag()) return false;
            out.headless = true;
        } else if (name == "--autoplay") {
            if (!flag()) return false;
            out.autoplay = true;
        } else if (name == "--frame") {
            if (!takeValue()) return false;
            if (!parseFrame(value, out.frameWidth, out.frameHeight)) {
                error = "--frame wants WIDTHxHEIGHT in pixels (1 to 16384), got '" + value + "'";
                return false;
            }
            out.frameGiven = true;
        } else if (name == "--data-dir" || name == "--assets" || name == "--script" || name == "--trace" ||
                   name == "--record") {
            if (!takeValue()) return false;
            // An empty path in Options stands for the default folder, so an empty value given by
            // hand is refused instead of being mistaken for it.
            if (value.empty()) {
                error = name + " needs a non-empty value";
                return false;
            }
            if (name == "--data-dir") out.dataDir = value;
            else if (name == "--assets") out.assets = value;
            else if (name == "--script") out.script = value;
            else if (name == "--trace") out.trace = value;
            else out.record = value;
        } else if (name == "--host") {
            if (!takeValue()) return false;
            if (!out.host.parse(value, error)) return false;
            // Recorded separately because settings equal to the defaults would not show that the
            // option was given.
            out.hostGiven = true;
        } else if (name == "--seed") {
            if (!takeValue()) return false;
            // Parsed into a local first, so the optional stays empty unless a valid seed was
            // given.
            uint32_t seed = 0;
            if (!parseSeed(value, seed)) {
                error = "--seed wants a whole number from 0 to 4294967295, got '" + value + "'";
                return false;
            }
            out.seed = seed;
        } else {
            // Quotes the argument as typed, including any "=value" that was split from the name.
            error = "unknown argument '" + args[i] + "'";
            return false;
        }
    }
    return true;
}

}  // namespace desktop
