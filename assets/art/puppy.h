// The four puppies. Every part is drawn in design space (768 x 1024 canvas, y down on the
// Cairo side: canvas y = 1024 - design y) at the pet rig's place, so the part
// pictures cut out around the rig positions fit together by construction.
#pragma once

#include "toolkit.h"

namespace art::puppy {

enum class Part {
    Tail,
    Body,
    LeftHand,
    RightHand,
    Head,
    RightLeg,
    LeftLeg,
    LeftEar,
    RightEar,
    Nose,
    Eyes,
    LeftPupil,
    RightPupil,
    LeftBrow,
    RightBrow,
    Mouth
};

struct RigEntry {
    Part part;
    const char* file;  // %d = puppy number
    double x, y;       // design position of the picture centre (anchor 0.5, 0.5)
    int w, h;          // picture size, as in the manifest
};
// The rig table, in creation (drawing) order.
extern const RigEntry kRig[16];

// Draws one part in design space. variant: eye picture 1..5 for Eyes, mouth 2..6 for Mouth.
void draw_part(cairo_t* cr, int pup, Part part, int variant = 0);

struct Pose {
    int mouth = 3;
    int eyes = 1;  // 1 = open with pupils; 2..4 blink pictures over them
    bool hands_on_top = false;
    bool wave = false;  // right front leg raised over the head's side
};
// The whole puppy in design space, parts in rig order.
void draw_whole(cairo_t* cr, int pup, const Pose& pose = {});
// The whole puppy scaled into the rectangle (x, y, w, h), feet on its bottom edge.
void draw_whole_in(cairo_t* cr, int pup, double x, double y, double w, double h,
                   const Pose& pose = {});

// Close-ups and special pictures (Parts 4.3, 5.1, 8.1), each drawn into a canvas of its size.
void draw_open_mouth(cairo_t* cr, int pup, double w, double h);
void draw_paws(cairo_t* cr, int pup, double w, double h);
void draw_face_skin(cairo_t* cr, int pup, double w, double h);
void draw_body_skin(cairo_t* cr, int pup, double w, double h);
// Dress-up body: tail, body, legs and feet shifted by the dress-up offset.
void draw_dressup_body(cairo_t* cr, int pup);

}  // namespace art::puppy
