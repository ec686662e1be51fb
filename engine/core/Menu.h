#pragma once
// Image menus: items with normal, selected and disabled pictures that fire their callback on a
// release inside them. A menu takes a touch only on an enabled, visible item of a visible menu,
// before the listeners of the nodes beneath it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/events/Events.h"

namespace engine {

struct Texture;

// True when the node and all its ancestors are visible.
bool isShownInTree(const Node* n);

// Draws one of several pictures as a whole-texture quad; the content size is the first picture's.
class PictureNode : public Node {
public:
    void setPicture(const std::shared_ptr<Texture>& tex) { shown_ = tex; }
    void draw(DrawList& list, const Affine& world) const override;
    std::string pictureName() const override;

protected:
    std::shared_ptr<Texture> shown_;
};

class MenuItemImage : public PictureNode {
public:
    using Callback = std::function<void(Node* sender)>;
    static std::shared_ptr<MenuItemImage> create(const std::string& normal,
                                                 const std::string& selected, Callback cb);
    static std::shared_ptr<MenuItemImage> create(const std::string& normal,
                                                 const std::string& selected,
                                                 const std::string& disabled, Callback cb);
    MenuItemImage(const std::string& normal, const std::string& selected,
                  const std::string& disabled, Callback cb);

    void setEnabled(bool e);
    bool isEnabled() const { return enabled_; }
    void setSelected(bool s);
    bool isSelected() const { return selectedState_; }
    void activate();
    void setCallback(Callback cb) { callback_ = std::move(cb); }
    void setNormalImage(const std::string& file);
    void setSelectedImage(const std::string& file);
    void setDisabledImage(const std::string& file);
    const char* kind() const override { return "menuitem"; }

private:
    void refresh();
    std::shared_ptr<Texture> normal_, selected_, disabled_;
    Callback callback_;
    bool enabled_ = true;
    bool selectedState_ = false;
};

class Menu : public Node {
public:
    static std::shared_ptr<Menu> create();
    template <class... Items>
    static std::shared_ptr<Menu> create(std::shared_ptr<Items>... items) {
        auto m = create();
        (m->addChild(std::move(items)), ...);
        return m;
    }
    Menu();
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    const char* kind() const override { return "menu"; }

private:
    MenuItemImage* itemAt(Vec2 glPoint) const;
    std::shared_ptr<TouchListener> listener_;
    // The item under the finger; it may be removed (and destroyed) while the touch goes on.
    WeakHandle<MenuItemImage> active_;
    bool enabled_ = true;
};

// A picture button reporting began, moved, ended (released inside) and cancelled.
class Button : public PictureNode {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using Callback = std::function<void(Node* sender, TouchEventType type)>;
    static std::shared_ptr<Button> create(const std::string& normal,
                                          const std::string& pressed = "",
                                          const std::string& disabled = "");
    Button(const std::string& normal, const std::string& pressed, const std::string& disabled);

    void loadTextures(const std::string& normal, const std::string& pressed,
                      const std::string& disabled = "");
    void addTouchEventListener(Callback cb) { callback_ = std::move(cb); }
    void setEnabled(bool e);
    bool isEnabled() const { return enabled_; }
    void setTouchEnabled(bool e) { touchEnabled_ = e; }
    bool isTouchEnabled() const { return touchEnabled_; }
    bool isHighlighted() const { return pressed_; }
    const char* kind() const override { return "button"; }

private:
    bool hit(Touch* t) const;
    void refresh();
    std::shared_ptr<Texture> normal_, pressedTex_, disabled_;
    std::shared_ptr<TouchListener> listener_;
    Callback callback_;
    bool enabled_ = true;
    bool touchEnabled_ = true;
    bool pressed_ = false;
};

}  // namespace engine
