// Splits a rich text into the states that a typewriter shows, one for each character.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavix {

// "[speed=0.2]" sets the pause after each following character and is never shown. Other text in brackets, like a tag,
// comes together with the next character.
class TypingScript {
 public:
  static constexpr float kFallbackPause = 0.05F;

  struct Step {
    std::string text;  // with every open tag closed
    float pause;
  };

  static std::string RemoveSpeedTag(std::string_view content);

  TypingScript(std::string content, float pause) : content_(std::move(content)), pause_(pause) {}

  // Nothing when no character is left.
  std::optional<Step> Next();

 private:
  // Each answers whether it took something.
  bool TakeBrackets(std::string_view rest);
  bool TakeTag(std::string_view rest);
  void Keep(std::string_view piece);

  std::string content_;
  float pause_;
  size_t position_ = 0;
  std::string typed_;
  std::vector<std::string> closingTags_;  // of the open tags, innermost last
};

}  // namespace Tavix
