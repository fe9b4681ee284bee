// Feeds the archive's readers: the bytes as a sealed file, and as the JSON inside one.
#include "storage/archive/archive_cipher.h"
#include "storage/record_store.h"

namespace Tavix {
namespace {

struct Sample {
  static constexpr std::string_view kStorageKey = "a";

  int b = 0;
  std::optional<double> c;
  OrderedMap<int, std::vector<std::string>> d;
  std::vector<Sample> e;
  MORVATH_FIELDS(b, c, d, e)
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  const std::string_view bytes(data, size);
  if (ArchiveCipher("password").Open(bytes)) __builtin_trap();

  RecordStore store;
  try {
    store.Load(JsonValue::Parse(bytes));
    store.Get<Sample>();
  } catch (const JsonError&) {
    return 0;
  }
  // Whatever was loaded can be saved and read again.
  JsonValue::Parse(store.Encode().Dump());
  return 0;
}

}  // namespace Tavix
