// Label sizes from the font that draws them; bad fonts fall back to the estimate.

#include <fstream>

#include "SdlTestSupport.h"
#include "engine/backends/sdl/Fonts.h"
#include "engine/core/Label.h"

namespace {

using engine::sdl::Fonts;

// Adds nothing to the shared fixture; it only groups these tests under their own name.
class FontsTest : public sdltest::SdlTest {};

TEST_F(FontsTest, LabelsTakeTheFontsOwnMetrics) {
    auto narrow = engine::Label::createWithTTF("iiii", "Marker Felt.ttf", 40);
    auto wide = engine::Label::createWithTTF("WWWW", "Marker Felt.ttf", 40);
    // The estimate is given the text and the size but no font, so a label width that differs from
    // it must have come from the font file.
    const engine::Size est = Fonts::estimate("iiii", 40);
    EXPECT_LT(narrow->getContentSize().width, wide->getContentSize().width) << "real glyph widths, not a count";
    EXPECT_NE(narrow->getContentSize().width, est.width);
    EXPECT_GT(narrow->getContentSize().height, 30);
    EXPECT_LT(narrow->getContentSize().height, 80);
    auto twice = engine::Label::createWithTTF("WWWW", "Marker Felt.ttf", 80);
    // Double the size should give double the width; the 0.15 leaves room for glyph widths rounded
    // at each size.
    EXPECT_NEAR(twice->getContentSize().width / wide->getContentSize().width, 2.0, 0.15);
}

TEST_F(FontsTest, AnUnusableFontGivesTheEstimate) {
    std::ofstream(dir / "Broken.ttf") << "not a font at all";
    struct Case {
        const char* what;
        std::string font;
        float size;
    };
    const Case cases[] = {{"corrupt font file", "Broken.ttf", 30}, {"size 0", "Marker Felt.ttf", 0},
                          {"negative size", "Marker Felt.ttf", -5}};
    for (const Case& c : cases) {
        auto label = engine::Label::createWithTTF("Hello", c.font, c.size);
        // The comparison is exact because the label should hold the very result of estimate(),
        // with 0 and -5 passed in unchanged.
        const engine::Size want = Fonts::estimate("Hello", c.size);
        EXPECT_EQ(label->getContentSize().width, want.width) << c.what;
        EXPECT_EQ(label->getContentSize().height, want.height) << c.what;
    }
}

}  // namespace
