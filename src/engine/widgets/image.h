// Shows a sprite tinted by its colour, or just the colour when it has none. A sprite with borders is drawn sliced.
#pragma once

#include <string_view>

#include "engine/assets/sprite.h"
#include "engine/canvas/graphic.h"
#include "engine/layout/layout_source.h"

namespace Engine {

// Clockwise starts at the top.
enum class FillMethod { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise };
MORVATH_ENUM(FillMethod, LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise)

// A sprite with its data, which stays on screen when the sprite's atlas is unloaded. Templates give an address.
struct ShownSprite {
  Handle<Sprite> handle;
  SpriteData data;
  bool isMissing = false;
};
void ReadValue(const DataNode& node, ShownSprite& sprite);

class Image : public Graphic, public LayoutSource {
 public:
  Handle<Sprite> GetSprite() const { return sprite_.handle; }
  // Empty when it has none.
  const std::string& SpriteName() const { return sprite_.data.name; }
  void SetSprite(Handle<Sprite> sprite);
  // By an address such as "Atlas/Sprite". When there is no such sprite it answers false and shows nothing.
  bool SetSpriteAt(std::string_view address);

  // Gives the rectangle the sprite's own size.
  void SetNativeSize();

  bool IsGrey() const { return grey_; }
  void SetGrey(bool grey) { Change(grey_, grey); }
  void SetPreserveAspect(bool preserve) { Change(preserveAspect_, preserve); }

  // How much of it is shown, from 0 to 1.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { Change(fillAmount_, amount > 0 ? std::min(amount, 1.0F) : 0); }
  void SetFillMethod(FillMethod method) { Change(fillMethod_, method); }

  void Paint(Painter& painter) override;
  LayoutSizes Measure(Axis axis) override;

  MORVATH_COMPONENT(Graphic, sprite_, grey_, preserveAspect_, fillAmount_, fillMethod_)

 private:
  Rect DrawnRect() const;
  Rect FilledPart(Rect rect) const;
  void PaintSliced(Painter& painter, const Rect& rect) const;
  void PaintSector(Painter& painter, const Rect& rect) const;

  ShownSprite sprite_;
  bool grey_ = false;
  bool preserveAspect_ = false;
  float fillAmount_ = 1;
  FillMethod fillMethod_ = FillMethod::LeftToRight;
};

}  // namespace Engine
