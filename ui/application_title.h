#pragma once

namespace orbelin {

// The program's title: the caption of every message box it shows.
inline constexpr char kApplicationTitle[] = "Trevalon";

}  // namespace orbelin
