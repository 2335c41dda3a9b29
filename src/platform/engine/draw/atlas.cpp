#include "platform/engine/draw/atlas.h"

#include <algorithm>
#include <utility>

namespace tessary {
namespace {

constexpr int kLargestPacked = 512;
constexpr int kShelfStep = 8;
constexpr int kWhiteSize = 3;
constexpr std::uint64_t kFramesToKeepLarge = 120;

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
  // The frame after an emptying shows how much is really in use; staying above that stops
  // thrashing.
  if (std::exchange(_wasEmptied, false)) _pageBudget = _pages.size() + 1;
  if (_pages.size() > _pageBudget) {
    boost::unordered::erase_if(_entries, [this](const auto& entry) {
      return std::ranges::find(_large, entry.first) == _large.end();
    });
    _pages.clear();
    _shelves.clear();
    _wasEmptied = true;
  }
  std::erase_if(_large, [this](const AtlasKey& key) {
    return _entries.at(key).LastUsed + kFramesToKeepLarge < _frame && _entries.erase(key) > 0;
  });
}

const AtlasRegion& Atlas::Add(const AtlasKey& key, Stamp stamp) {
  const glm::ivec2 size = stamp.Pixels.Size();
  AtlasRegion region{.Size = size, .Offset = stamp.Offset};
  if (std::max(size.x, size.y) > kLargestPacked) {
    region.Page = std::make_shared<Texture>(std::move(stamp.Pixels));
    region.BottomRight = {1, 1};
    _large.push_back(key);
  } else if (!stamp.Pixels.IsEmpty()) {
    Shelf& shelf = ShelfFor(size + 2);
    const glm::ivec2 at(shelf.Filled + 1, shelf.Top + 1);
    shelf.Filled += size.x + 2;
    PasteWithRim(stamp.Pixels, *shelf.Page, at);
    region.Page = shelf.Page;
    const glm::vec2 pageSize = shelf.Page->Size();
    region.TopLeft = glm::vec2(at) / pageSize;
    region.BottomRight = glm::vec2(at + size) / pageSize;
  }
  return _entries.emplace(key, Entry{std::move(region), _frame}).first->second.Region;
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : _shelves) {
    const bool suits = shelf.Height >= height && shelf.Height <= height + height / 3;
    if (suits && shelf.Filled + size.x <= kPageSize) return shelf;
  }
  if (_pages.empty() || _freeTop + height > kPageSize) AddPage();
  const std::shared_ptr<Texture>& page = _pages.back();
  if (_freeTop + height > page->Size().y) {
    int grown = page->Size().y;
    while (grown < _freeTop + height) grown *= 2;
    Grow(page, std::min(grown, kPageSize));
  }
  _freeTop += height;
  return _shelves.emplace_back(_pages.back(), _freeTop - height, height);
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
