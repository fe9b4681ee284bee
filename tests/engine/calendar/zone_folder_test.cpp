/*
 * Checks three layers of zone handling: rules read from zone files and TZ strings, names looked up
 * in a zone folder, and the device's own zone. The rules are compared with the C library's
 * answers, moment by moment. The other two run on small folders of links, copies and damaged files
 * built in the test's folder from real zone files, so the outcome does not depend on how the
 * machine itself is set up beyond its having those files.
 */
#include "engine/calendar/zone_folder.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <ctime>
#include <fstream>

#include "engine/calendar/zone_rules.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The default folder of ZoneSources, from which the tests take their real zone files.
const fs::path kSystemZones = ZoneSources().folder;

// A file that cannot be opened gives an empty string, which the rules refuse, so a zone that the
// machine lacks fails the check on its rules.
std::string BytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// The C library's offset for a TZ value at a moment.
long LibraryOffset(const std::string& tz, std::int64_t unixSeconds) {
  // This changes TZ for the whole process, so a test that calls it needs the fixture below to put
  // the old value back. The call to tzset matters because localtime_r is not required to look at
  // TZ again by itself.
  setenv("TZ", tz.c_str(), 1);
  tzset();
  const std::time_t time = unixSeconds;
  std::tm local{};
  localtime_r(&time, &local);
  return local.tm_gmtoff;
}

// Keeps the process's TZ from before the test and restores it afterwards, a variable that was not
// set included, so that later tests see the zone they started with.
class ZoneRulesTest : public testing::Test {
 protected:
  ~ZoneRulesTest() override {
    old ? setenv("TZ", old->c_str(), 1) : unsetenv("TZ");
    tzset();
  }
  // The value is copied into a string because the pointer from getenv may no longer hold once
  // setenv has run.
  std::optional<std::string> old = std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

// Across two centuries, every nine days and a few hours, so that each change of every year is passed close by.
TEST_F(ZoneRulesTest, GiveTheOffsetsThatTheCLibraryGives) {
  constexpr std::int64_t kFrom = -2'200'000'000;  // 1900
  constexpr std::int64_t kTo = 4'100'000'000;     // 2099
  // The step is 789420 seconds, which makes about 8000 moments for each zone. The odd hours and
  // minutes move the time of day along from one step to the next.
  constexpr std::int64_t kStep = 9 * 86400 + 3 * 3600 + 17 * 60;
  for (const char* zone : {"America/New_York", "Europe/London", "Australia/Lord_Howe", "Asia/Shanghai",
                           "America/Sao_Paulo", "Pacific/Chatham", "Africa/Casablanca", "America/St_Johns"}) {
    SCOPED_TRACE(zone);
    const std::optional<ZoneRules> rules = ZoneRules::FromFile(BytesOf(kSystemZones / zone));
    ASSERT_TRUE(rules);
    int wrong = 0;
    // Three wrong moments end a zone's run, so one faulty rule does not fill the log with
    // thousands of lines.
    for (std::int64_t t = kFrom; t < kTo && wrong < 3; t += kStep) {
      // The leading colon makes the C library take the value as the name of a zone file; the rules
      // further down are passed without it.
      if (rules->OffsetAt(t) != LibraryOffset(fmt::format(":{}", zone), t)) {
        ADD_FAILURE() << "at " << t;
        ++wrong;
      }
    }
  }
  // Offsets in these rules count westward, so CST-8 is eight hours ahead of UTC. Week 5 in M9.5.0
  // means the last one. J60 skips leap days and is 1 March in every year, while a bare 300 counts
  // from 0 and includes 29 February, so it falls on 28 October, or on the 27th in a leap year.
  for (const char* rule : {"CST-8", "EST5EDT,M3.2.0,M11.1.0", "<+0330>-3:30", "AEST-10AEDT,M10.1.0,M4.1.0/3",
                           "NZST-12NZDT,M9.5.0,M4.1.0/3", "XXX3YYY,J60/1:30,300/3"}) {
    SCOPED_TRACE(rule);
    const std::optional<ZoneRules> rules = ZoneRules::FromRule(rule);
    ASSERT_TRUE(rules);
    int wrong = 0;
    for (std::int64_t t = 0; t < kTo && wrong < 3; t += kStep) {
      if (rules->OffsetAt(t) != LibraryOffset(rule, t)) {
        ADD_FAILURE() << "at " << t;
        ++wrong;
      }
    }
  }
}

TEST_F(ZoneRulesTest, RefuseWhatIsNoWholeZoneFileOrRule) {
  const std::string shanghai = BytesOf(kSystemZones / "Asia/Shanghai");
  std::string countsBeyond = shanghai;
  // The header's six counts start at byte 20 with four bytes each, highest byte first. Byte 32
  // therefore leads the fourth, and 0x7f there makes it more than two thousand million, far beyond
  // the bytes that follow.
  countsBeyond[20 + 4 * 3] = '\x7f';  // the first header's count of changes
  const std::pair<const char*, std::string> files[] = {
      {"empty", ""},
      {"text", "Asia/Shanghai\n"},
      {"the magic alone", "TZif"},
      {"the header alone", shanghai.substr(0, 44)},
      {"cut in half", shanghai.substr(0, shanghai.size() / 2)},
      {"without its footer's end", shanghai.substr(0, shanghai.size() - 1)},
      {"counts beyond its length", countsBeyond},
  };
  for (const auto& [what, bytes] : files) EXPECT_FALSE(ZoneRules::FromFile(bytes)) << what;
  // Whatever is cut from its end, a reader neither fails nor reads past it.
  for (std::size_t length = 0; length < shanghai.size(); ++length) {
    EXPECT_FALSE(ZoneRules::FromFile(shanghai.substr(0, length))) << length;
  }
  // The whole file must be accepted, or a reader that refused everything would pass the loop
  // above.
  EXPECT_TRUE(ZoneRules::FromFile(shanghai));
  // Among these are a rule with no offset, a name of two letters, a summer start without its end,
  // a month 13, a bracket left open and a letter after a complete rule.
  for (const char* rule : {"", "CST", "CS-8", "CST-8,", "EST5EDT,M3.2.0", "EST5EDT,M13.2.0,M11.1.0", "Asia/Shanghai",
                           "<+08-8", "CST-8x"}) {
    EXPECT_FALSE(ZoneRules::FromRule(rule)) << rule;
  }
}

// Reading it answers EIO at once: nothing is mapped at its start.
const fs::path kFailsEveryRead = "/proc/self/mem";

// Builds three zone folders side by side: zoneinfo with links, damage and a pipe, linked with
// names that lead into zoneinfo, and copies with plain files only. The device's own zone is the
// link called localtime next to them, which points to Honolulu.
class ZoneFolderTest : public EngineTest {
 protected:
  ZoneFolderTest() {
    for (const char* zone : {"Asia/Shanghai", "Pacific/Honolulu"}) Write(Zones() / zone, BytesOf(kSystemZones / zone));
    fs::create_directories(Zones() / "US");
    fs::create_symlink("../Pacific/Honolulu", Zones() / "US/Hawaii");
    // The link leads back to its own folder, so posix/Asia/Shanghai is the same file as
    // Asia/Shanghai, and a walk that followed it blindly would go round without end.
    fs::create_symlink(".", Zones() / "posix");
    fs::create_symlink("Asia/Shanghai", Zones() / "posixrules");
    // The target is made one line later, which works because a symbolic link may be created before
    // what it points to.
    fs::create_symlink(DevicesOwn(), Zones() / "localtime");
    fs::create_symlink(Zones() / "Pacific/Honolulu", DevicesOwn());
    fs::create_symlink(DevicesOwn(), Zones() / "Here");
    // Two links lie between this name and the device's file, so looking at the first one alone
    // would not show where it leads.
    fs::create_symlink("Here", Zones() / "AlsoHere");
    Write(Zones() / "Damaged/Text", "Asia/Shanghai\n");
    Write(Zones() / "Damaged/Empty", "");
    fs::create_symlink(kFailsEveryRead, Zones() / "Damaged/Unreadable");
    fs::create_symlink("Nowhere", Zones() / "Dangling");
    // Opening a pipe for reading blocks until something writes to it, so code that opened this one
    // would hang the test.
    mkfifo((Zones() / "Pipe").c_str(), 0600);
    fs::create_directories(folder.Path() / "outside");
    Write(folder.Path() / "outside/Shanghai", BytesOf(kSystemZones / "Asia/Shanghai"));
    // This link leaves the folder too, but to an ordinary zone file and not to the device's, so it
    // remains a valid name.
    fs::create_symlink(folder.Path() / "outside/Shanghai", Zones() / "Out");
    // A folder whose names are links out of it, a folder's or a file's.
    fs::create_directories(Linked() / "Pacific");
    // Here the whole folder is a link, whereas for Honolulu the file is; a search has to pass
    // through both.
    fs::create_symlink(Zones() / "Asia", Linked() / "Asia");
    fs::create_symlink(Zones() / "Pacific/Honolulu", Linked() / "Pacific/Honolulu");
    // The relative target is resolved from the linked folder and arrives at the device's own file
    // through zoneinfo/localtime.
    fs::create_symlink("../zoneinfo/localtime", Linked() / "Device");
    // And one that holds copies where the others hold links.
    for (const char* name : {"Asia/Shanghai", "posix/Asia/Shanghai", "localtime", "posixrules"}) {
      // As plain files, localtime and posixrules have no link to give them away, so they have to
      // be refused by name.
      Write(Copies() / name, BytesOf(kSystemZones / "Asia/Shanghai"));
    }
  }
  fs::path Zones() const { return folder.Path() / "zoneinfo"; }
  fs::path Linked() const { return folder.Path() / "linked"; }
  fs::path Copies() const { return folder.Path() / "copies"; }
  fs::path DevicesOwn() const { return folder.Path() / "localtime"; }
};

// A name is the zone that it names, wherever its links lead; only what follows the device's own zone is no name.
TEST_F(ZoneFolderTest, FindsANameAsGivenAndRefusesOneThatFollowsTheDevice) {
  using enum ZoneFolder::Result;
  // The last field is the name expected of the zone found: it drops the posix prefix but keeps
  // US/Hawaii, although that is a link to Honolulu. It is empty for the results that come without
  // a zone.
  const struct {
    fs::path folder;
    const char* name;
    ZoneFolder::Result result;
    const char* found;
  } cases[] = {
      {Zones(), "Asia/Shanghai", Found, "Asia/Shanghai"},
      {Zones(), "US/Hawaii", Found, "US/Hawaii"},
      {Zones(), "posix/Asia/Shanghai", Found, "Asia/Shanghai"},
      {Zones(), "posix/US/Hawaii", Found, "US/Hawaii"},
      {Zones(), "Out", Found, "Out"},
      {Zones(), "posixrules", NotAName, ""},
      {Zones(), "localtime", NotAName, ""},
      {Zones(), "Here", NotAName, ""},
      {Zones(), "AlsoHere", NotAName, ""},
      {Zones(), "../zoneinfo/Asia/Shanghai", NotAName, ""},
      {Zones(), "/etc/localtime", NotAName, ""},
      {Zones(), "", NotAName, ""},
      {Zones(), "Europe/Berlin", Absent, ""},
      {Zones(), "Dangling", Absent, ""},
      {Zones(), "Damaged/Text", Damaged, ""},
      {Zones(), "Damaged/Empty", Damaged, ""},
      {Zones(), "Damaged/Unreadable", Damaged, ""},
      {Zones(), "Damaged", Damaged, ""},
      {Zones(), "Pipe", Damaged, ""},
      {Linked(), "Asia/Shanghai", Found, "Asia/Shanghai"},
      {Linked(), "Pacific/Honolulu", Found, "Pacific/Honolulu"},
      {Linked(), "Device", NotAName, ""},
      {Copies(), "Asia/Shanghai", Found, "Asia/Shanghai"},
      {Copies(), "posix/Asia/Shanghai", Found, "Asia/Shanghai"},
      {Copies(), "localtime", NotAName, ""},
      {Copies(), "posixrules", NotAName, ""},
  };
  for (const auto& [in, name, result, found] : cases) {
    SCOPED_TRACE(fmt::format("{} in {}", name, in.filename().string()));
    // The second argument tells the folder which file is the device's own, so that names leading
    // to it can be recognised.
    const ZoneFolder::Found lookup = ZoneFolder(in, DevicesOwn()).Find(name);
    EXPECT_EQ(lookup.result, result) << lookup.why;
    EXPECT_EQ(lookup.zone ? lookup.zone->Name() : "", found);
  }
}

// Read as the C library reads it, and kept as a zone of the database wherever one has the same rules. What cannot be
// read, a pipe included, which is never opened, is a device that names no zone.
TEST_F(ZoneFolderTest, ReadsTheDevicesZoneInEveryFormThatTheCLibraryTakes) {
  const DateTime now(2026, 3, 2, 2, 0, 0, DateTimeKind::Utc);
  Write(folder.Path() / "copy", BytesOf(kSystemZones / "Asia/Shanghai"));
  // No file in the zone folder has Kolkata's rules, so this one can be matched to no name and is
  // expected as a fixed offset of 330 minutes.
  Write(folder.Path() / "unmatched", BytesOf(kSystemZones / "Asia/Kolkata"));
  // An unset tz lets the localtime file decide, while an empty one means UTC, and so does a lone
  // colon even with a readable localtime beside it. Offsets again count westward, so XXX24:30 is
  // -(24 * 60 + 30) = -1470 minutes. An empty name with 0 minutes is a fixed UTC where isFixed is
  // true, and a device that could not be read where it is false.
  const struct {
    std::optional<std::string> tz;
    fs::path localtime;
    const char* name;
    int minutes;
    bool isFixed;
  } cases[] = {
      {"Asia/Shanghai", {}, "Asia/Shanghai", 480, false},
      {":Asia/Shanghai", {}, "Asia/Shanghai", 480, false},
      {"./Asia/Shanghai", {}, "Asia/Shanghai", 480, false},
      {":./Asia/Shanghai", {}, "Asia/Shanghai", 480, false},
      {"US/Hawaii", {}, "US/Hawaii", -600, false},
      {"localtime", DevicesOwn(), "Pacific/Honolulu", -600, false},
      {"Here", DevicesOwn(), "Pacific/Honolulu", -600, false},
      {"posixrules", {}, "Asia/Shanghai", 480, false},
      {"../copy", {}, "Asia/Shanghai", 480, false},
      {"../unmatched", {}, "", 330, true},
      {(Zones() / "Asia/Shanghai").string(), {}, "Asia/Shanghai", 480, false},
      {":" + (Zones() / "Asia/Shanghai").string(), {}, "Asia/Shanghai", 480, false},
      {(Zones() / "US/Hawaii").string(), {}, "US/Hawaii", -600, false},
      {(folder.Path() / "copy").string(), {}, "Asia/Shanghai", 480, false},
      {(folder.Path() / "unmatched").string(), {}, "", 330, true},
      {"CST-8", {}, "", 480, true},
      {":CST-8", {}, "", 480, true},
      {"XXX24:30", {}, "", -1470, true},
      {"", {}, "", 0, true},
      {":", folder.Path() / "copy", "", 0, true},
      {"Damaged/Text", {}, "", 0, false},
      {"Damaged/Unreadable", {}, "", 0, false},
      {"Pipe", {}, "", 0, false},
      {(Zones() / "Pipe").string(), {}, "", 0, false},
      {kFailsEveryRead.string(), {}, "", 0, false},
      {std::nullopt, DevicesOwn(), "Pacific/Honolulu", -600, false},
      {std::nullopt, folder.Path() / "copy", "Asia/Shanghai", 480, false},
      {std::nullopt, folder.Path() / "absent", "", 0, false},
      {std::nullopt, Zones() / "Pipe", "", 0, false},
      {std::nullopt, kFailsEveryRead, "", 0, false},
  };
  for (const auto& [tz, localtime, name, minutes, isFixed] : cases) {
    SCOPED_TRACE(fmt::format("TZ={} and {}", tz.value_or("(unset)"), localtime.string()));
    // The sources are passed in, so the process's own TZ and the machine's files play no part in
    // the result.
    const DeviceZone device = ReadDeviceZone({.tz = tz, .folder = Zones(), .localtime = localtime}, now);
    EXPECT_EQ(device.zone.Name(), name) << device.how;
    EXPECT_EQ(device.zone.OffsetAtUtc(now).TotalMinutes(), minutes) << device.how;
    EXPECT_EQ(device.isFixed, isFixed) << device.how;
  }
}

// A device file that is a plain copy is the zone of the first name with the same bytes, a name of links included.
TEST_F(ZoneFolderTest, ADevicesCopyIsTheZoneOfTheFirstNameWithItsBytes) {
  Write(folder.Path() / "copy", BytesOf(kSystemZones / "Asia/Shanghai"));
  // In the copies folder four names hold these bytes, and Asia/Shanghai sorts before localtime and
  // the two posix names. In the linked folder the match lies behind a link to a folder, so the
  // search must follow it.
  for (const fs::path& in : {Zones(), Linked(), Copies()}) {
    SCOPED_TRACE(in.filename().string());
    const DeviceZone device =
        ReadDeviceZone({.tz = std::nullopt, .folder = in, .localtime = folder.Path() / "copy"}, DateTime::UnixEpoch());
    EXPECT_EQ(device.zone.Name(), "Asia/Shanghai") << device.how;
  }
}

}  // namespace
}  // namespace Engine
