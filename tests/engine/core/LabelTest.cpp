/*
 * Checks where a Label gets its size, with and without a measurer installed, and what it adds to a
 * draw list.
 */
#include "engine/core/DrawList.h"
#include "engine/core/Label.h"
#include "tests/engine/EngineTest.h"

namespace engine_test {
namespace {

using namespace engine;

class LabelTest : public EngineTest {
protected:
    // The measurer is static and the first test's lambda captures a local by reference, so leaving
    // it set would let a later label call into a dead stack frame.
    void TearDown() override { Label::measurer = nullptr; }
};

TEST_F(LabelTest, SizeComesFromTheMeasurerAndFollowsTheText) {
    int measured = 0;
    Label::measurer = [&](const std::string& text, const std::string& font, float size) {
        ++measured;
        EXPECT_EQ(font, "Marker Felt.ttf");
        // Ten units per byte of text: "abc" is 30 wide and "abcdef" 60, with the font size as
        // height.
        return Size(10.0f * float(text.size()), size);
    };
    auto l = Label::createWithTTF("abc", "Marker Felt.ttf", 30);
    EXPECT_EQ(l->getContentSize(), Size(30, 30));
    l->setString("abcdef");
    EXPECT_EQ(l->getContentSize(), Size(60, 30));
    EXPECT_EQ(l->getString(), "abcdef");
    l->setString("abcdef");
    EXPECT_EQ(measured, 2) << "the same text is not measured again";
    EXPECT_EQ(l->getFontSize(), 30.0f);
}

TEST_F(LabelTest, WithoutFontCodeTheSizeIsAnEstimateThatGrowsWithTheText) {
    auto shortOne = Label::createWithTTF("ab", "f.ttf", 20);
    auto longOne = Label::createWithTTF("abcdefgh", "f.ttf", 20);
    EXPECT_GT(shortOne->getContentSize().width, 0.0f);
    // Four times the text must be more than three times as wide, which leaves room for a small
    // constant part in the estimate.
    EXPECT_GT(longOne->getContentSize().width, 3 * shortOne->getContentSize().width);
    EXPECT_GT(shortOne->getContentSize().height, 0.0f);
}

TEST_F(LabelTest, DrawsOneTextCommandWithTintAndOpacity) {
    auto l = Label::createWithTTF("Hi", "f.ttf", 20);
    l->setTextColor({1, 2, 3, 255});
    l->setOpacity(70);
    l->setPosition(100, 100);
    DrawList list;
    buildDrawList(*l, list);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].type, DrawCommand::Type::Text);
    EXPECT_EQ(list.commands[0].label, l.get());
    EXPECT_EQ(list.commands[0].color, (Color4B{1, 2, 3, 70}));
    l->setString("");
    // Empty text must add no command at all, not an empty one.
    buildDrawList(*l, list);
    EXPECT_TRUE(list.commands.empty());
}

}  // namespace
}  // namespace engine_test
