/*
 * Simulates and draws a particle effect described by a property-list XML file. Creation reads and
 * parses the file, then a timer scheduled on entering the scene calls update, which emits, moves
 * and drops particles, and draw interpolates the survivors between their start and end values. The
 * config's valid flag steers the rest: a file that could not be read or parsed gives an inactive,
 * empty system instead of null. Particle positions are relative to the node, so moving the node
 * carries the whole effect along.
 */
#include "engine/particles/ParticleSystem.h"

#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "engine/assets/Texture.h"
#include "engine/core/Director.h"

namespace engine {

namespace {
Color4F parseColor(const std::string& s, Color4F fallback) {
    std::istringstream in(s);
    Color4F c;
    // Four numbers separated by white space are needed, as in "1 0.5 0 1"; with fewer, the
    // caller's fallback stands.
    if (!(in >> c.r >> c.g >> c.b >> c.a)) return fallback;
    auto clamp01 = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
    return {clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a)};
}

float finite(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}
}  // namespace

ParticleConfig parseParticleConfig(const std::vector<uint8_t>& xml) {
    ParticleConfig c;
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return c;
    pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) dict = doc.child("dict");
    if (!dict) return c;
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
        const std::string key = k.text().get();
        // Keys and values alternate as siblings, so a key's value is the node right after it.
        // Names with no branch below are ignored.
        pugi::xml_node v = k.next_sibling();
        if (!v) break;
        const std::string text = v.text().get();
        // Text that is no number reads as 0, and so does an infinity or NaN, which would otherwise
        // spread through positions and sizes.
        const float f = finite(v.text().as_float(0), 0);
        if (key == "texture")
            c.texture = text;
        else if (key == "blend")
            c.blend = text == "additive" ? Blend::Additive : Blend::Alpha;
        else if (key == "duration")
            c.duration = f;
        else if (key == "maxParticles")
            c.maxParticles = std::clamp(v.text().as_int(100), 0, 5000);
        else if (key == "emissionRate")
            c.emissionRate = f;
        else if (key == "life")
            c.life = f;
        else if (key == "lifeVariance")
            c.lifeVar = f;
        else if (key == "speed")
            c.speed = f;
        else if (key == "speedVariance")
            c.speedVar = f;
        else if (key == "angle")
            c.angle = f;
        else if (key == "angleVariance")
            c.angleVar = f;
        else if (key == "gravityX")
            c.gravity.x = f;
        else if (key == "gravityY")
            c.gravity.y = f;
        else if (key == "positionVarianceX")
            c.posVar.x = f;
        else if (key == "positionVarianceY")
            c.posVar.y = f;
        else if (key == "startSize")
            c.startSize = f;
        else if (key == "startSizeVariance")
            c.startSizeVar = f;
        else if (key == "endSize")
            c.endSize = f;
        else if (key == "endSizeVariance")
            c.endSizeVar = f;
        else if (key == "startSpin")
            c.startSpin = f;
        else if (key == "startSpinVariance")
            c.startSpinVar = f;
        else if (key == "endSpin")
            c.endSpin = f;
        else if (key == "endSpinVariance")
            c.endSpinVar = f;
        else if (key == "startColor")
            c.startColor = parseColor(text, c.startColor);
        else if (key == "startColorVariance")
            c.startColorVar = parseColor(text, c.startColorVar);
        else if (key == "endColor")
            c.endColor = parseColor(text, c.endColor);
        else if (key == "endColorVariance")
            c.endColorVar = parseColor(text, c.endColorVar);
    }
    // Life is a divisor in the automatic emission rate, so zero and negative values are raised to
    // 0.01.
    c.life = std::max(0.01f, c.life);
    c.valid = true;
    return c;
}

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& file) {
    ParticleConfig config;
    Director* d = Director::current();
    if (d) {
        if (auto bytes = d->assets().read(file)) config = parseParticleConfig(*bytes);
        if (!config.valid) d->assets().reportMissing(file);
    }
    auto ps = std::make_shared<ParticleSystem>(config);
    ps->file_ = file;
    return ps;
}

ParticleSystem::ParticleSystem(const ParticleConfig& config) : config_(config) {
    if (Director* d = Director::current()) {
        rng_.seed(d->random()());
        if (config_.valid && !config_.texture.empty())
            texture_ = d->textures().get(config_.texture);
    }
    if (!config_.valid) active_ = false;
    // Emission stops at maxParticles, so this one allocation suffices while running; the max
    // guards the unsigned cast against a negative limit in a config not built by the parser.
    particles_.reserve(static_cast<size_t>(std::max(0, config_.maxParticles)));
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    elapsed_ = 0;
    emitDebt_ = 0;
    active_ = config_.valid;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleKeyed(
        TimerKey::named("particles"), [this](float dt) { update(dt); }, 0.0f, Node::kRepeatForever,
        0.0f);
}

float ParticleSystem::vary(float base, float var) {
    // With no variance no random number is drawn, so setting one variance to zero shifts the
    // random sequence the other properties get.
    if (var == 0.0f) return base;
    std::uniform_real_distribution<float> d(-1.0f, 1.0f);
    return base + var * d(rng_);
}

void ParticleSystem::emit() {
    if (static_cast<int>(particles_.size()) >= config_.maxParticles) return;
    Particle p;
    p.pos = {vary(0, config_.posVar.x), vary(0, config_.posVar.y)};
    // The angle is in degrees from the positive x axis: 90 at speed 100 gives a velocity of about
    // (0, 100).
    const float a = degToRad(vary(config_.angle, config_.angleVar));
    const float s = vary(config_.speed, config_.speedVar);
    p.vel = {std::cos(a) * s, std::sin(a) * s};
    // Variance can push life to zero or below; the floor keeps draw's division of age by life
    // finite.
    p.life = std::max(0.01f, vary(config_.life, config_.lifeVar));
    p.age = 0;
    p.size0 = std::max(0.0f, vary(config_.startSize, config_.startSizeVar));
    p.size1 = std::max(0.0f, vary(config_.endSize, config_.endSizeVar));
    p.spin0 = vary(config_.startSpin, config_.startSpinVar);
    p.spin1 = vary(config_.endSpin, config_.endSpinVar);
    auto col = [this](Color4F c, Color4F v) {
        return Color4F{
            std::clamp(vary(c.r, v.r), 0.0f, 1.0f), std::clamp(vary(c.g, v.g), 0.0f, 1.0f),
            std::clamp(vary(c.b, v.b), 0.0f, 1.0f), std::clamp(vary(c.a, v.a), 0.0f, 1.0f)};
    };
    p.c0 = col(config_.startColor, config_.startColorVar);
    p.c1 = col(config_.endColor, config_.endColorVar);
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (active_) {
        // A negative rate asks for the pace that keeps the system about full: 100 particles with a
        // life of 2 give a rate of 50.
        const float rate = config_.emissionRate >= 0
                               ? config_.emissionRate
                               : static_cast<float>(config_.maxParticles) / config_.life;
        // Fractions carry over between frames: a rate of 50 and a dt of 0.05 add 2.5, which emits
        // two particles and keeps 0.5.
        emitDebt_ += rate * dt;
        // A full system drops what it could not emit: a huge rate must not loop for ever.
        while (emitDebt_ >= 1.0 && static_cast<int>(particles_.size()) < config_.maxParticles) {
            emit();
            emitDebt_ -= 1.0;
        }
        // At most one particle stays owed, so slots that free up later are not filled in a burst.
        emitDebt_ = std::min(emitDebt_, 1.0);
        elapsed_ += dt;
        if (config_.duration >= 0 && elapsed_ >= config_.duration) active_ = false;
    }
    // Particles emitted above take this step too. Velocity changes before position, so gravity
    // already acts on the first move.
    for (Particle& p : particles_) {
        p.age += dt;
        p.vel = p.vel + config_.gravity * dt;
        p.pos = p.pos + p.vel * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    // Only a finite system goes by itself; the game keeps plain pointers to continuous ones, and
    // one that could not be loaded must stay for the same reason.
    const bool finite = config_.valid && config_.duration >= 0;
    // Kept last, because leaving the parent can release the final reference and destroy this
    // object.
    if (finite && !active_ && particles_.empty() && autoRemove_ && getParent()) removeFromParent();
}

void ParticleSystem::draw(DrawList& list, const Affine& world) const {
    if (particles_.empty() || getOpacity() == 0) return;
    const bool tex = texture_ && !texture_->empty();
    for (const Particle& p : particles_) {
        const float f = std::clamp(p.age / p.life, 0.0f, 1.0f);
        const float size = p.size0 + (p.size1 - p.size0) * f;
        if (size <= 0) continue;
        auto mix = [f](float a, float b) {
            return static_cast<uint8_t>(std::lround(std::clamp(a + (b - a) * f, 0.0f, 1.0f) * 255));
        };
        // Node opacity scales the alpha in integers: 128 at opacity 128 gives 128 * 128 / 255 =
        // 64.
        const Color4B c{mix(p.c0.r, p.c1.r), mix(p.c0.g, p.c1.g), mix(p.c0.b, p.c1.b),
                        static_cast<uint8_t>(mix(p.c0.a, p.c1.a) * getOpacity() / 255)};
        const float spin = -degToRad(p.spin0 + (p.spin1 - p.spin0) * f);
        Affine local;
        local.a = std::cos(spin);
        local.b = std::sin(spin);
        local.c = -std::sin(spin);
        local.d = std::cos(spin);
        local.tx = p.pos.x;
        local.ty = p.pos.y;
        // Centred on the origin, the square turns about its own middle before it is moved to the
        // particle's position and then placed by the node's world transform.
        list.quad(world * local, {-size / 2, -size / 2, size, size}, tex ? texture_.get() : nullptr,
                  0, 0, 1, 1, c, config_.blend);
    }
}

}  // namespace engine
