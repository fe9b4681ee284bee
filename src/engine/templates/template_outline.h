// What a template builds, by name alone, for a tool that cannot make the components of the game's screens: its objects
// under the names that the builder gives them, and the hidden prototypes that components copy their cells from.
#pragma once

#include "engine/scene/loose_path.h"
#include "engine/templates/part_library.h"

namespace Engine {

// The field of a list's component that numbers the cells it copies: "ItemDiff" makes "ItemDiff1", "ItemDiff2" and so
// on.
inline constexpr std::string_view kNumberedCells = "numberedAs";

// `document` is the template's file as read, and `name` its root's name. Throws DataError as a Template would. A
// component field that may be a prototype counts as one, so the outline holds all that the screen can show, and perhaps
// a little more.
NameTree OutlineTemplate(DataNode document, std::string name, const PartLibrary& theme);

}  // namespace Engine
