// Every picture of the coloring activity that this generator writes: name and size in pixels
// (= design points). Cairo-free, so a test can read it. SIZES.md says why each size is what it
// is; the background, the dimmer, the watch-video popup and More come from ../.
#pragma once

namespace art::coloring {

struct ColoringPicture {
  const char* name;
  int w, h;
};

inline constexpr int kPages = 9;
// The painting page, its outline and its paint area share one centre.
inline constexpr int kPageW = 560, kPageH = 780;
inline constexpr int kAreaW = 540, kAreaH = 760;
inline constexpr int kThumbW = 180, kThumbH = 230;

// clang-format off
inline constexpr ColoringPicture kColoringPictures[] = {
  {"select_level_popup_penal.png", 700, 920},
  {"clouse.png",                   100, 100},
  {"level_add.png",    kThumbW, kThumbH},
  {"border2.png",                  590, 810},
  {"color_bg_up1.png",             768, 1024},
  {"penal.png",                    768, 1024},
  {"color_back.png",               100, 100},
  {"color_brush.png",              106, 102},
  {"white.png",                     76,  76},
  {"mesh.png",                      76,  76},
  {"reset.png",                    100, 100},
  {"delete.png",                   100, 100},
  {"level_button.png",             100, 100},
};
// clang-format on

// Per page n = 1..9: "coloring_frame_%d.png" (thumb), "%d_w.png" (page), "%d_ot.png"
// (outline), "%d_p.png" (paint area).

}  // namespace art::coloring
