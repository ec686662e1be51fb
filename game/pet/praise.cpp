/*
 * Picks spoken praise at random and adds particle bursts laid out for a 768 by 1024 design. Praise
 * goes from the shared generator through praise_pick to the audio player, so the seed and the
 * order of draws decide each pick. Bursts draw nothing from that generator.
 */
#include "game/pet/praise.h"

#include <random>

#include "engine/core/Director.h"

namespace {

std::mt19937& source() {
    static std::mt19937 rng{5489u};
    return rng;
}

}  // namespace

uint32_t praise_random() { return static_cast<uint32_t>(source()()); }

void set_praise_seed(uint32_t seed) { source().seed(seed); }

const PraiseList& feeding_praise_list() {
    static const PraiseList list{
        "wonderful.mp3", "cool.mp3",     "nice.mp3",      "Vary_Good.mp3", "wow.mp3",     "Fantastic.mp3",
        "beautiful.mp3", "Excellent.mp3", "owsome.mp3",   "Amazing.mp3",   "perfect.mp3", "pretty.mp3",
        "Well_Done.mp3", "sound_1.mp3",  "sound_2.mp3",   "sound_4.mp3",   "sound_5.mp3", "sound_6.mp3",
        "sound_7.mp3",   "sound_8.mp3",  "",
    };
    return list;
}

std::size_t praise_pick(std::size_t n) {
    if (n == 0) return 0;
    // A draw of 100 with the 21 outcomes gives 100 % 21 = 16, sound_5.mp3. Zero is caught above
    // because the modulo would divide by it.
    return static_cast<std::size_t>(praise_random() % static_cast<uint32_t>(n));
}

std::size_t play_random_praise(const PraiseList& list, engine::Node* owner) {
    if (list.empty()) return 0;
    const std::size_t r = praise_pick(list.size());
    if (!list[r].empty()) engine::Director::get().audio().play2d(list[r], false, 1.0f, owner);
    return r;
}

engine::ParticleSystem* ParticleBursts::add(engine::Node* layer, const std::string& file, engine::Vec2 at, int z) {
    if (!layer) return nullptr;
    const engine::Size vis = engine::Director::get().getVisibleSize();
    // A view 1536 wide gives sx = 2, so design x 100 lands at 200.
    const float sx = vis.width / 768.0f;
    const float sy = vis.height / 1024.0f;
    auto* p = layer->addChild(engine::ParticleSystem::create(file), z);
    p->setPosition(at.x * sx, at.y * sy);
    p->setScale(sx, sy);
    latest_ = engine::WeakHandle<engine::ParticleSystem>(p);
    return p;
}
