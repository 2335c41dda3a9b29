// Picture clues, drawn from the glyphs of a colour emoji font.
#pragma once

#include <filesystem>

namespace tessary::boards {

// Writes `folder`/NAME.png for every line "NAME emoji" of `list`. Throws std::runtime_error.
void DrawPictures(const std::filesystem::path& list, const std::filesystem::path& font,
                  const std::filesystem::path& folder);

}  // namespace tessary::boards
