/*
 * Tests views one after another, each in a newly booted game on a temporary copy of the account.
 * AuditScreens settles the names and prints the results, WithGrownGame prepares each game, and
 * ViewAudit takes its view through two openings. Faults found by inspection, errors from the log
 * and missing assets all end up in one list, guarded by a mutex.
 */
#include "drive/screen_audit.h"

#include <mutex>

#include "drive/grow_account.h"
#include "engine/assets/assets.h"
#include "engine/canvas/canvas_group.h"
#include "engine/core/looks.h"
#include "ui/core/view_registry.h"

namespace Game {
namespace {

constexpr double kOpenSeconds = 5;
constexpr double kSettleSeconds = 0.8;
// A toast's rise, stay and fade.
constexpr double kToastSeconds = 2;
// Both openings draw the same numbers, so that they can be compared.
constexpr uint64_t kSampleSeed = 1;

class ViewAudit {
 public:
  ViewAudit(Harness& harness, UIViewInfo info) : harness_(harness), info_(std::move(info)) {}

  Faults Run(const std::filesystem::path& picture) {
    // Booting and growing may have missed assets already, so only addresses that turn up during
    // this audit are charged to the view.
    const std::set<std::string> missingBefore = Assets::MissingAddresses();
    Guard([&] { OpenTwice(picture); });
    for (const std::string& address : Assets::MissingAddresses()) {
      if (!missingBefore.contains(address)) Add({fmt::format("there is no asset \"{}\"", address)});
    }
    // Workers may still be logging, so the list is copied under the lock. Add takes the same
    // mutex, which is not recursive, so it must not be called from here on.
    const std::scoped_lock lock(mutex_);
    return faults_;
  }

 private:
  void OpenTwice(const std::filesystem::path& picture) {
    Handle<UIView> view = Open();
    // Taken before the check, so that a view that fails to open leaves a picture too.
    harness_.WritePng(picture);
    if (!view) return Add({"does not open, or does not stay open"});
    Add(InspectView(*view));
    const RowCounts rows = CountRows(*view);

    // Close has recorded the fault by then. A view that is still open could pass Ready as if it
    // were the reopened one.
    if (!Close(view)) return;
    view = Open();
    if (!view) return Add({"does not open again after closing"});
    Add(InspectView(*view));
    Add(FindDoubledRows(rows, CountRows(*view)));
    Close(view);
    // The listener is still attached, so errors logged just after the last close count as well.
    harness_.StepSeconds(kSettleSeconds);
  }

  Handle<UIView> Open() {
    Application::SeedLooks(kSampleSeed);
    info_.openSample();
    harness_.WaitUntil([this] { return Ready(); }, kOpenSeconds);
    harness_.StepSeconds(kSettleSeconds);
    // Asked again after settling: a view that opened and then went away by itself gives null.
    return Ready() ? GetViews(info_.type).back() : nullptr;
  }

  bool Ready() const {
    const auto views = GetViews(info_.type);
    return !views.empty() && !IsViewOpening(info_.type) && views.back()->Controller()->canvasGroup->Alpha() > 0;
  }

  bool Close(Handle<UIView> view) {
    view->Close();
    // The handle can turn null once the view is destroyed, so it is tested before IsOpen.
    const bool closed = harness_.WaitUntil([view] { return !view || !view->IsOpen(); }, kOpenSeconds);
    if (!closed) Add({"does not close"});
    return closed;
  }

  void Hear(LogLevel level, std::string_view message) {
    if (level >= LogLevel::Error) Add({fmt::format("logged: {}", message)});
  }

  void Add(const Faults& faults) {
    const std::scoped_lock lock(mutex_);
    for (const std::string& fault : faults) {
      if (!std::ranges::count(faults_, fault)) faults_.push_back(fault);
    }
  }

  Harness& harness_;
  UIViewInfo info_;
  std::mutex mutex_;  // workers log too
  Faults faults_;
  // Declared last, so that it starts after the mutex and the list that Hear needs, and stops
  // before they are destroyed.
  Log::Listener listener_{std::bind_front(&ViewAudit::Hear, this)};
};

template <class Use>
auto WithGrownGame(GameOptions options, Use use) {
  // Declared before the game, so the folder is still there while the game is destroyed. Both are
  // gone when the caller gets the result, which must not point into them.
  const TemporaryFolder copy;
  if (std::filesystem::exists(options.dataDir))
    std::filesystem::copy(options.dataDir, copy.Path(), std::filesystem::copy_options::recursive);
  options.dataDir = copy.Path();
  HeadlessGame game(options);
  game.Boot();
  GrowAccount();
  // Growing buys cards, and a delivery closes the input blocker some frames later. What it raised is toasted once its
  // write has landed, and the toasts are let fade before any picture is taken.
  game.StepSeconds(kSettleSeconds + kToastSeconds);
  return use(game);
}

std::vector<std::string> ViewNames(ViewShare share) {
  std::vector<std::string> names;
  const auto& all = ViewRegistry::All();
  // With index 1, count 3 and eight views, this takes views 1, 4 and 7. The count must be above
  // zero, or the loop would not advance.
  for (size_t i = share.index; i < all.size(); i += share.count) names.push_back(all[i].name);
  return names;
}

}  // namespace

Faults AuditView(Harness& harness, const std::string& name, const std::filesystem::path& folder) {
  const UIViewInfo* info = ViewRegistry::Find(name);
  if (!info) return {"no such view is registered"};
  std::filesystem::create_directories(folder);
  return ViewAudit(harness, *info).Run(folder / (name + ".png"));
}

bool AuditScreens(const GameOptions& options, const std::filesystem::path& folder, std::vector<std::string> only,
                  ViewShare share) {
  // Names given outright win, and the share is then ignored. A share beyond the end of the
  // registry gives no names, so nothing is audited and the answer is true.
  if (only.empty()) only = WithGrownGame(options, [share](Harness&) { return ViewNames(share); });
  size_t failed = 0;
  for (const std::string& name : only) {
    const Faults faults = WithGrownGame(options, [&](Harness& game) { return AuditView(game, name, folder); });
    fmt::print("{} {}\n", faults.empty() ? "ok  " : "FAIL", name);
    for (const std::string& fault : faults) fmt::print("       {}\n", fault);
    std::fflush(stdout);
    failed += !faults.empty();
  }
  fmt::print("{} of {} views passed\n", only.size() - failed, only.size());
  return failed == 0;
}

}  // namespace Game
