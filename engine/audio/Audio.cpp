/*
 * Tracks playing sounds by id and passes the work to a replaceable backend. play2d hands out the
 * id and enters the sound in live_; pause, resume and stop act only on ids found there, and update
 * drops those the backend says have ended. owned_ must match the number of live sounds with an
 * owner, so code that removes entries adjusts it too.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Trace.h"

namespace engine {

bool RecordingAudio::play(int id, const std::string& path, bool loop, float volume) {
    calls.push_back({"play", id, path, loop, volume});
    return true;
}

AudioEngine::AudioEngine(const Assets& assets, std::unique_ptr<AudioBackend> backend)
    : assets_(assets), backend_(std::move(backend)) {
    if (!backend_) backend_ = std::make_unique<RecordingAudio>();
}

AudioEngine::~AudioEngine() {
    if (backend_) backend_->stopAll();
}

// nextId_ is not reset, so an id from the old backend cannot match a sound started on the new one.
// A null argument installs RecordingAudio, which keeps backend_ non-null for the other methods.
void AudioEngine::setBackend(std::unique_ptr<AudioBackend> b) {
    if (backend_) backend_->stopAll();
    live_.clear();
    owned_ = 0;
    backend_ = b ? std::move(b) : std::make_unique<RecordingAudio>();
}

void AudioEngine::trace(const char* op, int id, const Sound* s, float volume) {
    if (!trace_ || !trace_->enabled()) return;
    JsonObject f;
    f.str("op", op);
    if (s) f.str("file", s->file);
    if (std::string(op) == "play") f.boolean("loop", s && s->loop).num("volume", volume, 1);
    f.integer("id", id);
    trace_->event("sound", f);
}

int AudioEngine::play2d(const std::string& file, bool loop, float volume, Node* owner) {
    const int id = nextId_++;
    // The owner is kept for loops only; a one-shot sound plays on after its node is gone.
    Sound s{file, loop, false, loop ? owner : nullptr};
    // Traced before the file is looked up, so a request for a missing file still shows in the
    // trace.
    trace("play", id, &s, volume);
    auto path = assets_.resolve(file);
    if (!path) {
        assets_.reportMissing(file);
        return id;
    }
    if (!backend_->play(id, path->string(), loop, volume)) {
        assets_.reportMissing(file);
        return id;
    }
    if (s.owner) ++owned_;
    live_.emplace(id, s);
    return id;
}

void AudioEngine::update() {
    backend_->update();
    finished_.clear();
    backend_->takeFinished(finished_);
    for (int id : finished_) {
        auto it = live_.find(id);
        // The id may already have been stopped, and a loop stays live until it is stopped
        // explicitly.
        if (it == live_.end() || it->second.loop) continue;
        if (it->second.owner) --owned_;
        live_.erase(it);
    }
}

void AudioEngine::pause(int id) {
    auto it = live_.find(id);
    if (it == live_.end()) return;
    it->second.paused = true;
    trace("pause", id, &it->second, 0);
    backend_->pause(id);
}

void AudioEngine::resume(int id) {
    auto it = live_.find(id);
    if (it == live_.end()) return;
    it->second.paused = false;
    trace("resume", id, &it->second, 0);
    backend_->resume(id);
}

void AudioEngine::stop(int id) {
    auto it = live_.find(id);
    if (it == live_.end()) return;
    trace("stop", id, &it->second, 0);
    backend_->stop(id);
    // The owner must be read before the erase, which destroys the entry.
    if (it->second.owner) --owned_;
    live_.erase(it);
}

void AudioEngine::stopAll() {
    backend_->stopAll();
    live_.clear();
    owned_ = 0;
}

void AudioEngine::ownerGone(const Node* owner) {
    if (!owner || owned_ == 0) return;
    // Ids are collected first because stop erases from live_, which would invalidate the loop's
    // iterator. Sorting makes the stops follow starting order rather than the map's unspecified
    // order.
    std::vector<int> ids;
    for (auto& [id, s] : live_)
        if (s.owner == owner) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    for (int id : ids) stop(id);
}

std::string AudioEngine::fileOf(int id) const {
    auto it = live_.find(id);
    return it == live_.end() ? std::string() : it->second.file;
}

bool AudioEngine::isLooping(int id) const {
    auto it = live_.find(id);
    return it != live_.end() && it->second.loop;
}

bool AudioEngine::isPaused(int id) const {
    auto it = live_.find(id);
    return it != live_.end() && it->second.paused;
}

}  // namespace engine
