#pragma once
// The puppyday command line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/DesktopHost.h"

namespace desktop {

struct Options {
    bool help = false;
    bool headless = false;
    bool autoplay = false;
    float frameWidth = 768, frameHeight = 1024;
    bool frameGiven = false;
    std::filesystem::path dataDir;   // empty: the XDG default
    std::filesystem::path assets;    // empty: the build's asset folder
    std::filesystem::path script;
    std::string trace;               // "-" = standard output
    std::filesystem::path record;
    HostConfig host;
    bool hostGiven = false;
    std::optional<uint32_t> seed;
};

// Parses argv[1..]. On a bad argument returns false with a one-line `error`.
bool parseCommandLine(const std::vector<std::string>& args, Options& out, std::string& error);
std::string usage();
// $XDG_DATA_HOME/puppyday, else ~/.local/share/puppyday, else ./puppyday-data.
std::filesystem::path defaultDataDir();
// The answers of the stand-in when --host does not change them.
HostConfig defaultHostConfig();

}  // namespace desktop
