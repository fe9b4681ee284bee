// What start-up needs of the mini-games.
#pragma once

namespace Game {

void RegisterMiniGameComponents();

// Joins the home screen's button to the lobby, and the puzzles' tips to the advertisement entry.
void ConnectMiniGames();

}  // namespace Game
