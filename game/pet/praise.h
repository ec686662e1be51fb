#pragma once
// Spoken praise picked at random from a list, and one-shot particle bursts.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/particles/ParticleSystem.h"

// The game's own random source: a uniform 32-bit number per call. Seeded from --seed so a
// recorded session replays the same praise.
uint32_t praise_random();
void set_praise_seed(uint32_t seed);

// An ordered list of outcomes; an empty entry is silence.
using PraiseList = std::vector<std::string>;

// The feeding activity's 21 outcomes: twenty voices and one silence.
const PraiseList& feeding_praise_list();

// Index of the outcome picked, a uniform 32-bit number modulo the list size.
std::size_t praise_pick(std::size_t n);

// Plays one outcome of the list (nothing for silence) and returns its index; an empty list plays
// nothing and returns 0.
std::size_t play_random_praise(const PraiseList& list, engine::Node* owner = nullptr);

// Bursts a scene adds; it keeps only the latest, which removes itself when it has finished.
class ParticleBursts {
public:
    // Adds the effect of `file` to `layer` at design point `at`, scaled (sx, sy), at z-order `z`.
    engine::ParticleSystem* add(engine::Node* layer, const std::string& file, engine::Vec2 at, int z);
    // The latest burst, or null once it has gone.
    engine::ParticleSystem* latest() const { return latest_.get(); }

private:
    engine::WeakHandle<engine::ParticleSystem> latest_;
};
