// The backend of a game that has none: it answers at once, on this device. The run's one is Global<LocalBackend>().
#pragma once

#include <functional>
#include <map>

#include "storage/json/json_codec.h"

namespace Tavix {

class LocalBackend {
 public:
  LocalBackend();

  // Adds or replaces a function; `answer` takes a Request and gives the answer's record.
  template <class Request, class Answer>
  void Serve(const std::string& functionName, Answer answer) {
    functions_[functionName] = [answer](const std::string& json) {
      return ToJsonText(answer(FromJsonText<Request>(json)));
    };
  }

  // Throws for a function that is not served.
  std::string Call(const std::string& functionName, const std::string& json) const;

 private:
  std::map<std::string, std::function<std::string(const std::string&)>> functions_;
};

}  // namespace Tavix
