#include "engine/assets/texture.h"

#include <filesystem>
#include <fstream>

#include "engine/render/bitmap.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class TextureTest : public EngineTest {
 protected:
  // A picture of three pixels, the middle one as given.
  void Write(Color32 middle) const {
    Bitmap picture(3, 1, {10, 20, 30, 255});
    picture.At(1, 0) = middle;
    picture.WritePng(file);
  }
  static Color32 Middle(const Pixels& pixels) {
    const uint8_t* pixel = &pixels.rgba[4];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
  }

  std::filesystem::path file = folder.Path() / "Picture.png";
};

// A decoding begun ahead is taken once, by the next decoding; one that nothing takes is let go, so that neither keeps
// an old picture from a decoding that comes long after.
TEST_F(TextureTest, ADecodingBegunAheadIsTakenOnceOrLetGo) {
  constexpr Color32 kOld{200, 100, 50, 128};
  constexpr Color32 kNew{1, 2, 3, 4};
  Write(kOld);
  const auto texture = Texture::FromFile(file);
  texture->DecodeAhead();
  texture->DecodeAhead();
  const Pixels ahead = texture->Decode();
  EXPECT_EQ(ahead.width, 3);
  EXPECT_EQ(Middle(ahead), kOld);
  Write(kNew);
  EXPECT_EQ(Middle(texture->Decode()), kNew);

  Write(kOld);
  texture->DecodeAhead();
  Step(61);
  Write(kNew);
  EXPECT_EQ(Middle(texture->Decode()), kNew);
}

TEST_F(TextureTest, ADamagedPictureDecodedAheadFailsAsOneDecodedOnTheSpot) {
  Write({1, 2, 3, 4});
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
  const auto texture = Texture::FromFile(file);
  EXPECT_THROW(texture->Decode(), std::runtime_error);
  texture->DecodeAhead();
  EXPECT_THROW(texture->Decode(), std::runtime_error);
}

}  // namespace
}  // namespace Engine
