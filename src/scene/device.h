#pragma once
#include <string>
#include <vector>

namespace scene {

// What the game asks of the device beyond the scene: its language, a way out to the web and
// whether to keep movement short.
class Device {
 public:
  virtual ~Device() = default;
  // A BCP 47 tag such as "pt-BR"; empty when the device does not say.
  virtual std::string LanguageTag() const = 0;
  // Opens the address outside the game; nothing comes back.
  virtual void OpenAddress(const std::string& address) = 0;
  // Whether the player asked the device for as little movement as possible; asked anew each
  // time, since it can change while the game runs.
  virtual bool PrefersReducedMotion() const = 0;
};

// A device that speaks a set language, remembers the addresses it was asked to open and keeps
// movement short when told to.
class FixedDevice : public Device {
 public:
  explicit FixedDevice(std::string language_tag = "en") : language_tag_(std::move(language_tag)) {}
  std::string LanguageTag() const override { return language_tag_; }
  void OpenAddress(const std::string& address) override { opened_.push_back(address); }
  bool PrefersReducedMotion() const override { return reduced_motion_; }

  void SetLanguageTag(std::string tag) { language_tag_ = std::move(tag); }
  void SetReducedMotion(bool reduced) { reduced_motion_ = reduced; }
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  std::string language_tag_;
  std::vector<std::string> opened_;
  bool reduced_motion_ = false;
};

}  // namespace scene
