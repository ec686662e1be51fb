#include "engine/events/Listen.h"

#include "engine/core/Scene.h"
#include "tests/engine/EngineTest.h"

namespace engine_test {
namespace {

using namespace engine;

// A node that records what its handler members hear.
class Pad : public Node {
public:
    bool onTouchBegan(Touch*, Event*) {
        log += "b";
        return claim;
    }
    void onTouchMoved(Touch*, Event*) { log += "m"; }
    void onTouchEnded(Touch*, Event*) { log += "e"; }
    void onKeyReleased(KeyCode k, Event*) { log += k == KeyCode::Back ? "K" : "k"; }
    std::string log;
    bool claim = true;
};

class ListenTest : public EngineTest {
protected:
    void SetUp() override {
        scene = Scene::create();
        runScene(scene);
    }
    std::shared_ptr<Scene> scene;
};

TEST_F(ListenTest, TheNodesOwnHandlersHearTouchesAndKeys) {
    auto* pad = scene->addChild(std::make_shared<Pad>());
    listenToTouches(pad);
    listenToKeys(pad);
    down({10, 10});
    move({20, 20});
    up({20, 20});
    d().events().keyReleased(KeyCode::Back);
    d().events().touchBegan({5, 5});
    d().events().touchCancelled({5, 5});  // ends like a lifted finger
    EXPECT_EQ(pad->log, "bmeKbe");
}

TEST_F(ListenTest, ASwallowingListenerWithABorrowedPriorityIsAskedFirst) {
    auto* below = scene->addChild(std::make_shared<Pad>(), 0);
    auto* above = scene->addChild(std::make_shared<Pad>(), 1);
    auto* marker = scene->addChild(Node::create(), 2);  // drawn on top of both
    listenToTouches(below);
    // The lower pad borrows the top node's place and swallows: the upper pad hears nothing.
    auto* borrower = scene->addChild(std::make_shared<Pad>(), -1);
    listenToTouches(borrower, {.swallow = true, .priorityOf = marker});
    listenToTouches(above);
    d().events().touchBegan({5, 5});
    d().events().touchCancelled({5, 5});
    EXPECT_EQ(borrower->log, "be");
    EXPECT_EQ(above->log, "");
    EXPECT_EQ(below->log, "");
}

}  // namespace
}  // namespace engine_test
