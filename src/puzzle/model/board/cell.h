// The address of a board cell: x grows to the right, y grows upward, row 0 is the bottom row.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace tessary::puzzle {

using Cell = glm::ivec2;
using CellList = std::vector<Cell>;

inline constexpr Cell kRight{1, 0};
inline constexpr Cell kDown{0, -1};
inline constexpr Cell kLeft{-1, 0};
inline constexpr Cell kUp{0, 1};

inline bool SharesASide(Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

inline std::string ToString(Cell cell) { return fmt::format("({}, {})", cell.x, cell.y); }

template <typename Range, typename Value>
bool Contains(const Range& range, const Value& value) {
  return std::find(range.begin(), range.end(), value) != range.end();
}

// Removes one occurrence and tells whether there was one: letters are counted, not just listed.
template <typename T, typename Value>
bool RemoveFirst(std::vector<T>& list, const Value& value) {
  const auto found = std::find(list.begin(), list.end(), value);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

template <typename Range>
int Count(const Range& range) {
  return static_cast<int>(range.size());
}

}  // namespace tessary::puzzle
