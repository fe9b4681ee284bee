/*
 * Filters pictures held as rows of 32-bit pixels and writes them as PNG. Halving and padding
 * return a new bitmap, while desaturating and bleeding change the pixels in place. Alpha steers
 * the colour work: averaging weighs by it, and bleeding recolours only pixels whose alpha is zero.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

// Weighted by alpha, since the colour of a clear pixel means nothing.
Color32 Average(Color32 p, Color32 q, Color32 s, Color32 t) {
  const unsigned alpha = p.a + q.a + s.a + t.a;
  if (alpha == 0) return {0, 0, 0, 0};
  // Four solid pixels weigh the same, and the weighted mean comes out as the plain one, rounded alike. Most pixels of
  // a picture are solid, and this spares them three divisions.
  constexpr unsigned kSolid = 4 * 255;
  if (alpha == kSolid) {
    const auto mean = [&](uint8_t Color32::* channel) {
      return static_cast<uint8_t>((p.*channel + q.*channel + s.*channel + t.*channel + 2) / 4);
    };
    return {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), 255};
  }
  // One solid pixel of red 200 beside three clear ones gives (200 * 255 + 127) / 255 = 200, so the
  // colour is kept, and the alpha falls to 64.
  const auto mix = [&](uint8_t Color32::* channel) {
    const unsigned sum = p.*channel * p.a + q.*channel * q.a + s.*channel * s.a + t.*channel * t.a;
    return static_cast<uint8_t>((sum + alpha / 2) / alpha);
  };
  return {mix(&Color32::r), mix(&Color32::g), mix(&Color32::b), static_cast<uint8_t>((alpha + 2) / 4)};
}

// Alpha stays zero, so the pixel remains invisible and cannot pass its new colour on: colour
// travels one pixel only.
void Bleed(Color32& p, Color32& q) {
  if (p.a == 0 && q.a != 0) p = {q.r, q.g, q.b, 0};
  if (q.a == 0 && p.a != 0) q = {p.r, p.g, p.b, 0};
}

}  // namespace

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(pixels, [](Color32 pixel) { return pixel.a == 255; });
}

Bitmap Bitmap::Halved() const {
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  Color32* out = half.pixels.data();
  for (int y = 0; y < height; y += 2) {
    const Color32* upper = &pixels[static_cast<size_t>(y) * width];
    const Color32* lower = y + 1 < height ? upper + width : upper;
    for (int left = 0; left < width; left += 2) {
      // An odd last column or row is paired with itself: a width of 5 gives 3 columns, the third
      // from column 4 alone.
      const int right = left + 1 < width ? left + 1 : left;
      *out++ = Average(upper[left], upper[right], lower[left], lower[right]);
    }
  }
  return half;
}

// The picture must not be empty, as the edge pixels are read without a check. Clamping makes the
// first two rows of the result both come from source row 0, and the last two from the last row.
Bitmap Bitmap::Padded() const {
  Bitmap padded(width + 2, height + 2);
  for (int y = 0; y < padded.height; ++y) {
    const Color32* row = &pixels[static_cast<size_t>(std::clamp(y - 1, 0, height - 1)) * width];
    padded.At(0, y) = row[0];
    std::copy_n(row, width, &padded.At(1, y));
    padded.At(width + 1, y) = row[width - 1];
  }
  return padded;
}

void Bitmap::Desaturate() {
  for (Color32& pixel : pixels) {
    // The weights add up to 256, so white stays at 255.
    const auto luma = static_cast<uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
    pixel = {luma, luma, luma, pixel.a};
  }
}

void Bitmap::BleedEdges() {
  // Only a clear pixel takes a colour, and many pictures have none.
  if (std::ranges::none_of(pixels, [](Color32 pixel) { return pixel.a == 0; })) return;
  // Each pair of neighbours is visited once, to the right and below. Where a clear pixel has
  // several visible neighbours the last visit wins, in the order above, left, right, below.
  for (int y = 0; y < height; ++y) {
    Color32* row = &At(0, y);
    for (int x = 0; x < width; ++x) {
      if (x + 1 < width) Bleed(row[x], row[x + 1]);
      if (y + 1 < height) Bleed(row[x], row[x + width]);
    }
  }
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
  // The surface borrows the pixels without copying them, so freeing it leaves the bitmap intact.
  // SDL_FreeSurface accepts the null of a failed creation.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), width, height, 32,
                                                            width * sizeof(Color32), SDL_PIXELFORMAT_RGBA32);
  const bool isWritten = surface && IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!isWritten) throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
}

}  // namespace Engine
