/*
 * Turns a data node into a Clip and fails at the offending entry when a time or channel is wrong.
 * Clip::Read settles the length and the ease first, because times are checked against the length
 * and an ease passes from clip to part to key unless one is given. ReadMotion matches each channel
 * name to a field of PartMotion, and ReadTrack takes a map of times, an evenly spread list or a
 * single value.
 */
#include "engine/animation/clip.h"

#include <fmt/format.h>

#include "engine/core/read_value.h"

namespace Engine {
namespace {

constexpr float kDefaultLength = 1;
constexpr Ease kDefaultKeyEase = Ease::InOutSine;

// A scalar that reports errors at the line of `node`.
DataNode ScalarAt(const DataNode& node, std::string text) {
  return {.kind = DataNode::Kind::Scalar, .scalar = std::move(text), .file = node.file, .line = node.line};
}

float ReadTime(const DataNode& entry, float length) {
  const auto time = ReadAs<float>(ScalarAt(entry, entry.key));
  // Put as a negation so that NaN, for which both comparisons are false, is refused too.
  if (!(time >= 0 && time <= length)) entry.Fail(fmt::format("the time {} is outside the length {}", time, length));
  return time;
}

Ease ReadEase(const DataNode& node, Ease inherited) {
  const DataNode* ease = node.Find("ease");
  return ease ? ReadAs<Ease>(*ease) : inherited;
}

// A value, or a value and its ease: "12 OutBack".
template <class T>
typename Track<T>::Key ReadKey(const DataNode& node, float time, Ease ease) {
  const std::string& text = node.Text();
  // Text values are taken whole, so a sprite name may contain a space but cannot be followed by an
  // ease.
  const size_t space = std::same_as<T, std::string> ? std::string::npos : text.find(' ');
  if (space == std::string::npos) return {time, ReadAs<T>(node), ease};
  return {time, ReadAs<T>(ScalarAt(node, text.substr(0, space))), ReadAs<Ease>(ScalarAt(node, text.substr(space + 1)))};
}

template <class T>
void ReadTrack(const DataNode& node, Track<T>& track, float length, Ease ease) {
  if (node.IsMap()) {
    for (const DataNode& entry : node.Entries()) track.keys.push_back(ReadKey<T>(entry, ReadTime(entry, length), ease));
    std::ranges::sort(track.keys, {}, &Track<T>::Key::time);
  } else if (node.IsList()) {
    // Frames each get an equal share of the time; blended values have one key at either end.
    const size_t gaps = std::same_as<T, std::string> ? node.Items().size() : node.Items().size() - 1;
    for (const DataNode& item : node.Items()) {
      // The number of keys read so far is the item's position. Over a length of 1, three numbers
      // land at 0, 0.5 and 1, but three sprites at 0, 1/3 and 2/3; a single number has no gap and
      // lands at 0.
      const float share = gaps == 0 ? 0 : static_cast<float>(track.keys.size()) / static_cast<float>(gaps);
      track.keys.push_back(ReadKey<T>(item, length * share, ease));
    }
  } else {
    track.keys.push_back(ReadKey<T>(node, 0, ease));
  }
}

PartMotion ReadMotion(const DataNode& node, float length, Ease clipEase) {
  PartMotion motion{.part = node.key};
  const Ease ease = ReadEase(node, clipEase);
  for (const DataNode& entry : node.Entries()) {
    // The ease was read before the loop and only has to pass as a known key here.
    bool known = entry.key == "ease";
    ForEachField(motion, [&](std::string_view name, auto& track) {
      if (name != entry.key) return;
      ReadTrack(entry, track, length, ease);
      known = true;
    });
    if (!known) Detail::FailUnknown(entry, "channel", entry.key, PartMotion::FieldNameList());
  }
  return motion;
}

}  // namespace

Clip Clip::Read(const DataNode& node, std::initializer_list<std::string_view> otherKeys) {
  Clip clip{.name = node.key, .length = kDefaultLength};
  if (const DataNode* length = node.Find("length")) {
    ReadValue(*length, clip.length);
    if (!(clip.length >= 0)) length->Fail("a length cannot be negative");
  }
  const Ease ease = ReadEase(node, kDefaultKeyEase);
  for (const DataNode& entry : node.Entries()) {
    if (entry.key == "events") {
      for (const DataNode& event : entry.Entries()) clip.events.push_back({ReadTime(event, clip.length), event.Text()});
    } else if (entry.key != "length" && entry.key != "ease" && std::ranges::count(otherKeys, entry.key) == 0) {
      // Whatever key is left names a part, so a state's own options must be listed in otherKeys or
      // they would be read as motions.
      clip.motions.push_back(ReadMotion(entry, clip.length, ease));
    }
  }
  // Playback walks the events with one rising index, which works only in time order.
  std::ranges::sort(clip.events, {}, &ClipEvent::time);
  return clip;
}

const PartMotion* Clip::MotionOf(std::string_view part) const {
  const auto found = std::ranges::find(motions, part, &PartMotion::part);
  return found == motions.end() ? nullptr : &*found;
}

}  // namespace Engine
