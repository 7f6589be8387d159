#pragma once
#include "scene/device.h"

// The browser as the game's device: the first of the user's preferred languages, new tabs for
// outside addresses, the user's reduced-motion setting, the page's own address, and the Web
// Share API or else the clipboard to pass it on, and the browser's own calendar date.
class WebDevice : public scene::Device {
 public:
  // Starts following the page's address: the one it was opened at is the first given.
  WebDevice();
  scene::LocalDate Today() const override;
  std::string LanguageTag() const override;
  void OpenAddress(const std::string& address) override;
  bool PrefersReducedMotion() const override;
  std::optional<std::string> TakeGivenAddress() override;
  void ReplaceAddress(const std::string& fragment) override;
  Sharing SharingWay() const override;
  void Share(const std::string& text, const std::string& fragment) override;
  std::optional<bool> TakeCopied() override;
};
