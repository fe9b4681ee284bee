#include "pack/compiler/compiler.h"

#include <fcntl.h>

#include <algorithm>

#include "config/encoding/config_pack.h"
#include "engine/fs/file_descriptor.h"
#include "pack/compiler/pass.h"

namespace cfg::pack {

void Compiler::AddFolder(const std::filesystem::path& folder) {
  if (!std::filesystem::is_directory(folder)) throw std::runtime_error(folder.string() + " is not a folder");
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".yaml") paths.push_back(entry.path());
  }
  std::ranges::sort(paths);
  for (const auto& path : paths) AddText(Engine::FileDescriptor(path, O_RDONLY).ReadAll(), path.string());
}

void Compiler::AddText(std::string_view yaml, std::string name) {
  try {
    files_.push_back(DataNode::Parse(yaml, std::move(name)));
  } catch (const Engine::DataError& error) {
    unreadable_.push_back({.severity = Severity::Fatal, .message = error.what()});
  }
}

// A label may be used before its row, and a row's key may be made from other labels. So the source is read again and
// again, until a pass finds the very labels that it was given.
Draft Compiler::Compile(std::string_view base) const {
  constexpr int kMostPasses = 8;
  Labels labels;
  for (int pass = 1;; ++pass) {
    Draft draft;
    for (const Problem& problem : unreadable_) draft.problems.Add(problem);
    if (!base.empty()) draft.tables->Load(Tavix::ConfigPack(base));
    Pass(labels, draft).Run(files_);
    if (draft.labels == labels) return draft;
    if (pass == kMostPasses) {
      draft.problems.Add({.severity = Severity::Fatal, .message = "some labels are defined by each other"});
      return draft;
    }
    labels = std::move(draft.labels);
  }
}

}  // namespace cfg::pack
