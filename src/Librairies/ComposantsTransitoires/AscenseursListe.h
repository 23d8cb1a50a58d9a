// The skinned list's side panels: TKvAscenseurListe (a panel with a skinned scroll bar that drives the list's grid
// by its scroll operations, the buttons added to it, the pressing flag between a press and a release on the bar),
// TKvAscenseurHListe (the bottom panel: the two count labels, then added buttons, left of the horizontal bar) and
// TKvAscenseurVListe (the right panel: the row buttons, the accumulation-level buttons, added buttons and the copy
// button above the vertical bar); TInfosLibelle, a count label of the bottom panel, and TInfosZoneLibre, the
// caption shown in the grid's empty area. Visibility is kept in flags of their own (a hidden list keeps them).
// Main thread only.
#pragma once

#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/ComposantsTransitoires/ReglesSkinListe.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

class TKvSkinListe;
class TKvbsSkinScrollBar;
class TKvFlatBoutonImage;

KORVO_RS(SkinListe, CopierListe, "Copier la liste");

class TKvAscenseurListe : public QFrame {
 public:
  TKvAscenseurListe(TKvSkinListe* AListe, Qt::Orientation AOrientation);
  ~TKvAscenseurListe() override;

  TKvbsSkinScrollBar* Barre() const { return FBarre; }
  bool BarreVisible() const { return FBarreVisible; }
  void SetBarreVisible(bool AValeur);
  bool Pression() const { return FPression; }
  const std::vector<TKvFlatBoutonImage*>& BoutonsAjoutes() const { return FAjoutes; }
  // A new flat button of the panel, kept with the added ones, APosition giving its place among them (appended
  // beyond the count).
  TKvFlatBoutonImage* AjouterBouton(int32_t APosition);

  virtual void Disposer() = 0;
  // One scroll step sent to the grid.
  virtual void Defiler(TCodeDefilement ACode) {}
  // The base keeps the grid's top-left cell from leaving empty space after the last column or row.
  virtual void ActualiserPlage();
  virtual void ActualiserPosition() {}

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
  // The bar's thumb moved while pressed.
  virtual void PouceDeplace() = 0;
  // The list exists with its window and is not loading.
  bool ListePrete() const;
  void Placer(QWidget* AControle, const TBornesListe& ABornes);

  TKvSkinListe* FListe;
  TKvbsSkinScrollBar* FBarre;
  std::vector<TKvFlatBoutonImage*> FAjoutes;
  bool FPression = false;
  bool FBarreVisible = true;

 private:
  void Pas(TCodeDefilement ACode);
};

class TKvAscenseurHListe : public TKvAscenseurListe {
 public:
  explicit TKvAscenseurHListe(TKvSkinListe* AListe);

  QLabel* LabelExtraction() const { return FExtraction; }
  QLabel* LabelSelection() const { return FSelection; }
  void Disposer() override;
  void Defiler(TCodeDefilement ACode) override;
  void ActualiserPlage() override;
  void ActualiserPosition() override;

 protected:
  void PouceDeplace() override;

 private:
  QLabel* FExtraction;
  QLabel* FSelection;
};

enum class TBoutonListe : uint8_t { Cle, Crayon, Plus, Poubelle, Deploiement, Stat, Copier };
inline constexpr int kNombreBoutonsListe = 7;
inline constexpr int kEmplacementSansCumul = 5;

class TKvAscenseurVListe : public TKvAscenseurListe {
 public:
  explicit TKvAscenseurVListe(TKvSkinListe* AListe);

  // Nil while switched off.
  TKvFlatBoutonImage* Bouton(TBoutonListe ABouton) const { return FBoutons[static_cast<size_t>(ABouton)]; }
  // Creates the button when absent (a second switch-on keeps the one there), frees it when switched off.
  void SetBouton(TBoutonListe ABouton, bool AAvec);
  // Level slots 0..4 and 5 (the no-accumulation button).
  TKvFlatBoutonImage* Niveau(int AEmplacement) const { return FNiveaux[static_cast<size_t>(AEmplacement)]; }
  void SetNiveau(int AEmplacement, TKvFlatBoutonImage* ABouton);
  void LibererNiveau(int AEmplacement);
  void Disposer() override;
  void Defiler(TCodeDefilement ACode) override;
  void ActualiserPlage() override;
  void ActualiserPosition() override;
  // The image resource of a row button and of a level slot.
  static const char* NomImage(TBoutonListe ABouton);
  static const char* NomImageNiveau(int AEmplacement);

 protected:
  void PouceDeplace() override;

 private:
  void Cliquer(TBoutonListe ABouton);
  std::array<TKvFlatBoutonImage*, kNombreBoutonsListe> FBoutons{};
  std::array<TKvFlatBoutonImage*, 6> FNiveaux{};
};

class TInfosLibelle {
 public:
  TInfosLibelle(TKvSkinListe* AListe, QLabel* ALabel);

  QLabel* Label() const { return FLabel; }
  Qt::Alignment Alignment() const { return FLabel->alignment(); }
  void SetAlignment(Qt::Alignment AValeur) { FLabel->setAlignment(AValeur); }
  QFont Font() const { return FLabel->font(); }
  void SetFont(const QFont& AValeur) { FLabel->setFont(AValeur); }
  std::string Caption() const { return FLabel->text().toStdString(); }
  // With Autosize the width follows the text (+ 10).
  void SetCaption(const std::string& AValeur);
  int32_t Width() const { return FLabel->width(); }
  // Ignored under Autosize.
  void SetWidth(int32_t AValeur);
  bool Visible() const { return FVisible; }
  void SetVisible(bool AValeur);
  std::string Hint() const { return FLabel->toolTip().toStdString(); }
  void SetHint(const std::string& AValeur) { FLabel->setToolTip(QString::fromStdString(AValeur)); }
  bool Automatique() const { return FAutomatique; }
  void SetAutomatique(bool AValeur) { FAutomatique = AValeur; }
  bool Autosize() const { return FAutosize; }
  void SetAutosize(bool AValeur);

 private:
  TKvSkinListe* FListeMere;
  QLabel* FLabel;
  bool FAutomatique = true;
  bool FAutosize = false;
  bool FVisible = true;
};

class TInfosZoneLibre {
 public:
  explicit TInfosZoneLibre(TKvSkinListe* AListe);

  QFrame* Panel() const { return FPanel; }
  QLabel* Label() const { return FLabel; }
  Qt::Alignment Alignment() const { return FLabel->alignment() & Qt::AlignHorizontal_Mask; }
  void SetAlignment(Qt::Alignment AValeur);
  Qt::Alignment Layout() const { return FLabel->alignment() & Qt::AlignVertical_Mask; }
  void SetLayout(Qt::Alignment AValeur);
  QFont Font() const { return FLabel->font(); }
  void SetFont(const QFont& AValeur) { FLabel->setFont(AValeur); }
  std::string Caption() const { return FLabel->text().toStdString(); }
  void SetCaption(const std::string& AValeur);
  bool Visible() const { return FVisible; }
  void SetVisible(bool AValeur);
  std::string Hint() const { return FLabel->toolTip().toStdString(); }
  void SetHint(const std::string& AValeur) { FLabel->setToolTip(QString::fromStdString(AValeur)); }
  TColor CouleurFond() const { return FCouleurFond; }
  void SetCouleurFond(TColor AValeur);
  // Shown over the grid's empty area when visible, captioned, the grid not scrolled down and the area high enough.
  void Actualiser();
  bool Affichee() const { return FAffichee; }

 private:
  TKvSkinListe* FListeMere;
  QFrame* FPanel;
  QLabel* FLabel;
  bool FVisible = false;
  bool FAffichee = false;
  TColor FCouleurFond = 0x00FFFFFF;
};

}  // namespace korvo
