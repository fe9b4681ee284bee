// What a player is told when the pack given on the command line cannot be played. The game speaks Chinese to its
// players; under each sentence stays the check's own line, for whoever made the pack.
#pragma once

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Game {

// The most common kinds of the pack's errors are shown, up to this many.
inline constexpr int kRefusalErrorsShown = 3;

// The reason for the loading screen: that the file cannot be played, why, and how to start with the game's own tables.
std::string DescribeRefusedPack(const std::filesystem::path& file, const std::exception& error);

// A refused pack, whose text is that reason, as the start's failure panel shows it.
class RefusedPackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Game
