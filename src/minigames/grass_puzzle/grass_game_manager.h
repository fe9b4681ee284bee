// The grass puzzle: divide a field into rectangles, each as large as the number that it grows from.
#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "minigames/grass_puzzle/grass.h"
#include "minigames/grass_puzzle/tips_panel.h"

namespace Game {

class GrassGameManager : public Component {
 public:
  // 0 replays the level, or goes on to the next after a pass.
  void ResetGame(int level);
  void BackGame();
  void ShowTips();
  static void QuitGame();

  Handle<Sprite> mapSp;
  Handle<Grass> grassObj;
  Handle<SceneObject> resultPanel_Success, resultPanel_Failed;
  Handle<TipsPanel> resultPanel_Tips;
  Handle<SceneObject> cellsTs, grassTs, fence, dialogObj, tipsAd;
  Handle<Text> levelText;
  std::vector<Handle<AudioClip>> audioClips;
  Handle<AudioSource> audioSource, bgmAudioSource;
  Handle<Button> backBtn, tipsBtn;
  std::vector<Handle<Button>> resetBtns, quitBtns;
  MORVATH_COMPONENT(Component, mapSp, grassObj, resultPanel_Success, resultPanel_Failed, resultPanel_Tips, cellsTs,
                    grassTs, fence, dialogObj, tipsAd, levelText, audioClips, audioSource, bgmAudioSource, backBtn,
                    tipsBtn, resetBtns, quitBtns)

 private:
  // In the order of `audioClips`.
  enum Clip : size_t { kIntroduction, kSuccess, kLeave, kPass };

  void OnCreated() override;
  void OnStart() override;

  void PlayIntroduction();
  void InitGame(int level);
  void AddCell(GrassCell cell, int value);
  void Occupy(const std::vector<GrassCell>& cells, bool isOccupied);
  void CheckGrassState(Grass& grass);
  bool CheckGamePass();
  void CelebratePass();
  void OpenTips();
  void Play(Clip clip) { audioSource->Play(audioClips.at(clip)); }

  std::vector<std::vector<bool>> cellStateList_;
  int level_ = 1;  // after a pass, the next one
  bool canShowAd_ = true;
  Tween sequence_;
};

}  // namespace Game
