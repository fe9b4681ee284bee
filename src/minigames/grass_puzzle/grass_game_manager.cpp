/*
 * Runs a level: builds soil and patches from the map, keeps a grid of the covered cells and judges
 * the shapes that patches ask for. A patch posts its request as an event, and CheckGrassState
 * answers by calling the patch directly; a release leads to CheckGamePass instead. A pass saves
 * the next level and starts the celebration, which ResetGame cuts short before it clears and
 * rebuilds the field. The map and the pass flag reach the patches through GrassGameCommon.
 */
#include "minigames/grass_puzzle/grass_game_manager.h"

#include "engine/core/frame_time.h"
#include "engine/prefs/preferences.h"
#include "engine/tween/tweens.h"
#include "minigames/core/event_manager.h"
#include "minigames/core/mini_game_manager.h"

namespace Game {
namespace {

using Events = EventManager<GrassGameEvent>;

constexpr const char* kLevelKey = "MiniGame_13002_Level";
constexpr int kFrameRate = 120;
constexpr float kMusicVolume = 0.1F;
constexpr float kIntroductionSeconds = 4.6F;
constexpr float kAdmireSeconds = 2;
constexpr float kPanelGrowSeconds = 1;
constexpr Vec2 kFenceMargin{56, 56};

// Level 9, reached by passing the last one, becomes 1, and so does a stored number out of range.
int PlayableLevel(int level) {
  return GrassGameCommon::IsLevel(level) ? level : 1;
}

}  // namespace

void GrassGameManager::OnCreated() {
  backBtn->onClick.Set({this, &GrassGameManager::BackGame});
  tipsBtn->onClick.Set({this, &GrassGameManager::ShowTips});
  for (const Handle<Button> button : resetBtns) button->onClick.Set([this] { ResetGame(0); });
  for (const Handle<Button> button : quitBtns) button->onClick.Set(&QuitGame);
}

void GrassGameManager::OnStart() {
  Global<Input>().multiTouchEnabled = false;
  Time::SetTargetFrameRate(kFrameRate);
  Events::AddListener(GrassGameEvent::UpdateGrassState, this,
                      [this](Handle<Component> sender) { CheckGrassState(*sender->GetComponent<Grass>()); });
  Events::AddListener(GrassGameEvent::CheckGamePass, this, {this, &GrassGameManager::CheckGamePass});

  InitGame(Preferences::GetInt(kLevelKey, 1));
  // Tests level_ and not the stored number, so that a value replaced by 1 in InitGame gets the
  // introduction too.
  if (level_ == 1) PlayIntroduction();
  bgmAudioSource->Play();
}

void GrassGameManager::PlayIntroduction() {
  dialogObj->SetActive(true);
  Play(kIntroduction);
  bgmAudioSource->SetVolume(0);
  Tweens::Float(this, 0, kMusicVolume, kIntroductionSeconds, [this](float volume) {
    bgmAudioSource->SetVolume(volume);
  }).OnComplete([this] { dialogObj->SetActive(false); });
}

void GrassGameManager::InitGame(int level) {
  level_ = PlayableLevel(level);
  levelText->SetText("第 {} / {} 关", level_, GrassGameCommon::kLevelCount);
  // ShowTips asks for an advertisement until OpenTips clears this, so the tips can be reopened
  // freely until the field is next built.
  canShowAd_ = true;
  tipsAd->SetActive(true);

  auto& common = Global<GrassGameCommon>();
  common.isGamePass = false;
  // Set before any cell is added, because AddCell places cells through CenterOf, which reads the
  // size from the shared map.
  const GrassMap& map = common.curMap = GrassGameCommon::MapOf(level_);
  cellStateList_.assign(map.size(), std::vector(map[0].size(), false));
  for (int row = 0; row < std::ssize(map); ++row) {
    for (int column = 0; column < std::ssize(map[row]); ++column) AddCell({row, column}, map[row][column]);
  }
  const Vec2 cellCounts{static_cast<float>(map[0].size()), static_cast<float>(map.size())};
  // Level 1 has 3 by 2 cells, which gives 372 + 56 by 248 + 56, or 428 by 304.
  fence->Transform().SetSize(cellCounts * GrassGameCommon::CellSize + kFenceMargin);
}

void GrassGameManager::AddCell(GrassCell cell, int value) {
  const Vec2 center = Global<GrassGameCommon>().CenterOf(cell);
  const Handle<SceneObject> soil = SceneObject::Create("cell", cellsTs);
  soil->AddComponent<Image>()->SetSprite(mapSp);
  soil->Transform().SetSize(GrassGameCommon::CellSize);
  soil->Transform().SetAnchoredPosition(center);
  if (value <= 1) return;

  const Handle<SceneObject> patch = grassObj->GetObject().Clone(grassTs);
  patch->Transform().SetAnchoredPosition(center);
  patch->GetComponent<Grass>()->InitGrass(value, cell);
  patch->SetActive(true);
  // The origin is taken from the start, so no other patch can grow over it before this one is
  // dragged.
  Occupy({cell}, true);
}

void GrassGameManager::Occupy(const std::vector<GrassCell>& cells, bool isOccupied) {
  for (const GrassCell cell : cells) cellStateList_[cell.row][cell.column] = isOccupied;
}

void GrassGameManager::CheckGrassState(Grass& grass) {
  // The patch's own cells are freed first, since the old and new shapes share at least the origin
  // and would collide. The last line marks what the patch then holds: the new shape, or the old
  // one after a refusal. In level 1 the 4 cannot stretch over the whole top row, because the 2
  // sits at its end.
  Occupy(grass.AreaList(), false);
  const auto isOccupied = [this](GrassCell cell) -> bool { return cellStateList_[cell.row][cell.column]; };
  if (std::ranges::none_of(grass.CandidateAreaList(), isOccupied)) grass.ChangeGrassShape();
  Occupy(grass.AreaList(), true);
}

bool GrassGameManager::CheckGamePass() {
  const auto isFilled = [](Handle<Grass> grass) { return grass->IsFilled(); };
  // The numbers of each map add up to its cells, as 4 + 2 = 6 in level 1, and patches cannot
  // overlap, so the field is covered once all are filled.
  if (!std::ranges::all_of(grassTs->GetComponentsInChildren<Grass>(), isFilled)) return false;

  Global<GrassGameCommon>().isGamePass = true;
  // Only the saved number wraps. After the last level level_ stays at 9, which tells CelebratePass
  // that there is no next one.
  Preferences::SetInt(kLevelKey, PlayableLevel(++level_));
  Preferences::Save();
  CelebratePass();
  return true;
}

void GrassGameManager::CelebratePass() {
  Play(kPass);
  bgmAudioSource->Pause();

  const Handle<SceneObject> content = resultPanel_Success->Find("Content");
  const bool hasNext = GrassGameCommon::IsLevel(level_);
  content->Transform().SetScale(0);
  content->Find("Image_Dialog")->SetActive(true);
  content->Find("Actions/Image_Again")->SetActive(!hasNext);
  content->Find("Actions/Image_Next")->SetActive(hasNext);
  sequence_ = Sequence(this)
                  .AppendInterval(kAdmireSeconds)
                  .AppendCallback([this] { resultPanel_Success->SetActive(true); })
                  .Append(Tweens::Scale(content, 1, kPanelGrowSeconds))
                  .AppendCallback([this] { Play(kSuccess); });
}

void GrassGameManager::ResetGame(int level) {
  resultPanel_Success->SetActive(false);
  resultPanel_Failed->SetActive(false);
  // A reset during the wait would otherwise still bring up the success panel over the new field.
  sequence_.Kill();
  audioSource->Stop();
  bgmAudioSource->Stop();
  bgmAudioSource->Play();

  for (const Handle<SceneObject> parent : {grassTs, cellsTs}) {
    for (const Handle<SceneObject> child : parent->Children()) Destroy(child);
  }
  InitGame(level != 0 ? level : level_);
}

void GrassGameManager::BackGame() {
  // The music stays off until ResetGame starts it again.
  bgmAudioSource->Stop();
  Play(kLeave);
  resultPanel_Failed->SetActive(true);
}

void GrassGameManager::QuitGame() {
  MiniGameManager::ReturnToLobby(kGrassPuzzleId);
}

void GrassGameManager::ShowTips() {
  if (!canShowAd_ || Global<GrassGameCommon>().isTest) return OpenTips();
  MiniGameManager::ShowAd({WatchLife(), [this](bool isEarned) {
                             if (isEarned) OpenTips();
                           }});
}

void GrassGameManager::OpenTips() {
  canShowAd_ = false;
  tipsAd->SetActive(false);
  resultPanel_Tips->SetActive(true);
  resultPanel_Tips->InitPanel(level_);
}

}  // namespace Game
