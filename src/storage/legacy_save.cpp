/*
 * Reads one old record: the file is decrypted, parsed and passed to decode, and its .bak copy gets
 * the same treatment if the file gives no bytes or fails on the way.
 */
#include "storage/legacy_save.h"

#include "engine/core/log.h"
#include "framework/utils/security/aes.h"
#include "storage/archive/file_system.h"

namespace Tavix {

void GameSave::SetFolder(std::filesystem::path folder, std::string password) {
  folder_ = std::move(folder);
  password_ = std::move(password);
}

void GameSave::Read(std::string_view filename, const std::function<void(const JsonValue&)>& decode) const {
  if (folder_.empty()) return;
  FileSystem disk;
  for (const std::string_view suffix : {"", ".bak"}) {
    const std::filesystem::path file = folder_ / fmt::format("{}{}", filename, suffix);
    try {
      const auto bytes = disk.Read(file);
      if (!bytes) continue;
      // An exception from decode lands in the catches below too, so JSON that parses but does not
      // fit the record also leads on to the backup.
      return decode(JsonValue::Parse(AsText(AES::Decrypt(AsBytes(*bytes), password_))));
    } catch (const std::system_error&) {
      throw;  // There and unreadable, it may be perfectly good.
    } catch (const std::exception& error) {
      Log::Warning("The old save {} cannot be read: {}", file.string(), error.what());
      Guard([&] { disk.SetAside(file); });
    }
  }
}

}  // namespace Tavix
