/*
 * Plays scripted input into the Director frame by frame, records live input in the same format,
 * and dumps the scene graph as JSON. parse checks the whole text and fills commands_; frame then
 * first finishes what an earlier command left pending, a wait, a drag or a tap release, and only
 * then executes further commands until one uses up the frame. The recorder turns gaps between
 * frame numbers into wait commands, which framesFor converts back to frame counts on replay.
 */
#include "engine/backends/headless/Script.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Trace.h"

namespace engine {

namespace {
struct Shape {
    const char* op;
    int numbers;  // -1: words instead
};
constexpr Shape kShapes[] = {{"wait", 1}, {"tap", 2},         {"down", 2}, {"move", 2},
                             {"up", 0},   {"drag", 5},        {"key", -1}, {"host", -1},
                             {"dump", 0}, {"screenshot", -1}, {"run", 0}};

// The whole word must be a finite number, so "12x", "inf" and "nan" are refused.
bool toFloat(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return end && *end == '\0' && !s.empty() && std::isfinite(out);
}

// Rounds to the nearest frame: at 60 fps, 0.5 s is 30 frames, 0.01 s is 1 and 0.005 s is 0.
long framesFor(double seconds, double interval) {
    if (seconds <= 0 || interval <= 0) return 0;
    // Far beyond any run (about 500 years at 60 fps), and still safe to count down.
    constexpr double kMostFrames = 1e12;
    return std::lround(std::min(seconds / interval, kMostFrames));
}
}  // namespace

bool ScriptRunner::parse(const std::string& text, std::string& error) {
    commands_.clear();
    next_ = 0;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so error messages match the line numbers of the
        // script text.
        ++number;
        // The cut happens before the line is split into words, so an argument cannot contain '#'.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::vector<std::string> parts;
        for (std::string w; words >> w;) parts.push_back(w);
        if (parts.empty()) continue;
        Command c;
        c.op = parts[0];
        c.line = number;
        const Shape* shape = nullptr;
        for (const Shape& s : kShapes)
            if (c.op == s.op) shape = &s;
        if (!shape) {
            error = "line " + std::to_string(number) + ": unknown command '" + c.op + "'";
            return false;
        }
        if (shape->numbers >= 0) {
            if (static_cast<int>(parts.size()) - 1 != shape->numbers) {
                error = "line " + std::to_string(number) + ": '" + c.op + "' takes " +
                        std::to_string(shape->numbers) + " numbers";
                return false;
            }
            for (size_t i = 1; i < parts.size(); ++i) {
                float f;
                // Only wait refuses a negative number; coordinates may be negative.
                if (!toFloat(parts[i], f) || (c.op == "wait" && f < 0)) {
                    error = "line " + std::to_string(number) + ": bad number '" + parts[i] + "'";
                    return false;
                }
                c.num.push_back(f);
            }
        } else {
            c.words.assign(parts.begin() + 1, parts.end());
            // host takes one or more words, while key and screenshot take exactly one.
            if (c.words.empty() || (c.op == "screenshot" && c.words.size() != 1) ||
                (c.op == "key" && c.words.size() != 1)) {
                error = "line " + std::to_string(number) + ": '" + c.op + "' needs an argument";
                return false;
            }
        }
        commands_.push_back(std::move(c));
    }
    return true;
}

void ScriptRunner::touch(Director& d, const char* phase, float x, float y) {
    // Kept in design points, before conversion, because up and the tap release have no coordinates
    // of their own and end the touch here.
    last_[0] = x;
    last_[1] = y;
    const Vec2 view = d.convertToUI({x, y});
    const std::string p = phase;
    if (p == "began") {
        down_ = true;
        d.events().touchBegan(view);
    } else if (p == "moved") {
        d.events().touchMoved(view);
    } else {
        down_ = false;
        d.events().touchEnded(view);
    }
}

bool ScriptRunner::execute(const Command& c, Director& d) {
    const double interval = d.getAnimationInterval();
    if (c.op == "wait") {
        const long n = framesFor(c.num[0], interval);
        if (n == 0) return false;
        // The current frame counts as the first one waited. For 3 frames, this one and the next
        // two pass, and the following command runs in the frame after those.
        waitFrames_ = n - 1;
        return true;
    }
    if (c.op == "tap") {
        // A touch still held is ended first, so the new one does not begin on top of it.
        if (down_) touch(d, "ended", last_[0], last_[1]);
        touch(d, "began", c.num[0], c.num[1]);
        // The release is left to the next call of frame, so the game gets a tick with the touch
        // down.
        tapUp_ = true;
        return true;
    }
    if (c.op == "down") {
        if (down_) touch(d, "ended", last_[0], last_[1]);
        touch(d, "began", c.num[0], c.num[1]);
        return false;
    }
    if (c.op == "move") {
        touch(d, "moved", c.num[0], c.num[1]);
        return false;
    }
    if (c.op == "up") {
        if (down_) touch(d, "ended", last_[0], last_[1]);
        return false;
    }
    if (c.op == "drag") {
        dragFrom_[0] = c.num[0];
        dragFrom_[1] = c.num[1];
        dragTo_[0] = c.num[2];
        dragTo_[1] = c.num[3];
        // A held touch is carried on instead of begun again. The drag sends no end, so the touch
        // stays down until a later up, tap or down ends it.
        if (!down_) touch(d, "began", dragFrom_[0], dragFrom_[1]);
        // At least one move is needed to reach the end point, even when the time rounds to 0
        // frames.
        dragTotal_ = std::max(1L, framesFor(c.num[4], interval));
        dragLeft_ = dragTotal_;
        // The first move comes in the next frame, so every move sees a tick between them.
        return true;
    }
    if (c.op == "key") {
        const std::string& k = c.words[0];
        // An unrecognised key name is not an error; it is sent as KeyCode::Other.
        KeyCode code = k == "back"        ? KeyCode::Back
                       : k == "escape"    ? KeyCode::Escape
                       : k == "backspace" ? KeyCode::Backspace
                       : k == "menu"      ? KeyCode::Menu
                                          : KeyCode::Other;
        d.events().keyReleased(code);
        return false;
    }
    if (c.op == "host") {
        if (hooks_.host) hooks_.host(c.words);
        return false;
    }
    if (c.op == "dump") {
        if (hooks_.dump) hooks_.dump();
        return false;
    }
    if (c.op == "screenshot") {
        if (hooks_.screenshot) hooks_.screenshot(c.words[0]);
        return false;
    }
    // Only sets a flag; commands after it still run in the same frame.
    if (c.op == "run") keepRunning_ = true;
    return false;
}

void ScriptRunner::frame(Director& d) {
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    if (dragLeft_ > 0) {
        // Counts from 1 to dragTotal_. A 3-frame drag from x = 0 to x = 90 moves to 30, 60 and 90,
        // and the last step uses the target itself so that rounding cannot miss it.
        const long done = dragTotal_ - dragLeft_ + 1;
        const float f = static_cast<float>(done) / static_cast<float>(dragTotal_);
        const float x =
            done == dragTotal_ ? dragTo_[0] : dragFrom_[0] + (dragTo_[0] - dragFrom_[0]) * f;
        const float y =
            done == dragTotal_ ? dragTo_[1] : dragFrom_[1] + (dragTo_[1] - dragFrom_[1]) * f;
        touch(d, "moved", x, y);
        --dragLeft_;
        return;
    }
    // No return here: the commands after a tap start in the same frame as its release.
    if (tapUp_) {
        tapUp_ = false;
        touch(d, "ended", last_[0], last_[1]);
    }
    while (next_ < commands_.size()) {
        const Command& c = commands_[next_++];
        if (execute(c, d)) return;
    }
}

// Phases other than began and moved are written as up, without a position, since the runner ends a
// touch at its last point.
void ScriptRecorder::touch(uint64_t frame, const char* phase, float x, float y) {
    char buf[96];
    const std::string p = phase;
    if (p == "began")
        std::snprintf(buf, sizeof buf, "down %.2f %.2f", x, y);
    else if (p == "moved")
        std::snprintf(buf, sizeof buf, "move %.2f %.2f", x, y);
    else
        std::snprintf(buf, sizeof buf, "up");
    entries_.push_back({frame, buf});
}

void ScriptRecorder::key(uint64_t frame, const std::string& name) {
    entries_.push_back({frame, "key " + name});
}

// Entries are written in the order they were added, and those of one frame get no wait between
// them, so they replay together. At 60 fps a gap of 30 frames becomes "wait 0.500000"; replay
// needs the same interval to get 30 back.
std::string ScriptRecorder::text(uint64_t endFrame, double interval) const {
    std::string out = "# recorded input; replay with --script and the same --seed and --host\n";
    uint64_t at = 0;
    auto waitTo = [&](uint64_t frame) {
        // Also keeps the unsigned subtraction below from wrapping.
        if (frame <= at) return;
        char buf[48];
        std::snprintf(buf, sizeof buf, "wait %.6f\n", static_cast<double>(frame - at) * interval);
        out += buf;
        at = frame;
    };
    for (const Entry& e : entries_) {
        waitTo(e.frame);
        out += e.line + "\n";
    }
    waitTo(endFrame);
    return out;
}

namespace {
// Appends one node's object to `out`. Children are gathered by recursion into a separate string
// and inserted as raw JSON, in getChildren() order; the picture field is left out when the name is
// empty.
void dumpNode(const Node& n, std::string& out) {
    JsonObject o;
    o.str("kind", n.kind());
    const std::string pic = n.pictureName();
    if (!pic.empty()) o.str("picture", pic);
    o.num("x", n.getPositionX(), 2)
        .num("y", n.getPositionY(), 2)
        .num("scale_x", n.getScaleX(), 4)
        .num("scale_y", n.getScaleY(), 4)
        .num("rotation", n.getRotation(), 2)
        .integer("opacity", n.getOpacity())
        .boolean("visible", n.isVisible())
        .integer("z", n.getLocalZOrder())
        .integer("tag", n.getTag());
    std::string children = "[";
    bool first = true;
    for (const auto& c : n.getChildren()) {
        if (!first) children += ",";
        first = false;
        dumpNode(*c, children);
    }
    children += "]";
    o.raw("children", children);
    out += o.text();
}
}  // namespace

std::string dumpSceneGraph(const Node& root) {
    std::string out;
    dumpNode(root, out);
    return out;
}

}  // namespace engine
