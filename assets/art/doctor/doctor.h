// Drawers of the doctor pictures; doctor_manifest.h gives their names and sizes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "toolkit.h"

namespace art::doctor {

using Draw = std::function<void(cairo_t*, int w, int h)>;

// Name -> drawer, for every name of kDoctorPictures.
std::map<std::string, Draw> drawers();

// The clinic, the blanket, the x-ray film, the panel buttons and the bandages (doctor_room.cpp).
void add_room_drawers(std::map<std::string, Draw>& out);
// The ailments, the opening dressing and the ten tools (doctor_tools.cpp).
void add_tool_drawers(std::map<std::string, Draw>& out);

// The tool icons shared by the big tools and the panel buttons; each is drawn in a frame whose
// origin is the finger (the big picture's centre), at full size.
enum class Tool {
    Remover,
    Dropper,
    Cutter,
    Plucker,
    Syringe,
    Stethoscope,
    IceBag,
    XRay,
    Cream,
    Tablet
};
void draw_tool(cairo_t* cr, Tool which, bool alt = false);

// One bandage design k (1..8) along +x, centred, length by height.
void draw_plaster(cairo_t* cr, int k, double length, double height);

constexpr double kPi = 3.14159265358979323846;
inline double rad(double deg) {
    return deg * kPi / 180.0;
}

// A tiny fixed-seed generator, so scattered details come out the same on every build.
class Rng {
public:
    explicit Rng(uint32_t seed) : s_(seed * 2654435761u + 1u) {}
    double next() {  // 0..1
        s_ = s_ * 1664525u + 1013904223u;
        return (s_ >> 8) / 16777216.0;
    }
    double range(double a, double b) { return a + (b - a) * next(); }

private:
    uint32_t s_;
};

// A round stroke with a dark outline around it (tubes, handles, sticks).
void tube(cairo_t* cr, double width, Color fill, double line = kLineSmall);

}  // namespace art::doctor
