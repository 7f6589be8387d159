/*
 * Keeps named integers in an ordered map in memory, which can be searched by string_view without
 * building a string.
 */
#include "scene/store.h"

namespace scene {

int MemoryStore::Read(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

void MemoryStore::Write(std::string_view key, int value) {
  const auto it = values_.find(key);
  if (it == values_.end()) {
    // Only a new name costs a string; a known one is overwritten in place.
    values_.emplace(std::string(key), value);
  } else {
    it->second = value;
  }
}

void MemoryStore::Delete(std::string_view key) {
  const auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

std::vector<std::string> MemoryStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [key, value] : values_) keys.push_back(key);
  return keys;
}

}  // namespace scene
