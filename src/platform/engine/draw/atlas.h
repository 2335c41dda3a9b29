// Packs glyphs and pictures, each at the size at which it is shown, into a few large textures, so
// that a whole screen takes a handful of draw calls. Once the window has a texture on the graphics
// card, it is kept there alone, so an atlas whose pictures are drawn in software is one of its own.
#pragma once

#include <boost/unordered/unordered_flat_map.hpp>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/engine/draw/draw_list.h"

namespace tessary {

struct AtlasKey {
  std::uint64_t Source = 0;   // from Atlas::NewSourceId
  std::uint64_t Variant = 0;  // the source's own business: size, glyph and so on

  bool operator==(const AtlasKey&) const = default;
  friend std::size_t hash_value(const AtlasKey& key) {
    return key.Source * 0x9E3779B97F4A7C15ULL + key.Variant;
  }
};

// Pixels, and where their top left lies from the point that they are drawn at (y down).
struct Stamp {
  Bitmap Pixels;
  glm::vec2 Offset{0};
};

struct AtlasRegion {
  std::shared_ptr<Texture> Page;  // none for an empty stamp
  glm::vec2 TopLeft{0};           // texture coordinates
  glm::vec2 BottomRight{0};
  glm::vec2 Size{0};  // pixels
  glm::vec2 Offset{0};
};

class Atlas {
 public:
  // Pages are this wide, and grow to as tall as what they hold, up to square.
  static constexpr int kPageSize = 2048;
  static constexpr int kFirstPageHeight = 256;
  // Every page is white here, so plain shapes join the batch of whichever page is in use. It lies
  // within the white corner on a page of any height.
  static constexpr float kWhiteUv = 1.5f / kPageSize;

  static std::uint64_t NewSourceId();

  // Calls `make` for a Stamp if the key is new. The answer lasts until the next call.
  template <typename Make>
  const AtlasRegion& Get(const AtlasKey& key, Make&& make) {
    const auto found = _entries.find(key);
    if (found == _entries.end()) return Add(key, make());
    found->second.LastUsed = _frame;
    if (found->second.Shelf >= 0) _shelves[found->second.Shelf].LastUsed = _frame;
    return found->second.Region;
  }

  const std::shared_ptr<Texture>& FirstPage();

  // Changes when a page has grown, which moves what lies on it: whatever was drawn from the atlas
  // since is to be drawn again.
  std::uint64_t Layout() const { return _layout; }

  // Lets go of what is no longer shown, once enough of it has piled up. A shelf on which nothing
  // has been shown for a while is taken for new pictures before a page grows or a page is added,
  // so that what the pages hold follows what is shown rather than all that ever was.
  void BeginFrame();
  std::size_t PageCount() const { return _pages.size(); }

 private:
  struct Entry {
    AtlasRegion Region;
    std::uint64_t LastUsed = 0;
    int Shelf = -1;  // none for an empty stamp or one with a texture of its own
  };
  struct Shelf {
    std::shared_ptr<Texture> Page;
    int Top = 0;
    int Height = 0;
    int Filled = 0;
    std::uint64_t LastUsed = 0;  // the last frame that showed anything on it
  };

  const AtlasRegion& Add(const AtlasKey& key, Stamp stamp);
  int ShelfFor(glm::ivec2 size);
  // A shelf of at least this height on which nothing has been shown for a while, emptied, or none.
  int TakeUnusedShelf(int height);
  void AddPage();
  void Grow(const std::shared_ptr<Texture>& page, int height);

  boost::unordered_flat_map<AtlasKey, Entry> _entries;
  std::vector<AtlasKey> _large;  // entries with a texture of their own
  std::vector<std::shared_ptr<Texture>> _pages;
  std::vector<Shelf> _shelves;
  int _freeTop = 0;  // on the last page
  std::size_t _pageBudget = 1;
  bool _wasEmptied = false;
  std::uint64_t _lastEmptied = 0;
  std::uint64_t _frame = 0;
  std::uint64_t _layout = 0;
};

}  // namespace tessary
