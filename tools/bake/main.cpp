// morvath-bake: turns the text sources of assets/ into the data folder that the game reads.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "art.h"
#include "engine/core/data_bundle.h"
#include "sound.h"

namespace Bake {
namespace {

// Relative to the sources folder. AddSource skips this file, because BakeFolder reads it before
// any sound is added.
constexpr std::string_view kVoicesFile = "sounds/voices.yaml";
// The folders whose YAML the game reads as templates, parts and animations.
constexpr std::string_view kDataFolders[] = {"animations", "scenes", "screens", "theme"};

// So that the game need not parse them at every start.
void AddDataTrees(Bakery& bakery, const fs::path& sources) {
  std::vector<std::pair<std::string, std::string>> files;
  // Starting with the format makes the bundle stale when the format changes, even if no source
  // did.
  std::string recipe(Engine::DataBundle::kFormat);
  for (const std::string_view folder : kDataFolders) {
    for (const fs::path& source : FilesBelow(sources / folder)) {
      if (source.extension() != ".yaml") continue;
      files.emplace_back(source.lexically_relative(sources).string(), ReadFile(source));
      // The zero bytes mark where names and contents end, so moving text from one file to the next
      // cannot give the same recipe.
      recipe.append(files.back().first).append(1, '\0').append(files.back().second).append(1, '\0');
    }
  }
  const auto make = [files](const fs::path& output, const fs::path&) {
    WriteFile(output, Engine::DataBundle::Pack(files));
  };
  bakery.Add(std::string(Engine::DataBundle::kFileName), {sources, recipe, make});
}

// Chooses the product by the first folder of `name`, which is the path relative to the sources.
// `name` is a copy, so it can be turned into the clip's name in place.
void AddSource(Bakery& bakery, const fs::path& source, fs::path name, const Voices& voices) {
  const fs::path folder = *name.begin();
  // Files directly in the sources folder are skipped.
  if (!name.has_parent_path() || name == kVoicesFile) return;
  if (folder == "art" && name.extension() == ".svg") {
    // "art/ui/ok.svg" has three steps and passes; "art/ok.svg" has two and names no atlas.
    if (std::distance(name.begin(), name.end()) < 3) throw std::runtime_error("a drawing belongs in an atlas's folder");
    // Folders inside an atlas only keep its sources tidy.
    AddDrawing(bakery, source, folder / *std::next(name.begin()));
  } else if (folder == "sounds" && name.extension() == ".yaml") {
    AddSound(bakery, source, name.replace_extension(".wav"), voices);
  } else {
    // Everything else is copied as it is, including the YAML that AddDataTrees also packs into the
    // bundle.
    bakery.AddText(name, source, ReadFile(source));
  }
}

// A template's address is its base name, so one of two namesakes could never be loaded.
std::vector<std::string> FindNamesakes(const fs::path& sources) {
  std::vector<std::string> errors;
  std::map<fs::path, fs::path> byAddress;
  for (const char* folder : {"screens", "scenes"}) {
    for (const fs::path& source : FilesBelow(sources / folder)) {
      // emplace keeps the first file of an address, so each later namesake is reported against it:
      // screens/main.yaml and scenes/main.yaml share the address "main".
      if (const auto [first, isNew] = byAddress.emplace(source.stem(), source); !isNew) {
        errors.push_back(fmt::format("{}: has the same address as {}", source.string(), first->second.string()));
      }
    }
  }
  return errors;
}

std::vector<std::string> BakeFolder(const fs::path& sources, Bakery bakery) {
  // Without a voices file the map is empty, and scores can still write out their chains.
  const Voices voices = fs::exists(sources / kVoicesFile) ? ReadVoices(sources / kVoicesFile) : Voices();
  std::vector<std::string> errors = FindNamesakes(sources);
  AddDataTrees(bakery, sources);
  for (const fs::path& source : FilesBelow(sources)) {
    // Caught for each source, so that one run reports every source that cannot be added.
    try {
      AddSource(bakery, source, source.lexically_relative(sources), voices);
    } catch (const std::exception& error) {
      errors.push_back(fmt::format("{}: {}", source.string(), error.what()));
    }
  }
  // Baking starts only when all sources were accepted. Otherwise the data folder stays untouched,
  // which also keeps BakeAll from taking the products of a rejected source for orphans.
  return errors.empty() ? bakery.BakeAll() : errors;
}

}  // namespace
}  // namespace Bake

int main(int argc, char** argv) {
  std::string sources;
  std::string data;
  std::string work;
  CLI::App app("Turns the art, sound and template sources into the game's data folder.");
  app.add_option("sources", sources, "The assets folder")->required()->check(CLI::ExistingDirectory);
  app.add_option("-o,--output", data, "The data folder")->required();
  app.add_option("--work-dir", work, "Where to remember what is up to date")->required();
  app.failure_message([](const CLI::App*, const CLI::Error& error) { return fmt::format("{}\n", error.what()); });
  // Returns from main by itself when the arguments are wrong or help was asked for.
  CLI11_PARSE(app, argc, argv);

  std::vector<std::string> errors;
  try {
    // Failures outside a single source, such as an unreadable voices file, end up in the catch
    // below and are printed like the rest.
    errors = Bake::BakeFolder(sources, Bake::Bakery(data, work));
  } catch (const std::exception& error) {
    errors.emplace_back(error.what());
  }
  for (const std::string& error : errors) fmt::print(stderr, "error: {}\n", error);
  return errors.empty() ? 0 : 1;
}
