// Placeholder until the SQLite store lands: values live in memory only.
#include "engine/store/KeyValueStore.h"

#include <map>
#include <variant>

namespace skyhop {

struct KeyValueStore::Impl {
  std::filesystem::path file;
  std::map<std::string, std::variant<int, std::string>, std::less<>> values;
};

KeyValueStore::KeyValueStore(const std::filesystem::path& dataDir) : impl_(std::make_unique<Impl>()) {
  if (!dataDir.empty()) {
    impl_->file = dataDir / kFileName;
  }
}

KeyValueStore::~KeyValueStore() = default;

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
  auto found = impl_->values.find(key);
  if (found == impl_->values.end() || !std::holds_alternative<int>(found->second)) {
    return defaultValue;
  }
  return std::get<int>(found->second);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto found = impl_->values.find(key);
  if (found == impl_->values.end() || !std::holds_alternative<std::string>(found->second)) {
    return std::string(defaultValue);
  }
  return std::get<std::string>(found->second);
}

bool KeyValueStore::HasKey(std::string_view key) const { return impl_->values.contains(key); }

void KeyValueStore::SetInt(std::string_view key, int value) {
  impl_->values.insert_or_assign(std::string(key), value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  impl_->values.insert_or_assign(std::string(key), std::string(value));
}

void KeyValueStore::DeleteKey(std::string_view key) {
  auto found = impl_->values.find(key);
  if (found != impl_->values.end()) {
    impl_->values.erase(found);
  }
}

void KeyValueStore::Save() {}
void KeyValueStore::CommitFrame() {}
void KeyValueStore::Checkpoint() {}
const std::filesystem::path& KeyValueStore::File() const { return impl_->file; }

}  // namespace skyhop
