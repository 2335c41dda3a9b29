#include "platform/engine/draw/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <string_view>

#include "platform/engine/draw/rasteriser.h"

namespace tessary {
namespace {

constexpr int kTitleBarAllowance = 64;
constexpr glm::ivec2 kSmallestWindow{240, 320};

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

}  // namespace

struct Window::Device {
  Device(const std::string& title, std::optional<glm::ivec2> wanted) {
    const glm::ivec2 size = wanted ? *wanted : TallestPortrait();
    Frame.reset(
        Checked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)));
    SDL_SetWindowMinimumSize(Frame.get(), kSmallestWindow.x, kSmallestWindow.y);
    Card.reset(Checked(SDL_CreateRenderer(Frame.get(), -1, SDL_RENDERER_PRESENTVSYNC)));
    IsAccelerated = SDL_SetRenderDrawBlendMode(Card.get(), PremultipliedBlend()) == 0;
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
    const Bitmap& pixels = source->Pixels;
    if (!copy) {
      copy = Upload(pixels);
      SDL_SetTextureBlendMode(copy.get(), PremultipliedBlend());
    } else if (source->DirtyBottom > source->DirtyTop) {
      const SDL_Rect rows{0, source->DirtyTop, pixels.Width(),
                          source->DirtyBottom - source->DirtyTop};
      SDL_UpdateTexture(copy.get(), &rows, pixels.Row(rows.y), pixels.Width() * 4);
    }
    source->DirtyTop = source->DirtyBottom = 0;
    return copy.get();
  }

  void DrawOnCard(const DrawList& list) {
    std::erase_if(Copies, [](const auto& copy) { return copy.first.expired(); });
    SDL_RenderSetClipRect(Card.get(), nullptr);
    SDL_SetRenderDrawColor(Card.get(), list.Background.R, list.Background.G, list.Background.B,
                           255);
    SDL_RenderClear(Card.get());
    for (const Batch& batch : list.Batches) {
      const PixelRect& clip = batch.Clip;
      const SDL_Rect area{clip.Left, clip.Top, clip.Right - clip.Left, clip.Bottom - clip.Top};
      const Vertex& first = list.Vertices.front();
      SDL_RenderSetClipRect(Card.get(), &area);
      SDL_RenderGeometryRaw(Card.get(), CopyOf(batch.Source), &first.X, sizeof(Vertex),
                            reinterpret_cast<const SDL_Color*>(&first.Tint), sizeof(Vertex),
                            &first.U, sizeof(Vertex), static_cast<int>(list.Vertices.size()),
                            list.Indices.data() + batch.FirstIndex, batch.IndexCount, sizeof(int));
    }
  }

  void DrawInSoftware(const DrawList& list) const {
    SDL_RenderCopy(Card.get(), Upload(Rasterise(list)).get(), nullptr, nullptr);
  }

  Video Subsystem;
  std::unique_ptr<SDL_Window, Calls<SDL_DestroyWindow>> Frame;
  std::unique_ptr<SDL_Renderer, Calls<SDL_DestroyRenderer>> Card;
  std::map<std::weak_ptr<Texture>, CardTexture, std::owner_less<>> Copies;
  bool IsAccelerated = false;
};

Window::Window(const std::string& title, std::optional<glm::ivec2> size)
    : _device(std::make_unique<Device>(title, size)) {}

Window::~Window() = default;

glm::ivec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(_device->Frame.get(), &size.x, &size.y);
  return size;
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GetRendererOutputSize(_device->Card.get(), &size.x, &size.y);
  return size;
}

bool Window::Present(const DrawList& list) {
  if (list == _shown) return false;
  if (_device->IsAccelerated) {
    _device->DrawOnCard(list);
  } else {
    _device->DrawInSoftware(list);
  }
  SDL_RenderPresent(_device->Card.get());
  _shown = list;
  return true;
}

void Window::Invalidate() { _shown.Reset({0, 0}); }

}  // namespace tessary
