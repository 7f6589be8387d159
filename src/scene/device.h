#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace scene {

// What the game asks of the device beyond the scene: its language, a way out to the web,
// whether to keep movement short, and the page's own address.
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
  // The end of the page's own address that the player gave, from its '#' on (empty when it
  // has none), once: the address the page was opened at, then each one the player changed
  // it to; nothing when none came since the last call.
  virtual std::optional<std::string> TakeGivenAddress() = 0;
  // The end of the page's own address from its '#' on, replaced in place: no new entry in the
  // browser's history, and not taken for one the player gave.
  virtual void ReplaceAddress(const std::string& fragment) = 0;
};

// A device that speaks a set language, remembers the addresses it was asked to open, keeps
// movement short when told to, and has an address of its own that a test can change as a
// player would.
class FixedDevice : public Device {
 public:
  explicit FixedDevice(std::string language_tag = "en") : language_tag_(std::move(language_tag)) {}
  std::string LanguageTag() const override { return language_tag_; }
  void OpenAddress(const std::string& address) override { opened_.push_back(address); }
  bool PrefersReducedMotion() const override { return reduced_motion_; }
  std::optional<std::string> TakeGivenAddress() override { return std::exchange(given_, std::nullopt); }
  void ReplaceAddress(const std::string& fragment) override { address_ = fragment; }

  void SetLanguageTag(std::string tag) { language_tag_ = std::move(tag); }
  void SetReducedMotion(bool reduced) { reduced_motion_ = reduced; }
  const std::vector<std::string>& Opened() const { return opened_; }
  void GiveAddress(std::string fragment) {
    address_ = fragment;
    given_ = std::move(fragment);
  }
  const std::string& Address() const { return address_; }

 private:
  std::string language_tag_;
  std::vector<std::string> opened_;
  bool reduced_motion_ = false;
  std::string address_;
  std::optional<std::string> given_;
};

}  // namespace scene
