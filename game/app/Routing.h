#pragma once
// Activity numbers (LevelNo) to scenes: 1 grooming, 2 doctor, 3 dress-up, 4 room cleanup,
// 5 feeding, 6 dog-house building, 7 coloring.

#include <memory>

namespace engine {
class Scene;
}

constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 7;

// The activity's freshly built scene, or null for a number outside 1..7 (or a failed set-up).
std::shared_ptr<engine::Scene> activityScene(int levelNo);
// Replaces the running scene with the activity; any other number leaves the running scene.
void openActivity(int levelNo);
