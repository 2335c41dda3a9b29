// Tells which parts of the window a frame changes, from what each graphic drew in it and in the
// frame before, so that the window redraws only those and nothing at all when none changed.
#pragma once

#include <boost/unordered/unordered_flat_map.hpp>
#include <cstdint>
#include <vector>

#include "platform/engine/draw/draw_list.h"

namespace tessary {

// The parts of a frame that differ from the frame before.
struct Damage {
  bool Everything = false;
  std::vector<PixelRect> Areas;

  bool IsEmpty() const { return !Everything && Areas.empty(); }
  // Adds an area, joining it with those that it touches.
  void Add(const PixelRect& area);
};

class DamageTracker {
 public:
  // Past this many separate areas one redraw of all that holds them is cheaper, and past this share
  // of the window one of all of it.
  static constexpr std::size_t kMostAreas = 8;
  static constexpr float kMostShare = 0.6f;

  // Starts listening to a new frame.
  void Begin(const DrawList& list);
  // What was drawn so far has been thrown away.
  void Restart(const DrawList& list) { Begin(list); }
  // All that `list` gained since the last call came from the thing called `key`, which covers
  // `opaque` wholly.
  void Record(const void* key, const DrawList& list, const PixelRect& opaque = {});
  // Compares the frame with the one before it and keeps it for the next comparison. What changes
  // under something that has not changed and covers it counts for nothing.
  Damage Finish(const DrawList& list);

  // Whether all that the thing drew in the last finished frame lay under something opaque drawn
  // after it; false for one that drew nothing.
  bool IsCovered(const void* key) const;

 private:
  struct Piece {
    const void* Key;
    PixelRect Bounds;
    std::uint64_t Look;
    PixelRect Opaque;
  };
  // A piece that covers what lies under it, by its place in the frame.
  struct Cover {
    std::size_t At;
    PixelRect Area;
  };

  static bool IsUnder(const std::vector<Cover>& covers, std::size_t at, const PixelRect& area);

  std::vector<Piece> _pieces, _before;
  std::vector<Cover> _coversBefore;
  boost::unordered_flat_map<const void*, std::size_t> _beforeAt;
  glm::ivec2 _sizeBefore{-1};
  Pixel _backgroundBefore{};
  std::size_t _vertex = 0, _index = 0;
};

}  // namespace tessary
