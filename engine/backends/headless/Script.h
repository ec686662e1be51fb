#pragma once
// Timed input for the headless game and for replays: one command a line, design points with
// y up, times in seconds ('#' starts a comment).
//
//   wait S | tap X Y | down X Y | move X Y | up | drag X1 Y1 X2 Y2 S | key back
//   host ARGS... | dump | screenshot FILE | run

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Director;

class ScriptRunner {
public:
    struct Hooks {
        std::function<void(const std::vector<std::string>& args)> host;
        std::function<void()> dump;
        std::function<void(const std::string& file)> screenshot;
    };

    // Parses a whole script. On a bad line returns false and sets `error` to "line N: ...".
    bool parse(const std::string& text, std::string& error);
    void setHooks(Hooks h) { hooks_ = std::move(h); }

    // Runs the commands due in this frame; call once before every Director::tick().
    void frame(Director& director);
    bool finished() const {
        return next_ >= commands_.size() && waitFrames_ == 0 && dragLeft_ == 0 && !tapUp_;
    }
    // The script asked the game to go on after its last line.
    bool keepRunning() const { return keepRunning_; }
    size_t commandCount() const { return commands_.size(); }

private:
    struct Command {
        std::string op;
        std::vector<float> num;
        std::vector<std::string> words;
        int line = 0;
    };
    // Executes one command; returns true when it uses up the rest of this frame.
    bool execute(const Command& c, Director& d);
    void touch(Director& d, const char* phase, float x, float y);

    std::vector<Command> commands_;
    size_t next_ = 0;
    Hooks hooks_;
    long waitFrames_ = 0;
    bool tapUp_ = false;
    long dragLeft_ = 0, dragTotal_ = 0;
    float dragFrom_[2] = {0, 0}, dragTo_[2] = {0, 0};
    float last_[2] = {0, 0};
    bool down_ = false;
    bool keepRunning_ = false;
};

// Writes the player's input as a script that ScriptRunner replays exactly.
class ScriptRecorder {
public:
    // `frame` is the number of the frame the input arrives in; x, y in design points, y up.
    void touch(uint64_t frame, const char* phase, float x, float y);
    void key(uint64_t frame, const std::string& name);
    // Closes the script at `frame` (a final wait keeps the last frames).
    std::string text(uint64_t endFrame, double interval) const;

private:
    struct Entry {
        uint64_t frame;
        std::string line;
    };
    std::vector<Entry> entries_;
};

// The scene graph under `root` as JSON: kind, picture, x, y, scale_x, scale_y, rotation, opacity,
// visible, z, tag, children.
class Node;
std::string dumpSceneGraph(const Node& root);

}  // namespace engine
