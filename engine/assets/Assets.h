#pragma once
// Where the game's files live, and the once-only report of files that cannot be used.

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Assets {
public:
    void setRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& root() const { return root_; }
    // The full path of an asset name; names are flat file names, so anything that would leave
    // the asset folder (an absolute path, "..") resolves to nothing.
    std::optional<std::filesystem::path> resolve(const std::string& name) const;
    // Whole file contents, or nothing.
    std::optional<std::vector<uint8_t>> read(const std::string& name) const;
    // The font file used for a font name the game asks for ("Marker Felt.ttf").
    std::optional<std::filesystem::path> resolveFont(const std::string& name) const;

    // Reports a file that is missing or unusable, once per name.
    void reportMissing(const std::string& name) const;
    std::function<void(const std::string&)> onMissing;
    const std::set<std::string>& missing() const { return missing_; }

private:
    std::filesystem::path root_;
    mutable std::set<std::string> missing_;
};

}  // namespace engine
