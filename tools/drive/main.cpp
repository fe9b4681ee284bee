#include <atomic>

#include "drive/grow_account.h"
#include "drive/monkey.h"
#include "drive/saved_json.h"
#include "game/boot/command_line.h"

namespace Game {
namespace {

using Command = std::function<void(HeadlessGame&)>;

// Each of these adds its subcommand's options, and answers what the subcommand does.

Command Monkey(CLI::App& app) {
  const auto* taps =
      app.add_option("--taps")->description("How many")->required()->type_name("N")->check(CLI::Range(0, INT_MAX));
  const auto* grown = app.add_flag("--grown")->description("Begin with a grown account");
  return [taps, grown](HeadlessGame& game) {
    game.Boot();
    if (*grown) GrowAccount();
    RunMonkey(game, taps->as<int>());
  };
}

Command Save(CLI::App&) {
  return [](HeadlessGame& game) { fmt::print("{}\n", ReadSavedJson(game).Dump(true)); };
}

int Drive(const GameOptions& options, const Command& command) {
  std::atomic<int> errors = 0;
  const Log::Listener counter([&errors](LogLevel level, std::string_view) { errors += level >= LogLevel::Error; });
  Log::SetConsoleLevel(LogLevel::Warning);
  HeadlessGame game(options);
  command(game);
  game.Quit();
  return errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace Game

int main(int argc, char** argv) {
  using namespace Game;
  CLI::App app("Plays Morvath with no window, on a stepped clock. Fails when the game logs an error.", "morvath-drive");
  GameOptions options;
  AddGameOptions(app, options);
  app.require_subcommand(1)->fallthrough();

  std::map<const CLI::App*, Command> commands;
  const auto add = [&](const char* name, const char* description, Command (*define)(CLI::App&)) {
    CLI::App* subcommand = app.add_subcommand(name, description);
    commands[subcommand] = define(*subcommand);
  };
  add("monkey", "Tap, drag, jump the clock and restart at random", &Monkey);
  add("save", "Print the save archive as JSON", &Save);

  return RunCommandLine(app, argc, argv, [&] { return Drive(options, commands.at(app.get_subcommands().front())); });
}
