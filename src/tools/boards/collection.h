// All the boards of the game: which to make, where their files go, and the two settings that tell
// the game about them.
#pragma once

#include <cstdint>
#include <filesystem>

namespace tessary::boards {

// Reads `root`/lexicons, and replaces the boards under `root`/content and `root`/assets. The
// dictionaries (Debian's /usr/share) tell which answers are forms of one word and which fill-ins
// another word completes; the language's word list must be there.
void MakeCollection(const std::filesystem::path& root, uint64_t seed,
                    const std::filesystem::path& dictionaries);

}  // namespace tessary::boards
