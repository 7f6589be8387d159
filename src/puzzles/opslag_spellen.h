#pragma once
#include <string>

#include "board/bord.h"
#include "puzzles/catalogus.h"
#include "scene/platform.h"

// The progress holder: the board of the puzzle being played, which outlives a scene reload
// and is read afresh from the store at every scene start; and the moves between puzzles.
class OpslagSpellen {
 public:
  explicit OpslagSpellen(scene::Platform& platform) : Omgeving(platform) {}
  OpslagSpellen(const OpslagSpellen&) = delete;
  OpslagSpellen& operator=(const OpslagSpellen&) = delete;

  BordStand Bord;

  // At scene start, before the board's first build frame.
  void Laad();

  void SpelVooruit();
  void SpelTerug();
  void HerstartSpel();

  // "StandStatus" followed by the line number.
  static std::string StandSleutel(int lijn);

 private:
  // The running scene's platform: its store and its reload.
  scene::Platform& Omgeving;
};
