#include "platform/engine/draw/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <span>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/draw/rasteriser.h"

namespace tessary {
namespace {

constexpr int kTitleBarAllowance = 64;
constexpr glm::ivec2 kSmallestWindow{240, 320};
constexpr std::chrono::seconds kSettling{2};
// An area of the engine's own drawing is shared out among threads in bands of about this many
// pixels, up to this many bands.
constexpr int kBandPixels = 128 * 1024;
constexpr int kMostBands = 4;

template <auto Destroy>
struct Calls {
  void operator()(auto* resource) const { Destroy(resource); }
};
using CardTexture = std::unique_ptr<SDL_Texture, Calls<SDL_DestroyTexture>>;

template <typename T>
T* Checked(T* resource) {
  if (!resource)
    throw std::runtime_error(fmt::format("Cannot draw the window: {}", SDL_GetError()));
  return resource;
}

struct Video {
  Video() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Probing for a Wayland session that is not there prints an error of its own.
    if (!SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // SDL falls back on drivers that show nothing, and the game would run unseen.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    if (started && driver != "offscreen" && driver != "dummy") return;
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("There is no display to open a window on (--headless needs none).");
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

glm::ivec2 TallestPortrait() {
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const int width = (desktop.h - kTitleBarAllowance) / 2;
  return {width, width * 2};
}

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// A software rasteriser draws the frame into one picture of its own that showing it only copies
// to the desktop, so what was drawn stays there for the next frame.
bool KeepsShownPicture(SDL_Renderer* card) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(card, &info) != 0 || std::string_view(info.name) != "opengl")
    return false;
  constexpr unsigned kRendererName = 0x1F01;
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(kRendererName)) : nullptr;
  const std::string_view renderer = name ? name : "";
  return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

// Without a graphics card that the process can reach, OpenGL could only be a software rasteriser:
// tens of megabytes of library that draw no faster than the engine does by itself.
bool HasOnlySoftwareGraphics() {
  const char* forced = SDL_getenv("LIBGL_ALWAYS_SOFTWARE");
  if (forced && *forced && std::string_view(forced) != "0") return true;
  std::error_code error;
  for (const auto& node : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = node.path().filename().string();
    if (name.starts_with("card") || name.starts_with("renderD")) return false;
  }
  return !std::filesystem::exists("/dev/nvidia0", error);
}

}  // namespace

struct Window::Device {
  Device(const std::string& title, std::optional<glm::ivec2> wanted, WindowDrawing drawing) {
    const glm::ivec2 size = wanted ? *wanted : TallestPortrait();
    // Hidden until it has a picture of the game's own: the window system would show it black
    // while the game starts.
    Frame.reset(Checked(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN)));
    SDL_SetWindowMinimumSize(Frame.get(), kSmallestWindow.x, kSmallestWindow.y);
    IsOwnPixels = drawing == WindowDrawing::OwnPixels ||
                  (drawing == WindowDrawing::Chosen && HasOnlySoftwareGraphics());
    if (IsOwnPixels) {
      // Otherwise SDL would show the window's pixels through a texture, and load OpenGL after all.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      if (SDL_GetWindowSurface(Frame.get())) return;
      // A window system that cannot take pixels is shown through OpenGL after all.
      IsOwnPixels = false;
    }
    Card.reset(Checked(SDL_CreateRenderer(Frame.get(), -1, SDL_RENDERER_PRESENTVSYNC)));
    IsAccelerated = SDL_SetRenderDrawBlendMode(Card.get(), PremultipliedBlend()) == 0;
    KeepsShown = KeepsShownPicture(Card.get());
  }

  CardTexture Upload(const Bitmap& bitmap) const {
    CardTexture texture(
        Checked(SDL_CreateTexture(Card.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                  bitmap.Width(), bitmap.Height())));
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.Row(0), bitmap.Width() * 4);
    return texture;
  }

  SDL_Texture* CopyOf(const std::shared_ptr<Texture>& source) {
    CardTexture& copy = Copies[source];
    if (source->IsAtlasPage) return PageOnCard(*source, copy);
    if (!copy) {
      copy = Upload(source->Pixels);
      SDL_SetTextureBlendMode(copy.get(), PremultipliedBlend());
      source->Pixels = Bitmap();
      source->IsOnCardOnly = true;
    }
    return copy.get();
  }

  // A page goes on gaining pictures, and grows, on the card: only what is pasted on it crosses.
  SDL_Texture* PageOnCard(Texture& page, CardTexture& copy) {
    const glm::ivec2 size = page.Size();
    glm::ivec2 had{0};
    if (copy) SDL_QueryTexture(copy.get(), nullptr, nullptr, &had.x, &had.y);
    if (had != size) {
      CardTexture taller(Checked(SDL_CreateTexture(Card.get(), SDL_PIXELFORMAT_RGBA32,
                                                   SDL_TEXTUREACCESS_TARGET, size.x, size.y)));
      SDL_SetTextureBlendMode(taller.get(), SDL_BLENDMODE_NONE);
      if (page.IsOnCardOnly) CopyOnCard(copy.get(), taller.get(), had);
      copy = std::move(taller);
      SDL_SetTextureBlendMode(copy.get(), PremultipliedBlend());
    }
    if (!page.IsOnCardOnly) {
      SDL_UpdateTexture(copy.get(), nullptr, page.Pixels.Row(0), page.Pixels.Width() * 4);
      page.Pixels = Bitmap();
      page.CardSize = size;
      page.IsOnCardOnly = true;
    }
    for (const Paste& paste : page.Pastes) {
      const SDL_Rect area{paste.At.x, paste.At.y, paste.Pixels.Width(), paste.Pixels.Height()};
      SDL_UpdateTexture(copy.get(), &area, paste.Pixels.Row(0), paste.Pixels.Width() * 4);
    }
    page.Pastes.clear();
    return copy.get();
  }

  // Where `to` is larger than `from`, the rest of it is left clear.
  void CopyOnCard(SDL_Texture* from, SDL_Texture* to, glm::ivec2 size) {
    SDL_SetRenderTarget(Card.get(), to);
    SDL_RenderSetClipRect(Card.get(), nullptr);
    SDL_SetRenderDrawColor(Card.get(), 0, 0, 0, 0);
    SDL_RenderClear(Card.get());
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    const SDL_Rect area{0, 0, size.x, size.y};
    SDL_RenderCopy(Card.get(), from, &area, &area);
    SDL_SetRenderTarget(Card.get(), nullptr);
  }

  // Elsewhere the picture is kept in a texture of its own, so that a frame redraws only what
  // changed in it and the rest is copied.
  bool KeepPicture(glm::ivec2 size) {
    int width = 0, height = 0;
    if (Picture && SDL_QueryTexture(Picture.get(), nullptr, nullptr, &width, &height) == 0 &&
        glm::ivec2{width, height} == size)
      return true;
    Picture.reset(SDL_CreateTexture(Card.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                    size.x, size.y));
    // It is copied pixel for pixel over the whole window, so filtering or blending it would only
    // cost time.
    if (Picture) {
      SDL_SetTextureScaleMode(Picture.get(), SDL_ScaleModeNearest);
      SDL_SetTextureBlendMode(Picture.get(), SDL_BLENDMODE_NONE);
    }
    return false;
  }

  void DrawOnCard(const DrawList& list, const Damage& changes, bool isWhole) {
    std::erase_if(Copies, [](const auto& copy) { return copy.first.expired(); });
    // Before the picture becomes the target, since a page that grew is copied on the card.
    for (const Batch& batch : list.Batches) CopyOf(batch.Source);
    const PixelRect whole{0, 0, list.Size.x, list.Size.y};
    if (KeepsShown) {
      isWhole |= changes.Everything || list.Size != ShownSize;
      ShownSize = list.Size;
      for (const PixelRect& area : isWhole ? std::vector{whole} : changes.Areas)
        DrawArea(list, area);
      SDL_RenderSetClipRect(Card.get(), nullptr);
      return;
    }
    isWhole |= changes.Everything || !KeepPicture(list.Size);
    const bool isKept = Picture && SDL_SetRenderTarget(Card.get(), Picture.get()) == 0;
    const std::vector<PixelRect> areas = isWhole || !isKept ? std::vector{whole} : changes.Areas;
    for (const PixelRect& area : areas) DrawArea(list, area);
    if (!isKept) return;
    SDL_SetRenderTarget(Card.get(), nullptr);
    SDL_RenderSetClipRect(Card.get(), nullptr);
    SDL_RenderCopy(Card.get(), Picture.get(), nullptr, nullptr);
  }

  void DrawArea(const DrawList& list, const PixelRect& area) {
    const SDL_Rect all{area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top};
    SDL_RenderSetClipRect(Card.get(), &all);
    SDL_SetRenderDrawBlendMode(Card.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(Card.get(), list.Background.R, list.Background.G, list.Background.B,
                           255);
    SDL_RenderFillRect(Card.get(), &all);
    SDL_SetRenderDrawBlendMode(Card.get(), PremultipliedBlend());
    if (list.Vertices.empty()) return;
    const Vertex& first = list.Vertices.front();
    for (const Batch& batch : list.Batches) {
      const PixelRect clip = batch.Clip.Within(area);
      if (clip.IsEmpty() || batch.IndexCount == 0) continue;
      const SDL_Rect shown{clip.Left, clip.Top, clip.Right - clip.Left, clip.Bottom - clip.Top};
      const std::span<const int> indices = TrianglesWithin(list, batch, clip);
      if (indices.empty()) continue;
      SDL_RenderSetClipRect(Card.get(), &shown);
      SDL_RenderGeometryRaw(Card.get(), CopyOf(batch.Source), &first.X, sizeof(Vertex),
                            reinterpret_cast<const SDL_Color*>(&first.Tint), sizeof(Vertex),
                            &first.U, sizeof(Vertex), static_cast<int>(list.Vertices.size()),
                            indices.data(), static_cast<int>(indices.size()), sizeof(int));
    }
  }

  // Every triangle is handed over vertex by vertex and set up before the clip is applied, so a
  // small area is given only those that reach into it.
  std::span<const int> TrianglesWithin(const DrawList& list, const Batch& batch,
                                       const PixelRect& clip) {
    const std::span<const int> all(list.Indices.data() + batch.FirstIndex, batch.IndexCount);
    if (clip == batch.Clip) return all;
    Kept.clear();
    const auto left = static_cast<float>(clip.Left), right = static_cast<float>(clip.Right);
    const auto top = static_cast<float>(clip.Top), bottom = static_cast<float>(clip.Bottom);
    for (std::size_t i = 0; i + 2 < all.size(); i += 3) {
      const Vertex& a = list.Vertices[all[i]];
      const Vertex& b = list.Vertices[all[i + 1]];
      const Vertex& c = list.Vertices[all[i + 2]];
      const bool isOutside = std::max({a.X, b.X, c.X}) < left ||
                             std::min({a.X, b.X, c.X}) > right || std::max({a.Y, b.Y, c.Y}) < top ||
                             std::min({a.Y, b.Y, c.Y}) > bottom;
      if (!isOutside) Kept.insert(Kept.end(), all.begin() + i, all.begin() + i + 3);
    }
    return Kept;
  }

  // A band across the middle, which is enough to tell.
  Bitmap ReadShown() const {
    constexpr int kBand = 16;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(Card.get(), &width, &height);
    const SDL_Rect band{0, std::max(0, height / 2 - kBand / 2), width, std::min(kBand, height)};
    Bitmap shown({band.w, band.h});
    SDL_RenderReadPixels(Card.get(), &band, SDL_PIXELFORMAT_RGBA32, shown.Row(0), width * 4);
    return shown;
  }

  // The engine draws the changed areas into a picture of its own, which the window system shows.
  void DrawOwnPixels(const DrawList& list, const Damage& changes, bool isWhole) {
    SDL_Surface* surface = SDL_GetWindowSurface(Frame.get());
    if (!surface) return;
    // A surface made anew, as after a resize, holds nothing yet.
    isWhole |= changes.Everything || Shown.Size() != list.Size || surface != ShownSurface;
    ShownSurface = surface;
    if (Shown.Size() != list.Size) Shown = Bitmap(list.Size);
    const PixelRect whole{0, 0, list.Size.x, list.Size.y};
    const PixelRect window{0, 0, surface->w, surface->h};
    ShownAreas.clear();
    for (const PixelRect& area : isWhole ? std::vector{whole} : changes.Areas) {
      const PixelRect drawn = area.Within(whole);
      if (drawn.IsEmpty()) continue;
      DrawBands(list, drawn, window, *surface);
      const PixelRect seen = drawn.Within(window);
      if (!seen.IsEmpty())
        ShownAreas.push_back({seen.Left, seen.Top, seen.Right - seen.Left, seen.Bottom - seen.Top});
    }
    if (!ShownAreas.empty())
      SDL_UpdateWindowSurfaceRects(Frame.get(), ShownAreas.data(),
                                   static_cast<int>(ShownAreas.size()));
  }

  // A large area is drawn in bands side by side, each on a thread of its own, so that a whole
  // window takes no longer to show than the card's rasteriser, which spreads over threads too.
  void DrawBands(const DrawList& list, const PixelRect& area, const PixelRect& window,
                 const SDL_Surface& surface) {
    const int rows = area.Bottom - area.Top;
    const int bands =
        std::clamp((area.Right - area.Left) * rows / kBandPixels, 1, std::min(kMostBands, rows));
    const auto band = [&](int at) {
      const PixelRect part{area.Left, area.Top + rows * at / bands, area.Right,
                           area.Top + rows * (at + 1) / bands};
      RasteriseArea(list, part, Shown);
      const PixelRect seen = part.Within(window);
      if (seen.IsEmpty()) return;
      SDL_ConvertPixels(seen.Right - seen.Left, seen.Bottom - seen.Top, SDL_PIXELFORMAT_RGBA32,
                        Shown.Row(seen.Top) + seen.Left, Shown.Width() * 4, surface.format->format,
                        static_cast<std::uint8_t*>(surface.pixels) + seen.Top * surface.pitch +
                            seen.Left * surface.format->BytesPerPixel,
                        surface.pitch);
    };
    std::vector<std::jthread> others;
    for (int at = 1; at < bands; ++at) others.emplace_back(band, at);
    band(0);
  }

  void DrawInSoftware(const DrawList& list) const {
    SDL_RenderCopy(Card.get(), Upload(Rasterise(list)).get(), nullptr, nullptr);
  }

  Video Subsystem;
  std::unique_ptr<SDL_Window, Calls<SDL_DestroyWindow>> Frame;
  std::unique_ptr<SDL_Renderer, Calls<SDL_DestroyRenderer>> Card;
  std::map<std::weak_ptr<Texture>, CardTexture, std::owner_less<>> Copies;
  CardTexture Picture;
  // Without a texture of its own, the size of the picture last shown.
  bool KeepsShown = false;
  bool WasKeptChecked = false;
  std::chrono::steady_clock::time_point Opened = std::chrono::steady_clock::now();
  glm::ivec2 ShownSize{0};
  std::vector<int> Kept;
  bool IsAccelerated = false;
  // Drawn by the engine and shown through the window system, with no OpenGL at all.
  bool IsOwnPixels = false;
  Bitmap Shown;
  SDL_Surface* ShownSurface = nullptr;
  std::vector<SDL_Rect> ShownAreas;
};

Window::Window(const std::string& title, std::optional<glm::ivec2> size, WindowDrawing drawing)
    : _device(std::make_unique<Device>(title, size, drawing)) {}

Window::~Window() = default;

glm::ivec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(_device->Frame.get(), &size.x, &size.y);
  return size;
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size;
  if (_device->IsOwnPixels) {
    SDL_GetWindowSizeInPixels(_device->Frame.get(), &size.x, &size.y);
    return size;
  }
  SDL_GetRendererOutputSize(_device->Card.get(), &size.x, &size.y);
  return size;
}

bool Window::Present(const DrawList& list, const Damage& changes) {
  if (changes.IsEmpty() && !_isLost) return false;
  const bool isFirst = !_isOpen;
  _isOpen = true;
  if (_device->IsOwnPixels) {
    _device->DrawOwnPixels(list, changes, std::exchange(_isLost, false));
    // The picture drawn while the window was hidden is kept in its surface: shown at once.
    if (isFirst) {
      SDL_ShowWindow(_device->Frame.get());
      SDL_UpdateWindowSurface(_device->Frame.get());
    }
    return true;
  }
  // What is drawn for a window not yet on the screen may be lost; it opens just before.
  if (isFirst) SDL_ShowWindow(_device->Frame.get());
  if (_device->IsAccelerated) {
    _device->DrawOnCard(list, changes, _isLost);
  } else {
    _device->DrawInSoftware(list);
  }
  // Whether the shown picture is kept is seen once, on a frame after the start, since reading it
  // back waits for the drawing to end: where it is not, the window keeps its picture in a texture
  // after all.
  const bool isChecked = !_device->KeepsShown || _device->WasKeptChecked ||
                         std::chrono::steady_clock::now() < _device->Opened + kSettling;
  _device->WasKeptChecked |= !isChecked;
  const Bitmap before = isChecked ? Bitmap() : _device->ReadShown();
  SDL_RenderPresent(_device->Card.get());
  _isLost = false;
  if (!isChecked && _device->ReadShown() != before) {
    _device->KeepsShown = false;
    _isLost = true;
  }
  return true;
}

void Window::Invalidate() { _isLost = true; }

}  // namespace tessary
