/*
 * Decodes PNG data to RGBA with libpng's simplified API and caches the result by file name.
 * TextureCache reads the bytes through Assets, decodes them into a new texture and stores it
 * whether or not that worked.
 */
#include "engine/assets/Texture.h"

#include <png.h>

#include <cstring>

#include "engine/assets/Assets.h"

namespace engine {

bool decodePng(const uint8_t* data, size_t size, Texture& out) {
    // Cleared first so that each failure return leaves an empty picture.
    out.width = out.height = 0;
    out.pixels.clear();
    if (!data || size < 8) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    // Refuse absurd sizes before allocating: no picture of ours is larger than 8192 on a side.
    if (image.width == 0 || image.height == 0 || image.width > 8192 || image.height > 8192) {
        png_image_free(&image);
        return false;
    }
    // PNG_IMAGE_SIZE depends on the format set above; at the size limit it is 8192 * 8192 * 4
    // bytes, or 256 MiB.
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels = std::move(pixels);
    png_image_free(&image);
    return true;
}

std::shared_ptr<Texture> TextureCache::get(const std::string& file) {
    auto it = cache_.find(file);
    if (it != cache_.end()) return it->second;
    auto tex = std::make_shared<Texture>();
    tex->name = file;
    tex->id = nextId_++;
    auto bytes = assets_.read(file);
    // A failed texture is cached as well, so later requests return it without reading the file
    // again.
    if (!bytes || !decodePng(bytes->data(), bytes->size(), *tex)) assets_.reportMissing(file);
    cache_.emplace(file, tex);
    return tex;
}

}  // namespace engine
