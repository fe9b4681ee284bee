/*
 * Turns the address of a row into its table, key and source line, and looks up the assets that
 * rows name. The constructor records an Extent for each table, and NameOf and Report search these
 * for the address they are given. Asset checks pass silently without a catalog and otherwise give
 * warnings. Skeletons and screens are read on first use and kept, failures included.
 */
#include "config/pack/validator.h"

#include <algorithm>

#include "config/schema.h"
#include "engine/core/utf8.h"
#include "engine/templates/template.h"
#include "engine/templates/template_outline.h"

namespace cfg::pack {
namespace {

// The constants member is a reference, so the fallback is static and outlives every Validator
// bound to it.
const VerticalDefine& ConstantsOrZero(const Tables& tables) {
  static const VerticalDefine kZero;
  return tables.Vertical.DataList.empty() ? kZero : tables.Constants();
}

// Gives the index of the row that holds the address. With rows of 200 bytes, an address 400 bytes
// past the start is row 2, and so is one at 450, as the division rounds down.
template <typename Row, typename Key>
std::optional<std::size_t> PositionOf(const Table<Row, Key>& table, const void* address) {
  // std::less orders pointers into unrelated arrays, which the built-in < does not promise, and
  // most addresses tried here belong to another table.
  const std::less<const void*> before;
  if (before(address, table.begin()) || !before(address, table.end())) return std::nullopt;
  return (static_cast<const char*>(address) - reinterpret_cast<const char*>(table.begin())) / sizeof(Row);
}

}  // namespace

// The extents refer to the tables themselves, so the tables must outlive the Validator and their
// rows must not move while it is in use.
Validator::Validator(const Tables& tables, const SourceMap& sources, const AssetCatalog* assets, Problems& problems)
    : tables(tables), constants(ConstantsOrZero(tables)), sources_(sources), assets_(assets), problems_(problems) {
  ForEachTable(tables, [&]<typename Row, typename Key>(const TableName& name, const Table<Row, Key>& table) {
    extents_.push_back(
        {name.property, &table, [&table](const void* address) { return PositionOf(table, address); },
         [&table](std::size_t position) { return fmt::to_string(KeyOf<Key>(table.DataList[position])); }});
    // Picked by row type, so NamesPlot searches a new table of PlotDefine rows without being told
    // of it.
    if constexpr (std::is_same_v<Row, Plot::PlotDefine>) plot_tables_.push_back(&table);
  });
}

void Validator::Warn(Subject subject, std::string_view field, std::string message) {
  Report(Severity::Warning, subject, field, std::move(message));
}

void Validator::NamesPlot(Subject subject, std::string_view field, int id) {
  const bool found = std::ranges::any_of(plot_tables_, [&](const PlotTable* table) { return table->Contains(id); });
  Require(found, subject, field, "{} names no plot", id);
}

void Validator::NamesPlot(Subject subject, std::string_view field, const std::vector<int>& ids) {
  for (const int id : ids) NamesPlot(subject, field, id);
}

void Validator::Sprite(Subject subject, std::string_view field, std::string_view atlas, std::string_view name) {
  if (!assets_ || name.empty() || assets_->files.FindByName(fmt::format("art/{}/{}.png", atlas, name))) return;
  Warn(subject, field, fmt::format("there is no picture {}/{}", atlas, name));
}

void Validator::Legible(Subject subject, std::string_view field, std::string_view text) {
  if (!assets_ || !assets_->font.IsLoaded()) return;
  // Each occurrence is looked at by itself, so a missing character that stands twice in a text is
  // warned about twice.
  for (const char32_t character : Engine::Utf8::Decode(text)) {
    if (character == U'\n' || assets_->font.Has(character)) continue;
    Warn(subject, field, fmt::format("the font has no character U+{:04X}", static_cast<unsigned>(character)));
  }
}

void Validator::Asset(Subject subject, std::string_view field, std::string_view folder, std::string_view address) {
  if (!assets_ || address.empty() || assets_->files.Find(std::span(&folder, 1), address)) return;
  Warn(subject, field, fmt::format("there is no {} among the {}", address, folder));
}

void Validator::Clip(Subject subject, std::string_view field, std::string_view animation, std::string_view clip) {
  // The skeleton is fetched before the clip's name is tested, so an unreadable file is warned
  // about even when the clip is empty.
  const Engine::Skeleton* skeleton = SkeletonAt(subject, field, animation);
  if (!skeleton || clip.empty() || skeleton->FindAnimation(clip)) return;
  Warn(subject, field, fmt::format("{} has no clip {}", animation, clip));
}

void Validator::Skin(Subject subject, std::string_view field, std::string_view animation, std::string_view skin) {
  const Engine::Skeleton* skeleton = SkeletonAt(subject, field, animation);
  if (!skeleton || skin.empty() || skeleton->skins.contains(std::string(skin))) return;
  Warn(subject, field, fmt::format("{} has no skin {}", animation, skin));
}

// The result is kept under the animation's name, null included. A broken file named by ten rows is
// therefore read once, and its warning goes to the first of them.
const Engine::Skeleton* Validator::SkeletonAt(Subject subject, std::string_view field, std::string_view animation) {
  if (!assets_ || animation.empty()) return nullptr;
  if (const auto found = skeletons_.find(animation); found != skeletons_.end()) return found->second.get();
  const auto read = [this](std::string_view address) { return Document("animations", address); };
  std::shared_ptr<const Engine::Skeleton> skeleton;
  try {
    if (const auto document = read(animation))
      skeleton = std::make_shared<const Engine::Skeleton>(Engine::Skeleton::Read(*document, read));
  } catch (const std::exception& error) {
    Warn(subject, field, fmt::format("{} cannot be read: {}", animation, error.what()));
  }
  return skeletons_.emplace(animation, std::move(skeleton)).first->second.get();
}

// Catches nothing: an error while reading goes to the caller, which is why SkeletonAt calls this
// inside its try.
std::optional<Engine::DataNode> Validator::Document(std::string_view folder, std::string_view address) const {
  const Engine::AssetFile* file = assets_ ? assets_->files.Find(std::span(&folder, 1), address) : nullptr;
  return file ? std::optional(assets_->files.ReadData(*file)) : std::nullopt;
}

bool Validator::HasScreen(std::string_view view) const {
  const Engine::AssetFile* file = assets_ ? assets_->files.Find(Engine::Template::kFolders, view) : nullptr;
  // A view's template is found by the view's own name, which holds no folder.
  return file && file->BaseName() == view;
}

const Engine::NameTree* Validator::Screen(Subject subject, std::string_view field, std::string_view view) {
  // This also proves that there are assets and that the template exists, which the unchecked
  // dereferences below rely on.
  if (!HasScreen(view)) return nullptr;
  if (const auto found = screens_.find(view); found != screens_.end()) return found->second ? &*found->second : nullptr;
  std::optional<Engine::NameTree> outline;
  try {
    // The theme is shared by all screens. It moves into theme_ only once it has loaded, so after
    // an exception the next new screen tries again instead of using half a theme.
    if (!theme_) {
      auto theme = std::make_unique<Engine::PartLibrary>();
      theme->TakeTheme(assets_->files);
      theme_ = std::move(theme);
    }
    const Engine::AssetFile& file = *assets_->files.Find(Engine::Template::kFolders, view);
    outline = Engine::OutlineTemplate(assets_->files.ReadData(file), std::string(view), *theme_);
  } catch (const std::exception& error) {
    Warn(subject, field, fmt::format("the screen {} cannot be read: {}", view, error.what()));
  }
  // A failed outline is kept as an empty optional, so later calls return null without a second
  // warning. Map entries stay in place, so the returned pointer survives later insertions.
  const auto& kept = screens_.emplace(view, std::move(outline)).first->second;
  return kept ? &*kept : nullptr;
}

// Goes by address alone, so a rule must pass the row in the table and not a copy. A copy lies in
// no extent and gets an empty name.
std::string Validator::NameOf(Subject subject) const {
  for (const Extent& extent : extents_) {
    if (extent.table == subject.address) return std::string(extent.name);
    if (const auto position = extent.position_of(subject.address)) {
      return fmt::format("{} {}", extent.name, extent.key_at(*position));
    }
  }
  return "";
}

void Validator::Report(Severity severity, Subject subject, std::string_view field, std::string message) {
  Problem problem{.severity = severity, .row = NameOf(subject), .field{field}, .message = std::move(message)};
  // Locate reads problem.field to find the line, so the field is set before this loop. A whole
  // table as subject has no position, and its problem keeps its file and line unset.
  for (const Extent& extent : extents_) {
    if (const auto position = extent.position_of(subject.address)) sources_.Locate(extent.name, *position, problem);
  }
  problems_.Add(std::move(problem));
}

}  // namespace cfg::pack
