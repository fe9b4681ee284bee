// The file and process helpers of the asset baker.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file);

// Makes the folder too. A file that already holds `content` keeps its date.
void WriteFile(const fs::path& file, std::string_view content);

// The files below `folder` in name order, hidden ones left out; none when there is no such folder.
std::vector<fs::path> FilesBelow(const fs::path& folder);

// Runs a program without a shell. Throws unless it succeeds.
void Run(std::vector<std::string> command);

}  // namespace Bake
