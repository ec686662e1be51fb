/*
 * Turns asset names into paths and file contents, and remembers which names failed. Reading goes
 * through resolve, so both apply the same name rules, while fonts may also come from system
 * folders. Failures come back as nullopt, and reporting them is left to the caller.
 */
#include "engine/assets/Assets.h"

#include <array>
#include <cstdio>
#include <fstream>

namespace engine {

std::optional<std::filesystem::path> Assets::resolve(const std::string& name) const {
    if (name.empty() || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos || name == "." || name == "..")
        return std::nullopt;
    std::filesystem::path p = root_ / name;
    std::error_code ec;
    // The error_code overload makes a failed lookup return false instead of throwing.
    if (!std::filesystem::is_regular_file(p, ec)) return std::nullopt;
    return p;
}

std::optional<std::vector<uint8_t>> Assets::read(const std::string& name) const {
    auto p = resolve(name);
    if (!p) return std::nullopt;
    std::ifstream in(*p, std::ios::binary);
    if (!in) return std::nullopt;
    // The extra parentheses keep this from being parsed as a function declaration. An empty file
    // yields an empty vector, not nullopt.
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    return data;
}

std::optional<std::filesystem::path> Assets::resolveFont(const std::string& name) const {
    // The game names its label font by the name it had on the original device; we ship a free
    // hand-written-style font from the system's packages instead, looked up here.
    struct Entry {
        const char* asked;
        std::array<const char*, 3> candidates;
    };
    static const Entry kTable[] = {
        {"Marker Felt.ttf",
         {"/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
          "/usr/share/fonts/truetype/comic-neue/ComicNeue-Bold.ttf",
          "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}},
    };
    std::error_code ec;
    // A font of that name in the asset folder wins over the system ones.
    if (auto own = resolve(name)) return own;
    for (const Entry& e : kTable) {
        if (name != e.asked) continue;
        for (const char* c : e.candidates)
            if (c && std::filesystem::is_regular_file(c, ec)) return std::filesystem::path(c);
    }
    // Reached for names outside the table too, so an unknown font name still gets a usable face
    // when this file exists.
    const char* fallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    if (std::filesystem::is_regular_file(fallback, ec)) return std::filesystem::path(fallback);
    return std::nullopt;
}

void Assets::reportMissing(const std::string& name) const {
    // The name is recorded even when no callback is set, so a callback installed later does not
    // hear of it.
    if (!missing_.insert(name).second) return;
    if (onMissing) onMissing(name);
}

}  // namespace engine
