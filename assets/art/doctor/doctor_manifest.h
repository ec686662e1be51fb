// Every picture of the doctor activity that this generator writes: name and size in pixels
// (= design points). Cairo-free, so a test can read it. SIZES.md says why each size is what
// it is; the rig parts, close-ups, shared buttons, stars, drops, nails and bars come from
// ../ and ../grooming/.
#pragma once

namespace art::doctor {

struct DoctorPicture {
    const char* name;
    int w, h;
};

// clang-format off
inline constexpr DoctorPicture kDoctorPictures[] = {
  // Room
  {"doctor-screen-bg.png",         768, 1024},
  {"doctor-screen-bg-ip-5.png",    768, 1456},
  {"sheeting.png",                 540,  260},
  {"x-ray.png",                    480,  580},
  // Tool panel
  {"doctor_button1.png",           130,  130},
  {"doctor_button2.png",           130,  130},
  {"doctor_button3.png",           130,  130},
  {"doctor_button4.png",           130,  130},
  {"doctor_button5.png",           130,  130},
  {"doctor_button6.png",           130,  130},
  {"doctor_button7.png",           130,  130},
  {"doctor_button8.png",           130,  130},
  {"doctor_button9.png",           130,  130},
  {"doctor_button10.png",          130,  130},
  // Ailments and the opening dressing
  {"head-injury.png",              120,  100},
  {"pipble-on-face.png",           120,  100},
  {"injury-9.png",                 120,  100},
  {"left-eye-redness.png",         130,  140},
  {"right-eye-redness.png",        130,  140},
  {"left-eye-redness-1.png",       130,  140},
  {"right-eye-redness-1.png",      130,  140},
  {"woodden-nail.png",              56,   56},
  {"injury-1.png",                 100,   80},
  {"cotton.png",                   130,  110},
  {"cream.png",                    140,  180},
  // Tools, their marks, probes and close-up pieces
  {"pipble.png",                   300,  240},
  {"pipble-remover.png",           150,  150},
  {"eye-droper.png",               150,  170},
  {"nail-cutter-1.png",            200,  170},
  {"nail-cutter-2.png",            200,  170},
  {"cut-nail.png",                  80,   80},
  {"cut_nail_1.png",                48,   64},
  {"cut_nail_2.png",                48,   64},
  {"cut_nail_3.png",                48,   64},
  {"cut_nail_4.png",                48,   64},
  {"cut_nail_5.png",                48,   64},
  {"cut_nail_6.png",                48,   64},
  {"woodden-nail-remover-1.png",   200,  120},
  {"woodden-nail-remover-2.png",   200,  120},
  {"injection-part-1.png",         210,  220},
  {"injection-part-2.png",         210,  220},
  {"injection-liquide.png",        210,  220},
  {"injection-liquide_use.png",     36,  151},
  {"indicator.png",                 90,   90},
  {"stethoscope.png",              220,  220},
  {"heart-button.png",             150,  150},
  {"heart.png",                    100,   90},
  {"Ice-bag.png",                  170,  150},
  {"cream_use.png",                180,  110},
  {"tablet.png",                   110,   80},
  {"x-ray-tool.png",               170,  150},
  // Bandage panel and the head bandages
  {"bandage-panel.png",            600,  720},
  {"close_button.png",             100,  100},
  {"panel-bandage-1.png",          136,  100},
  {"panel-bandage-2.png",          136,  100},
  {"panel-bandage-3.png",          136,  100},
  {"panel-bandage-4.png",          136,  100},
  {"panel-bandage-5.png",          136,  100},
  {"panel-bandage-6.png",          136,  100},
  {"panel-bandage-7.png",          136,  100},
  {"panel-bandage-8.png",          136,  100},
  {"bandage-1.png",                210,   90},
  {"bandage-2.png",                210,   90},
  {"bandage-3.png",                210,   90},
  {"bandage-4.png",                210,   90},
  {"bandage-5.png",                210,   90},
  {"bandage-6.png",                210,   90},
  {"bandage-7.png",                210,   90},
  {"bandage-8.png",                210,   90},
};
// clang-format on

}  // namespace art::doctor
