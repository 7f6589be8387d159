#include "screens/spel_opzet.h"

#include <functional>
#include <vector>

namespace {
constexpr scene::Handle kLeeg = scene::kNone;
}  // namespace

void SpelOpzet::Start() {
  platform_.camera.field_of_view = 140;
  platform_.scene.SetLocalPosition(Achtergrond, {0, 6, 0});
  platform_.widgets.SetShown(MenuKnop, false);
  platform_.widgets.SetShown(HintKnop, false);
  platform_.widgets.SetShown(OngedaanKnop, false);
  platform_.widgets.SetShown(OpnieuwKnop, false);
  DeSchijven.fill(kLeeg);
  for (auto& rij : StreepVerzameling) rij.fill(kLeeg);
  CijferSchijf.fill(kLeeg);
  Streng = StrengWerk{};
  BouwKlaar = false;
  handlers_.clear();
  // Handlers are pointed at by their press targets: the list must never grow past this.
  handlers_.reserve(AantalStrepen);
  ZetKnoppenBijwerken();
  StartRoutine(DoorloopDriehoeken());
}

namespace {

// A build routine: its first step only waits for the next frame; every later step does one
// frame's work, and the routine ends with the last of them.
scene::Step FrameWerk(std::vector<std::function<void()>> frames) {
  return [frames = std::move(frames), stap = std::size_t{0}]() mutable {
    if (stap == 0) {
      ++stap;
      return scene::Resume::NextFrame();
    }
    frames[stap - 1]();
    return ++stap > frames.size() ? scene::Resume::End() : scene::Resume::NextFrame();
  };
}

}  // namespace

scene::Step SpelOpzet::DoorloopDriehoeken() {
  return FrameWerk({[this] { DoorloopDeDriehoeken(); }, [this] { StartRoutine(BepaalBuren()); }});
}

scene::Step SpelOpzet::BepaalBuren() {
  return FrameWerk({[this] {
    BurenArray = DeTopologie().BurenArray;
    StartRoutine(MaakStreepjes());
  }});
}

scene::Step SpelOpzet::MaakStreepjes() {
  return FrameWerk({[this] { MaakAlleStrepen(); }, [this] { StartRoutine(BepaalSchijfStrepen()); }});
}

scene::Step SpelOpzet::BepaalSchijfStrepen() {
  return FrameWerk({[this] {
    const Topologie& t = DeTopologie();
    SchijfStreepArray = t.SchijfStreepArray;
    SchijfStuitArray = t.SchijfStuitArray;
    HoekStreepArray = t.HoekStreepArray;
    HoekStuitArray = t.HoekStuitArray;
    BuurStreepArray = t.BuurStreepArray;
    StartRoutine(KleurCijfers());
  }});
}

scene::Step SpelOpzet::KleurCijfers() {
  return FrameWerk({[this] {
    DressBoard();
    BouwKlaar = true;
    // The history outlives the scene: a restart's steps can be undone on the new board.
    ZetKnoppenBijwerken();
  }});
}
