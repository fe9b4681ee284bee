#include "engine/calendar/zone_folder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "engine/calendar/zone_rules.h"
#include "engine/fs/regular_file.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Zone files are a few kilobytes; anything far larger is no zone file, and is not read.
constexpr std::size_t kLargestZoneFile = 1 << 20;
// As many links as the system follows in one name.
constexpr int kMostLinks = 40;

// What a name gave: its bytes, nothing at the name, or why what is there cannot be read.
struct Read {
  std::optional<std::string> bytes;
  std::string why;  // empty where nothing is at the name
};

// Only a regular file of a zone file's size is taken. A pipe or a device at the name is never opened, so it cannot
// hold a start, and a read that fails is a file that cannot be read, whatever the system answered: never an error that
// stops a start.
Read ReadSmallFile(const fs::path& file) {
  try {
    return {.bytes = ReadRegularFile(file, kLargestZoneFile)};
  } catch (const std::exception& error) {
    return {.why = error.what()};
  }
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

// The same zones are found again under "posix/", and kept without it.
std::string Canonical(std::string name) {
  constexpr std::string_view kPosix = "posix/";
  if (name.starts_with(kPosix)) name.erase(0, kPosix.size());
  return name;
}

// Where an entry stands: the folders above it as the system finds them, through their links, but not the entry itself,
// which may be a link of its own.
fs::path Located(const fs::path& entry) {
  std::error_code error;
  const fs::path parent = fs::weakly_canonical(entry.parent_path().empty() ? "." : entry.parent_path(), error);
  return error ? entry.lexically_normal() : (parent / entry.filename()).lexically_normal();
}

// The places that a name's chain of links passes, the name's own first. Each link is taken where it stands, never for
// what the chain reaches at its end: a folder of links out of it still holds its names.
std::vector<fs::path> ChainOf(const fs::path& file) {
  std::vector<fs::path> chain{Located(file)};
  std::error_code error;
  while (chain.size() <= kMostLinks && fs::is_symlink(chain.back(), error)) {
    const fs::path target = fs::read_symlink(chain.back(), error);
    if (error) break;
    chain.push_back(Located(target.is_absolute() ? target : chain.back().parent_path() / target));
  }
  return chain;
}

}  // namespace

ZoneSources ZoneSources::OfProcess() {
  ZoneSources sources;
  if (const char* tz = std::getenv("TZ")) sources.tz = tz;
  if (const char* folder = std::getenv("TZDIR"); folder && *folder) sources.folder = folder;
  return sources;
}

// A name is kept as given, whatever its links lead to: only the aliases of the device's zone follow it. One that leads
// through the device's own zone file, wherever that is, follows the device too, however it is spelt.
ZoneFolder::Found ZoneFolder::Find(std::string_view name) const {
  if (!IsPlainName(name)) return {.result = Result::NotAName};
  std::string kept = Canonical(std::string(name));
  if (IsDevicesOwn(kept)) return {.result = Result::NotAName};
  const std::vector<fs::path> chain = ChainOf(folder_ / fs::path(name));
  if (!devicesOwn_.empty() && std::ranges::find(chain, Located(devicesOwn_)) != chain.end()) {
    return {.result = Result::NotAName};
  }
  const Read read = ReadSmallFile(chain.back());
  if (!read.bytes) return {.result = read.why.empty() ? Result::Absent : Result::Damaged, .why = read.why};
  std::optional<ZoneRules> rules = ZoneRules::FromFile(*read.bytes);
  if (!rules) return {.result = Result::Damaged, .why = "it is no whole zone file"};
  return {.result = Result::Found, .zone = TimeZone::WithRules(std::move(kept), std::move(*rules))};
}

// The first name of the folder on the file's chain of links that is a zone is the file's: the device's zone file
// usually leads to one.
ZoneFolder::Found ZoneFolder::FindFile(const fs::path& file) const {
  std::error_code error;
  const fs::path canonicalFolder = fs::canonical(folder_, error);
  if (error) return {.result = Result::Absent};
  Found found{.result = Result::NotAName};
  for (const fs::path& at : ChainOf(file)) {
    if (!IsWithin(at, canonicalFolder)) continue;
    found = Find(at.lexically_relative(canonicalFolder).generic_string());
    if (found.result == Result::Found) return found;
  }
  return found;
}

std::optional<std::string> ZoneFolder::NameWithContent(std::string_view bytes) const {
  std::error_code error;
  std::vector<std::string> names, links;
  // Links are met as names too, since a folder may hold nothing else; but each folder is entered once, so that one
  // that links back to itself, as "posix" may, is not walked for ever.
  std::set<fs::path> entered{fs::canonical(folder_, error)};
  constexpr auto kOptions =
      fs::directory_options::skip_permission_denied | fs::directory_options::follow_directory_symlink;
  for (fs::recursive_directory_iterator it(folder_, kOptions, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (it->is_directory(ignored)) {
      const fs::path canonical = fs::canonical(it->path(), ignored);
      if (ignored || !entered.insert(canonical).second) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file(ignored) || it->file_size(ignored) != bytes.size()) continue;
    (it->is_symlink(ignored) ? links : names).push_back(it->path().lexically_relative(folder_).generic_string());
  }
  // A file's own name comes before the names of links to it.
  std::ranges::sort(names);
  std::ranges::sort(links);
  names.insert(names.end(), links.begin(), links.end());
  for (const std::string& name : names) {
    if (ReadSmallFile(folder_ / name).bytes != bytes) continue;
    const Found found = Find(name);
    if (found.result == Result::Found) return found.zone->Name();
  }
  return std::nullopt;
}

namespace {

DeviceZone ReadDeviceZoneOrThrow(const ZoneSources& sources, DateTime utcNow) {
  const ZoneFolder folder(sources.folder, sources.localtime);
  const std::int64_t now = (utcNow.Ticks() - DateTime::UnixEpoch().Ticks()) / TimeSpan::kTicksPerSecond;
  // A file of the database is its zone; another is the zone of the database with the same bytes, or else its offset.
  const auto fromFile = [&](const fs::path& file, std::string_view what) -> DeviceZone {
    const ZoneFolder::Found inside = folder.FindFile(file);
    if (inside.result == ZoneFolder::Result::Found) {
      return {*inside.zone, fmt::format("{} is the zone {}", what, inside.zone->Name())};
    }
    const Read read = ReadSmallFile(file);
    if (!read.bytes) {
      return {TimeZone(), fmt::format("{} cannot be read ({}), so the device plays on UTC", what,
                                      read.why.empty() ? "nothing is there" : read.why)};
    }
    const std::optional<ZoneRules> rules = ZoneRules::FromFile(*read.bytes);
    if (!rules) return {TimeZone(), fmt::format("{} is no whole zone file, so the device plays on UTC", what)};
    if (const std::optional<std::string> name = folder.NameWithContent(*read.bytes)) {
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
    if (!IsAnythingAt(sources.localtime)) return {TimeZone(), "the device names no zone, so it plays on UTC"};
    return fromFile(sources.localtime, sources.localtime.string());
  }
  // As the C library reads it: a colon in front is passed over, nothing left is UTC, and the rest is a file wherever
  // one is at the name, a path or a name of the folder, and else a rule.
  std::string_view tz = *sources.tz;
  if (tz.starts_with(':')) tz.remove_prefix(1);
  const std::string described = fmt::format("TZ={}", *sources.tz);
  if (tz.empty()) return {TimeZone(), fmt::format("{} names nothing, which is UTC", described), true};
  const fs::path path(tz);
  if (path.is_absolute()) {
    if (IsAnythingAt(path)) return fromFile(path, described);
  } else {
    const ZoneFolder::Found found = folder.Find(tz);
    if (found.result == ZoneFolder::Result::Found) return {*found.zone, fmt::format("{} names it", described)};
    // An alias of the device's zone, or a path such as "./Asia/Tokyo" or one out of the folder, is the file there.
    if (found.result == ZoneFolder::Result::NotAName && IsAnythingAt(folder.Path() / path)) {
      return fromFile(folder.Path() / path, described);
    }
  }
  if (const std::optional<ZoneRules> rule = ZoneRules::FromRule(tz)) {
    const std::int32_t offset = rule->OffsetAt(now);
    return {TimeZone::Fixed({offset / 60 * TimeSpan::kTicksPerMinute}),
            fmt::format("{} is a rule, and no zone of the database: its offset now of {} minutes stands", described,
                        offset / 60),
            true};
  }
  return {TimeZone(), fmt::format("{} names no zone, so the device plays on UTC", described)};
}

}  // namespace

// Whatever the device's zone does, a start goes on: a reading that fails is a device that names no zone.
DeviceZone ReadDeviceZone(const ZoneSources& sources, DateTime utcNow) {
  try {
    return ReadDeviceZoneOrThrow(sources, utcNow);
  } catch (const std::exception& error) {
    return {TimeZone(), fmt::format("the device's zone cannot be read ({}), so the device plays on UTC", error.what())};
  }
}

}  // namespace Engine
