#include "framework/cron/cron_object.h"

#include <atomic>
#include <future>

#include "engine/calendar/wall_clock.h"
#include "framework/utils/security/keys.h"

namespace Tavix {

using namespace std::chrono_literals;

// One spell from Start to Stop: all that the thread needs, kept alive by the thread.
class CronObject::Run {
 public:
  explicit Run(CronObject& runner) : runner_(runner.weak_from_this()), context_(runner.context_), zone_(runner.zone_) {}

  void ThreadRoutine() {
    while (WaitUntil(NextTrigger())) {
      if (const auto runner = runner_.lock()) runner->OnCronTrigger.Raise(*runner);
      // One left behind may outlive the program's statics, the zone's tables among them: it touches nothing more.
      if (abandoned_) return;
      context_->LastTrigger = Now();
    }
    ended_.set_value();
  }

  // Answers whether the thread ended in time.
  bool Stop(std::chrono::milliseconds patience) {
    stop_.set_value();
    // A handler that stops its own runner cannot wait for itself.
    const bool ownThread = thread.get_id() == std::this_thread::get_id();
    const bool ended = !ownThread && ended_.get_future().wait_for(patience) == std::future_status::ready;
    if (ended) {
      thread.join();
    } else {
      abandoned_ = true;
      thread.detach();
    }
    return ended || ownThread;
  }

  std::thread thread;

 private:
  DateTime Now() const {
    const auto sinceEpoch = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch());
    const DateTime utc = DateTime::UnixEpoch().AddSeconds(sinceEpoch.count());
    return (utc + zone_.OffsetAtUtc(utc)).WithKind(DateTimeKind::Local);
  }

  DateTime NextTrigger() const {
    DateTime next = DateTime::MaxValue();
    for (const CronSchedule& schedule : context_->CronSchedules)
      next = schedule.GetNext(context_->LastTrigger, next).value_or(next);
    return next;
  }

  // False when told to stop. Waits in slices, so that it follows a change of the clock and any distance will do.
  bool WaitUntil(DateTime trigger) const {
    constexpr auto kOverdueWait = 50ms;
    constexpr std::chrono::duration<double> kSlice = 1min;
    if (trigger <= Now()) return Sleep(kOverdueWait);
    for (DateTime now = Now(); now < trigger; now = Now()) {
      if (!Sleep(std::min(kSlice, std::chrono::duration<double>((trigger - now).TotalSeconds())))) return false;
    }
    return Sleep(0s);
  }

  bool Sleep(std::chrono::duration<double> time) const {
    return stopped_.wait_for(time) == std::future_status::timeout;
  }

  std::weak_ptr<CronObject> runner_;
  std::shared_ptr<CronObjectDataContext> context_;
  TimeZone zone_;
  std::promise<void> stop_;
  std::future<void> stopped_ = stop_.get_future();
  std::promise<void> ended_;
  std::atomic<bool> abandoned_ = false;
};

namespace {

std::string NewGuid() {
  Bytes bytes = SecureRandomBytes(16);
  bytes[6] = (bytes[6] & 0x0F) | 0x40;  // version 4
  bytes[8] = (bytes[8] & 0x3F) | 0x80;  // the standard variant
  std::string text = fmt::format("{:02x}", fmt::join(bytes, ""));
  for (const size_t dash : {8, 13, 18, 23}) text.insert(dash, "-");
  return text;
}

}  // namespace

void CronObject::CronEvent::Add(Action<CronObject&> handler) {
  const std::scoped_lock lock(mutex_);
  handlers_.Add(std::move(handler));
}

void CronObject::CronEvent::Remove(const Action<CronObject&>& handler) {
  const std::scoped_lock lock(mutex_);
  handlers_.Remove(handler);
}

void CronObject::CronEvent::Raise(CronObject& runner) {
  std::unique_lock lock(mutex_);
  const Event<CronObject&> handlers = handlers_;
  lock.unlock();
  Guard([&] { handlers.Invoke(runner); });
}

std::shared_ptr<CronObject> CronObject::Create(std::shared_ptr<CronObjectDataContext> cronObjectDataContext) {
  if (!cronObjectDataContext) throw std::invalid_argument("cronObjectDataContext");
  if (!cronObjectDataContext->Object.has_value()) throw std::invalid_argument("cronObjectDataContext.Object");
  if (cronObjectDataContext->CronSchedules.empty()) throw std::invalid_argument("cronObjectDataContext.CronSchedules");
  return std::shared_ptr<CronObject>(new CronObject(std::move(cronObjectDataContext)));
}

CronObject::CronObject(std::shared_ptr<CronObjectDataContext> context)
    : context_(std::move(context)), id_(NewGuid()), zone_(WallClock::Zone()) {}

CronObject::~CronObject() {
  // No handler is running, or it would hold the runner, so the thread ends promptly.
  if (run_) run_->Stop(1s);
}

bool CronObject::Start() {
  {
    const std::scoped_lock lock(startStopLock_);
    if (run_) return false;
    run_ = std::make_shared<Run>(*this);
    run_->thread = std::thread(&Run::ThreadRoutine, run_);
  }
  OnStarted.Raise(*this);
  return true;
}

bool CronObject::Stop(std::chrono::milliseconds patience) {
  {
    const std::scoped_lock lock(startStopLock_);
    if (!run_) return false;
    if (!std::exchange(run_, nullptr)->Stop(patience)) OnThreadAbort.Raise(*this);
  }
  OnStopped.Raise(*this);
  return true;
}

}  // namespace Tavix
