// How the screens describe an item's fetters. The text is empty when it has none.
#pragma once

#include <span>
#include <string>

namespace Game {

// For a life: members that are held, and effects that are active, are lit.
std::string FetterStateText(std::span<const int> fetterIds);

// For the collection: everything is lit.
std::string FetterCatalogText(std::span<const int> fetterIds);

}  // namespace Game
