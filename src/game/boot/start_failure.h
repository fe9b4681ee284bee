// What a player is told when the game cannot start as asked: what is wrong, at which path, and what to do about it.
// The game speaks Chinese to its players. The error's own line is the log's, for whoever looks into it.
#pragma once

#include <exception>
#include <filesystem>
#include <string>

namespace Tavix {
class UnreadableCopyError;
}

namespace Game {

// For the loading screen, when the save folder, the save or the settings stop the start. Any other failure is said to
// be one the game did not foresee, whose details are in the log.
std::string DescribeStartFailure(const std::exception& error);
std::string DescribeRefusedSettings(const std::filesystem::path& file, const std::exception& error);
// Neither a data folder was given nor is there a home folder to keep one in.
std::string DescribeMissingDataFolder();

// The question when the save cannot be read and an older good copy could stand in for it.
std::string DescribeStandIn(const Tavix::UnreadableCopyError& error);

}  // namespace Game
