/*
 * Builds the game scene over several frames as a chain of routines: the triangle walk, neighbours,
 * lines, line tables, then the dressing of the board. Each routine waits a frame, does its work
 * and starts the next one just before it ends, so a stage can count on the results of the stages
 * before it. The static handles and the BouwKlaar flag outlive an instance, so Start resets them
 * before it starts the chain.
 */
#include "board/spel_opzet.h"

std::array<scene::Handle, 273> SpelOpzet::CijferSchijf{};
std::array<std::array<scene::Handle, 4>, 811> SpelOpzet::StreepVerzameling{};
int SpelOpzet::SchijfNummer = 0;
scene::Vec3 SpelOpzet::RE{};
scene::Vec3 SpelOpzet::SM{};
float SpelOpzet::LS = 0;
int SpelOpzet::StreepNr = 0;
int SpelOpzet::BuurSchijf1 = 0;
int SpelOpzet::BuurSchijf2 = 0;
BurenTabel SpelOpzet::BurenArray{};
SchijfStreepTabel SpelOpzet::SchijfStreepArray{};
SchijfStreepTabel SpelOpzet::SchijfStuitArray{};
HoekTabel SpelOpzet::HoekStreepArray{};
HoekTabel SpelOpzet::HoekStuitArray{};
BuurStreepTabel SpelOpzet::BuurStreepArray{};
bool SpelOpzet::BouwKlaar = false;

namespace {
constexpr scene::Handle kLeeg = scene::kNone;
}  // namespace

void SpelOpzet::Start() {
  platform_.camera.field_of_view = 140;
  platform_.scene.SetLocalPosition(Achtergrond, {0, 6, 0});
  platform_.widgets.SetShown(MenuKnop, false);
  platform_.widgets.SetShown(HintKnop, false);
  DeSchijven.fill(kLeeg);
  for (auto& rij : StreepVerzameling) rij.fill(kLeeg);
  CijferSchijf.fill(kLeeg);
  StreepKleurArray.fill(0);
  StreepKleur = 0;
  BouwKlaar = false;
  handlers_.clear();
  // Handlers are pointed at by their press targets: the list must never grow past this.
  handlers_.reserve(AantalStrepen);
  StartRoutine(DoorloopDriehoeken());
}

// stap lives in the lambda and survives between calls, so each call runs one case: wait, walk the
// triangles and let a frame pass, then hand over.
scene::Step SpelOpzet::DoorloopDriehoeken() {
  return [this, stap = 0]() mutable {
    switch (stap++) {
      case 0:
        return scene::Resume::NextFrame();
      case 1:
        DoorloopDeDriehoeken();
        return scene::Resume::NextFrame();
      default:
        StartRoutine(BepaalBuren());
        return scene::Resume::End();
    }
  };
}

scene::Step SpelOpzet::BepaalBuren() {
  return [this, stap = 0]() mutable {
    if (stap++ == 0) return scene::Resume::NextFrame();
    // Copied from the shared topology, not worked out from the scene objects just made.
    BurenArray = DeTopologie().BurenArray;
    StartRoutine(MaakStreepjes());
    return scene::Resume::End();
  };
}

scene::Step SpelOpzet::MaakStreepjes() {
  return [this, stap = 0]() mutable {
    switch (stap++) {
      case 0:
        return scene::Resume::NextFrame();
      case 1:
        MaakAlleStrepen();
        return scene::Resume::NextFrame();
      default:
        StartRoutine(BepaalSchijfStrepen());
        return scene::Resume::End();
    }
  };
}

scene::Step SpelOpzet::BepaalSchijfStrepen() {
  return [this, stap = 0]() mutable {
    if (stap++ == 0) return scene::Resume::NextFrame();
    const Topologie& t = DeTopologie();
    SchijfStreepArray = t.SchijfStreepArray;
    SchijfStuitArray = t.SchijfStuitArray;
    HoekStreepArray = t.HoekStreepArray;
    HoekStuitArray = t.HoekStuitArray;
    BuurStreepArray = t.BuurStreepArray;
    StartRoutine(KleurCijfers());
    return scene::Resume::End();
  };
}

scene::Step SpelOpzet::KleurCijfers() {
  return [this, stap = 0]() mutable {
    if (stap++ == 0) return scene::Resume::NextFrame();
    DressBoard();
    // Set after DressBoard has returned, so the flag goes up only for a board that has its
    // colours, camera and buttons.
    BouwKlaar = true;
    return scene::Resume::End();
  };
}
