#include "engine/assets/texture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <array>
#include <atomic>
#include <fstream>
#include <future>
#include <optional>
#include <unordered_map>

#include "engine/core/frame_loop.h"
#include "engine/core/frame_time.h"
#include "engine/core/global.h"

namespace Engine {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr uint32_t kLargestSide = 16384;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::optional<Pixels> DecodeStream(SDL_RWops* stream) {
  Surface surface(IMG_Load_RW(stream, SDL_TRUE), SDL_FreeSurface);
  // A palette or a colour key needs the surface's own conversion; other pictures are converted straight into place,
  // which spares a large picture one copy of itself.
  if (surface && (SDL_ISPIXELFORMAT_INDEXED(surface->format->format) || SDL_HasColorKey(surface.get()))) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;
  Pixels pixels{surface->w, surface->h, std::vector<uint8_t>(size_t{kBytesPerPixel} * surface->w * surface->h)};
  if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                        SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), kBytesPerPixel * surface->w) != 0) {
    return std::nullopt;
  }
  return pixels;
}

std::optional<Pixels> DecodeFile(const std::filesystem::path& file) {
  return DecodeStream(SDL_RWFromFile(file.c_str(), "rb"));
}

// Decodings begun ahead, by texture. Each is let go once taken or once it has waited this many frames.
struct AheadDecodes {
  static constexpr int64_t kMostFrames = 60;

  struct Entry {
    std::future<std::optional<Pixels>> pixels;
    int64_t frame = 0;
  };

  AheadDecodes() {
    FrameLoop::AddHook(Phase::Cleanup, [] {
      std::erase_if(Global<AheadDecodes>().byTexture,
                    [](const auto& entry) { return Time::FrameCount() - entry.second.frame > kMostFrames; });
    });
  }

  std::unordered_map<uint64_t, Entry> byTexture;
};

uint32_t BigEndian(const char* bytes) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
  return value;
}

uint64_t NextId() {
  // Process-wide on purpose: an id must stay unique when the game restarts under a living window.
  static std::atomic<uint64_t> last = 0;
  return ++last;
}

}  // namespace

Texture::Texture() : id_(NextId()) {}

std::shared_ptr<const Texture> Texture::FromFile(std::filesystem::path png) {
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  constexpr size_t kWidthAt = 16;
  constexpr size_t kHeightAt = 20;
  std::array<char, kHeightAt + 4> header{};
  std::ifstream(png, std::ios::binary).read(header.data(), header.size());
  const uint32_t width = BigEndian(&header[kWidthAt]);
  const uint32_t height = BigEndian(&header[kHeightAt]);
  if (std::string_view(header.data(), kSignature.size()) != kSignature || std::min(width, height) == 0 ||
      std::max(width, height) > kLargestSide) {
    throw std::runtime_error(fmt::format("{} is not a PNG picture", png.string()));
  }
  std::shared_ptr<Texture> texture(new Texture);
  texture->file_ = std::move(png);
  texture->pixels_ = {static_cast<int>(width), static_cast<int>(height)};
  return texture;
}

std::shared_ptr<const Texture> Texture::FromBytes(std::string encoded) {
  std::optional<Pixels> pixels = DecodeStream(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())));
  return pixels ? FromPixels(std::move(*pixels)) : nullptr;
}

std::shared_ptr<const Texture> Texture::FromPixels(Pixels pixels) {
  std::shared_ptr<Texture> texture(new Texture);
  texture->pixels_ = std::move(pixels);
  return texture;
}

Pixels Texture::Decode() const {
  if (file_.empty()) return pixels_;
  std::optional<Pixels> pixels;
  if (auto ahead = Global<AheadDecodes>().byTexture.extract(id_)) {
    pixels = ahead.mapped().pixels.get();
  } else {
    pixels = DecodeFile(file_);
  }
  if (!pixels || pixels->width != Width() || pixels->height != Height()) {
    throw std::runtime_error(fmt::format("The picture {} is damaged", file_.string()));
  }
  return std::move(*pixels);
}

void Texture::DecodeAhead() const {
  if (file_.empty()) return;
  auto& ahead = Global<AheadDecodes>().byTexture;
  if (ahead.contains(id_)) return;
  // The decoder readies itself on first use, which is not safe to do on several threads at once.
  IMG_Init(IMG_INIT_PNG);
  const auto decode = [](const std::filesystem::path& file) {
    std::optional<Pixels> pixels = DecodeFile(file);
    // SDL keeps an error text for each thread, which only its own threads free when they end.
    SDL_TLSCleanup();
    return pixels;
  };
  ahead.emplace(id_, AheadDecodes::Entry{std::async(std::launch::async, decode, file_), Time::FrameCount()});
}

}  // namespace Engine
