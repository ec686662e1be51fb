#pragma once
// Scenes and layers: full-screen nodes placed by their lower-left corner.

#include <memory>

#include "engine/core/Node.h"

namespace engine {

class Layer : public Node {
public:
    static std::shared_ptr<Layer> create();
    Layer();
    // Two-phase creation: the factory constructs, then calls init; false means the layer is
    // unusable.
    virtual bool init() { return true; }
    const char* kind() const override { return "layer"; }
};

class Scene : public Node {
public:
    static std::shared_ptr<Scene> create();
    Scene();
    const char* kind() const override { return "scene"; }
    // The class name of the scene's first layer, as traces name the scene.
    std::string className() const;
};

// Builds a layer of type T: construct, init, and hand it out only if init succeeded.
template <class T>
std::shared_ptr<T> createLayer() {
    auto layer = std::make_shared<T>();
    if (!layer->init()) return nullptr;
    return layer;
}

// A scene holding one freshly created layer of type T, or null when its set-up fails.
template <class T>
std::shared_ptr<Scene> sceneWith() {
    auto layer = T::create();
    if (!layer) return nullptr;
    auto scene = Scene::create();
    scene->addChild(std::move(layer));
    return scene;
}

std::string demangle(const char* mangled);

}  // namespace engine
