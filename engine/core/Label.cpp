/*
 * Keeps a label's content size in step with its text and emits one text command per visible label.
 * The size is refreshed on construction and on a text change, so setting the shared measurer later
 * leaves existing labels as they were.
 */
#include "engine/core/Label.h"

#include "engine/core/DrawList.h"

namespace engine {

std::function<Size(const std::string&, const std::string&, float)> Label::measurer;

std::shared_ptr<Label> Label::createWithTTF(const std::string& text, const std::string& font,
                                            float size) {
    return std::make_shared<Label>(text, font, size);
}

Label::Label(std::string text, std::string font, float size)
    : text_(std::move(text)), font_(std::move(font)), size_(size) {
    remeasure();
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    remeasure();
}

void Label::remeasure() {
    if (measurer) {
        setContentSize(measurer(text_, font_, size_));
        return;
    }
    // Estimate without a measurer: 10 bytes at size 20 give 110 by 24. Bytes are counted, so
    // multi-byte characters widen it.
    setContentSize({0.55f * size_ * static_cast<float>(text_.size()), size_ * 1.2f});
}

void Label::draw(DrawList& list, const Affine& world) const {
    if (text_.empty() || getOpacity() == 0) return;
    DrawCommand c;
    c.type = DrawCommand::Type::Text;
    c.label = this;
    c.world = world;
    const Color3B col = getColor();
    c.color = {col.r, col.g, col.b, static_cast<uint8_t>(getOpacity())};
    list.commands.push_back(c);
}

}  // namespace engine
