// Writes a file so that a crash or a full disk leaves either the old content or the new.
#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

// Makes the folder too. Throws on failure.
void ReplaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace Engine
