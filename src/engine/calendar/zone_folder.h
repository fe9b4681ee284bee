// The device's time-zone database, a folder of zone files, and the device's own zone, read as the C library reads
// them. Every file is checked whole before its rules are used, so a damaged one is refused rather than trusted, and
// none is read but a regular file: a pipe or a device at a name is never opened, and a read that fails is no error.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/calendar/time_zone.h"

namespace Engine {

// Where the device says its zone is.
struct ZoneSources {
  std::optional<std::string> tz;                         // the TZ variable; nothing where it is unset
  std::filesystem::path folder = "/usr/share/zoneinfo";  // the database; TZDIR where it is set
  std::filesystem::path localtime = "/etc/localtime";    // the device's zone where TZ does not name one

  static ZoneSources OfProcess();
};

class ZoneFolder {
 public:
  // `devicesOwn` is the device's own zone file: a name whose links pass through it follows the device.
  ZoneFolder(std::filesystem::path folder, std::filesystem::path devicesOwn)
      : folder_(std::move(folder)), devicesOwn_(std::move(devicesOwn)) {}

  enum class Result {
    Found,
    Absent,    // no file has the name
    Damaged,   // the file at the name is no whole zone file
    NotAName,  // a path rather than a name, or one that follows the device's zone ("localtime")
  };
  struct Found {
    Result result = Result::Absent;
    std::optional<TimeZone> zone;  // under the name as given, wherever its links lead, and "posix/X" as X
    std::string why;               // for a damaged file, or one that cannot be read
  };
  Found Find(std::string_view name) const;
  // The zone of a file that is, or whose links pass, a name of the folder, under the first such name.
  Found FindFile(const std::filesystem::path& file) const;
  // The first name, in order, whose file holds these very bytes and is a zone.
  std::optional<std::string> NameWithContent(std::string_view bytes) const;

  const std::filesystem::path& Path() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path devicesOwn_;
};

// The device's zone at that moment, and what its name came from: a zone of the database, or a zone of the offset that
// the device gives now where no file of the database matches what it names. UTC, unnamed, where it gives none.
struct DeviceZone {
  TimeZone zone;
  std::string how;
  bool isFixed = false;  // an offset that the device gives, rather than the UTC of a device that gives none
};
DeviceZone ReadDeviceZone(const ZoneSources& sources, DateTime utcNow);

}  // namespace Engine
