#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace scene {

// A calendar date: year, month 1..12, day of the month 1..31.
struct LocalDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

// What the game asks of the device beyond the scene: its language, a way out to the web,
// whether to keep movement short, the page's own address and a way to pass it on, and the
// date on its calendar.
class Device {
 public:
  virtual ~Device() = default;
  // The date where the device is now, in its own time zone and summer time; asked anew each
  // time, since midnight, a journey or a clock set by hand can change it.
  virtual LocalDate Today() const = 0;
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

  // How the page's address can be passed on: the device's own share sheet, a copy to the
  // clipboard, or not at all.
  enum class Sharing : std::uint8_t { None, Sheet, Clipboard };
  virtual Sharing SharingWay() const = 0;
  // `text` and the page's address ending in `fragment` to the share sheet, or the address to
  // the clipboard.
  virtual void Share(const std::string& text, const std::string& fragment) = 0;
  // Whether the last copy to the clipboard went through, once, when it is known.
  virtual std::optional<bool> TakeCopied() = 0;
};

// A device that speaks a set language, remembers the addresses it was asked to open, keeps
// movement short when told to, has an address of its own that a test can change as a player
// would, shares as it is told it can, and shows the date it is set to.
class FixedDevice : public Device {
 public:
  explicit FixedDevice(std::string language_tag = "en") : language_tag_(std::move(language_tag)) {}
  LocalDate Today() const override { return today_; }
  void SetToday(LocalDate date) { today_ = date; }
  std::string LanguageTag() const override { return language_tag_; }
  void OpenAddress(const std::string& address) override { opened_.push_back(address); }
  bool PrefersReducedMotion() const override { return reduced_motion_; }
  std::optional<std::string> TakeGivenAddress() override { return std::exchange(given_, std::nullopt); }
  void ReplaceAddress(const std::string& fragment) override { address_ = fragment; }
  Sharing SharingWay() const override { return sharing_; }
  void Share(const std::string& text, const std::string& fragment) override { shared_.push_back({text, fragment}); }
  std::optional<bool> TakeCopied() override { return std::exchange(copied_, std::nullopt); }

  void SetLanguageTag(std::string tag) { language_tag_ = std::move(tag); }
  void SetReducedMotion(bool reduced) { reduced_motion_ = reduced; }
  const std::vector<std::string>& Opened() const { return opened_; }
  void GiveAddress(std::string fragment) {
    address_ = fragment;
    given_ = std::move(fragment);
  }
  const std::string& Address() const { return address_; }
  void SetSharing(Sharing way) { sharing_ = way; }
  // The clipboard's answer to the last copy.
  void AnswerCopy(bool copied) { copied_ = copied; }
  struct Shared {
    std::string text, fragment;
  };
  const std::vector<Shared>& SharedLinks() const { return shared_; }

 private:
  std::string language_tag_;
  LocalDate today_{2026, 12, 25};
  std::vector<std::string> opened_;
  bool reduced_motion_ = false;
  std::string address_;
  std::optional<std::string> given_;
  Sharing sharing_ = Sharing::None;
  std::vector<Shared> shared_;
  std::optional<bool> copied_;
};

}  // namespace scene
