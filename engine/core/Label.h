#pragma once
// A line of text in a TrueType font. Its size comes from the measurer the backend installs
// (the same font code that draws it), or from an estimate where no font code is present.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Node.h"

namespace engine {

class Label : public Node {
public:
    static std::shared_ptr<Label> createWithTTF(const std::string& text, const std::string& font,
                                                float size);
    Label(std::string text, std::string font, float size);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getFontName() const { return font_; }
    float getFontSize() const { return size_; }
    void setTextColor(Color4B c) { setColor({c.r, c.g, c.b}); }

    void draw(DrawList& list, const Affine& world) const override;
    const char* kind() const override { return "label"; }

    // Measures text in design points; installed by a backend that has fonts.
    static std::function<Size(const std::string& text, const std::string& font, float size)>
        measurer;

private:
    void remeasure();
    std::string text_, font_;
    float size_;
};

}  // namespace engine
