/*
 * Plays each sound id on its own mixer channel and reports the ids whose sounds have run out.
 * channelOf_ and idOn_ mirror each other and must change together: one finds the channel of an id,
 * the other the id last placed on a channel. play() fills them, update() notices channels that
 * have gone quiet, and takeFinished() hands those ids over. Ids must not be 0, because idOn_ uses
 * that for a free channel.
 */
#include "engine/backends/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace engine::sdl {

std::unique_ptr<MixerAudio> MixerAudio::tryOpen(std::string* error) {
    auto fail = [error](const char* what) -> std::unique_ptr<MixerAudio> {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("audio");
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail("mixer");
    }
    // The mixer marks a paused channel with the tick count, so a pause in SDL's first millisecond
    // would not hold.
    while (SDL_GetTicks64() == 0) SDL_Delay(1);
    // Built only once the mixer is open, because the destructor closes the mixer and the audio
    // subsystem unconditionally.
    std::unique_ptr<MixerAudio> m(new MixerAudio());
    m->channels_ = Mix_AllocateChannels(kInitialChannels);
    m->idOn_.assign(static_cast<size_t>(m->channels_), 0);
    return m;
}

std::unique_ptr<AudioBackend> MixerAudio::open() {
    std::string error;
    if (auto m = tryOpen(&error)) return m;
    // No sound card: SDL's dummy driver keeps the whole mixer path running, silently.
    const char* driver = SDL_getenv("SDL_AUDIODRIVER");
    if (!driver || std::string(driver) != "dummy") {
        // SDL reads this variable when the audio subsystem starts, so it has to be set before the
        // second attempt. If the dummy driver was already selected, a second attempt would only
        // repeat the first.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (auto m = tryOpen()) {
            std::fprintf(stderr,
                         "sound: no audio device (%s); playing on the silent dummy driver\n",
                         error.c_str());
            return m;
        }
    }
    std::fprintf(stderr, "sound: no audio (%s); sound is off\n", error.c_str());
    return std::make_unique<RecordingAudio>();
}

MixerAudio::~MixerAudio() {
    // Channels read straight from the chunks' memory, so they are halted before any chunk is
    // freed.
    Mix_HaltChannel(-1);
    for (auto& [path, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(path, ec);
    // A missing file sets ec and leaves the chunk null. That result is cached as well, so a file
    // that appears later isn't noticed.
    if (!ec && bytes >= static_cast<std::uintmax_t>(kMinFileBytes)) c = Mix_LoadWAV(path.c_str());
    chunks_.emplace(path, c);
    return c;
}

int MixerAudio::channel(int id) const {
    auto it = channelOf_.find(id);
    return it == channelOf_.end() ? -1 : it->second;
}

bool MixerAudio::play(int id, const std::string& path, bool loop, float volume) {
    Mix_Chunk* c = chunk(path);
    if (!c) return false;
    int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (ch < 0) {
        // Every channel is busy (paused ones count): grow rather than refuse.
        channels_ = Mix_AllocateChannels(channels_ * 2);
        // From 32 channels this goes to 64; the new entries start as free and the existing channel
        // numbers keep their meaning.
        idOn_.resize(static_cast<size_t>(channels_), 0);
        ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
        if (ch < 0) return false;
    }
    if (static_cast<size_t>(ch) >= idOn_.size()) idOn_.resize(static_cast<size_t>(ch) + 1, 0);
    // A channel is only handed out once its last sound has finished; forget that sound's id.
    if (int old = idOn_[static_cast<size_t>(ch)]) {
        // If a sound ended since the last update(), its id still points at this channel. Left
        // there, update() would see the new sound playing and take the old one to be still
        // running.
        channelOf_.erase(old);
        finished_.push_back(old);
    }
    idOn_[static_cast<size_t>(ch)] = id;
    channelOf_[id] = ch;
    // 0.5 becomes 64 of the mixer's 128 steps; a volume that isn't finite plays at full.
    const float v = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    Mix_Volume(ch, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
    return true;
}

void MixerAudio::pause(int id) {
    if (int ch = channel(id); ch >= 0) Mix_Pause(ch);
}

void MixerAudio::resume(int id) {
    if (int ch = channel(id); ch >= 0) Mix_Resume(ch);
}

void MixerAudio::stop(int id) {
    const int ch = channel(id);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    // A stopped id is dropped from both tables without entering finished_, so takeFinished()
    // reports sounds that ran out, not ones that were stopped.
    channelOf_.erase(id);
    idOn_[static_cast<size_t>(ch)] = 0;
}

void MixerAudio::stopAll() {
    Mix_HaltChannel(-1);
    channelOf_.clear();
    std::fill(idOn_.begin(), idOn_.end(), 0);
}

void MixerAudio::update() {
    for (auto it = channelOf_.begin(); it != channelOf_.end();) {
        // Mix_Playing also counts paused channels, so a paused sound keeps its id and channel.
        if (Mix_Playing(it->second)) {
            ++it;
            continue;
        }
        idOn_[static_cast<size_t>(it->second)] = 0;
        finished_.push_back(it->first);
        it = channelOf_.erase(it);
    }
}

void MixerAudio::takeFinished(std::vector<int>& out) {
    // Appends to what the caller already has; clearing afterwards means each entry is delivered
    // once.
    out.insert(out.end(), finished_.begin(), finished_.end());
    finished_.clear();
}

bool MixerAudio::isPlaying(int id) const {
    const int ch = channel(id);
    return ch >= 0 && Mix_Playing(ch);
}

bool MixerAudio::isPaused(int id) const {
    const int ch = channel(id);
    return ch >= 0 && Mix_Playing(ch) && Mix_Paused(ch);
}

}  // namespace engine::sdl
