#pragma once
// Sound by id. Ids are never reused within a run; operations on unknown ids do nothing; a
// missing or corrupt file plays nothing (but still gets an id, so callers need no special case).

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Assets;
class Node;
class Trace;

// What a platform supplies: the desktop mixer, or the silent/recording one of the headless game.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // `path` is a full path of an existing file. Returns false if the file cannot be played.
    virtual bool play(int id, const std::string& path, bool loop, float volume) = 0;
    virtual void pause(int id) = 0;
    virtual void resume(int id) = 0;
    virtual void stop(int id) = 0;
    virtual void stopAll() = 0;
    // Called once a frame; lets the backend forget finished sounds.
    virtual void update() {}
    // Moves the ids of sounds that ended by themselves since the last call into `out`.
    virtual void takeFinished(std::vector<int>& out) {}
};

// Plays nothing, remembers every call (for tests and the headless game).
class RecordingAudio : public AudioBackend {
public:
    struct Call {
        std::string op;
        int id;
        std::string path;
        bool loop;
        float volume;
    };
    bool play(int id, const std::string& path, bool loop, float volume) override;
    void pause(int id) override { calls.push_back({"pause", id, {}, false, 0}); }
    void resume(int id) override { calls.push_back({"resume", id, {}, false, 0}); }
    void stop(int id) override { calls.push_back({"stop", id, {}, false, 0}); }
    void stopAll() override { calls.push_back({"stopAll", 0, {}, false, 0}); }
    // Plays no sound, so nothing ends by itself unless a test says so.
    void finish(int id) { ended_.push_back(id); }
    void takeFinished(std::vector<int>& out) override {
        out.insert(out.end(), ended_.begin(), ended_.end());
        ended_.clear();
    }
    std::vector<Call> calls;

private:
    std::vector<int> ended_;
};

class AudioEngine {
public:
    AudioEngine(const Assets& assets, std::unique_ptr<AudioBackend> backend);
    ~AudioEngine();

    // Plays a sound file of the asset folder. A loop started with an `owner` node stops when
    // that node's scene ends (its cleanup).
    int play2d(const std::string& file, bool loop = false, float volume = 1.0f,
               Node* owner = nullptr);
    void pause(int id);
    void resume(int id);
    void stop(int id);
    void stopAll();
    // Stops the loops owned by `owner` (engine use, from node cleanup).
    void ownerGone(const Node* owner);
    // Once a frame: lets the backend settle and forgets the effects that have ended.
    void update();

    void setTrace(Trace* t) { trace_ = t; }
    AudioBackend& backend() { return *backend_; }
    void setBackend(std::unique_ptr<AudioBackend> b);
    // The file a live id plays, or empty.
    std::string fileOf(int id) const;
    bool isLooping(int id) const;
    bool isPaused(int id) const;
    size_t liveCount() const { return live_.size(); }

private:
    struct Sound {
        std::string file;
        bool loop;
        bool paused = false;
        const Node* owner;
    };
    void trace(const char* op, int id, const Sound* s, float volume);

    const Assets& assets_;
    std::unique_ptr<AudioBackend> backend_;
    std::unordered_map<int, Sound> live_;
    int nextId_ = 1;
    size_t owned_ = 0;           // live sounds with an owner
    std::vector<int> finished_;  // kept between frames so the per-frame check allocates nothing
    Trace* trace_ = nullptr;
};

}  // namespace engine
