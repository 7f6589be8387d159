#pragma once
#include "scene/device.h"

// The browser as the game's device: the first of the user's preferred languages, new tabs for
// outside addresses, and the user's reduced-motion setting.
class WebDevice : public scene::Device {
 public:
  std::string LanguageTag() const override;
  void OpenAddress(const std::string& address) override;
  bool PrefersReducedMotion() const override;
};
