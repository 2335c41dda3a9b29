// One frame as plain triangles: all that the window and the software rasteriser need to know.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/engine/draw/bitmap.h"

namespace tessary {

// A new number for every texture, so that one made where another was freed is not taken for it.
std::uint64_t NewTextureSerial();

// Pixels written at a place on a texture that lives on the graphics card alone.
struct Paste {
  glm::ivec2 At{0};
  Bitmap Pixels;
};

struct Texture {
  Bitmap Pixels;
  bool IsAtlasPage = false;
  std::uint64_t Serial = NewTextureSerial();
  // Once on the graphics card, a texture is kept there alone. A picture of its own is made again
  // when something draws in software; an atlas page keeps only its size, and what is pasted on it
  // waits in `Pastes` for the window.
  bool IsOnCardOnly = false;
  glm::ivec2 CardSize{0};
  std::vector<Paste> Pastes;

  glm::ivec2 Size() const { return IsOnCardOnly ? CardSize : Pixels.Size(); }
};

// Positions are pixels from the top left.
struct Vertex {
  float X, Y;
  float U, V;
  Pixel Tint;
};

// Whole pixels from the top left; Right and Bottom lie just outside.
struct PixelRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;

  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  PixelRect Within(const PixelRect& other) const;
  bool operator==(const PixelRect&) const = default;
};

// One draw call.
struct Batch {
  std::shared_ptr<Texture> Source;
  PixelRect Clip;
  int FirstIndex = 0;
  int IndexCount = 0;

  bool operator==(const Batch&) const = default;
};

struct DrawList {
  glm::ivec2 Size{0};
  Pixel Background{0, 0, 0, 255};
  std::vector<Vertex> Vertices;
  std::vector<int> Indices;
  std::vector<Batch> Batches;

  // Keeps the memory for the next frame.
  void Reset(glm::ivec2 size);
  // Texture areas are written only once, so equal lists show equal pictures.
  bool operator==(const DrawList& other) const;
};

}  // namespace tessary
