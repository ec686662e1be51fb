// Every picture of the house-building activity that this generator writes: name, size in
// pixels (= design points) and the design point its centre stands on in the finished house.
// Cairo-free, so a test can read it. SIZES.md says why each size is what it is; back, More,
// next, the hint hand and the puppies dog%d.png come from other generators.
#pragma once

namespace art::house {

struct HousePicture {
  const char* name;
  int w, h;
  double x, y;  // design point of the picture centre where the scene places it (y up)
};

// clang-format off
inline constexpr HousePicture kHousePictures[] = {
  {"puppy_house_making_bg.png",     768, 1024, 384, 512},
  {"left_back_stick.png",            70,  440, 200, 540},
  {"left_front_stck.png",            70,  440, 139, 432},
  {"left_up_stick.png",             150,  150, 171, 728},
  {"up_stick.png",                  480,   56, 412, 779},
  {"right_back_stick.png",           70,  440, 614, 532},
  {"right_front_stck.png",           70,  440, 674, 435},
  {"right_up_stick.png",            150,  150, 653, 726},
  {"down.png",                      640,  160, 413, 334},
  {"house_decorate_back.png",       380,  440, 399, 600},
  {"carten_side_right.png",         170,  340, 680, 493},
  {"carten_side_left.png",          170,  340, 143, 493},
  {"top.png",                       220,  130, 401, 830},
  {"up_squre.png",                  640,  190, 395, 731},
  {"back_thumb.png",                140,  128, 390,  64},
  {"carten_side_right_thumb.png",   140,  128, 390,  64},
  {"carten_side_left_thumb.png",    140,  128, 390,  64},
  {"top_thumb.png",                 140,  128, 390,  64},
  {"up_squret_thumb.png",           140,  128, 390,  64},
  {"down_thumb.png",                140,  128, 390,  64},
  {"pillow_1.png",                  420,  220, 393, 491},
  {"pillow_2.png",                  420,  220, 393, 491},
  {"pillow_3.png",                  420,  220, 393, 491},
  {"pillow_4.png",                  420,  220, 393, 491},
  {"pillow_5.png",                  420,  220, 393, 491},
  {"pillow_6.png",                  420,  220, 393, 491},
  {"pillow_7.png",                  420,  220, 393, 491},
  {"pillow_8.png",                  420,  220, 393, 491},
  {"pillow_9.png",                  420,  220, 393, 491},
  {"pillow_10.png",                 420,  220, 393, 491},
  {"soft_sheet_1.png",              460,  130, 403, 321},
  {"soft_sheet_2.png",              460,  130, 403, 321},
  {"soft_sheet_3.png",              460,  130, 403, 321},
  {"soft_sheet_4.png",              460,  130, 403, 321},
  {"soft_sheet_5.png",              460,  130, 403, 321},
  {"soft_sheet_6.png",              460,  130, 403, 321},
  {"soft_sheet_7.png",              460,  130, 403, 321},
  {"soft_sheet_8.png",              460,  130, 403, 321},
  {"soft_sheet_9.png",              460,  130, 403, 321},
  {"soft_sheet_10.png",             460,  130, 403, 321},
  {"bunting_1.png",                 600,  210, 388, 722},
  {"bunting_2.png",                 600,  210, 388, 722},
  {"bunting_3.png",                 600,  210, 388, 722},
  {"bunting_4.png",                 600,  210, 388, 722},
  {"bunting_5.png",                 600,  210, 388, 722},
  {"bunting_6.png",                 600,  210, 388, 722},
  {"bunting_7.png",                 600,  210, 388, 722},
  {"bunting_8.png",                 600,  210, 388, 722},
  {"bunting_9.png",                 600,  210, 388, 722},
  {"bunting_10.png",                600,  210, 388, 722},
  {"pillow_button.png",             130,  130, 142,  93},
  {"soft_sheet_button.png",         130,  130, 388,  93},
  {"bunting_button.png",            130,  130, 621,  93},
};
// clang-format on

}  // namespace art::house
