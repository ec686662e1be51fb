// puppyday_room_artgen: writes every room cleanup picture into the asset folder, and for
// review a contact sheet.
//
//   puppyday_room_artgen --out DIR [--sheet FILE] [--jobs N]
#include <cstdio>
#include <string>
#include <vector>

#include "room.h"
#include "room_manifest.h"
#include "generator.h"

namespace {

using namespace art;
using namespace art::room;

// Pictures swapped into a sprite that keeps its first picture's rectangle: (first, swapped in).
constexpr const char* kSwaps[][2] = {
    {"broken_lemp.png", "fix_lemp.png"},
    {"poop_remove_tool.png", "poop_remove_tool_use.png"},
};

const RoomPicture* find(const char* name) {
  for (const auto& p : kRoomPictures)
    if (std::string(p.name) == name) return &p;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const GenArgs args = parse_args(argc, argv, {});
  auto jobs = listed(kRoomPictures);
  if (!attach_drawers(jobs, drawers(), "room artgen")) return 1;
  for (const auto& swap : kSwaps) {
    const RoomPicture* a = find(swap[0]);
    const RoomPicture* b = find(swap[1]);
    if (!a || !b || a->w != b->w || a->h != b->h) {
      std::fprintf(stderr, "room artgen: %s must have the size of %s\n", swap[1], swap[0]);
      return 1;
    }
  }
  if (!write_all(jobs, args.out, args.jobs, "room artgen")) return 1;
  if (!args.sheet.empty()) contact_sheet(jobs, args.out, args.sheet, {.cols = 7});
  std::printf("room artgen: %zu pictures\n", jobs.size());
  return 0;
}
