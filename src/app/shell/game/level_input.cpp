/*
 * Shortens a path to its last 30 code points, decoding it first so that no UTF-8 character is
 * split.
 */
#include "app/shell/game/level_input.h"

#include "platform/core/text/unicode.h"

namespace tessary {

std::string LoadedLevelData::GetShortPath() const {
  constexpr std::size_t kLength = 30;
  const std::u32string path = DecodeUtf8(Path);
  return path.size() <= kLength ? Path : EncodeUtf8(path.substr(path.size() - kLength));
}

}  // namespace tessary
