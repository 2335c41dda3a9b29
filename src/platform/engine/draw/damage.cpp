/*
 * Finds which parts of the screen must be redrawn by comparing this frame's pieces with the last
 * frame's. After Begin, each Record turns what was added to the list since the call before it into
 * a piece with bounds, a digest of its look and its opaque area. Finish matches the pieces by key,
 * gathers the damage and keeps this frame for the next comparison. Changes wholly under an
 * unchanged opaque piece are left out. IsCovered answers for the frame finished last.
 */
#include "platform/engine/draw/damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tessary {
namespace {

// Filtering and edge smoothing reach a pixel beyond a shape's corners.
constexpr int kBleed = 1;

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

bool Holds(const PixelRect& outer, const PixelRect& inner) {
  return inner.IsEmpty() || (outer.Left <= inner.Left && outer.Top <= inner.Top &&
                             inner.Right <= outer.Right && inner.Bottom <= outer.Bottom);
}

bool Touches(const PixelRect& a, const PixelRect& b) {
  return a.Left <= b.Right && b.Left <= a.Right && a.Top <= b.Bottom && b.Top <= a.Bottom;
}

std::int64_t AreaOf(const PixelRect& area) {
  return area.IsEmpty() ? 0 : std::int64_t{area.Right - area.Left} * (area.Bottom - area.Top);
}

// Equal digests are taken to mean an equal look. The order in which values are mixed in matters.
class Digest {
 public:
  void Mix(std::uint64_t value) {
    _state = (_state ^ value) * 0x100000001B3ULL;
    // Multiplying carries changes only to higher bits; the shift brings them down again.
    _state ^= _state >> 29;
  }
  void MixBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (; size >= 8; size -= 8, bytes += 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes, 8);
      Mix(word);
    }
    std::uint64_t rest = 0;
    std::memcpy(&rest, bytes, size);
    // The tail has 0 to 7 bytes. Its length goes into the top byte, so one zero byte differs from
    // none.
    Mix(rest ^ size << 56);
  }
  std::uint64_t Value() const { return _state; }

 private:
  std::uint64_t _state = 0xCBF29CE484222325ULL;
};

}  // namespace

void Damage::Add(const PixelRect& area) {
  if (area.IsEmpty() || Everything) return;
  PixelRect grown = area;
  // A joined area may now touch one that was passed over, so the search starts again: 0-10 and
  // 20-30 with 10-20 added end as 0-30. The areas kept therefore do not touch.
  for (bool joined = true; joined;) {
    joined = false;
    for (auto it = Areas.begin(); it != Areas.end(); ++it) {
      if (!Touches(*it, grown)) continue;
      grown = Union(*it, grown);
      Areas.erase(it);
      joined = true;
      break;
    }
  }
  Areas.push_back(grown);
}

void DamageTracker::Begin(const DrawList& list) {
  _pieces.clear();
  _vertex = list.Vertices.size();
  _index = list.Indices.size();
}

void DamageTracker::Record(const void* key, const DrawList& list, const PixelRect& opaque) {
  const std::size_t vertexEnd = list.Vertices.size(), indexEnd = list.Indices.size();
  // Without new indices nothing is drawn, so no piece is kept and the key counts as absent from
  // this frame.
  if (indexEnd == _index) {
    _vertex = vertexEnd;
    return;
  }
  float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (std::size_t at = _vertex; at < vertexEnd; ++at) {
    const Vertex& vertex = list.Vertices[at];
    left = std::min(left, vertex.X);
    right = std::max(right, vertex.X);
    top = std::min(top, vertex.Y);
    bottom = std::max(bottom, vertex.Y);
  }
  Digest look;
  look.MixBytes(list.Vertices.data() + _vertex, (vertexEnd - _vertex) * sizeof(Vertex));
  for (std::size_t at = _index; at < indexEnd; ++at) {
    // Counted from the piece's first vertex, so its digest stays the same when earlier pieces grow
    // or shrink: 40, 41, 42 from 40 become 0, 1, 2.
    look.Mix(static_cast<std::uint64_t>(list.Indices[at] - static_cast<int>(_vertex)));
  }
  PixelRect clip = list.Batches.back().Clip;
  // Walks back over the batches that hold the piece's indices. One may have begun with an earlier
  // piece, so its start then counts as 0: max(90, 100) - 100.
  for (auto batch = list.Batches.rbegin(); batch != list.Batches.rend(); ++batch) {
    const auto first = static_cast<std::size_t>(batch->FirstIndex);
    if (first + static_cast<std::size_t>(batch->IndexCount) <= _index) break;
    look.Mix(batch->Source ? batch->Source->Serial : 0);
    look.MixBytes(&batch->Clip, sizeof(PixelRect));
    look.Mix(std::max(first, _index) - _index);
    clip = Union(clip, batch->Clip);
  }
  // Rounded outwards, then widened: 10.4 to 20.2 becomes 9 to 22.
  const PixelRect bounds{
      static_cast<int>(std::floor(std::max(left, -1.0f))) - kBleed,
      static_cast<int>(std::floor(std::max(top, -1.0f))) - kBleed,
      static_cast<int>(std::ceil(std::min(right, static_cast<float>(list.Size.x) + 1))) + kBleed,
      static_cast<int>(std::ceil(std::min(bottom, static_cast<float>(list.Size.y) + 1))) + kBleed};
  const PixelRect screen{0, 0, list.Size.x, list.Size.y};
  _pieces.push_back(
      {key, bounds.Within(clip).Within(screen), look.Value(), opaque.Within(clip).Within(screen)});
  _vertex = vertexEnd;
  _index = indexEnd;
}

// Only a later piece can cover, and one alone must hold the whole area; several that do so
// together do not count.
bool DamageTracker::IsUnder(const std::vector<Cover>& covers, std::size_t at,
                            const PixelRect& area) {
  return std::ranges::any_of(
      covers, [&](const Cover& cover) { return cover.At > at && Holds(cover.Area, area); });
}

Damage DamageTracker::Finish(const DrawList& list) {
  Damage damage;
  boost::unordered_flat_map<const void*, std::size_t> at;
  at.reserve(_pieces.size());
  bool isDoubled = false;
  // A key recorded twice cannot be matched with the last frame, so everything is redrawn.
  for (std::size_t i = 0; i < _pieces.size(); ++i)
    isDoubled |= !at.emplace(_pieces[i].Key, i).second;

  damage.Everything = isDoubled || list.Size != _sizeBefore || list.Background != _backgroundBefore;
  // Which pieces stayed as they were, by their place in this frame and in the last.
  std::vector<std::size_t> placeBefore(_pieces.size(), SIZE_MAX);
  std::vector<Cover> covers, steadyCovers, steadyCoversBefore;
  std::size_t lastKept = 0;
  bool isFirstKept = true;
  for (std::size_t i = 0; i < _pieces.size() && !damage.Everything; ++i) {
    const Piece& piece = _pieces[i];
    if (!piece.Opaque.IsEmpty()) covers.push_back({i, piece.Opaque});
    const auto before = _beforeAt.find(piece.Key);
    if (before == _beforeAt.end()) continue;
    // What stayed must keep its order, or it may now cover what it lay under.
    if (!isFirstKept && before->second <= lastKept) damage.Everything = true;
    lastKept = before->second;
    isFirstKept = false;
    placeBefore[i] = before->second;
    const Piece& old = _before[before->second];
    // Its place is noted for both frames, since vanished pieces have a place only in the last.
    if (old.Look == piece.Look && old.Bounds == piece.Bounds && !piece.Opaque.IsEmpty()) {
      steadyCovers.push_back({i, piece.Opaque});
      steadyCoversBefore.push_back({before->second, piece.Opaque});
    }
  }

  for (std::size_t i = 0; i < _pieces.size() && !damage.Everything; ++i) {
    const Piece& piece = _pieces[i];
    if (placeBefore[i] == SIZE_MAX) {
      if (!IsUnder(steadyCovers, i, piece.Bounds)) damage.Add(piece.Bounds);
      continue;
    }
    const Piece& old = _before[placeBefore[i]];
    if (old.Look == piece.Look && old.Bounds == piece.Bounds) continue;
    // Both the area it left and the one it took need redrawing. Kept pieces have the same order in
    // both frames by now, so this frame's place serves for both.
    if (!IsUnder(steadyCovers, i, old.Bounds)) damage.Add(old.Bounds);
    if (!IsUnder(steadyCovers, i, piece.Bounds)) damage.Add(piece.Bounds);
  }
  for (std::size_t k = 0; k < _before.size() && !damage.Everything; ++k) {
    const Piece& old = _before[k];
    if (!at.contains(old.Key) && !IsUnder(steadyCoversBefore, k, old.Bounds))
      damage.Add(old.Bounds);
  }

  if (damage.Areas.size() > kMostAreas) {
    PixelRect all = damage.Areas.front();
    for (const PixelRect& area : damage.Areas) all = Union(all, area);
    damage.Areas = {all};
  }
  std::int64_t covered = 0;
  // The areas do not overlap, so no pixel is counted twice.
  for (const PixelRect& area : damage.Areas) covered += AreaOf(area);
  const auto whole = static_cast<float>(AreaOf({0, 0, list.Size.x, list.Size.y}));
  if (static_cast<float>(covered) > kMostShare * whole) damage.Everything = true;
  if (damage.Everything) damage.Areas.clear();

  // The first loop may have stopped before it saw every piece, yet IsCovered needs all the covers.
  if (damage.Everything) {
    covers.clear();
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
      if (!_pieces[i].Opaque.IsEmpty()) covers.push_back({i, _pieces[i].Opaque});
    }
  }
  // The map and the covers index into the pieces kept here, so all three must change together.
  std::swap(_before, _pieces);
  _beforeAt = std::move(at);
  _coversBefore = std::move(covers);
  _sizeBefore = list.Size;
  _backgroundBefore = list.Background;
  return damage;
}

bool DamageTracker::IsCovered(const void* key) const {
  const auto found = _beforeAt.find(key);
  return found != _beforeAt.end() &&
         IsUnder(_coversBefore, found->second, _before[found->second].Bounds);
}

}  // namespace tessary
