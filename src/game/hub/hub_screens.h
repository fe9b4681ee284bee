// The hub's screens, for whoever opens or closes them. None takes a parameter.
#pragma once

namespace Game {

class DovOrozOvoView;
class MysteryCardView;
class MysteryView;
class VitalSpiritView;  // the home screen
class WelkinMainView;

// Shows the home screen's list of elixirs, if that screen is open.
void OpenElixirList();

void RegisterHubViews();

}  // namespace Game
