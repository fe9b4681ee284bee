#include "support/real_kill.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace Engine::RealKill {
namespace {

constexpr const char* kOn = "MORVATH_REAL_KILLS";
constexpr const char* kFolder = "MORVATH_VICTIM_FOLDER";
constexpr const char* kKill = "MORVATH_VICTIM_KILL";
// In the victim's folder: where the victim's game kept its data.
constexpr const char* kDataFolderFile = "data-folder";

// What the kills of this process have come to, across its tests.
struct Count {
  const testing::TestInfo* test = nullptr;
  int kills = 0;          // of the current test, played as the harness's or as real ones
  int testRealKills = 0;  // of the current test, processes that died by SIGKILL
  int realKills = 0;      // of the whole run
};

Count& TheCount() {
  static Count count;
  return count;
}

// Counts from the first kill of `test` on.
Count& CountFor(const testing::TestInfo* test) {
  Count& count = TheCount();
  if (std::exchange(count.test, test) != test) count.kills = count.testRealKills = 0;
  return count;
}

// A test or a run that was asked for real kills and had none has tested nothing of them: a kill that did not pass the
// hook, or a table that never kills.
class RunKillCheck : public testing::Environment {
  void TearDown() override {
    if (IsOn() && TheCount().realKills == 0) ADD_FAILURE() << kOn << " is set, yet no process was killed";
  }
};

class TestKillCheck : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo& test) override {
    if (!IsOn() || test.result()->Skipped()) return;
    if (CountFor(&test).testRealKills == 0) ADD_FAILURE() << kOn << " is set, yet this test killed no process";
  }
};

[[maybe_unused]] const bool kChecksKills = [] {
  testing::AddGlobalTestEnvironment(new RunKillCheck);
  testing::UnitTest::GetInstance()->listeners().Append(new TestKillCheck);
  return true;
}();

void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::trunc);
  out << text;
  if (!out.flush()) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

std::string TailOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  constexpr size_t kTail = 3000;
  return all.size() > kTail ? all.substr(all.size() - kTail) : all;
}

}  // namespace

bool IsOn() {
  return std::getenv(kOn) != nullptr && !VictimFolder();
}

std::optional<std::filesystem::path> VictimFolder() {
  const char* folder = std::getenv(kFolder);
  return folder ? std::optional<std::filesystem::path>(folder) : std::nullopt;
}

int VictimKill() {
  const char* kill = std::getenv(kKill);
  return kill ? std::atoi(kill) : 0;
}

void KillThisProcess() {
  std::raise(SIGKILL);
  std::abort();
}

std::filesystem::path RunVictim(int kill) {
  std::string pattern = std::filesystem::temp_directory_path() / "morvath-victim-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make the victim's folder");
  const std::filesystem::path folder = pattern;
  const std::filesystem::path log = folder / "victim.log";

  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter = fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name());
  // Its temporary folders go inside its own, which is removed with whatever the kill left there.
  std::vector<std::string> variables{fmt::format("{}={}", kFolder, folder.string()), fmt::format("{}={}", kKill, kill),
                                     fmt::format("TMPDIR={}", folder.string())};
  for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
  std::vector<char*> environment;
  for (std::string& variable : variables) environment.push_back(variable.data());
  environment.push_back(nullptr);
  std::string program = std::filesystem::read_symlink("/proc/self/exe");
  std::vector<char*> arguments{program.data(), const_cast<char*>(filter.c_str()), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t victim = 0;
  const int spawned = posix_spawn(&victim, program.c_str(), &actions, nullptr, arguments.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start the victim");
  int status = 0;
  waitpid(victim, &status, 0);
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
    throw std::runtime_error(fmt::format("the victim of kill {} was not killed:\n{}", kill, TailOf(log)));
  }
  ++TheCount().realKills;
  ++TheCount().testRealKills;
  return folder;
}

void CopySaves(const std::filesystem::path& from, const std::filesystem::path& to) {
  for (const char* name : {"UserData", "preferences.json"}) {
    std::filesystem::remove_all(to / name);
    if (std::filesystem::exists(from / name)) {
      std::filesystem::copy(from / name, to / name, std::filesystem::copy_options::recursive);
    }
  }
}

void Kill(const std::filesystem::path& dataFolder, const std::function<void()>& harnessKill,
          const DieWhileWriting& dieWhileWriting) {
  Count& count = CountFor(testing::UnitTest::GetInstance()->current_test_info());
  const int kill = ++count.kills;
  if (VictimFolder() && VictimKill() == kill) {
    // The files are left where the game keeps them, as the kill leaves them: a write on the way is cut short.
    WriteText(*VictimFolder() / kDataFolderFile, std::filesystem::absolute(dataFolder).string());
    dieWhileWriting(&KillThisProcess);
    KillThisProcess();
  }
  if (!IsOn()) return harnessKill();
  const std::filesystem::path left = RunVictim(kill);
  harnessKill();
  std::ifstream in(left / kDataFolderFile);
  std::string saves;
  std::getline(in, saves);
  if (saves.empty()) throw std::runtime_error("the victim did not say where its data folder was");
  // A folder that the test named is the same for both, and the victim's files are already there.
  std::error_code error;
  if (!std::filesystem::equivalent(saves, dataFolder, error)) CopySaves(saves, dataFolder);
  std::filesystem::remove_all(left);
}

}  // namespace Engine::RealKill
