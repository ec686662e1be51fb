/*
 * Sizes new layers and scenes to the current director's visible area, or leaves the size Node gave
 * them when no director is current, and names a scene after the runtime type of its first child.
 */
#include "engine/core/Scene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/Director.h"

namespace engine {

std::shared_ptr<Layer> Layer::create() {
    return createLayer<Layer>();
}

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    if (Director* d = Director::current()) setContentSize(d->getVisibleSize());
}

std::shared_ptr<Scene> Scene::create() {
    return std::make_shared<Scene>();
}

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    if (Director* d = Director::current()) setContentSize(d->getVisibleSize());
}

std::string demangle(const char* mangled) {
    int status = 0;
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && out) ? out : mangled;
    // The demangler allocates its result with malloc, so it is freed here, after the copy into
    // name; freeing null after a failure is harmless.
    std::free(out);
    // Drop namespaces: traces name the class as the game does.
    if (auto pos = name.rfind("::"); pos != std::string::npos) name = name.substr(pos + 2);
    return name;
}

std::string Scene::className() const {
    const auto& children = getChildren();
    if (children.empty()) return "Scene";
    const Node& first = *children.front();
    return demangle(typeid(first).name());
}

}  // namespace engine
