// Writes a file so that a crash or a full disk leaves either the old content or the new.
#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

// Who may read what ReplaceFile writes: the game's own files are the player's alone, whatever the umask; a file made
// for others to take, such as a compiled pack, follows the umask.
enum class Access { Private, Shared };

// Makes the folder too. Throws on failure.
void ReplaceFile(const std::filesystem::path& file, std::string_view content, Access access = Access::Private);

}  // namespace Engine
