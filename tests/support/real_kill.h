// Real kills for the kill tables. With MORVATH_REAL_KILLS set, every kill of the harness in a game test runs the test
// again in a process of its own, which plays the same frames and is ended by SIGKILL where the harness would kill,
// while the write that its last frame began is on the way, and the test goes on from the files that process left. The
// harness is deterministic, so both reach the same state. A test run with real kills in which no process was killed
// fails.
//
// So every kill may be played for real but for two kinds, whose tests skip under real kills: one that a test asserts
// leaves no write on the way (the harness's kill fails that write before it begins, and a real one leaves it cut
// short), and one that passes a hook a test set of its own in place of the real kill.
//
//   MORVATH_REAL_KILLS=1 build/dev/tests/game-tests --gtest_filter='LeavingAroundAChange*'
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace Engine::RealKill {

bool IsOn();
// In a process that is to be killed: its data folder, and the kill of the test at which it dies, from 1.
std::optional<std::filesystem::path> VictimFolder();
int VictimKill();
[[noreturn]] void KillThisProcess();

// Runs the current test as a victim of its `kill`-th kill and waits for it to die by SIGKILL; throws otherwise. Gives
// the folder it left, which the caller removes.
std::filesystem::path RunVictim(int kill);
// Makes `to` hold the saves and preferences that `from` holds.
void CopySaves(const std::filesystem::path& from, const std::filesystem::path& to);

// A kill of the game whose data folder is `dataFolder`, as the harness does it by `harnessKill`, or really: in the
// process that is killed, `dieWhileWriting` is given the kill and calls it while the game's last write is on the way.
using DieWhileWriting = std::function<void(const std::function<void()>& die)>;
void Kill(const std::filesystem::path& dataFolder, const std::function<void()>& harnessKill,
          const DieWhileWriting& dieWhileWriting);

}  // namespace Engine::RealKill
