#include "game/app/AppController.h"

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "game/app/Bridge.h"
#include "game/app/GameState.h"
#include "game/scenes/load_screen.h"

AppController::AppController() = default;
AppController::~AppController() = default;

AppController::GLContextAttrs AppController::initGLContextAttrs() { return {8, 8, 8, 8, 24, 8, 0}; }

bool AppController::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::get();
    // Reward reports from any other thread wait for this one.
    Brenvault::setGameThread();

    // The platform made the view and set its frame before calling us; no design size is set yet.
    ResolutionSize = director.getFrameSize();
    Device_Resosultion_Height = ResolutionSize.height;
    director.setDesignResolutionSize({768, 1024}, engine::ResolutionPolicy::ExactFit);
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60.0);
    director.runWithScene(load_screen::scene());
    // The first scene runs from the first frame on.
    director.swapScene();
    director.audio().play2d("mainbg.mp3", true, 0.5f);
    return true;
}

void AppController::applicationDidEnterBackground() { engine::Director::get().stopAnimation(); }

void AppController::applicationWillEnterForeground() { engine::Director::get().startAnimation(); }

void AppController::GetBannerHeight(engine::Node* layer) {
    if (!layer || layer->getScaleY() != 1.0f) return;
    const int h = Brenvault::getBannerHeight();
    // A height outside (0, frame height) would leave the scene flat or mirrored: leave the layer
    // as it is, so the next call a second later tries again.
    if (h <= 0 || static_cast<float>(h) >= Device_Resosultion_Height) return;
    layer->setAnchorPoint({0.5f, 0.0f});
    layer->setScaleY(1.0f - static_cast<float>(h) / Device_Resosultion_Height);
}

void AppController::keepBannerSqueezed(engine::Node* layer) {
    using namespace engine;
    GetBannerHeight(layer);
    layer->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(1.0f), CallFunc::create([layer] { GetBannerHeight(layer); }))));
}

void AppController::beforeFrame() { Brenvault::deliverPendingRewards(); }
