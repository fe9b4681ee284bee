/*
 * Runs one of several headless sessions picked on the command line. Each subcommand's function
 * registers its options while the command line is being set up, and returns a closure that reads
 * the parsed values later, once a game exists. Drive makes that game, runs the closure, quits, and
 * turns the number of logged errors into the exit code.
 */
#include <atomic>
#include <cstdio>

#include "drive/grow_account.h"
#include "drive/lives.h"
#include "drive/monkey.h"
#include "drive/saved_json.h"
#include "drive/screen_audit.h"
#include "game/boot/command_line.h"
#include "storage/json/json_codec.h"

namespace Game {
namespace {

using Command = std::function<void(HeadlessGame&)>;

// Each of these adds its subcommand's options, and answers what the subcommand does.

Command Lives(CLI::App& app) {
  using enum PLOTTYPE;
  // The keys double as the accepted values of --mode, so the at() below finds an entry for
  // whatever passed parsing.
  const std::map<std::string, PLOTTYPE> modes{
      {"main", PlotType1}, {"mystery", PlotType2}, {"big", PlotType3}, {"chapters", PlotType4}};
  const auto* count =
      app.add_option("--count")->description("How many")->required()->type_name("N")->check(CLI::Range(0, INT_MAX));
  const auto* mode = app.add_option("--mode")->default_val("main")->check(CLI::IsMember(modes));
  const auto* difficulty = app.add_option("--difficulty")
                               ->description("From 1; in the mystery the floor, which otherwise rises as it is cleared")
                               ->type_name("D")
                               ->check(CLI::Range(1, INT_MAX));
  const auto* grown = app.add_flag("--grown")->description("Begin with a grown account");
  // The option pointers are copied, since the closure runs after this function has returned. The
  // options themselves belong to the app in main, which outlives the command.
  return [=](HeadlessGame& game) {
    LifePlan plan{.mode = modes.at(mode->as<std::string>())};
    // An option tests true only if it was given, so without --difficulty the plan keeps its own
    // default.
    if (*difficulty) plan.difficulty = difficulty->as<int>();
    game.options.adjustSettings.Add([](GameSettings& settings) { settings.enableGuide = false; });
    game.Boot();
    if (*grown) GrowAccount();
    for (int life = 0; life < count->as<int>(); ++life) {
      fmt::print("{}\n", ToJsonText(PlayLife(game, plan)));
      // Without the flush, lines sent to a pipe would wait in the buffer, and finished lives would
      // be lost if the process died.
      std::fflush(stdout);
    }
  };
}

Command Monkey(CLI::App& app) {
  const auto* taps =
      app.add_option("--taps")->description("How many")->required()->type_name("N")->check(CLI::Range(0, INT_MAX));
  const auto* grown = app.add_flag("--grown")->description("Begin with a grown account");
  const auto* marks = app.add_option("--mark-saves")
                          ->description("Every N taps, write a numbered save and print its number once it is on disk")
                          ->type_name("N")
                          ->check(CLI::Range(1, INT_MAX));
  return [taps, grown, marks](HeadlessGame& game) {
    game.Boot();
    if (*grown) GrowAccount();
    // Zero stands for no marks: RunMonkey writes them only for an interval above zero.
    RunMonkey(game, taps->as<int>(), *marks ? marks->as<int>() : 0);
  };
}

Command Screens(CLI::App& app) {
  const auto* out = app.add_option("--out")->description("The folder for the pictures")->required()->type_name("DIR");
  const auto* only = app.add_option("--only")
                         ->description("Just these views")
                         ->type_name("ViewName")
                         ->take_all()
                         ->allow_extra_args()
                         ->delimiter(',');
  // The parse callback fills this after Screens has returned, and the command reads it later
  // still, so both closures own it together. Without --shard it stays at part 0 of 1, which is all
  // views.
  auto share = std::make_shared<ViewShare>();
  app.add_option_function<std::string>(
         "--shard",
         [share](const std::string& text) {
           unsigned index = 0;
           unsigned count = 0;
           char end = 0;
           // The %c catches leftovers: "1/4" converts two fields and passes, "1/4x" converts three
           // and is refused. Requiring the index to be below the count also refuses a count of 0,
           // which ViewNames could not step by.
           if (std::sscanf(text.c_str(), "%u/%u%c", &index, &count, &end) != 2 || index >= count) {
             throw CLI::ValidationError("--shard", "expected I/N, with I from 0 to N-1");
           }
           *share = {.index = index, .count = count};
         })
      ->description("Of all the views, only every N-th from the I-th")
      ->type_name("I/N");
  return [out, only, share](HeadlessGame& game) {
    // This game only lends its options and is not booted here; AuditScreens makes its own games.
    if (!AuditScreens(game.options, out->as<std::string>(), only->results(), *share))
      throw std::runtime_error("some screens have faults");
  };
}

Command Save(CLI::App&) {
  return [](HeadlessGame& game) { fmt::print("{}\n", ReadSavedJson(game).Dump(true)); };
}

int Drive(const GameOptions& options, const Command& command) {
  // Atomic because worker threads log too. It is declared before the listener and the game, so it
  // outlives both.
  std::atomic<int> errors = 0;
  const Log::Listener counter([&errors](LogLevel level, std::string_view) { errors += level >= LogLevel::Error; });
  Log::SetConsoleLevel(LogLevel::Warning);
  HeadlessGame game(options);
  command(game);
  // Quitting comes before the count is read, so an error logged during shutdown fails the run as
  // well.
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
  // Subcommands inherit fallthrough when they are created, so this must come before the add calls.
  // Requiring one subcommand means that front() below has an element.
  app.require_subcommand(1)->fallthrough();

  std::map<const CLI::App*, Command> commands;
  const auto add = [&](const char* name, const char* description, Command (*define)(CLI::App&)) {
    CLI::App* subcommand = app.add_subcommand(name, description);
    commands[subcommand] = define(*subcommand);
  };
  add("lives", "Let the bot play whole lives; prints a line of JSON for each", &Lives);
  add("monkey", "Tap, drag, jump the clock and restart at random", &Monkey);
  add("screens", "Open, inspect and photograph every view", &Screens);
  add("save", "Print the save archive as JSON", &Save);

  return RunCommandLine(app, argc, argv, [&] { return Drive(options, commands.at(app.get_subcommands().front())); });
}
