// Every picture of the feeding activity that this generator writes: name and size in pixels
// (= design points). Cairo-free, so a test can read it. SIZES.md says why each size is what it
// is; the rig parts, back, more and next come from ../.
#pragma once

namespace art::feeding {

struct FeedingPicture {
  const char* name;
  int w, h;
};

// clang-format off
inline constexpr FeedingPicture kFeedingPictures[] = {
  {"eating_view_bg.png",                768, 1024},
  {"bone_tol.png",                      200,  130},
  {"think_1.png",                       300,  300},
  {"think_2.png",                       300,  300},
  {"think_3.png",                       300,  300},
  {"think_4.png",                       300,  300},
  {"milK_and_water_bowl.png",           130,  110},
  {"food_bowl_tool.png",                104,  100},
  {"milk.png",                           80,  130},
  {"water_panel.png",                    96,  140},
  {"food_tool.png",                     110,  140},
  {"hand.png",                          120,  120},
  {"food_bowl_down.png",                300,  190},
  {"food_bowl_up.png",                  300,  190},
  {"water_and_milk_bowl_use_down.png",  300,  190},
  {"water_and_milk_bowl_use_up.png",    300,  190},
  {"inside_milk.png",                   230,   60},
  {"inside_water.png",                  230,   60},
  {"inside_food.png",                   230,   90},
  {"inside_bone_1.png",                 170,  100},
  {"inside_bone_2.png",                 170,  100},
  {"bowl_wash_popup.png",               768, 1024},
  {"bowl_wash_popup_up.png",            768, 1024},
  {"food_bowl.png",                     220,  130},
  {"water_milk_bowl.png",               220,  130},
  {"bowl_water_animation_1.png",         90,  180},
  {"bowl_water_animation_2.png",         90,  180},
  {"bowl_water_animation_3.png",         90,  180},
  {"bowl_water_animation_4.png",         90,  180},
  {"milk_animation_1.png",              300,  340},
  {"milk_animation_2.png",              300,  340},
  {"milk_animation_3.png",              300,  340},
  {"milk_animation_4.png",              300,  340},
  {"water_animation_11.png",            320,  300},
  {"water_animation_12.png",            320,  300},
  {"water_animation_13.png",            320,  300},
  {"water_animation_14.png",            320,  300},
  {"puppy_food_1.png",                  340,  320},
  {"puppy_food_2.png",                  340,  320},
  {"puppy_food_3.png",                  340,  320},
  {"puppy_food_4.png",                  340,  320},
  {"CloseNormal.png",                    40,   40},
};
// clang-format on

}  // namespace art::feeding
