#pragma once
// Particle effects from description files (see FORMAT.md). A finite system removes itself from
// its parent once it has emitted everything and the last particle has died. A file that cannot
// be read gives a system that emits nothing.

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/DrawList.h"
#include "engine/core/Node.h"

namespace engine {

struct Texture;

struct ParticleConfig {
    std::string texture;
    Blend blend = Blend::Alpha;
    float duration = -1;
    int maxParticles = 100;
    float emissionRate = -1;  // < 0: maxParticles / life
    float life = 1, lifeVar = 0;
    float speed = 100, speedVar = 0;
    float angle = 90, angleVar = 0;
    Vec2 gravity;
    Vec2 posVar;
    float startSize = 16, startSizeVar = 0, endSize = 16, endSizeVar = 0;
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    Color4F startColor{1, 1, 1, 1}, startColorVar{0, 0, 0, 0}, endColor{1, 1, 1, 0},
        endColorVar{0, 0, 0, 0};
    bool valid = false;
};

// Parses a description; `valid` is false for anything unreadable.
ParticleConfig parseParticleConfig(const std::vector<uint8_t>& xml);

class ParticleSystem : public Node {
public:
    static std::shared_ptr<ParticleSystem> create(const std::string& file);
    explicit ParticleSystem(const ParticleConfig& config);

    void setDuration(float seconds) { config_.duration = seconds; }
    float getDuration() const { return config_.duration; }
    void setStartColor(Color4F c) { config_.startColor = c; }
    void setEndColor(Color4F c) { config_.endColor = c; }
    void setStartColorVar(Color4F c) { config_.startColorVar = c; }
    void setEndColorVar(Color4F c) { config_.endColorVar = c; }
    void setAutoRemoveOnFinish(bool r) { autoRemove_ = r; }
    void stopSystem() { active_ = false; }
    void resetSystem();
    bool isActive() const { return active_; }
    size_t particleCount() const { return particles_.size(); }
    const ParticleConfig& config() const { return config_; }

    void onEnter() override;
    void update(float dt);
    void draw(DrawList& list, const Affine& world) const override;
    const char* kind() const override { return "particles"; }
    std::string pictureName() const override { return file_; }

private:
    struct Particle {
        Vec2 pos, vel;
        float life, age;
        float size0, size1, spin0, spin1;
        Color4F c0, c1;
    };
    float vary(float base, float var);
    void emit();

    ParticleConfig config_;
    std::string file_;
    std::shared_ptr<Texture> texture_;
    std::vector<Particle> particles_;
    std::mt19937 rng_;
    double elapsed_ = 0;
    double emitDebt_ = 0;
    bool active_ = true;
    bool autoRemove_ = true;
};

}  // namespace engine
