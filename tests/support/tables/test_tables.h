// The default game's tables, changed for one test by YAML in the form of docs/writing-content.md:
//
//   UseTables(R"(
//     Vertical: {UserMaxPowerNum: 5}                  # changes one constant
//     Item: [{ID: 10008, MaxNum: 99}, {ID: 7}]        # changes the row that has the key, or adds one
//     replace: [Plot1_1]                              # empties tables first
//     Plot1_1: [{ID: 1, age: 0, text: 完。, end: Succ}]
//   )");
//
// The game's rules are not checked, and the labels of content/ are not known. A mistake in the YAML throws.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "config/config_manager.h"

namespace Tavix {

// Loads them into ConfigManager, for a test that does not start the whole game. Rows loaded before are gone.
const cfg::Tables& UseTables(std::string_view changes = {});

// The same with nothing but these rows: all other tables are empty.
const cfg::Tables& UseOnlyTables(std::string_view rows);

// For a test that starts the game: the pack's bytes, or a file of them in `folder` to give as its pack.
std::string PatchedPack(std::string_view changes);
std::filesystem::path WritePatchedPack(const std::filesystem::path& folder, std::string_view changes);

}  // namespace Tavix
