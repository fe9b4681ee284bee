/*
 * Draws an image over a black one and reads single pixels back to check stretching, slicing,
 * filling, aspect and missing pictures. Points are measured from the centre with y upwards, so the
 * 600 unit image spans -300 to 300 both ways. Banded's three colours tell which part of the sprite
 * landed on a point, and black means that nothing covered it.
 */
#include "engine/widgets/image.h"

#include "support/canvas_test.h"

namespace Engine {
namespace {

constexpr Color32 kRed{255, 0, 0};
constexpr Color32 kGreen{0, 255, 0};
constexpr Color32 kBlue{0, 0, 255};
constexpr Color32 kBlack{0, 0, 0};

class ImageTest : public CanvasTest {
 protected:
  // Sixty units square: red, with a band of 20 that is green along the top and blue along the left.
  static Handle<Sprite> Banded(Edges border = {}) {
    Pixels pixels{60, 60};
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 60; ++x) {
        const Color32 color = y < 20 ? kGreen : x < 20 ? kBlue : kRed;
        pixels.rgba.insert(pixels.rgba.end(), {color.r, color.g, color.b, color.a});
      }
    }
    return Sprite::Create(Texture::FromPixels(pixels), "Banded", border);
  }

  // Filtering may round a channel down.
  bool Shows(Vec2 point, Color32 color) {
    const Color32 pixel = PixelAt(point);
    return std::abs(pixel.r - color.r) + std::abs(pixel.g - color.g) + std::abs(pixel.b - color.b) <= 6;
  }

  Handle<Image> image =
      Show("{Image: {color: '#000'}, children: [{size: 600, Image: {}}]}")->Child(0)->GetComponent<Image>();
};

TEST_F(ImageTest, StretchesAPlainSpriteButKeepsTheBordersOfASlicedOne) {
  image->SetSprite(Banded());
  EXPECT_TRUE(Shows({0, 200}, kGreen));
  EXPECT_TRUE(Shows({-200, 0}, kBlue));
  image->Transform().SetScale({-1, 1});
  EXPECT_TRUE(Shows({200, 0}, kBlue));
  image->Transform().SetScale(1);
  image->Transform().SetRotation(90);
  EXPECT_TRUE(Shows({-200, 0}, kGreen));
  image->Transform().SetRotation(0);

  image->SetSprite(Banded({20, 20, 0, 0}));
  EXPECT_TRUE(Shows({0, 290}, kGreen));
  EXPECT_TRUE(Shows({-290, 0}, kBlue));
  // Sliced borders stay 20 units wide, so 40 in from both edges is already red; on the stretched
  // sprite this point would be green.
  EXPECT_TRUE(Shows({-260, 260}, kRed));
}

TEST_F(ImageTest, FillsFromTheChosenSide) {
  const std::tuple<FillMethod, Vec2, Vec2> cases[] = {
      {FillMethod::LeftToRight, {-130, 0}, {-110, 0}}, {FillMethod::RightToLeft, {130, 0}, {110, 0}},
      {FillMethod::BottomToTop, {0, -130}, {0, -110}}, {FillMethod::TopToBottom, {0, 130}, {0, 110}},
      {FillMethod::Clockwise, {200, -40}, {200, -90}},
  };
  image->SetSprite(Banded());
  // 0.3 of 600 is 180, which puts the edge at -120, between the two points. Clockwise covers 108
  // degrees from the top: the filled point lies at about 101 degrees, the empty one at about 114.
  image->SetFillAmount(0.3F);
  for (const auto& [method, filled, empty] : cases) {
    image->SetFillMethod(method);
    EXPECT_FALSE(Shows(filled, kBlack)) << EnumName(method);
    EXPECT_TRUE(Shows(empty, kBlack)) << EnumName(method);
  }
}

TEST_F(ImageTest, KeepsItsAspectGreysAndTakesItsNativeSize) {
  image->SetSprite(Banded());
  image->Transform().SetSize({600, 120});
  image->SetPreserveAspect(true);
  // The square sprite shrinks to 120 by 120, from -60 to 60, so 70 is bare and 50 is drawn. Red
  // turns into a grey of 0.299 * 255, about 76.
  EXPECT_TRUE(Shows({70, 0}, kBlack));
  image->SetGrey(true);
  EXPECT_TRUE(Shows({50, 0}, {76, 76, 76}));
  image->SetNativeSize();
  EXPECT_EQ(image->Transform().Size(), (Vec2{60, 60}));
}

TEST_F(ImageTest, OutlivesItsSpriteAndShowsNoBoxForAMissingOne) {
  image->SetSprite(Banded());
  DestroyImmediate(image->GetSprite());
  const Handle<SceneObject> copy = image->GetObject().Clone(image->GetObject().Parent());
  // The copy lies in the same place, so with the original hidden the pixel shows that the clone
  // has the picture too.
  image->SetActive(false);
  EXPECT_TRUE(Shows({}, kRed));

  EXPECT_FALSE(copy->GetComponent<Image>()->SetSpriteAt("No/Such"));
  EXPECT_TRUE(Shows({}, kBlack));
}

TEST_F(ImageTest, ADamagedPictureIsReportedOnce) {
  const std::filesystem::path file = folder.Path() / "cut.png";
  harness.WritePng(file);
  // The PNG signature and IHDR chunk take 33 bytes, so the file still begins like a picture but
  // its data is cut short.
  std::filesystem::resize_file(file, 60);
  image->SetSprite(Sprite::Create(Texture::FromFile(file)));
  EXPECT_TRUE(Shows({}, kBlack));
  // Drawing once more must not log the same damage again.
  harness.Capture();
  EXPECT_EQ(log.TakeErrors("cut.png"), 1U);
}

}  // namespace
}  // namespace Engine
