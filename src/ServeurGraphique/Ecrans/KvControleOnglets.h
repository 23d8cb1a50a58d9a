// The tab strips of the server windows. TKvControleCollectionAffichage shows a collection of the display model as a
// row of owner-drawn tabs (TGraphicTab: a rounded top-right corner, painted by state), lays them out from the left
// or the right with their overlap, falls back to the short captions when the captions do not fit, asks before
// activating an element, and opens after a hover of 1,500 ms a popup menu of the tab's sub-elements.
// TKvControleOngletsEtAffichages shows the tabs of a work group (TGraphicOnglet) with one image button per visible
// display of the current tab over a band drawn under the tabs. Main thread only: a flag raised while the display
// buttons are being placed refuses activations meanwhile.
#pragma once

#include <QtCore/QPointer>
#include <QtGui/QFont>
#include <QtGui/QPainterPath>
#include <QtWidgets/QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvReglesControles.h"
#include "ServeurGraphique/Ecrans/DispositionOnglets.h"
#include "ServeurGraphique/Ecrans/GroupesDeTravail.h"

class QTimer;

namespace korvo {

class TKvControleCollectionAffichage;
class TKvFlatBoutonImage;

// Asked before an element is activated from the strip: AActiver true on entry.
using TNotifyQueryActionObjetAffichage = std::function<void(QObject* ASender, TObjetAffichage* AObjet, bool& AActiver)>;
using TNotifyActionObjetAffichage = std::function<void(QObject* ASender, TObjetAffichage* AObjet)>;

// The value passed to the model's selection when an element is activated from the strip.
inline constexpr intptr_t kActivationInterface = 1;

// True while a strip places its display buttons.
bool PlacementBoutonsEnCours();

class TGraphicTab : public QWidget {
 public:
  TGraphicTab(TKvControleCollectionAffichage* AControle, TObjetAffichage* AObjet);

  TObjetAffichage* Objet() const { return FObjet; }
  TKvControleCollectionAffichage* Controle() const { return FControle; }
  // The caption in text mode 0; the short caption in mode 1 (the caption when the short one is empty).
  QString Texte(int AModeTexte) const;
  QString Texte() const;
  bool EstCourant() const { return FObjet && FObjet->EstCourant(); }
  bool Survol() const { return FSurvol; }
  void SetSurvol(bool AValeur);
  bool Presse() const { return FPresse; }

  // The font of the tab's state (selected, hover, disabled or normal).
  QFont PoliceEtat() const;
  // 0 normal, 1 selected, 2 disabled, 3 hover.
  int EtatPolice() const;
  virtual int LargeurTexte(int AModeTexte) const;
  // The tab's width in that text mode.
  virtual int LargeurCalculee(int AModeTexte) const;
  // The painted region in the tab's coordinates.
  virtual QPainterPath Region() const;

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void enterEvent(QEnterEvent* AEvent) override;
  void leaveEvent(QEvent* AEvent) override;
  virtual TColor CouleurRemplissage() const;
  virtual TColor CouleurSurvol() const;
  // After the fill and before the text.
  virtual void PeindreDecor(QPainter&) {}

 private:
  TKvControleCollectionAffichage* FControle;
  TObjetAffichage* FObjet;
  bool FSurvol = false;
  bool FPresse = false;
};

// A tab of a work group: only the top-right corner is round; the squares of its displays when not current.
class TGraphicOnglet : public TGraphicTab {
 public:
  using TGraphicTab::TGraphicTab;
  int LargeurCalculee(int AModeTexte) const override;
  QPainterPath Region() const override;
  int NombreAffichagesVisibles() const;
  TJeuxCouleurs Jeu() const;

 protected:
  TColor CouleurSurvol() const override;
  void PeindreDecor(QPainter& APainter) override;
};

class TKvControleCollectionAffichage : public QWidget {
 public:
  explicit TKvControleCollectionAffichage(QWidget* AOwner = nullptr);
  ~TKvControleCollectionAffichage() override;

  // Builds the tabs of the collection's visible elements (nil: no tabs).
  void SetCollection(TCollectionAffichage* ACollection);
  TCollectionAffichage* Collection() const { return FCollection; }
  // Re-synchronises the tabs with the collection (unless only re-selection is asked), re-selects, lays out.
  virtual void Rafraichir(bool AReselectionSeulement = false);
  // Activates the element at the address (from the collection down) and answers its first-level tab, or nil.
  TGraphicTab* AllerAAdresse(const std::string& AAdresse, bool AForcer);
  TGraphicTab* GetGraphicsObjetAffichage(TObjetAffichage* AObjet) const;
  // The tabs in collection order.
  std::vector<TGraphicTab*> Onglets() const;
  // Lays the tabs out.
  void Disposer();

  int HauteurOnglet() const { return FHauteurOnglet; }
  virtual void SetHauteurOnglet(int AValeur);
  int Chevauchement() const { return FChevauchement; }
  void SetChevauchement(int AValeur) { FChevauchement = AValeur; }
  int MargeTexte() const { return FMargeTexte; }
  void SetMargeTexte(int AValeur) { FMargeTexte = AValeur; }
  int RayonCourbure() const { return FRayonCourbure; }
  void SetRayonCourbure(int AValeur) { FRayonCourbure = AValeur; }
  TLeftRight Alignement() const { return FAlignement; }
  void SetAlignement(TLeftRight AValeur) { FAlignement = AValeur; }
  TColor CouleurNonSelectionne() const { return FCouleurNonSelectionne; }
  void SetCouleurNonSelectionne(TColor AValeur) { FCouleurNonSelectionne = AValeur; }
  TColor Couleur() const { return FCouleur; }
  void SetCouleur(TColor AValeur);
  bool CocheSurMenuObjetCourant() const { return FCocheSurMenuObjetCourant; }
  void SetCocheSurMenuObjetCourant(bool AValeur) { FCocheSurMenuObjetCourant = AValeur; }
  int ModeTexte() const { return FModeTexte; }

  QFont& PoliceNormale() { return FPoliceNormale; }
  QFont& PoliceSelection() { return FPoliceSelection; }
  QFont& PoliceInactive() { return FPoliceInactive; }
  QFont& PoliceSurvol() { return FPoliceSurvol; }
  // The text colours of the four fonts: 0 normal, 1 selected, 2 disabled, 3 hover.
  TColor& CouleurPolice(int AEtat) { return FCouleursPolice[AEtat & 3]; }
  TColor CouleurPolice(int AEtat) const { return FCouleursPolice[AEtat & 3]; }

  TNotifyQueryActionObjetAffichage OnQueryPageActivate;
  TNotifyActionObjetAffichage OnPageActivate;
  TNotifyActionObjetAffichage OnPageEnter;
  TNotifyActionObjetAffichage OnPageLeave;

  // ---- hover menus ----
  // The clock of the hover timer, in milliseconds (tests give their own).
  std::function<int64_t()> Horloge;
  // One tick of the hover timer (its QTimer calls it every 100 ms).
  void TicSurvol();
  // The hover menu shown now, nil when none.
  TKvPopupMenu* MenuSurvol() const { return FMenuSurvol; }
  const TMinuterieSurvol& MinuterieSurvol() const { return FMinuterie; }

  // The tabs' events, also for tests.
  void ClicOnglet(TGraphicTab* AOnglet);
  void EntreeOnglet(TGraphicTab* AOnglet);
  void SortieOnglet(TGraphicTab* AOnglet);

 protected:
  virtual TGraphicTab* CreerOnglet(TObjetAffichage* AObjet);
  virtual void LibererOnglets();
  virtual void AmenerDevant();
  virtual bool QueryPageActivate(TObjetAffichage* AObjet);
  virtual void PageActivee(TObjetAffichage* AObjet);
  virtual void ModeTexteChange() {}
  virtual void SetCouleursPoliceParDefaut();
  // The hover menu's place under the tab.
  virtual int DecalageMenuSurvol() const { return 0; }
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  // After an enable change.
  virtual void ActivationChangee();

  std::vector<TGraphicTab*> FOnglets;

 private:
  void ConstruireOnglets(bool AAvecEvenement);
  void AfficherMenuSurvol(TGraphicTab* AOnglet);
  void RemplirMenu(TKvPopupMenu* AMenu, TCollectionAffichage* ACollection);
  void MenuFerme();
  void ArreterSurvol();

  TCollectionAffichage* FCollection = nullptr;
  int FHauteurOnglet = 20;
  int FChevauchement = 5;
  int FMargeTexte = 10;
  int FRayonCourbure = 13;
  TLeftRight FAlignement = TLeftRight::taLeftJustify;
  TColor FCouleurNonSelectionne = 0x00C0C0C0;
  TColor FCouleur = kClBtnFace;
  bool FCocheSurMenuObjetCourant = false;
  int FModeTexte = 0;
  QFont FPoliceNormale, FPoliceSelection, FPoliceInactive, FPoliceSurvol;
  TColor FCouleursPolice[4] = {0, 0, 0x00808080, 0x00FFFFFF};
  TMinuterieSurvol FMinuterie;
  QTimer* FTimer = nullptr;
  QPointer<TKvPopupMenu> FMenuSurvol;
  TGraphicTab* FOngletMenu = nullptr;
};

class TKvControleOngletsEtAffichages : public TKvControleCollectionAffichage {
 public:
  explicit TKvControleOngletsEtAffichages(QWidget* AOwner = nullptr);
  ~TKvControleOngletsEtAffichages() override;

  // Takes the work group's colours, then shows its tabs.
  void AfficherOnglets(TGroupeDeTravail* AGroupe);
  TGroupeDeTravail* GroupeDeTravail() const { return FGroupe; }
  void SetHauteurOnglet(int AValeur) override;
  void Rafraichir(bool AReselectionSeulement = false) override;

  // The display buttons of the current tab, in display order; the tag is the display's position.
  const std::vector<TKvFlatBoutonImage*>& Boutons() const { return FBoutons; }
  TAffichage* AffichageDuBouton(const TKvFlatBoutonImage* ABouton) const;
  void ClicBouton(TKvFlatBoutonImage* ABouton);
  // The button a triangle is drawn under for the mouse, nil when none.
  TKvFlatBoutonImage* BoutonSurvole() const { return FBoutonSurvole; }

  TNotifyActionObjetAffichage OnAffichageActivate;

 protected:
  TGraphicTab* CreerOnglet(TObjetAffichage* AObjet) override;
  void AmenerDevant() override;
  void PageActivee(TObjetAffichage* AObjet) override;
  void ModeTexteChange() override;
  void SetCouleursPoliceParDefaut() override;
  int DecalageMenuSurvol() const override { return 5; }
  void paintEvent(QPaintEvent* AEvent) override;
  void ActivationChangee() override;

 private:
  friend class TGraphicOnglet;
  void LibererBoutons();
  void CreerBoutons(TOnglet* AOnglet, bool AImmediat);
  void PlacerBoutons(bool AImmediat);
  TKvFlatBoutonImage* BoutonEnfonce() const;

  TGroupeDeTravail* FGroupe = nullptr;
  std::vector<TKvFlatBoutonImage*> FBoutons;
  TKvFlatBoutonImage* FBoutonSurvole = nullptr;
};

}  // namespace korvo
