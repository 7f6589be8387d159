#pragma once
#include <string>
#include <vector>

namespace scene {

// What the game asks of the device beyond the scene: its language and a way out to the web.
class Device {
 public:
  virtual ~Device() = default;
  // A BCP 47 tag such as "pt-BR"; empty when the device does not say.
  virtual std::string LanguageTag() const = 0;
  // Opens the address outside the game; nothing comes back.
  virtual void OpenAddress(const std::string& address) = 0;
};

// A device that speaks a set language and remembers the addresses it was asked to open.
class FixedDevice : public Device {
 public:
  explicit FixedDevice(std::string language_tag = "en") : language_tag_(std::move(language_tag)) {}
  std::string LanguageTag() const override { return language_tag_; }
  void OpenAddress(const std::string& address) override { opened_.push_back(address); }

  void SetLanguageTag(std::string tag) { language_tag_ = std::move(tag); }
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  std::string language_tag_;
  std::vector<std::string> opened_;
};

}  // namespace scene
