/*
 * Reads a YAML score into a flat list of tones, each a sox chain with a start, gain and pan.
 * Score::Read settles the tempo and loop length first, since ReadTrack needs both to turn beats
 * into seconds and to check the fit. For every note ReadTrack looks up the voice's chains and lets
 * FillIn put in the pitch and length. Mistakes in the source are thrown as exceptions.
 */
#include "score.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Bake {
namespace {

// Added to the track's gain for a note marked with "!".
constexpr double kAccentDecibels = 4;

// Catches misspelt keys, which would otherwise silently fall back to their defaults.
void CheckKeys(const YAML::Node& map, std::initializer_list<std::string_view> known) {
  for (const auto& entry : map) {
    if (!std::ranges::count(known, entry.first.Scalar())) {
      throw YAML::Exception(entry.first.Mark(), "unknown key '" + entry.first.Scalar() + "'");
    }
  }
}

// Of a note such as "A4" or "F#3". "x" is a stroke of a voice that has no pitch.
double Frequency(const std::string& note) {
  // The position of a letter is its semitone above C: D is at 2 and A at 9. The dots hold the
  // places of the sharps.
  constexpr std::string_view kSemitones = "C.D.EF.G.A.B";
  constexpr double kConcertA = 440;
  if (note == "x") return kConcertA;
  const bool sharp = note.size() == 3 && note[1] == '#';
  if (note.size() != (sharp ? 3 : 2) || note[0] < 'A' || note[0] > 'G' || !std::isdigit(note.back())) {
    throw std::runtime_error("'" + note + "' is not a note");
  }
  const int semitone = static_cast<int>(kSemitones.find(note[0])) + (sharp ? 1 : 0);
  // C4 is 0 - 9 = -9 semitones from A4, about 261.6 Hz; F#3 is -12 + 6 - 9 = -15, about 185 Hz.
  const int fromConcertA = (note.back() - '4') * 12 + semitone - static_cast<int>(kSemitones.find('A'));
  return kConcertA * std::exp2(fromConcertA / 12.0);
}

// Replaces {hz} and {len}, each with an optional factor: {hz*2.76}.
std::string FillIn(std::string chain, double hertz, double seconds) {
  for (size_t open = 0; (open = chain.find('{', open)) != std::string::npos;) {
    const size_t close = chain.find('}', open);
    const std::string field = chain.substr(open + 1, close - open - 1);
    const size_t star = field.find('*');
    const std::string name = field.substr(0, star);
    if (name != "hz" && name != "len") throw std::runtime_error("unknown field {" + field + "}");
    const double factor = star == std::string::npos ? 1 : std::stod(field.substr(star + 1));
    // With 440 Hz, "{hz*2}" becomes "880.000". The number contains no brace, so the search can go
    // on from the same place.
    chain.replace(open, field.size() + 2, fmt::format("{:.3f}", (name == "hz" ? hertz : seconds) * factor));
  }
  return chain;
}

std::vector<std::string> ChainsOf(const YAML::Node& voice, const Voices& voices) {
  // A voice is either a list of chains written in the track itself or a name from the voices file.
  if (voice.IsSequence()) return voice.as<std::vector<std::string>>();
  const auto named = voices.find(voice.as<std::string>());
  if (named == voices.end()) throw YAML::Exception(voice.Mark(), "unknown voice '" + voice.Scalar() + "'");
  return named->second;
}

// Reads words such as "D4", "D4+A4:2", "!E5:0.5" and "-:1". A length holds until the next one is given.
void ReadTrack(const YAML::Node& track, const Voices& voices, double secondsPerBeat, Score& score) {
  CheckKeys(track, {"voice", "notes", "gain", "pan", "repeat"});
  const std::vector<std::string> chains = ChainsOf(track["voice"], voices);
  std::string notes;
  // The space keeps the last word of one round apart from the first of the next. A track without
  // notes is a single "x".
  for (int i = 0; i < track["repeat"].as<int>(1); ++i) notes += track["notes"].as<std::string>("x") + " ";

  double time = 0;
  double length = secondsPerBeat;
  std::istringstream words(notes);
  for (std::string word; words >> word;) {
    // Bar lines are only for the reader's eye and take no time.
    if (word == "|") continue;
    const bool accent = word.starts_with('!');
    const size_t colon = word.find(':');
    // At half a second per beat, "D4:2 E5 -:1 A4" starts D4 at 0 s, E5 at 1 s, a rest at 2 s and
    // A4 at 2.5 s.
    if (colon != std::string::npos) length = std::stod(word.substr(colon + 1)) * secondsPerBeat;
    const double gain = track["gain"].as<double>(0) + (accent ? kAccentDecibels : 0);
    std::istringstream chord(word.substr(0, colon).substr(accent ? 1 : 0));
    // A rest ends the chord without a tone, but the time below still moves on.
    for (std::string note; std::getline(chord, note, '+') && note != "-";) {
      for (const std::string& chain : chains) {
        score.tones.push_back({FillIn(chain, Frequency(note), length), time, gain, track["pan"].as<double>(0)});
      }
    }
    time += length;
  }
  // A hundredth of a beat allows for rounding in the summed lengths. A track may be shorter than
  // the loop.
  if (score.loopLength > 0 && time > score.loopLength + secondsPerBeat / 100) {
    throw YAML::Exception(track.Mark(), fmt::format("{:.2f} beats do not fit the loop", time / secondsPerBeat));
  }
}

}  // namespace

Voices ReadVoices(const fs::path& file) {
  return YAML::LoadFile(file).as<Voices>();
}

Score Score::Read(const fs::path& file, const Voices& voices) {
  const YAML::Node source = YAML::LoadFile(file);
  CheckKeys(source, {"tempo", "loop", "effects", "tracks"});
  // Without a tempo, one beat is one second.
  const double secondsPerBeat = 60 / source["tempo"].as<double>(60);

  Score score;
  score.effects = source["effects"].as<std::string>("");
  score.loopLength = source["loop"].as<double>(0) * secondsPerBeat;
  for (const YAML::Node& track : source["tracks"]) ReadTrack(track, voices, secondsPerBeat, score);
  if (score.tones.empty()) throw std::runtime_error("the score has no notes");
  return score;
}

}  // namespace Bake
