/*
 * Checks how a sprite takes its size, pixels and source rectangle from a picture file, and what it
 * becomes when that file is unusable. Pictures are written as files, loaded through the director's
 * shared texture cache, and then inspected on the sprite or as quads in a draw list. Load failures
 * are counted in the trace, so the order of loading matters: the first request for a name reports
 * the failure and later ones find it already known.
 */
#include "engine/assets/Texture.h"
#include "engine/core/DrawList.h"
#include "engine/core/Sprite.h"
#include "tests/engine/EngineTest.h"

namespace engine_test {
namespace {

using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::Vec2;

class SpriteTest : public EngineTest {};

TEST_F(SpriteTest, TakesThePicturesSizeAndPixels) {
    writePng("dog.png", 30, 20, 10, 20, 30);
    auto s = Sprite::create("dog.png");
    EXPECT_EQ(s->getContentSize(), Size(30, 20));
    EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 30, 20));
    ASSERT_TRUE(s->getTexture());
    // Four bytes per pixel, so 30 x 20 gives 2400 bytes; index 0 is red and index 2 is blue of the
    // first pixel.
    EXPECT_EQ(s->getTexture()->pixels.size(), 30u * 20u * 4u);
    EXPECT_EQ(s->getTexture()->pixels[0], 10);
    EXPECT_EQ(s->getTexture()->pixels[2], 30);
    EXPECT_EQ(s->pictureName(), "dog.png");
    EXPECT_EQ(countLines(trace(), {"\"missing\""}), 0);
}

TEST_F(SpriteTest, MissingOrCorruptPicturesGiveAnEmptySpriteAndOneMissingEvent) {
    const auto good = encodePng(16, 16, solidPixels(16, 16, 1, 2, 3));
    // The edits below write at fixed offsets up to 19 and start fuzzing at 33, so a shorter
    // encoding would be indexed out of range.
    ASSERT_GT(good.size(), 40u);
    std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    std::vector<uint8_t> garbage(200);
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 37 + 11);
    std::vector<uint8_t> badHeader = good;
    badHeader[1] ^= 0xFF;  // signature
    std::vector<uint8_t> hugeHeader = good;
    // IHDR width to 0x7FFFFFFF: the decoder must refuse it before allocating.
    hugeHeader[16] = 0x7F;
    hugeHeader[17] = hugeHeader[18] = hugeHeader[19] = 0xFF;
    std::vector<uint8_t> fuzzedChunk = good;
    // A PNG signature (8 bytes) and its IHDR chunk (25 bytes) end at offset 33, so the header
    // stays intact and only later chunks are damaged.
    for (size_t i = 33; i < fuzzedChunk.size(); i += 3) fuzzedChunk[i] ^= 0x5A;

    // When write is false the bytes are not used and the test puts no file under that name.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool write;
    } cases[] = {{"absent.png", {}, false},          {"empty.png", {}, true},
                 {"truncated.png", truncated, true}, {"garbage.png", garbage, true},
                 {"badsig.png", badHeader, true},    {"huge.png", hugeHeader, true},
                 {"fuzzed.png", fuzzedChunk, true},  {"../escape.png", good, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.write) writeFile(c.name, c.bytes);
        auto s = Sprite::create(c.name);
        EXPECT_EQ(s->getContentSize(), Size(0, 0));
        // A failed load still hands out a texture object, an empty one, so callers can use the
        // pointer without a null check.
        ASSERT_TRUE(s->getTexture());
        EXPECT_TRUE(s->getTexture()->empty());
        // The file name is part of the match, so events from earlier cases in the same trace are
        // not counted.
        EXPECT_EQ(countLines(trace(), {"\"missing\"", std::string("\"file\":\"") + c.name + "\""}),
                  1);
        // Asking again (another sprite, or a texture swap) reports nothing new.
        auto again = Sprite::create(c.name);
        again->setTexture(c.name);
        EXPECT_EQ(countLines(trace(), {"\"missing\"", std::string("\"file\":\"") + c.name + "\""}),
                  1);
        engine::DrawList list;
        s->setPosition(100, 100);
        engine::buildDrawList(*s, list);
        EXPECT_TRUE(list.commands.empty());
    }
}

TEST_F(SpriteTest, TextureSwapKeepsTheRectangleButAFrameTakesTheWholePicture) {
    writePng("shirt_a.png", 40, 40);
    writePng("shirt_b.png", 60, 20);
    auto s = Sprite::create("shirt_a.png");
    s->setTexture("shirt_b.png");
    EXPECT_EQ(s->getTexture()->name, "shirt_b.png");
    // The rectangle stays 40 x 40 although the new picture is 60 x 20; only setSpriteFrame below
    // resets it.
    EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 40, 40));
    EXPECT_EQ(s->getContentSize(), Size(40, 40));
    s->setSpriteFrame("shirt_b.png");
    EXPECT_EQ(s->getContentSize(), Size(60, 20));
    // A sprite without a usable picture takes the first real one whole.
    auto blank = Sprite::create("nothing.png");
    blank->setTexture("shirt_b.png");
    EXPECT_EQ(blank->getContentSize(), Size(60, 20));
}

TEST_F(SpriteTest, TextureCacheDecodesEachFileOnce) {
    writePng("a.png", 8, 8);
    auto s1 = Sprite::create("a.png");
    auto s2 = Sprite::create("a.png");
    EXPECT_EQ(s1->getTexture(), s2->getTexture());
    EXPECT_TRUE(d().textures().has("a.png"));
    const size_t n = d().textures().size();
    // No b.png was written, so this shows that a failed load takes a cache entry too, with its own
    // id.
    Sprite::create("b.png");
    EXPECT_EQ(d().textures().size(), n + 1);
    EXPECT_NE(d().textures().get("a.png")->id, d().textures().get("b.png")->id);
}

TEST_F(SpriteTest, DrawsAQuadWithTintOpacityAndFlip) {
    writePng("t.png", 10, 20);
    auto s = Sprite::create("t.png");
    s->setPosition(100, 200);
    s->setColor({9, 8, 7});
    s->setOpacity(100);
    engine::DrawList list;
    engine::buildDrawList(*s, list);
    ASSERT_EQ(list.commands.size(), 1u);
    const auto& q = list.commands[0];
    // The sprite is anchored at its centre: 10 x 20 at (100, 200) spans x 95 to 105 and y 190 to
    // 210. Vertex 0 is the bottom left corner and vertex 2 the top right.
    EXPECT_EQ(q.v[0].pos, Vec2(95, 190));
    EXPECT_EQ(q.v[2].pos, Vec2(105, 210));
    EXPECT_EQ(q.v[0].color, (engine::Color4B{9, 8, 7, 100}));
    EXPECT_EQ(q.v[0].u, 0.0f);
    EXPECT_EQ(q.v[0].v, 1.0f) << "the bottom edge samples the last row";
    s->setFlippedX(true);
    // The same list is reused, so each build must replace the earlier commands; otherwise the
    // final check for an empty list would fail.
    engine::buildDrawList(*s, list);
    EXPECT_EQ(list.commands[0].v[0].u, 1.0f);
    s->setOpacity(0);
    engine::buildDrawList(*s, list);
    EXPECT_TRUE(list.commands.empty());
}

}  // namespace
}  // namespace engine_test
