// A picture that is still encoded. Only its size is known until the renderer asks for the pixels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// Rows from the top down, four bytes a pixel in the order red, green, blue, alpha; not premultiplied.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

class Texture {
 public:
  // Reads only the header of a PNG file. Throws when it has none.
  static std::shared_ptr<const Texture> FromFile(std::filesystem::path png);
  // From the bytes of a picture file, such as a download. Null when they are no picture.
  static std::shared_ptr<const Texture> FromBytes(std::string encoded);
  static std::shared_ptr<const Texture> FromPixels(Pixels pixels);

  // Never given to another texture, so a cache can be keyed by it.
  uint64_t Id() const { return id_; }
  int Width() const { return pixels_.width; }
  int Height() const { return pixels_.height; }

  // Decodes anew on every call, unless a decoding begun ahead is waiting. Throws when the file is damaged.
  Pixels Decode() const;
  // Begins decoding on a worker, for a picture about to be drawn for the first time; the next Decode takes the result.
  // A result that no Decode takes within a second or so is let go.
  void DecodeAhead() const;

 private:
  Texture();

  uint64_t id_;
  std::filesystem::path file_;  // empty for a picture in memory
  Pixels pixels_;               // of a file, only the size
};

}  // namespace Engine
