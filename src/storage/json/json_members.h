// Finds the members of a JSON object, or the elements of a list, in its text without building anything, so that a
// reader can parse each as what it reads it for, or keep it as the text it is.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Tavix::Json {

// Calls `onMember` with each member's key and the text of its value, in order, without white space around it. Throws
// JsonError, which calls the text `what`, where it is no object; whether each value is JSON is left to the caller.
void ForEachMember(std::string_view text, const std::function<void(std::string key, std::string_view value)>& onMember,
                   std::string_view what = "the JSON");
// The same for the elements of a list.
void ForEachElement(std::string_view text, const std::function<void(std::string_view element)>& onElement);

// Whether the text is one JSON value, checked without building it and however deep it goes.
bool IsJson(std::string_view text);
// Whether the value that the text begins with, after white space, begins with that character.
bool BeginsWith(std::string_view text, char bracket);

}  // namespace Tavix::Json
