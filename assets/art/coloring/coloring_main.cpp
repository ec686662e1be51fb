// puppyday_coloring_artgen: writes every coloring picture into the asset folder, and for
// review a contact sheet.
//
//   puppyday_coloring_artgen --out DIR [--sheet FILE]
#include <cstdio>
#include <string>
#include <vector>

#include "coloring.h"
#include "coloring_manifest.h"
#include "generator.h"

namespace {

using namespace art;
using namespace art::coloring;

// Lists every picture as a job, gives the jobs their drawers, writes the files and, if asked, lays
// them out on a contact sheet. The 13 fixed names come from the manifest and each page adds four
// more, 49 in all. Page jobs start with an empty drawer that attach_drawers fills from drawers(),
// so both places must build identical names.
std::vector<PictureJob> all_pictures() {
  std::vector<PictureJob> out = listed(kColoringPictures);
  for (int n = 1; n <= kPages; ++n) {
    const std::string k = std::to_string(n);
    out.push_back({"coloring_frame_" + k + ".png", kThumbW, kThumbH, {}});
    out.push_back({k + "_w.png", kPageW, kPageH, {}});
    out.push_back({k + "_ot.png", kPageW, kPageH, {}});
    out.push_back({k + "_p.png", kAreaW, kAreaH, {}});
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const GenArgs args = parse_args(argc, argv, {.jobs = false});
  auto jobs = all_pictures();
  // A failure here ends the run before write_all is reached.
  if (!attach_drawers(jobs, drawers(), "coloring artgen")) return 1;
  if (!write_all(jobs, args.out, args.jobs, "coloring artgen")) return 1;
  if (!args.sheet.empty())
    contact_sheet(jobs, args.out, args.sheet, {.background = {0.85, 0.83, 0.8}, .checker = false});
  return 0;
}
