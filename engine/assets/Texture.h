#pragma once
// Decoded pictures and the cache that keeps each one for the whole run.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// RGBA8 pixels, straight alpha, rows from the top. A texture that failed to load has size 0.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    uint64_t id = 0;  // unique per texture in the run; backends key their uploads on it
    bool empty() const { return width == 0 || height == 0; }
};

// Decodes a PNG held in memory. Returns false (and leaves `out` empty) for anything that is not a
// whole, valid PNG.
bool decodePng(const uint8_t* data, size_t size, Texture& out);

class Assets;

class TextureCache {
public:
    explicit TextureCache(const Assets& assets) : assets_(assets) {}
    // The picture named `file` in the asset folder; an empty texture (reported once) when it is
    // missing or corrupt. Never null.
    std::shared_ptr<Texture> get(const std::string& file);
    bool has(const std::string& file) const { return cache_.count(file) != 0; }
    void clear() { cache_.clear(); }
    size_t size() const { return cache_.size(); }

private:
    const Assets& assets_;
    std::unordered_map<std::string, std::shared_ptr<Texture>> cache_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
