/*
 * Turns touches into callbacks for picture items and buttons, and draws the picture that fits
 * their state. Textures are fetched by file name through the current Director; each state change
 * ends in refresh(), which chooses the shown picture that draw() later emits. A Menu listens once
 * for all its items and follows the one under the finger, while a Button has a listener of its
 * own. Both register that listener in their constructor, and one built with no current Director
 * takes no touches.
 */
#include "engine/core/Menu.h"

#include "engine/assets/Texture.h"
#include "engine/core/Director.h"
#include "engine/core/DrawList.h"

namespace engine {

// Walks the parent pointers to the root, so hiding a popup also shuts off the controls inside it,
// whose own flags stay true.
bool isShownInTree(const Node* n) {
    for (; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

namespace {
// A null result stands for "no picture": an empty name or no current Director both give it, and
// refresh() and draw() test for it.
std::shared_ptr<Texture> picture(const std::string& file) {
    if (file.empty()) return nullptr;
    Director* d = Director::current();
    return d ? d->textures().get(file) : nullptr;
}
}  // namespace

// The u and v range 0 to 1 stretches the whole texture over the content size, so a 120x50 pressed
// picture on a 100x40 button is drawn at 100x40.
void PictureNode::draw(DrawList& list, const Affine& world) const {
    if (!shown_ || shown_->empty() || getOpacity() == 0) return;
    const Color3B c = getColor();
    const Size s = getContentSize();
    list.quad(world, {0, 0, s.width, s.height}, shown_.get(), 0, 0, 1, 1,
              {c.r, c.g, c.b, static_cast<uint8_t>(getOpacity())});
}

std::string PictureNode::pictureName() const {
    return shown_ ? shown_->name : std::string();
}

std::shared_ptr<MenuItemImage> MenuItemImage::create(const std::string& normal,
                                                     const std::string& selected, Callback cb) {
    return std::make_shared<MenuItemImage>(normal, selected, "", std::move(cb));
}

std::shared_ptr<MenuItemImage> MenuItemImage::create(const std::string& normal,
                                                     const std::string& selected,
                                                     const std::string& disabled, Callback cb) {
    return std::make_shared<MenuItemImage>(normal, selected, disabled, std::move(cb));
}

MenuItemImage::MenuItemImage(const std::string& normal, const std::string& selected,
                             const std::string& disabled, Callback cb)
    : callback_(std::move(cb)) {
    normal_ = picture(normal);
    selected_ = picture(selected);
    disabled_ = picture(disabled);
    // Only the normal picture sets the size, so the touch area does not change as the state does.
    if (normal_) setContentSize({float(normal_->width), float(normal_->height)});
    refresh();
}

void MenuItemImage::setNormalImage(const std::string& file) {
    normal_ = picture(file);
    if (normal_) setContentSize({float(normal_->width), float(normal_->height)});
    refresh();
}
void MenuItemImage::setSelectedImage(const std::string& file) {
    selected_ = picture(file);
    refresh();
}
void MenuItemImage::setDisabledImage(const std::string& file) {
    disabled_ = picture(file);
    refresh();
}

// Disabled outranks selected, and a state whose picture is null falls through to the next test. A
// disabled, selected item without a disabled picture therefore shows its selected one.
void MenuItemImage::refresh() {
    if (!enabled_ && disabled_)
        setPicture(disabled_);
    else if (selectedState_ && selected_)
        setPicture(selected_);
    else
        setPicture(normal_);
}

// Leaves selectedState_ alone; refresh() only chooses again from the two flags.
void MenuItemImage::setEnabled(bool e) {
    enabled_ = e;
    refresh();
}

void MenuItemImage::setSelected(bool s) {
    selectedState_ = s;
    refresh();
}

void MenuItemImage::activate() {
    if (enabled_ && callback_) {
        // The callback may remove this item; keep it alive for the call.
        auto self = shared_from_this();
        // Calls a copy, because the callback may set a new one and so destroy callback_ while it
        // is running.
        auto cb = callback_;
        cb(this);
    }
}

std::shared_ptr<Menu> Menu::create() {
    return std::make_shared<Menu>();
}

Menu::Menu() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    Director* d = Director::current();
    if (!d) return;
    // The visible size is read once, here; a later change of it does not resize the menu.
    setContentSize(d->getVisibleSize());
    listener_ = TouchListener::create();
    listener_->setSwallowTouches(true);
    // Returning false leaves the touch to other listeners, so only a touch that lands on a usable
    // item is claimed.
    listener_->onTouchBegan = [this](Touch* t, Event*) {
        if (!enabled_ || !isShownInTree(this)) return false;
        MenuItemImage* item = itemAt(t->getLocation());
        active_ = item;
        if (!item) return false;
        item->setSelected(true);
        return true;
    };
    // A claimed touch may slide off an item and onto another: the old one is deselected and the
    // new one becomes active_. If the active item was removed meanwhile, the handle reads null and
    // there is nothing to deselect.
    listener_->onTouchMoved = [this](Touch* t, Event*) {
        MenuItemImage* now = itemAt(t->getLocation());
        MenuItemImage* was = active_.get();
        if (now == was) return;
        if (was) was->setSelected(false);
        active_ = now;
        if (now) now->setSelected(true);
    };
    listener_->onTouchEnded = [this](Touch* t, Event*) {
        MenuItemImage* item = active_.get();
        // Touch state is cleared before activate(), since the callback may remove the item or the
        // whole menu.
        active_.reset();
        if (!item) return;
        item->setSelected(false);
        // Looking the item up again means that a release outside it, or after it was hidden or
        // disabled during the touch, fires nothing.
        if (itemAt(t->getLocation()) == item) item->activate();
    };
    listener_->onTouchCancelled = [this](Touch*, Event*) {
        if (MenuItemImage* item = active_.get()) item->setSelected(false);
        active_.reset();
    };
    // Registered under this node, so that cleanup() or the destructor drops the listener and its
    // captured this pointer with it.
    d->events().addListener(listener_, this);
}

MenuItemImage* Menu::itemAt(Vec2 gl) const {
    // Under a scale-0 ancestor the menu is a point: nothing in it can be hit.
    if (!nodeToWorldTransform().invertible()) return nullptr;
    const Vec2 local = convertToNodeSpace(gl);
    const auto& children = getChildren();
    // getChildren() is in drawing order, so going backwards finds the topmost item first: of two
    // overlapping items with z 0 and z 1, the second gets the touch.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(it->get());
        // Other kinds of children, such as labels, are passed over and do not block an item below
        // them.
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (item->getBoundingBox().containsPoint(local)) return item;
    }
    return nullptr;
}

std::shared_ptr<Button> Button::create(const std::string& normal, const std::string& pressed,
                                       const std::string& disabled) {
    return std::make_shared<Button>(normal, pressed, disabled);
}

Button::Button(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    loadTextures(normal, pressed, disabled);
    Director* d = Director::current();
    if (!d) return;
    listener_ = TouchListener::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t, Event*) {
        if (!enabled_ || !touchEnabled_ || !isShownInTree(this) || !hit(t)) return false;
        pressed_ = true;
        refresh();
        // Holds the button through the call, as the callback may remove it. The pressed state is
        // already updated, so the callback sees it through isHighlighted().
        auto self = shared_from_this();
        if (callback_) callback_(this, TouchEventType::BEGAN);
        return true;
    };
    // The highlight follows the finger in and out, but MOVED is reported in both cases.
    listener_->onTouchMoved = [this](Touch* t, Event*) {
        pressed_ = hit(t);
        refresh();
        auto self = shared_from_this();
        if (callback_) callback_(this, TouchEventType::MOVED);
    };
    listener_->onTouchEnded = [this](Touch* t, Event*) {
        // Decided before the callback runs, which may move or remove the button. A release outside
        // is reported as CANCELED.
        const bool inside = hit(t);
        pressed_ = false;
        refresh();
        auto self = shared_from_this();
        if (callback_) callback_(this, inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
    };
    listener_->onTouchCancelled = [this](Touch*, Event*) {
        pressed_ = false;
        refresh();
        auto self = shared_from_this();
        if (callback_) callback_(this, TouchEventType::CANCELED);
    };
    d->events().addListener(listener_, this);
}

// Replaces all three pictures: a name left empty clears that picture instead of keeping the old
// one.
void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    normal_ = picture(normal);
    pressedTex_ = picture(pressed);
    disabled_ = picture(disabled);
    if (normal_) setContentSize({float(normal_->width), float(normal_->height)});
    refresh();
}

void Button::setEnabled(bool e) {
    enabled_ = e;
    refresh();
}

bool Button::hit(Touch* t) const {
    // Under a scale-0 ancestor (a closed popup) the button is a point: it cannot be hit.
    if (getParent() && !getParent()->nodeToWorldTransform().invertible()) return false;
    // The bounding box is in the parent's space, so the touch is converted to that space too;
    // without a parent the world serves as it.
    const Vec2 local =
        getParent() ? getParent()->convertToNodeSpace(t->getLocation()) : t->getLocation();
    return getBoundingBox().containsPoint(local);
}

void Button::refresh() {
    if (!enabled_ && disabled_)
        setPicture(disabled_);
    else if (pressed_ && pressedTex_)
        setPicture(pressedTex_);
    else
        setPicture(normal_);
}

}  // namespace engine
