// Small settings of this device, such as the music switch, kept in a file in the persistent folder. Changes are written
// by Save and when the game quits.
#pragma once

#include <string>

namespace Engine::Preferences {

bool HasKey(const std::string& key);

// The fallback is also the answer for a key that holds another kind of value.
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, std::string fallback = {});

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, std::string value);

void DeleteKey(const std::string& key);
void DeleteAll();

// A failure is logged and leaves the old file as it was. Once the process is being killed it writes nothing.
void Save();

// A start that may yet be refused changes nothing on the disk. From Hold until Release the values are read as usual,
// but no change is written and a damaged file is not set aside; Release does what was held back, and the next Save
// writes. A refused start never releases, and calls KeepInMemory: a file not read by then is not read at all, and the
// values last for the run.
void Hold();
void Release();
void KeepInMemory();

}  // namespace Engine::Preferences
