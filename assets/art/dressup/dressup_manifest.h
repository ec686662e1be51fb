// Every picture of the dress-up activity that this generator writes: name and size in pixels
// (= design points). Cairo-free, so a test can read it. SIZES.md says why each size is what it
// is; the dress-up body, the face parts, back, more and next come from ../.
#pragma once

namespace art::dressup {

struct DressupPicture {
  const char* name;
  int w, h;
};

// Where each item sprite stands (design points, y up): every picture of a category is drawn
// at the same size around the same centre, since the sprite keeps its first picture's rectangle.
struct ItemPlace {
  const char* pattern;  // "%d" = variant
  int variants;
  double x, y;
  int w, h;
};
// clang-format off
inline constexpr ItemPlace kClothes  {"cloth-%d.png",  8, 346, 232, 480, 360};
inline constexpr ItemPlace kBelts    {"belt-%d.png",   8, 374, 301, 420, 350};
inline constexpr ItemPlace kGoggles  {"goggle-%d.png", 7, 395, 439, 440, 170};
inline constexpr ItemPlace kHats     {"hat-%d.png",    8, 397, 534, 440, 580};
inline constexpr ItemPlace kToys     {"toy-%d.png",    8, 556, 196, 170, 200};
inline constexpr ItemPlace kItems[] = {kClothes, kBelts, kGoggles, kHats, kToys};

inline constexpr DressupPicture kDressupScreens[] = {
  {"dressup-screen-bg.png",                   768, 1024},
  {"play-area-selection-screen-bg-ip-5.png",  768, 1456},
  {"cloth-button.png",                        130,  130},
  {"belt-button.png",                         130,  130},
  {"goggle-button.png",                       130,  130},
  {"hat-button.png",                          130,  130},
  {"toy-button.png",                          130,  130},
};
// clang-format on

}  // namespace art::dressup
