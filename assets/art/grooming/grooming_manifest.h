// Every picture of the grooming activity that this generator writes: name and size in
// pixels (= design points). Cairo-free, so a test can read it. SIZES.md says why each size is
// what it is; the rig parts, close-up paws and mouth, back, more and next come from ../.
#pragma once

namespace art::grooming {

struct GroomingPicture {
  const char* name;
  int w, h;
};

// clang-format off
inline constexpr GroomingPicture kGroomingPictures[] = {
  {"care-screen-bg.png",          768, 1024},
  {"care-screen-bg-ip-5.png",     768, 1456},
  {"charator-1-3-bowl.png",       420,  460},
  {"tap.png",                     140,  140},
  {"shower.png",                  300,  190},
  {"dust.png",                    300,  280},
  {"water.png",                   360,  480},
  {"shop_bubble.png",             100,  100},
  {"soap.png",                    150,  110},
  {"towel.png",                   170,  130},
  {"brush-button.png",            130,  130},
  {"ear-strimmer-button.png",     130,  130},
  {"nail-clinner-button.png",     130,  130},
  {"blank_button.png",            130,  130},
  {"staronpanel.png",             320,  320},
  {"star_particle.png",           150,  150},
  {"progress-bar-1.png",           64,  420},
  {"progress-bar-3.png",           40,  392},
  {"teeth.png",                   340,  150},
  {"teeth-dust.png",              130,  100},
  {"teeth-dust-1.png",            110,  100},
  {"teeth-dust-2.png",            110,  100},
  {"brush.png",                   440,  220},
  {"Star_c.png",                  110,  110},
  {"cline-nail1.png",              48,   64},
  {"cline-nail2.png",              48,   64},
  {"cline-nail3.png",              48,   64},
  {"cline-nail4.png",              48,   64},
  {"cline-nail5.png",              48,   64},
  {"cline-nail6.png",              48,   64},
  {"dust-nail1.png",               48,   64},
  {"dust-nail2.png",               48,   64},
  {"dust-nail3.png",               48,   64},
  {"dust-nail4.png",               48,   64},
  {"dust-nail5.png",               48,   64},
  {"dust-nail6.png",               48,   64},
  {"nail-clinner.png",            250,  220},
  {"drop.png",                     56,   72},
  {"ear-cline-bg.png",            680,  740},
  {"ear-dust.png",                100,  100},
  {"move-image.png",              200,  200},
};
// clang-format on

}  // namespace art::grooming
