#pragma once
#include "board/bord.h"
#include "scene/scene_graph.h"
#include "screens/bal_bouw.h"

// The board view: the ball's scene objects, the templates it is built from and the
// materials it is coloured with, and how the board's value shows on them — a line's pieces,
// a number's colour, the solved look. It draws the board it is given and decides nothing:
// what changes a line, and when, is the controller's. Made at each scene start, with the
// scene's objects; the scene description hands it what it made.
class BordBeeld {
 public:
  using Handle = scene::Handle;
  using Materiaal = scene::MaterialId;
  using Schijven = BalBouw::Schijven;
  using Strepen = BalBouw::Strepen;
  // The ball's objects, as the scene makes them.
  struct Objecten {
    Handle Centrum = scene::kNone;
    Handle Bal = scene::kNone;
    Handle Achtergrond = scene::kNone;
    Handle BlokkadeVoorgrond = scene::kNone;
  };
  // The five schemes' materials, and a hint's wrong and right piece's.
  struct Materialen {
    Materiaal Zwart = scene::kNoMaterial, Blauw = scene::kNoMaterial, Rood = scene::kNoMaterial,
              Groen = scene::kNoMaterial, Grijs = scene::kNoMaterial;
    Materiaal FoutRood = scene::kNoMaterial, GoedGeel = scene::kNoMaterial;
  };

  BordBeeld(scene::SceneGraph& scene, const BordStand& bord) : scene_(scene), bord_(bord) {}
  BordBeeld(const BordBeeld&) = delete;
  BordBeeld& operator=(const BordBeeld&) = delete;

  void GeefObjecten(const Objecten& objecten) { objecten_ = objecten; }
  void GeefMaterialen(const Materialen& materialen) { materialen_ = materialen; }
  void GeefSjablonen(const BalBouw::Sjablonen& sjablonen) { sjablonen_ = sjablonen; }

  // The build's two frames of objects: the discs with their number markers, then the lines'
  // pieces showing their saved states.
  void MaakSchijven();
  void MaakStrepen();
  // The hexagonal discs without a number taken off the ball; pentagons stay in every puzzle.
  void HaalBlancoWeg();

  // The line's pieces as its state shows it.
  void ToonLijn(int lijn);
  // A tap's change: only the pieces its new state names, so over a solved look the thin
  // lines and bullets it hid stay hidden.
  void ToonTik(const LijnWijziging& wijziging);
  // A hint's change as its last step leaves it: the piece of the new state, and a thick line
  // hiding the thin one; what the blinking left and what a solved look hid stay as they are.
  void ToonHintStand(const LijnWijziging& wijziging);

  // Every number, or disc d's number (a hexagonal disc numbered 0..5), coloured by its lines;
  // and the numbers of a changed line's two discs.
  void KleurSchijven();
  void KleurSchijf(int d);
  void KleurBuren(const LijnWijziging& wijziging);

  // Thin lines, bullets and numbers hidden; and every line as its state says with the numbers
  // back.
  void ToonOpgelost();
  void NeemOpgelostTerug();
  // Whether the solved look has hidden thin lines, bullets and numbers that the lines' states
  // show.
  bool OpgelostGetoond() const { return opgelost_getoond_; }

  // Colour scheme k (1..5) on the ball and the background.
  void KleurSchema(int k);
  void PlaatsAchtergrond(scene::Vec3 plek);
  void ToonBal(bool getoond);
  // The press blocker over the lines.
  void ToonBlokkade(bool getoond);
  bool BlokkadeGetoond() const;

  Handle Centrum() const { return objecten_.Centrum; }
  Handle Bal() const { return objecten_.Bal; }
  Handle Achtergrond() const { return objecten_.Achtergrond; }
  Handle BlokkadeVoorgrond() const { return objecten_.BlokkadeVoorgrond; }
  const Schijven& DeSchijven() const { return DeSchijven_; }
  const Schijven& CijferSchijf() const { return CijferSchijf_; }
  // Row n: line n's thin line, thick line, bullet and press target.
  const Strepen& StreepVerzameling() const { return StreepVerzameling_; }
  Materiaal Zwart() const { return materialen_.Zwart; }
  Materiaal Blauw() const { return materialen_.Blauw; }
  Materiaal Rood() const { return materialen_.Rood; }
  Materiaal Groen() const { return materialen_.Groen; }
  Materiaal Grijs() const { return materialen_.Grijs; }
  Materiaal FoutRood() const { return materialen_.FoutRood; }
  Materiaal GoedGeel() const { return materialen_.GoedGeel; }

 private:
  BalBouw Bouw() const { return BalBouw(scene_, objecten_.Centrum, sjablonen_); }
  // The number markers of the discs that show a number, shown or hidden.
  void ToonCijfers(bool getoond);

  scene::SceneGraph& scene_;
  const BordStand& bord_;
  Objecten objecten_;
  Materialen materialen_;
  BalBouw::Sjablonen sjablonen_;
  Schijven DeSchijven_{};
  Schijven CijferSchijf_{};
  Strepen StreepVerzameling_{};
  bool opgelost_getoond_ = false;
};
