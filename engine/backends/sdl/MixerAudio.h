#pragma once
// Sound on SDL2_mixer: every sound (effects and the looping music alike) is a decoded chunk on a
// mixer channel. Chunks are cached per file; channels start at 32 and grow when all are taken,
// so paused loops never starve a new effect.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/Audio.h"

struct Mix_Chunk;

namespace engine::sdl {

class MixerAudio : public AudioBackend {
public:
    // The mixer on the default device, else on SDL's dummy driver, else the silent backend; the
    // fallback is reported in one line on stderr.
    static std::unique_ptr<AudioBackend> open();
    // Opens the mixer on the current audio driver; null when that fails (`error` says why).
    static std::unique_ptr<MixerAudio> tryOpen(std::string* error = nullptr);
    ~MixerAudio() override;

    bool play(int id, const std::string& path, bool loop, float volume) override;
    void pause(int id) override;
    void resume(int id) override;
    void stop(int id) override;
    void stopAll() override;
    void update() override;
    void takeFinished(std::vector<int>& out) override;

    // Inspection for tests.
    bool isPlaying(int id) const;  // audible or paused
    bool isPaused(int id) const;
    int channelCount() const { return channels_; }
    size_t cachedChunks() const { return chunks_.size(); }
    size_t liveSounds() const { return channelOf_.size(); }

    static constexpr int kInitialChannels = 32;
    // Shorter files make SDL2_mixer leak a stream, and cannot hold a sound anyway.
    static constexpr long kMinFileBytes = 12;

private:
    MixerAudio() = default;
    Mix_Chunk* chunk(const std::string& path);
    int channel(int id) const;

    int channels_ = 0;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: a file that cannot be played
    std::unordered_map<int, int> channelOf_;              // id -> channel
    std::vector<int> idOn_;                               // channel -> id, 0 when free
    std::vector<int> finished_;                           // ended since the last takeFinished
};

}  // namespace engine::sdl
