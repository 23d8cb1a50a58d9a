// The display model of the server windows: work groups (TGroupeDeTravail, in TGroupesDeTravail) hold tabs
// (TOnglet, in TOnglets), tabs hold displays (TAffichage, in TAffichages); elements are addressed by their
// identifiers joined by "." ("group.tab.display"). Each element answers its colours by kind, taken from the colour set
// of its work group; a display carries a PNG strip (owned or borrowed) and the menu bitmap made from it. No Qt header.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Librairies/DialoguesKorvo/KvGraphicType.h"
#include "Librairies/LibrairiesKorvo/ObjetAffichage.h"

class QImage;

namespace korvo {

class TKvPngImage;
class TGroupeDeTravail;
class TOnglets;
class TOnglet;
class TAffichages;
class TAffichage;

// The platform's system colours the model answers by default.
inline constexpr TColor kClBtnFace = static_cast<TColor>(0xFF00000Fu);
inline constexpr TColor kClHighlight = static_cast<TColor>(0xFF00000Du);
// The transparent colour of the displays' bitmaps.
inline constexpr TColor kCouleurTransparenteAffichage = 0x00FF00FF;

// The colour operations of the model's elements: the selected colour (the fill of the current element), the
// background, the highlight (the foundation's GetCouleurSelection), the light colour, and the menu bitmap.
class TObjetAffichageCouleurs : public TObjetAffichage {
  KORVO_CLASSE(TObjetAffichageCouleurs, TObjetAffichage)
 public:
  using TObjetAffichage::TObjetAffichage;
  void Afficher() override {}
  virtual TColor GetCouleurSelectionne() = 0;
  virtual TColor GetCouleurClaire() { return 0; }
  // Nil when the element has none.
  virtual const QImage* GetBitmap() { return nullptr; }
};

// The colours of any element: those of the model's operations, the foundation's defaults (and 0 for the selected
// colour) for another kind of element.
TColor CouleurSelectionne(TObjetAffichage* AObjet);
TColor CouleurFond(TObjetAffichage* AObjet);
TColor CouleurSurbrillance(TObjetAffichage* AObjet);
TColor CouleurClaire(TObjetAffichage* AObjet);
const QImage* BitmapObjet(TObjetAffichage* AObjet);

class TGroupesDeTravail : public TCollectionAffichage {
  KORVO_CLASSE(TGroupesDeTravail, TCollectionAffichage)
 public:
  explicit TGroupesDeTravail(TObjet* AOwner) : TCollectionAffichage(AOwner) {}

  TGroupeDeTravail* GetItemFromIndex(int32_t AIndex) const;
  TGroupeDeTravail* GetItemFromID(std::string_view AID) const;
  TGroupeDeTravail* GetGroupeDeTravailCourant() const;
  void SetGroupeDeTravailCourant(TGroupeDeTravail* AGroupe);

  // Nil when the group or the tab is missing.
  TOnglet* Onglet(std::string_view AIDGroupeDeTravail, std::string_view AIDOnglet) const;
  // An empty tab id takes the group's current tab, an empty display id the tab's current display; nil when
  // anything is missing.
  TAffichage* Affichage(std::string_view AIDGroupeDeTravail, std::string_view AIDOnglet,
                        std::string_view AIDAffichage) const;
  // "group.tab.display", stopping after the group when the tab id is empty, after the tab when the display id is.
  static std::string Adresse(std::string_view AIDGroupe, std::string_view AIDOnglet, std::string_view AIDAffichage);
  // At least two parts: group by the first, tab by the second.
  TOnglet* OngletFromAdresse(std::string_view AAdresse) const;
  // The group by the first part, then each next part in the sub-collection of the element found; nil as soon as a
  // part is not found or an element has no sub-collection, and when the last element is no display.
  TAffichage* AffichageFromAdresse(std::string_view AAdresse) const;

  // The default activation query of the tabs (and displays) of the skinned model.
  virtual void OnQueryActivation(TObjetAffichage* AObjet, intptr_t AValeur, bool& AAccepter) = 0;

  // Grey display: the skinned work groups answer a fixed grey colour set.
  bool AffichageEnGris() const { return FAffichageEnGris; }
  void SetAffichageEnGris(bool AValeur) { FAffichageEnGris = AValeur; }

 private:
  bool FAffichageEnGris = false;
};

class TGroupeDeTravail : public TObjetAffichageCouleurs {
  KORVO_CLASSE(TGroupeDeTravail, TObjetAffichageCouleurs)
 public:
  // The group's tabs are created with it.
  TGroupeDeTravail(TGroupesDeTravail* AGroupes, std::string AIdent);

  TOnglets* Onglets() const;
  // The groups collection that holds the group, nil when none.
  TGroupesDeTravail* GroupesDeTravail() const;

  virtual TJeuxCouleurs GetJeuCouleurs() const { return FJeuCouleurs; }
  virtual void SetJeuCouleurs(const TJeuxCouleurs& AJeu) { FJeuCouleurs = AJeu; }

  TColor GetCouleurSelectionne() override { return GetJeuCouleurs().CouleurMoyen1; }
  TColor GetCouleurFond() override { return GetJeuCouleurs().CouleurMoyen1; }
  TColor GetCouleurSelection() override { return GetJeuCouleurs().CouleurFoncee; }
  TColor GetCouleurClaire() override { return GetJeuCouleurs().CouleurLight; }

 private:
  TJeuxCouleurs FJeuCouleurs;
};

class TOnglets : public TCollectionAffichage {
  KORVO_CLASSE(TOnglets, TCollectionAffichage)
 public:
  explicit TOnglets(TObjet* AOwner) : TCollectionAffichage(AOwner) {}
  TOnglet* GetItemFromIndex(int32_t AIndex) const;
  TOnglet* GetItemFromID(std::string_view AID) const;
  TOnglet* GetOngletCourant() const;
  void SetOngletCourant(TOnglet* AOnglet);
};

class TOnglet : public TObjetAffichageCouleurs {
  KORVO_CLASSE(TOnglet, TObjetAffichageCouleurs)
 public:
  // Added at the end of AOnglets (refused silently when the id is there); its displays are created with it.
  TOnglet(TOnglets* AOnglets, std::string AIdent);

  TAffichages* Affichages() const;
  // The work group that holds the tab, nil when none.
  TGroupeDeTravail* GroupeDeTravail() const;

  TColor GetCouleurSelectionne() override;
  TColor GetCouleurFond() override;
  TColor GetCouleurSelection() override;
  TColor GetCouleurClaire() override;
};

class TAffichages : public TCollectionAffichage {
  KORVO_CLASSE(TAffichages, TCollectionAffichage)
 public:
  explicit TAffichages(TObjet* AOwner) : TCollectionAffichage(AOwner) {}
  TAffichage* GetItemFromIndex(int32_t AIndex) const;
  TAffichage* GetItemFromID(std::string_view AID) const;
  TAffichage* GetAffichageCourant() const;
  void SetAffichageCourant(TAffichage* AAffichage);
};

class TAffichage : public TObjetAffichageCouleurs {
  KORVO_CLASSE(TAffichage, TObjetAffichageCouleurs)
 public:
  // With an empty owned image.
  TAffichage(TAffichages* AAffichages, std::string AIdent);
  ~TAffichage() override;

  // The selected colour of the root element when it is a work group, else 0.
  TColor GetCouleurSelectionne() override;
  // The fifth square of the strip (x = 4 × height), 24-bit, the pixels of alpha 0 in the transparent colour; built
  // at the first request. Nil when the strip has no fifth square.
  const QImage* GetBitmap() override;

  // Frees the previous image when owned; AImage is borrowed (never freed here). The bitmap is made again.
  void SetImage(TKvPngImage* AImage);
  TKvPngImage* GetImage() const { return FImage; }
  bool PossedeImage() const { return FPossedeImage; }
  bool Transparent() const { return FTransparent; }
  TColor CouleurTransparente() const { return FCouleurTransparente; }

 protected:
  // APossedeImage false: the display starts without image and borrows the ones it is given.
  TAffichage(TAffichages* AAffichages, std::string AIdent, bool APossedeImage);

 private:
  void LibererImage();
  TKvPngImage* FImage = nullptr;
  bool FPossedeImage;
  std::unique_ptr<QImage> FBitmap;
  bool FBitmapFait = false;
  bool FTransparent = true;
  TColor FCouleurTransparente = kCouleurTransparenteAffichage;
};

}  // namespace korvo
