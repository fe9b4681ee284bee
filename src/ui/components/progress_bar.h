// A bar that fills from the left, with a label on it. The Slider beside it holds the value.
#pragma once

#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "framework/namespace.h"

namespace Tavix {

class ProgressBar : public Component {
 public:
  // The label reads "30/100". A bar with nothing to reach is full.
  void SetProgress(int64_t current, int64_t total) {
    const double share = total > 0 ? static_cast<double>(current) / static_cast<double>(total) : 1;
    SetProgress(static_cast<float>(share), fmt::format("{}/{}", current, total));
  }

  void SetProgress(float share, std::string_view text) {
    GetComponent<Slider>()->SetValue(share);
    label->SetText(text);
  }

  Handle<Text> label;
  MORVATH_COMPONENT(Component, label)
};

}  // namespace Tavix
