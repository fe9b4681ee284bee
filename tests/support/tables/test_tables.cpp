/*
 * Compiles a test's YAML into the bytes of a pack, over the default pack or over nothing, then
 * loads them into ConfigManager or writes them to a file for a game that the test starts. Both
 * ways share the same compilation, so they see the same tables.
 */
#include "support/tables/test_tables.h"

#include <fcntl.h>

#include "engine/fs/file_descriptor.h"
#include "engine/fs/replace_file.h"
#include "pack/compiler/compiler.h"
#include "pack/encoder.h"

namespace Tavix {
namespace {

std::string Compile(std::string_view yaml, std::string_view base) {
  cfg::pack::Compiler compiler;
  compiler.AddText(yaml, "the test's tables");
  const cfg::pack::Draft draft = compiler.Compile(base);
  if (!draft.problems.All().empty()) throw std::runtime_error(draft.problems.ToString());
  return cfg::pack::WritePack(*draft.tables);
}

const cfg::Tables& Use(std::string_view pack) {
  ConfigManager::Load(pack);
  return ConfigManager::Tables();
}

}  // namespace

const cfg::Tables& UseTables(std::string_view changes) {
  return Use(PatchedPack(changes));
}

const cfg::Tables& UseOnlyTables(std::string_view rows) {
  return Use(Compile(rows, {}));
}

std::string PatchedPack(std::string_view changes) {
  // Read once, on the first call, and kept as the base for later ones. Empty changes return these
  // bytes without a compilation.
  static const std::string kDefaultPack = FileDescriptor(MORVATH_DEFAULT_PACK, O_RDONLY).ReadAll();
  return changes.empty() ? kDefaultPack : Compile(changes, kDefaultPack);
}

std::filesystem::path WritePatchedPack(const std::filesystem::path& folder, std::string_view changes) {
  const std::filesystem::path file = folder / ConfigManager::ConfigPath;
  ReplaceFile(file, PatchedPack(changes));
  return file;
}

}  // namespace Tavix
