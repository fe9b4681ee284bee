// Waits on a thread of its own and raises OnCronTrigger there at each occurrence of its schedules, in the device's
// local time. Those handlers must not touch the engine. Occurrences that pass while they run are skipped.
#pragma once

#include <any>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/calendar/time_zone.h"
#include "engine/core/event.h"
#include "framework/cron/cron_schedule.h"

namespace Tavix {

struct CronObjectDataContext {
  std::any Object;  // what the runner is for
  std::vector<CronSchedule> CronSchedules;
  std::atomic<DateTime> LastTrigger;
};

// Owned by shared pointers, so that a handler which outstays Stop still has its runner.
class CronObject : public std::enable_shared_from_this<CronObject> {
 public:
  // Handlers may be added and removed on any thread.
  class CronEvent {
   public:
    void Add(Action<CronObject&> handler);
    void Remove(const Action<CronObject&>& handler);

   private:
    friend class CronObject;
    void Raise(CronObject& runner);

    std::mutex mutex_;
    Event<CronObject&> handlers_;
  };

  // Throws std::invalid_argument for a context that is missing or has no object or no schedule.
  static std::shared_ptr<CronObject> Create(std::shared_ptr<CronObjectDataContext> cronObjectDataContext);
  ~CronObject();

  // Both answer whether anything changed. A thread that has not ended within `patience` is left to end by itself, and
  // OnThreadAbort is raised.
  bool Start();
  bool Stop(std::chrono::milliseconds patience = std::chrono::milliseconds(5000));

  const std::string& Id() const { return id_; }
  const std::any& Object() const { return context_->Object; }
  DateTime LastTrigger() const { return context_->LastTrigger; }

  CronEvent OnCronTrigger;
  CronEvent OnStarted;
  CronEvent OnStopped;
  CronEvent OnThreadAbort;

 private:
  class Run;

  explicit CronObject(std::shared_ptr<CronObjectDataContext> context);

  std::shared_ptr<CronObjectDataContext> context_;
  std::string id_;
  TimeZone zone_;
  std::recursive_mutex startStopLock_;
  std::shared_ptr<Run> run_;  // null while stopped
};

}  // namespace Tavix
