// morvath-pack: compiles the tables' YAML into a pack, validates a pack, or prints one.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "config/encoding/config_pack.h"
#include "config/pack/rules/rules.h"
#include "config/text_form.h"
#include "engine/core/runtime.h"
#include "engine/fs/regular_file.h"
#include "engine/fs/replace_file.h"
#include "pack/compiler/compiler.h"
#include "pack/encoder.h"

namespace cfg::pack {
namespace {

// Shared by the three subcommands; a flag that a subcommand does not offer keeps its default, so
// check runs with lenient off.
struct Options {
  std::string input;
  std::string output;
  std::string assets = Engine::Application::DataFolder();
  std::string table;
  bool no_assets = false;
  bool strict = false;
  bool lenient = false;
};

void Load(const std::string& file, Tables& tables) {
  const auto bytes = Engine::ReadRegularFile(file, Tavix::ConfigPack::kMostBytes);
  if (!bytes) throw std::runtime_error(fmt::format("there is no pack {}", file));
  tables.Load(Tavix::ConfigPack(*bytes));
}

// Prints the problems, and answers whether they are few enough to go on.
bool Validate(const Tables& tables, const SourceMap& sources, Problems problems, const Options& options) {
  std::optional<AssetCatalog> assets;
  if (!options.no_assets) assets.emplace().files.AddFolder(options.assets);
  // The problems come in by value and already hold what the compiler found, so the rules' findings
  // add to them and both count towards the verdict. With --no-assets the validator gets a null
  // catalog.
  Validator validator(tables, sources, assets ? &*assets : nullptr, problems);
  CheckAll(validator);

  // A count includes the more severe levels, so the warnings are what remains after taking off the
  // errors: 5 in all with 2 errors leaves 3 warnings.
  const std::size_t errors = problems.CountAtLeast(Severity::Error);
  if (!problems.All().empty()) {
    fmt::print(stderr, "{}{} error(s), {} warning(s)\n", problems.ToString(), errors,
               problems.CountAtLeast(Severity::Warning) - errors);
  }
  // Strict is tested first and so wins over lenient. With lenient, ordinary errors are still
  // printed but do not fail the run.
  const Severity limit = options.strict ? Severity::Warning : options.lenient ? Severity::Fatal : Severity::Error;
  return problems.CountAtLeast(limit) == 0;
}

bool Build(const Options& options) {
  Compiler compiler;
  compiler.AddFolder(options.input);
  const Draft draft = compiler.Compile();
  // Leaving here, before ReplaceFile, keeps an existing pack as it was when validation fails.
  if (!Validate(*draft.tables, draft.sources, draft.problems, options)) return false;
  Engine::ReplaceFile(std::filesystem::absolute(options.output), WritePack(*draft.tables), Engine::Access::Shared);
  return true;
}

bool Check(const Options& options) {
  Tables tables;
  Load(options.input, tables);
  // The pack is loaded without source positions, so the source map is empty and Locate leaves a
  // problem's file and line untouched.
  return Validate(tables, {}, {}, options);
}

bool Dump(const Options& options) {
  Tables tables;
  Load(options.input, tables);
  bool found = false;
  ForEachTable(tables, [&](const TableName& name, const auto& table) {
    // An empty option selects every table. The name compared is the property, not the name of the
    // pack entry.
    if (!options.table.empty() && name.property != options.table) return;
    found = true;
    fmt::print("# {} ({}): {} row(s)\n", name.property, name.PackEntry(), table.DataList.size());
    for (const auto& row : table) fmt::print("{}\n", ToString(row));
  });
  if (!found) throw std::runtime_error("there is no table " + options.table);
  return true;
}

int Run(int argc, char** argv) {
  // Declared before the app, which keeps references to its fields and writes into them while
  // parsing.
  Options options;
  CLI::App app("Compiles, validates and prints the game's tables.");
  app.require_subcommand(1);
  app.failure_message([](const CLI::App*, const CLI::Error& error) { return fmt::format("{}\n", error.what()); });

  CLI::App* build = app.add_subcommand("build", "Compile and validate a folder of YAML");
  build->add_option("folder", options.input, "The content folder")->required()->check(CLI::ExistingDirectory);
  build->add_option("-o,--output", options.output, "The pack to write")->required();
  build->add_flag("--lenient", options.lenient, "Write the pack even if it breaks rules of the game");
  CLI::App* check = app.add_subcommand("check", "Validate a pack");
  CLI::App* dump = app.add_subcommand("dump", "Print the rows of a pack");
  dump->add_option("--table", options.table, "Only this table, such as Item");
  for (CLI::App* command : {check, dump})
    command->add_option("pack", options.input)->required()->check(CLI::ExistingFile);
  for (CLI::App* command : {build, check}) {
    command->add_option("--assets", options.assets, "The baked assets, if not those beside this program")
        ->check(CLI::ExistingDirectory);
    command->add_flag("--no-assets", options.no_assets, "Do not look for assets");
    command->add_flag("--strict", options.strict, "Fail on warnings too");
  }
  // Returns from Run on bad arguments and on --help, so what follows can rely on a subcommand
  // having been given.
  CLI11_PARSE(app, argc, argv);

  try {
    // Dump needs no test of its own, since exactly one subcommand is required. A failed validation
    // and an exception both exit with 1.
    return (*build ? Build(options) : *check ? Check(options) : Dump(options)) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}

}  // namespace
}  // namespace cfg::pack

int main(int argc, char** argv) {
  return cfg::pack::Run(argc, argv);
}
