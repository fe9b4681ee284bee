// Lives the years without taps. One advertisement unlocks it for the life; it then goes round off, normal and quick.
#pragma once

#include "game/namespace.h"
#include "ui/screen.h"

namespace Game {

class AutoPlayButton : public Component {
 public:
  enum class Pace { Off, Normal, Quick };

  void SetPace(Pace pace);
  // Counts a frame's time. True once a step is due, until the wait is begun again.
  bool Advance(float seconds);
  void RestartWait() { waited_ = 0; }

  Handle<Image> AutoImage;
  MORVATH_COMPONENT(Component, AutoImage)

 private:
  void OnCreated() override;
  void OnClick();
  void OfferUnlock();
  Task<> Unlock();
  void Announce(Pace pace);

  Pace pace_ = Pace::Off;
  float waited_ = 0;
};

}  // namespace Game
