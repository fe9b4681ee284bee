#include "game/boot/start_failure.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <cerrno>

#include "config/links.h"
#include "engine/fs/regular_file.h"
#include "game/boot/pack_refusal.h"
#include "game/namespace.h"
#include "storage/archive/archive_files.h"
#include "storage/archive/folder_lock.h"

namespace Game {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kElsewhere = "或用 --data-dir 指定另一个存档文件夹";
// The error's own words are the library's, in English: they go to the log, and the player is told where to find them.
constexpr std::string_view kInTheLog = "详细情况已写入控制台的日志。";

std::string_view NameOf(Engine::FileKind kind) {
  switch (kind) {
    case Engine::FileKind::Regular:
      return "一个文件";
    case Engine::FileKind::Pipe:
      return "一个管道";
    case Engine::FileKind::Socket:
      return "一个套接字";
    case Engine::FileKind::Device:
      return "一个设备";
    case Engine::FileKind::Folder:
    case Engine::FileKind::Other:
      break;
  }
  return "不是文件夹的东西";
}

bool IsRefusedAccess(std::error_code code) {
  return code == std::errc::permission_denied || code == std::errc::operation_not_permitted;
}

std::string ReadingFailure(std::error_code code) {
  if (IsRefusedAccess(code)) return "没有读取权限";
  if (code == std::errc::io_error) return "磁盘读取出错";
  return "读取时出错，详见控制台的日志";
}

// The deepest name on the way to `folder` at which anything stands, a dangling link included, and whether the name
// below it may stand there as well, unseen because the player may not look inside.
struct Deepest {
  fs::path at;
  bool isInsideHidden = false;
};

Deepest DeepestPresent(const fs::path& folder) {
  Deepest deepest{.at = folder};
  struct stat status{};
  while (::lstat(deepest.at.c_str(), &status) != 0 && deepest.at.has_relative_path()) {
    deepest.isInsideHidden = errno == EACCES;
    deepest.at = deepest.at.parent_path();
  }
  return deepest;
}

// What stands in the way of the save folder, and what the player can do.
std::string DescribeUnusableFolder(const UnusableFolderError& error) {
  const fs::path& folder = error.Folder();
  const auto [at, isInsideHidden] = DeepestPresent(folder);
  struct stat link{};
  struct stat target{};
  const bool isThere = ::lstat(at.c_str(), &link) == 0;
  const bool leads = ::stat(at.c_str(), &target) == 0;
  const int leadError = leads ? 0 : errno;
  std::string what;
  std::string todo = fmt::format("请把它移走或改名（游戏不会改动它），{}，再重新启动。", kElsewhere);
  if (isThere && S_ISLNK(link.st_mode) && !leads) {
    what = leadError == ELOOP ? fmt::format("{} 是一个绕成一圈的链接，不是文件夹。", at.string())
                              : fmt::format("{} 是一个链接，它指向的位置不存在。", at.string());
  } else if (isThere && leads && !S_ISDIR(target.st_mode)) {
    what = fmt::format("{} 是{}，不是文件夹，存档无法放在这里。", at.string(), NameOf(Engine::KindOf(target.st_mode)));
    // A device belongs to the system, and is no one's to move.
    if (S_ISCHR(target.st_mode) || S_ISBLK(target.st_mode)) todo = "请用 --data-dir 指定一个存档文件夹，再重新启动。";
  } else {
    const bool isMissing = at != folder;
    if (error.Code() == std::errc::read_only_file_system) {
      what = isMissing ? fmt::format("文件夹 {} 在只读的磁盘上，无法在其中创建 {}。", at.string(), folder.string())
                       : fmt::format("存档文件夹 {} 在只读的磁盘上。", folder.string());
      todo = fmt::format("请让它可以写入，{}，再重新启动。", kElsewhere);
    } else if (isInsideHidden) {
      what = fmt::format("没有权限读取文件夹 {}，无法进入其中的 {}。", at.string(), folder.string());
      todo = fmt::format("请让当前用户可以读写这个文件夹，{}，再重新启动。", kElsewhere);
    } else if (IsRefusedAccess(error.Code())) {
      what = isMissing ? fmt::format("没有权限在文件夹 {} 中创建 {}。", at.string(), folder.string())
                       : fmt::format("没有权限读写存档文件夹 {}。", folder.string());
      todo = fmt::format("请让当前用户可以读写它，{}，再重新启动。", kElsewhere);
    } else {
      what = fmt::format("无法使用存档文件夹 {}。{}", folder.string(), kInTheLog);
      todo = fmt::format("请检查这个文件夹，{}，再重新启动。", kElsewhere);
    }
  }
  return fmt::format("{}\n{}", what, todo);
}

}  // namespace

std::string DescribeStartFailure(const std::exception& error) {
  if (const auto* inUse = dynamic_cast<const FolderInUseError*>(&error)) {
    return fmt::format("游戏已在运行：另一个游戏正在使用存档文件夹 {}。\n请先关闭正在运行的那一个，再重新启动。",
                       inUse->Folder().string());
  }
  if (const auto* folder = dynamic_cast<const UnusableFolderError*>(&error)) return DescribeUnusableFolder(*folder);
  if (const auto* copy = dynamic_cast<const UnreadableCopyError*>(&error)) {
    return fmt::format(
        "存档文件 {} "
        "无法读取（{}），也没有可以代替它的完好备份。\n文件没有被改动。请让当前用户可以读取它，再重新启动。",
        copy->File().string(), ReadingFailure(copy->Code()));
  }
  // Its text is already the player's.
  if (const auto* pack = dynamic_cast<const RefusedPackError*>(&error)) return pack->what();
  // The game's own tables name a row they lack: the line that says which stays under the reason, for whoever wrote
  // them, as a refused pack's does.
  if (const auto* links = dynamic_cast<const cfg::BrokenLinksError*>(&error)) {
    return fmt::format("游戏的数据表有误：有字段指向不存在的行，无法启动。\n  {}", links->what());
  }
  return fmt::format("游戏遇到了没有预料到的问题，无法启动。\n{}", kInTheLog);
}

std::string DescribeRefusedSettings(const fs::path& file, const std::exception& /*error*/) {
  return fmt::format("设置文件 {} 有误，无法启动。\n请改正它，或不带 --settings 启动。{}", file.string(), kInTheLog);
}

std::string DescribeMissingDataFolder() {
  return "找不到存放存档的文件夹：没有设置主文件夹（HOME），也没有设置 XDG_DATA_HOME。\n"
         "请设置 HOME，或用 --data-dir 指定一个存档文件夹，再重新启动。";
}

std::string DescribeStandIn(const UnreadableCopyError& error) {
  return fmt::format(
      "存档文件 {} 无法读取（{}），里面可能仍有最新的进度。\n"
      "可以改用较早的一份完好备份继续，最后的少许进度可能没有留下；无法读取的文件会另名保留在原处，不会被改动。\n"
      "也可以先退出，让当前用户可以读取它，再重新启动。",
      error.File().string(), ReadingFailure(error.Code()));
}

}  // namespace Game
