/*
 * Backs a frame's data: texture serials, the overlap of two pixel rectangles, and the reuse and
 * comparison of draw lists.
 */
#include "platform/engine/draw/draw_list.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace tessary {
namespace {

template <typename T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  // An empty vector may hand out a null pointer, which memcmp must not be given, so two empty
  // lists count as equal before it is reached.
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

std::uint64_t NewTextureSerial() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

PixelRect PixelRect::Within(const PixelRect& other) const {
  // Rectangles that do not meet give a reversed one: 0 to 10 within 20 to 30 has Left 20 and Right
  // 10, which IsEmpty reports.
  return {std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
          std::min(Bottom, other.Bottom)};
}

void DrawList::Reset(glm::ivec2 size) {
  Size = size;
  Background = {0, 0, 0, 255};
  Vertices.clear();
  Indices.clear();
  Batches.clear();
}

bool DrawList::operator==(const DrawList& other) const {
  return Size == other.Size && Background == other.Background && Batches == other.Batches &&
         SameBytes(Vertices, other.Vertices) && SameBytes(Indices, other.Indices);
}

}  // namespace tessary
