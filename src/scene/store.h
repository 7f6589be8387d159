#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace scene {

// The persistent store of named integers. A name never written (or deleted) reads as 0.
// Names are deleted one by one, so that a wipe costs the names it deletes and no more, and
// leaves the ones it keeps untouched.
class Store {
 public:
  virtual ~Store() = default;
  virtual int Read(std::string_view key) const = 0;
  virtual void Write(std::string_view key, int value) = 0;
  virtual void Delete(std::string_view key) = 0;
};

class MemoryStore : public Store {
 public:
  int Read(std::string_view key) const override;
  void Write(std::string_view key, int value) override;
  void Delete(std::string_view key) override;
  void DeleteAll() { values_.clear(); }

  bool Has(std::string_view key) const { return values_.find(key) != values_.end(); }
  std::vector<std::string> Keys() const;

 private:
  std::map<std::string, int, std::less<>> values_;
};

}  // namespace scene
