// The window utilities of the data server's screens, on a small layer of ours: the screens register their top-level
// windows (IFenetreProcessus) in the process's registry, and the utilities list them, close them (forms get the modal
// result Cancel and are hidden; other windows get Escape and a close request, posted) and end the entry in progress.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace korvo {

inline constexpr int32_t kResultatModalAnnuler = 2;

// A rectangle in screen coordinates.
struct TRectangleFenetre {
  int32_t Gauche = 0, Haut = 0, Droite = 0, Bas = 0;
  friend bool operator==(const TRectangleFenetre&, const TRectangleFenetre&) = default;
};
inline constexpr uint16_t kToucheEchap = 27;

// A top-level window of the process as the utilities see it.
class IFenetreProcessus {
 public:
  virtual ~IFenetreProcessus() = default;
  virtual uintptr_t Handle() const = 0;
  virtual bool EstVisible() const = 0;
  virtual std::string ClasseFenetre() const = 0;
  // A form of the screen (it takes a modal result and may be hidden).
  virtual bool EstFormulaire() const = 0;
  // A form that stays visible when it is closed this way.
  virtual bool ResteVisible() const = 0;
  virtual void DefinirResultatModal(int32_t resultat) = 0;
  virtual void Masquer() = 0;
  // Posted to the window's queue: a key down or up, and a close request.
  virtual void PosterTouche(uint16_t touche, bool enfoncee) = 0;
  virtual void PosterFermeture() = 0;

  // What a capture reads: the window's text, its client and whole rectangles, whether it is minimised, and a
  // picture of it as a bitmap stream taken by the method (empty: none could be taken, as without a desktop).
  virtual std::string Titre() const { return {}; }
  virtual TRectangleFenetre RectangleClient() const { return {}; }
  virtual TRectangleFenetre RectangleFenetre() const { return {}; }
  virtual bool EstIconifiee() const { return false; }
  virtual std::vector<uint8_t> Capturer(uint8_t methode, int32_t flags) const { return {}; }
};

// A visible form described by fixed values (handle, title, class, client rectangle, picture), which ignores what is
// posted to it: a window of a program without a desktop, as the capture sees it.
class TFenetreDecrite : public IFenetreProcessus {
 public:
  TFenetreDecrite(uintptr_t handle, std::string titre, std::string classe, TRectangleFenetre rectangle,
                  std::vector<uint8_t> image)
      : FHandle(handle),
        FTitre(std::move(titre)),
        FClasse(std::move(classe)),
        FRectangle(rectangle),
        FImage(std::move(image)) {}
  uintptr_t Handle() const override { return FHandle; }
  bool EstVisible() const override { return true; }
  std::string ClasseFenetre() const override { return FClasse; }
  bool EstFormulaire() const override { return true; }
  bool ResteVisible() const override { return false; }
  void DefinirResultatModal(int32_t) override {}
  void Masquer() override {}
  void PosterTouche(uint16_t, bool) override {}
  void PosterFermeture() override {}
  std::string Titre() const override { return FTitre; }
  TRectangleFenetre RectangleClient() const override { return FRectangle; }
  TRectangleFenetre RectangleFenetre() const override { return FRectangle; }
  std::vector<uint8_t> Capturer(uint8_t, int32_t) const override { return FImage; }

 private:
  uintptr_t FHandle;
  std::string FTitre;
  std::string FClasse;
  TRectangleFenetre FRectangle;
  std::vector<uint8_t> FImage;
};

// The registry of the process's top-level windows, in the order of their registration.
class TRegistreFenetres {
 public:
  static void Inscrire(IFenetreProcessus* fenetre);
  static void Retirer(IFenetreProcessus* fenetre);
  static const std::vector<IFenetreProcessus*>& Fenetres();
  // The main form (kept when no form is given) and the application's own hidden window (never listed).
  static void SetFenetrePrincipale(IFenetreProcessus* fenetre);
  static IFenetreProcessus* FenetrePrincipale();
  static void SetFenetreApplication(IFenetreProcessus* fenetre);
  static IFenetreProcessus* FenetreApplication();
  // Ends the entry in progress (cancelling it when asked); answers whether there was one. None: nothing to end.
  static void SetTerminerSaisieEnCours(std::function<bool(bool annuler)> terminer);
  static bool TerminerSaisieEnCours(bool annuler);
};

// The visible top-level windows of the process, but the application's hidden window and the "Internet
// Explorer_Hidden" class.
std::vector<IFenetreProcessus*> ListerFenetresProcessus();
// Closes every window but `aGarder` (the main form when nil); true when at least one form or window was addressed.
bool FermerFenetresOuvertes(IFenetreProcessus* aGarder = nullptr);
// FermerFenetresOuvertes, then the entry in progress ended and cancelled; true when either did something.
bool FermerFenetresEtSaisie(IFenetreProcessus* aGarder = nullptr);

}  // namespace korvo
