#include "platform/engine/draw/atlas.h"

#include <algorithm>
#include <span>
#include <utility>

namespace tessary {
namespace {

constexpr int kLargestPacked = 512;
constexpr int kShelfStep = 8;
constexpr int kWhiteSize = 3;
constexpr std::uint64_t kFramesToKeepLarge = 120;
// A shelf is taken again only after this many frames without showing anything on it: what a screen
// shows again soon after, as the pictures of an animation or a popup that closes, stays at hand.
constexpr std::uint64_t kFramesToKeepShelf = 120;
constexpr std::uint64_t kFramesBetweenEmptyings = 120;

// Repeats the outermost pixels around the picture, so that filtering never reads a neighbour.
void PasteWithRim(const Bitmap& picture, Bitmap& onto, glm::ivec2 at) {
  const int width = picture.Width(), height = picture.Height();
  for (int y = -1; y <= height; ++y) {
    const Pixel* from = picture.Row(std::clamp(y, 0, height - 1));
    Pixel* to = onto.Row(at.y + y) + at.x;
    std::copy_n(from, width, to);
    to[-1] = from[0];
    to[width] = from[width - 1];
  }
}

void PasteWithRim(const Bitmap& picture, Texture& page, glm::ivec2 at) {
  if (!page.IsOnCardOnly) return PasteWithRim(picture, page.Pixels, at);
  Bitmap rimmed(picture.Size() + 2);
  PasteWithRim(picture, rimmed, {1, 1});
  page.Pastes.push_back({at - 1, std::move(rimmed)});
}

}  // namespace

std::uint64_t Atlas::NewSourceId() {
  static std::uint64_t last = 0;
  return ++last;
}

const std::shared_ptr<Texture>& Atlas::FirstPage() {
  if (_pages.empty()) AddPage();
  return _pages.front();
}

void Atlas::BeginFrame() {
  ++_frame;
  // The frame after an emptying shows how many pages what is shown needs.
  if (std::exchange(_wasEmptied, false)) _pageBudget = std::max<std::size_t>(_pages.size(), 1);
  // More than that holds mostly what was shown once and is no more. It all goes, and what is still
  // shown is stamped again on the first page, which keeps its size, so that what the atlas holds
  // stays as large as one screen needs. An animation that shows new sizes in every frame would
  // have everything stamped again in every frame, hence the pause between emptyings.
  if (_pages.size() > _pageBudget && _lastEmptied + kFramesBetweenEmptyings < _frame) {
    boost::unordered::erase_if(_entries, [this](const auto& entry) {
      return std::ranges::find(_large, entry.first) == _large.end();
    });
    _pages.resize(1);
    _shelves.clear();
    _freeTop = kWhiteSize;
    _wasEmptied = true;
    _lastEmptied = _frame;
  }
  std::erase_if(_large, [this](const AtlasKey& key) {
    return _entries.at(key).LastUsed + kFramesToKeepLarge < _frame && _entries.erase(key) > 0;
  });
}

const AtlasRegion& Atlas::Add(const AtlasKey& key, Stamp stamp) {
  const glm::ivec2 size = stamp.Pixels.Size();
  AtlasRegion region{.Size = size, .Offset = stamp.Offset};
  int shelfIndex = -1;
  if (std::max(size.x, size.y) > kLargestPacked) {
    region.Page = std::make_shared<Texture>(std::move(stamp.Pixels));
    region.BottomRight = {1, 1};
    _large.push_back(key);
  } else if (!stamp.Pixels.IsEmpty()) {
    shelfIndex = ShelfFor(size + 2);
    Shelf& shelf = _shelves[shelfIndex];
    const glm::ivec2 at(shelf.Filled + 1, shelf.Top + 1);
    shelf.Filled += size.x + 2;
    shelf.LastUsed = _frame;
    PasteWithRim(stamp.Pixels, *shelf.Page, at);
    region.Page = shelf.Page;
    const glm::vec2 pageSize = shelf.Page->Size();
    region.TopLeft = glm::vec2(at) / pageSize;
    region.BottomRight = glm::vec2(at + size) / pageSize;
  }
  return _entries.emplace(key, Entry{std::move(region), _frame, shelfIndex}).first->second.Region;
}

int Atlas::ShelfFor(glm::ivec2 size) {
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (std::size_t i = 0; i < _shelves.size(); ++i) {
    const Shelf& shelf = _shelves[i];
    const bool suits = shelf.Height >= height && shelf.Height <= height + height / 3;
    if (suits && shelf.Filled + size.x <= kPageSize) return static_cast<int>(i);
  }
  // Room that the last page has already costs nothing; beyond it, a shelf that nothing shown lies
  // on is cheaper than a page's growth.
  const bool hasRoom = !_pages.empty() && _freeTop + height <= _pages.back()->Size().y;
  if (const int unused = hasRoom ? -1 : TakeUnusedShelf(height); unused >= 0) return unused;
  if (_pages.empty() || _freeTop + height > kPageSize) AddPage();
  const std::shared_ptr<Texture>& page = _pages.back();
  if (_freeTop + height > page->Size().y) {
    int grown = page->Size().y;
    while (grown < _freeTop + height) grown *= 2;
    Grow(page, std::min(grown, kPageSize));
  }
  _freeTop += height;
  _shelves.push_back({_pages.back(), _freeTop - height, height});
  return static_cast<int>(_shelves.size() - 1);
}

int Atlas::TakeUnusedShelf(int height) {
  // The shelves tile each page from the top, so neighbours that nothing shown lies on can be
  // joined into one tall enough.
  const auto pageOf = [this](const Shelf& shelf) { return std::ranges::find(_pages, shelf.Page); };
  std::vector<int> order;
  for (std::size_t i = 0; i < _shelves.size(); ++i) {
    if (_shelves[i].Height > 0) order.push_back(static_cast<int>(i));
  }
  std::ranges::sort(order, {}, [&](int i) {
    return std::pair(pageOf(_shelves[i]) - _pages.begin(), _shelves[i].Top);
  });
  const auto isUnused = [this](const Shelf& shelf) {
    return shelf.LastUsed + kFramesToKeepShelf < _frame;
  };
  // The closest fit, and of those the longest unused.
  std::size_t bestFirst = 0, bestEnd = 0;
  int bestHeight = 0;
  std::uint64_t bestUsed = 0;
  for (std::size_t first = 0; first < order.size(); ++first) {
    int joined = 0;
    std::uint64_t used = 0;
    std::size_t end = first;
    for (; end < order.size() && joined < height; ++end) {
      const Shelf& shelf = _shelves[order[end]];
      if (!isUnused(shelf)) break;
      if (end > first) {
        const Shelf& above = _shelves[order[end - 1]];
        if (shelf.Page != above.Page || shelf.Top != above.Top + above.Height) break;
      }
      joined += shelf.Height;
      used = std::max(used, shelf.LastUsed);
    }
    if (joined < height) continue;
    if (bestHeight == 0 || joined < bestHeight || (joined == bestHeight && used < bestUsed)) {
      bestFirst = first, bestEnd = end, bestHeight = joined, bestUsed = used;
    }
  }
  if (bestHeight == 0) return -1;

  const std::span<const int> joined(order.data() + bestFirst, bestEnd - bestFirst);
  boost::unordered::erase_if(_entries, [&joined](const auto& entry) {
    return std::ranges::find(joined, entry.second.Shelf) != joined.end();
  });
  // Those joined to the first leave their places in the list empty, for the next rest to take.
  for (const int i : joined.subspan(1)) _shelves[i] = {};
  const int taken = joined.front();
  _shelves[taken].Height = height;
  _shelves[taken].Filled = 0;
  // What the picture leaves of the joined rows is a shelf of its own.
  if (bestHeight - height >= kShelfStep) {
    const Shelf rest{_shelves[taken].Page, _shelves[taken].Top + height, bestHeight - height};
    const auto empty = std::ranges::find(_shelves, 0, &Shelf::Height);
    if (empty != _shelves.end()) {
      *empty = rest;
    } else {
      _shelves.push_back(rest);
    }
  } else {
    _shelves[taken].Height = bestHeight;
  }
  return taken;
}

void Atlas::Grow(const std::shared_ptr<Texture>& page, int height) {
  const float shrink = static_cast<float>(page->Size().y) / static_cast<float>(height);
  for (auto& [key, entry] : _entries) {
    if (entry.Region.Page != page) continue;
    entry.Region.TopLeft.y *= shrink;
    entry.Region.BottomRight.y *= shrink;
  }
  ++_layout;
  // The window moves what a page on the card holds to its taller texture there.
  if (page->IsOnCardOnly) {
    page->CardSize.y = height;
    return;
  }
  Bitmap& old = page->Pixels;
  Bitmap taller({old.Width(), height});
  std::copy_n(old.Row(0), static_cast<std::size_t>(old.Width()) * old.Height(), taller.Row(0));
  old = std::move(taller);
}

void Atlas::AddPage() {
  const auto& page =
      _pages.emplace_back(std::make_shared<Texture>(Bitmap({kPageSize, kFirstPageHeight}), true));
  PasteWithRim(Bitmap({1, 1}, {255, 255, 255, 255}), *page, {1, 1});
  _freeTop = kWhiteSize;
}

}  // namespace tessary
