#pragma once
#include "scene/device.h"

// The browser as the game's device: the first of the user's preferred languages, and new
// tabs for outside addresses.
class WebDevice : public scene::Device {
 public:
  std::string LanguageTag() const override;
  void OpenAddress(const std::string& address) override;
};
