#include "engine/core/runtime.h"
#include "engine/templates/template.h"

// Any text either becomes a tree or is refused with a DataError.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Engine;
  [[clang::no_destroy]] static const Runtime runtime;
  Handle<Template> parsed;
  try {
    parsed = Template::Parse({reinterpret_cast<const char*>(data), size}, "Fuzzed");
    DestroyImmediate(parsed->Instantiate());
  } catch (const DataError&) {  // NOLINT(bugprone-empty-catch): a refusal is one of the two right answers
  }
  DestroyImmediate(parsed);
  Detail::DestroyDoomedObjects();
  return 0;
}
