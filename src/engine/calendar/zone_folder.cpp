#include "engine/calendar/zone_folder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/calendar/zone_rules.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Zone files are a few kilobytes; anything far larger is no zone file, and is not read.
constexpr std::uintmax_t kLargestZoneFile = 1 << 20;

// The bytes of a regular file of a zone file's size; nothing for anything else, which is never opened, so that a pipe
// at the name cannot hold a start.
std::optional<std::string> ReadSmallFile(const fs::path& file, std::string& why) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) {
    why = "it is no regular file";
    return std::nullopt;
  }
  const std::uintmax_t size = fs::file_size(file, error);
  if (error || size > kLargestZoneFile) {
    why = error ? error.message() : "it is too large";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    why = "it cannot be read";
    return std::nullopt;
  }
  return bytes;
}

bool IsWithin(const fs::path& path, const fs::path& folder) {
  const fs::path relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
  return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

// A name is a path within the folder, without steps back out of it.
bool IsPlainName(std::string_view name) {
  const fs::path path(name);
  if (name.empty() || path.is_absolute()) return false;
  return std::ranges::none_of(path, [](const fs::path& part) { return part == ".." || part == "." || part.empty(); });
}

// Names that stand for the device's present zone, or for the default of rules written without dates, rather than for
// one place.
bool IsDevicesOwn(const std::string& name) {
  return name == "localtime" || name == "posixrules";
}

std::string Canonical(std::string name) {
  constexpr std::string_view kPosix = "posix/";
  if (name.starts_with(kPosix)) name.erase(0, kPosix.size());
  return name;
}

}  // namespace

ZoneSources ZoneSources::OfProcess() {
  ZoneSources sources;
  if (const char* tz = std::getenv("TZ")) sources.tz = tz;
  if (const char* folder = std::getenv("TZDIR"); folder && *folder) sources.folder = folder;
  return sources;
}

ZoneFolder::Found ZoneFolder::Find(std::string_view name) const {
  if (!IsPlainName(name)) return {.result = Result::NotAName};
  std::error_code error;
  const fs::path canonicalFolder = fs::canonical(folder_, error);
  // Each link on the way must lead to another name of the folder: one out of it follows whatever the device says.
  fs::path at = (folder_ / fs::path(name)).lexically_normal();
  for (int hop = 0; hop < 40 && fs::is_symlink(at, error); ++hop) {
    const fs::path target = fs::read_symlink(at, error);
    if (error) return {.result = Result::Absent};
    at = (target.is_absolute() ? target : at.parent_path() / target).lexically_normal();
    if (!IsWithin(at, folder_) && !IsWithin(at, canonicalFolder)) return {.result = Result::NotAName};
  }
  if (!fs::exists(folder_ / fs::path(name), error)) return {.result = Result::Absent};
  return FindFile(folder_ / fs::path(name));
}

ZoneFolder::Found ZoneFolder::FindFile(const fs::path& file) const {
  std::error_code error;
  const fs::path canonicalFolder = fs::canonical(folder_, error);
  if (error) return {.result = Result::Absent};
  const fs::path target = fs::canonical(file, error);
  if (error) return {.result = Result::Absent};
  if (!IsWithin(target, canonicalFolder)) return {.result = Result::NotAName};
  const std::string name = Canonical(target.lexically_relative(canonicalFolder).generic_string());
  if (IsDevicesOwn(name)) return {.result = Result::NotAName};
  std::string why;
  const std::optional<std::string> bytes = ReadSmallFile(target, why);
  if (!bytes) return {.result = Result::Damaged, .why = why};
  std::optional<ZoneRules> rules = ZoneRules::FromFile(*bytes);
  if (!rules) return {.result = Result::Damaged, .why = "it is no whole zone file"};
  return {.result = Result::Found, .zone = TimeZone::WithRules(name, std::move(*rules))};
}

std::optional<std::string> ZoneFolder::NameWithContent(std::string_view bytes) const {
  std::error_code error;
  std::vector<std::string> names;
  // Links are passed over, so each file is met once, under its own name.
  for (fs::recursive_directory_iterator it(folder_, fs::directory_options::skip_permission_denied, error), end;
       !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (it->is_symlink(ignored) || !it->is_regular_file(ignored) || it->file_size(ignored) != bytes.size()) continue;
    std::string name = it->path().lexically_relative(folder_).generic_string();
    if (IsDevicesOwn(name)) continue;
    std::string why;
    if (ReadSmallFile(it->path(), why) == bytes) names.push_back(std::move(name));
  }
  if (names.empty()) return std::nullopt;
  return *std::ranges::min_element(names);
}

DeviceZone ReadDeviceZone(const ZoneSources& sources, DateTime utcNow) {
  const ZoneFolder folder(sources.folder);
  const std::int64_t now = (utcNow.Ticks() - DateTime::UnixEpoch().Ticks()) / TimeSpan::kTicksPerSecond;
  // A file of the database is its zone; another is the zone of the database with the same bytes, or else its offset.
  const auto fromFile = [&](const fs::path& file, std::string_view what) -> DeviceZone {
    const ZoneFolder::Found inside = folder.FindFile(file);
    if (inside.result == ZoneFolder::Result::Found) {
      return {*inside.zone, fmt::format("{} is the zone {}", what, inside.zone->Name())};
    }
    std::string why;
    const std::optional<std::string> bytes = ReadSmallFile(file, why);
    if (!bytes) return {TimeZone(), fmt::format("{} cannot be read ({}), so the device plays on UTC", what, why)};
    const std::optional<ZoneRules> rules = ZoneRules::FromFile(*bytes);
    if (!rules) return {TimeZone(), fmt::format("{} is no whole zone file, so the device plays on UTC", what)};
    if (const std::optional<std::string> name = folder.NameWithContent(*bytes)) {
      const ZoneFolder::Found found = folder.Find(*name);
      if (found.zone) return {*found.zone, fmt::format("{} holds the same rules as the zone {}", what, *name)};
    }
    const std::int32_t offset = rules->OffsetAt(now);
    return {
        TimeZone::Fixed({offset / 60 * TimeSpan::kTicksPerMinute}),
        fmt::format("{} matches no zone of the database, so its offset now of {} minutes stands", what, offset / 60),
        true};
  };

  if (!sources.tz) {
    std::error_code error;
    if (!fs::exists(sources.localtime, error)) return {TimeZone(), "the device names no zone, so it plays on UTC"};
    return fromFile(sources.localtime, sources.localtime.string());
  }
  std::string_view tz = *sources.tz;
  if (tz.empty()) return {TimeZone(), "TZ is empty, which is UTC", true};
  const bool isFileOnly = tz.front() == ':';
  if (isFileOnly) tz.remove_prefix(1);
  if (tz.empty()) return fromFile(sources.localtime, sources.localtime.string());
  const std::string described = fmt::format("TZ={}", *sources.tz);
  if (tz.front() == '/') {
    std::error_code error;
    if (fs::exists(fs::path(tz), error)) return fromFile(fs::path(tz), described);
  } else {
    const ZoneFolder::Found found = folder.Find(tz);
    if (found.result == ZoneFolder::Result::Found) return {*found.zone, fmt::format("{} names it", described)};
    if (found.result == ZoneFolder::Result::NotAName && IsPlainName(tz)) return fromFile(folder.Path() / tz, described);
  }
  if (!isFileOnly) {
    if (const std::optional<ZoneRules> rule = ZoneRules::FromRule(tz)) {
      const std::int32_t offset = rule->OffsetAt(now);
      return {TimeZone::Fixed({offset / 60 * TimeSpan::kTicksPerMinute}),
              fmt::format("{} is a rule, and no zone of the database: its offset now of {} minutes stands", described,
                          offset / 60),
              true};
    }
  }
  return {TimeZone(), fmt::format("{} names no zone, so the device plays on UTC", described)};
}

}  // namespace Engine
