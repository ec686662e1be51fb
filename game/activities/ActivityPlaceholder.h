#pragma once
// A stand-in for an activity scene that has not been built yet: its name, a back button and
// back key that open the exit popup, and (except for the last activity) a next button, so the
// whole route between the scenes can be walked. Each activity's real scene replaces it.

#include <memory>
#include <string>

#include "engine/core/Scene.h"

namespace engine {
class Sprite;
class Touch;
class Event;
}  // namespace engine

class ActivityPlaceholder : public engine::Layer {
public:
    // `code` is the activity's exit-popup code (3 to 9); `hasNext` puts the next button on screen.
    ActivityPlaceholder(int code, std::string title, bool hasNext);
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onBack();

private:
    int code_;
    std::string title_;
    bool hasNext_;
    engine::Sprite* back_ = nullptr;
    engine::Sprite* next_ = nullptr;
};

// Declares a placeholder activity class with the factory names the routing uses.
#define PUPPYDAY_PLACEHOLDER_ACTIVITY(Name, Factory, Code, HasNext)                     \
    class Name : public ActivityPlaceholder {                                           \
    public:                                                                             \
        Name() : ActivityPlaceholder(Code, #Name, HasNext) {}                           \
        static std::shared_ptr<Name> create() { return engine::createLayer<Name>(); }   \
        static std::shared_ptr<engine::Scene> Factory() { return engine::sceneWith<Name>(); } \
    }
