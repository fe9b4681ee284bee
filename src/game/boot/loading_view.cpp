#include "game/boot/loading_view.h"

#include "engine/core/runtime.h"

namespace Game {

void LoadingView::OnCreate() {
  OnClick(ui->quitButton, &Application::Quit);
}

void LoadingView::SetProgress(float progress) {
  ui->progressBar->SetValue(progress);
  ui->progressText->SetText("正在推演天机 {:.0f}%", progress * 100);
}

void LoadingView::ShowFailure(std::string_view reason) {
  ui->progressGroup->SetActive(false);
  ui->failureGroup->SetActive(true);
  // The reason names paths, which may hold anything, tags included.
  ui->failureText->SetRichText(false);
  ui->failureText->SetText(reason);
}

}  // namespace Game
