#pragma once

#include <string>

/// Small choices that outlast the run, in the file "preferences.yaml" of the data folder. A key holds one value of one
/// type: asking for another type gives the fallback. The loop saves on pause and on quit. Main thread only.
namespace Engine::Preferences {

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

bool Has(const std::string& key);
void Remove(const std::string& key);
void Clear();

/// Writes the file atomically if anything has changed. A failure is logged, and the next save tries again.
void Save();

}  // namespace Engine::Preferences
