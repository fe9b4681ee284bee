// The entry to the developer tools.
#pragma once

namespace Game {

void RegisterDeveloperTools();

// Puts the frame-rate overlay and the view opener above every screen, for the rest of the run.
void ShowDeveloperOverlay();

}  // namespace Game
