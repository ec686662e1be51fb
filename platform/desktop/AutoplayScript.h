#pragma once
// The --autoplay demo: autoplay.script, built into the binary.

#include <string_view>

namespace desktop {

std::string_view autoplayScript();

}  // namespace desktop
