// Every picture of the room cleanup activity that this generator writes: name and size in
// pixels (= design points). SIZES.md says why each size is what it is. Drawn elsewhere and
// reused: "dust.png" (grooming), "hand.png" and "CloseNormal.png" (feeding), back, more, next
// and the puppy (../).
#pragma once

namespace art::room {

struct RoomPicture {
  const char* name;
  int w, h;
};

// clang-format off
inline constexpr RoomPicture kRoomPictures[] = {
  {"room_cleanup_bg.png",          768, 1024},
  {"broken_lemp.png",              150,  220},
  {"fix_lemp.png",                 150,  220},
  {"mosquito.png",                 110,   90},
  {"water_on_floor.png",           260,  130},
  {"poop.png",                     110,   90},
  {"poop_remove_tool.png",         200,  220},
  {"poop_remove_tool_use.png",     200,  220},
  {"dustibin_down.png",            200,  300},
  {"dustibin_up.png",              200,  300},
  {"dust_remove.png",              220,  320},
  {"water_remove_tool.png",        180,  500},
  {"mosquito_tool.png",            240,  540},
  {"room_spray.png",               170,  300},
  {"lemp_popup.png",               720, 1000},
  {"lemp_popop_tranperent.png",    300,  640},
  {"lemp_Use_1.png",                90,  160},
  {"lemp_Use_2.png",               230,   70},
  {"lemp_Use_3.png",                44,  260},
  {"lemp_Use_4.png",               280,  150},
  {"lemp_thumb_1.png",             150,  150},
  {"lemp_thumb_2.png",             150,  150},
  {"lemp_thumb_3.png",             150,  150},
  {"lemp_thumb_4.png",             150,  150},
};
// clang-format on

}  // namespace art::room
