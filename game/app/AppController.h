#pragma once
// The application: what the platform calls at launch, on background and on foreground.

namespace engine {
class Node;
}

class AppController {
public:
    AppController();
    ~AppController();

    // The GL context the window asks for.
    struct GLContextAttrs {
        int red, green, blue, alpha, depth, stencil, multisamplingCount;
    };
    static GLContextAttrs initGLContextAttrs();
    // Window title, where the platform shows one.
    static constexpr const char* kWindowTitle = "My Game";

    // The platform has set the director's frame size (pixels) before this call.
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    // Squeezes `layer` under the top banner, once.
    static void GetBannerHeight(engine::Node* layer);
    // GetBannerHeight(layer) now, then again every 1.0 s for as long as the layer runs: the
    // banner's height is known only once its ad has loaded.
    static void keepBannerSqueezed(engine::Node* layer);

    // Work that precedes every frame (reward reports posted from other threads); the frame loop
    // calls it right before Director::tick().
    static void beforeFrame();
};
