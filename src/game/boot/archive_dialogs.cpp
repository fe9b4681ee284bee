/*
 * Shows the player alerts, in Chinese, about a save that is damaged or cannot be written. The Tell
 * functions return without waiting for the player, while the Ask functions are coroutines that
 * give back the chosen button as true or false and leave acting on it to the caller.
 */
#include "game/boot/archive_dialogs.h"

#include "ui/dialogs/dialogs.h"

namespace Game::ArchiveDialogs {

void TellRecovered(bool wasUnreadable) {
  ShowAlert({.title = "存档已恢复",
             .content = wasUnreadable ? "存档文件无法读取，已改用最近一份完好的备份，最后的少许进度可能没有留下。"
                                        "无法读取的文件会另名保留在原处，不会被改动。"
                                      : "存档文件损坏或丢失，已读取最近一份完好的备份，最后的少许进度可能没有留下。",
             .onlyOneButton = true});
}

void TellWriteFailed(const std::string& /*reason*/) {
  ShowAlert({.title = "无法保存",
             .content = "磁盘已满或无法写入，当前进度尚未保存。\n请清理空间或检查存档目录，游戏会自动重试。",
             .onlyOneButton = true});
}

Task<bool> AskForNewAccount() {
  // Each callback holds its own copy of this source, and the answer is awaited from it after the
  // alert, so the copies must share one result.
  const TaskSource<bool> answer;
  co_await ShowAlert({.title = "无法读取存档",
                      .content = "存档与备份均已损坏，或存档密码与先前不同。\n是否从头开始？原有文件会另名保留。",
                      .btnConfirmText = "从头开始",
                      .btnCancelText = "退出游戏",
                      .btnConfirmCallback = [answer] { answer.SetResult(true); },
                      .btnCancelCallback = [answer] { answer.SetResult(false); }});
  co_return co_await answer.GetTask();
}

// The text is taken by value, so the coroutine owns it and can move it into the alert.
Task<bool> AskToStandIn(std::string why) {
  const TaskSource<bool> answer;
  co_await ShowAlert({.title = "无法读取存档",
                      .content = std::move(why),
                      .btnConfirmText = "改用备份",
                      .btnCancelText = "退出游戏",
                      .btnConfirmCallback = [answer] { answer.SetResult(true); },
                      .btnCancelCallback = [answer] { answer.SetResult(false); }});
  co_return co_await answer.GetTask();
}

}  // namespace Game::ArchiveDialogs
