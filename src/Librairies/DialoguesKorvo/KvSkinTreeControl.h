// TKvSkinTreeControl: a rounded, skinned panel holding a tree (TKvSkinTreeControlFixe) whose nodes each carry a
// check box, a radio button or a label bound by the rules of KvReglesTreeControl, drawn with the program's node
// pictures recoloured to the skin, with skinned scroll bars mirroring the tree, and the reordering of siblings by an
// order table the caller owns (drag and drop with an insertion line, up and down buttons). Main thread only.
#pragma once

#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtWidgets/QFrame>
#include <QtWidgets/QTreeWidget>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Librairies/DialoguesKorvo/KvArrondi.h"
#include "Librairies/DialoguesKorvo/KvReglesTreeControl.h"
#include "Librairies/DialoguesKorvo/KvWidgetSkinnable.h"
#include "Librairies/DialoguesKorvo/RegionKorvo.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

class QMouseEvent;

namespace korvo {

KORVO_RS(KvSkinTreeControl, MonterSelection, "Monter l'élément sélectionné");
KORVO_RS(KvSkinTreeControl, DescendreSelection, "Descendre l'élément sélectionné");

class TKvbsSkinScrollBar;
class TKvbsSkinData;
class TKvFlatBoutonImage;
class TKvSkinTreeControl;

using TMouseEventArbre = std::function<void(QWidget* ASender, QMouseEvent* AEvent)>;

class TKvSkinTreeControlFixe : public QTreeWidget, public IArbreNoeuds {
 public:
  explicit TKvSkinTreeControlFixe(TKvSkinTreeControl* AOwner, QWidget* AParent);
  ~TKvSkinTreeControlFixe() override;

  TKvSkinDataNoeud* Data(const QTreeWidgetItem* AItem) const;
  QTreeWidgetItem* Item(const TKvSkinDataNoeud* AData) const;
  // Creates the node's data, owned by the tree until it is destroyed.
  TKvSkinDataNoeud* CreerData(TypeControlNoeud ATypeControl, int32_t AIdent, TOrdresNodeTreeControl* AOrdres,
                              int32_t AElementOrdonne);
  size_t NombreDonnees() const { return FDonnees.size(); }
  void Vider();
  // The children of the parent (the roots when nil) and their descendants sorted by their order tables.
  void TrierParOrdre(QTreeWidgetItem* AParent);

  // IArbreNoeuds.
  TKvSkinDataNoeud* Parent(const TKvSkinDataNoeud* ANoeud) override;
  std::vector<TKvSkinDataNoeud*> Enfants(const TKvSkinDataNoeud* AParent) override;
  bool AvecChoixReduction() override;
  void Deployer(TKvSkinDataNoeud* ANoeud) override;
  void ImageChangee(TKvSkinDataNoeud* ANoeud) override;
  void Repeindre() override;

  // The zones of a point of the viewport on the node under it.
  TZonesNoeud Zones(QTreeWidgetItem* AItem, const QPoint& APoint) const;
  QRect RectangleTexte(QTreeWidgetItem* AItem) const;
  // The state picture of a node (0 without expand pictures).
  int32_t IndexEtat(QTreeWidgetItem* AItem) const;
  bool Presse() const { return FPresse; }
  QTreeWidgetItem* NoeudGlisse() const { return FGlisse; }

  // Drag over a viewport point: whether a drop would be accepted there (the insertion line is drawn when so).
  bool GlisserSur(const QPoint& APoint);
  // Drop at a viewport point: the dragged node moves before or after the target; the drag ends in all cases.
  bool Deposer(const QPoint& APoint);
  // The insertion line's band (empty without one).
  QRect BandeInsertion() const;
  TColor CouleurTraitInsertion = 0x00D77800;

  // Moves the node before or after the other (same order table); whether it moved.
  bool DeplacerNoeud(QTreeWidgetItem* ANoeud, QTreeWidgetItem* ACible, bool AAvant);
  void MAJBoutons();
  void MAJBarres();
  void SetBarres(TKvbsSkinScrollBar* AVerticale, TKvbsSkinScrollBar* AHorizontale);
  bool AvecScrollBarHorizontal = false;

 protected:
  void drawRow(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override;
  void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}
  void paintEvent(QPaintEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void keyReleaseEvent(QKeyEvent* AEvent) override;
  void focusOutEvent(QFocusEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  // The bars follow the tree's visibility.
  void showEvent(QShowEvent* AEvent) override;
  void hideEvent(QHideEvent* AEvent) override;
  void scrollContentsBy(int ADx, int ADy) override;
  bool viewportEvent(QEvent* AEvent) override;

 private:
  QTreeWidgetItem* ItemParent(const TKvSkinDataNoeud* ANoeud) const;
  // The target of a drop at the point and whether it goes before it.
  QTreeWidgetItem* Cible(const QPoint& APoint, bool& AAvant);
  void Basculer(QTreeWidgetItem* AItem);
  void ReduireTout(QTreeWidgetItem* AItem);
  void TerminerGlisser();

  TKvSkinTreeControl* FControle;
  QPointer<TKvbsSkinScrollBar> FVScroll;
  QPointer<TKvbsSkinScrollBar> FHScroll;
  bool FEnMAJBarres = false;
  QTreeWidgetItem* FGlisse = nullptr;
  bool FEnGlisser = false;
  QPoint FPointPression;
  QTreeWidgetItem* FChaud = nullptr;
  QTreeWidgetItem* FPresseNoeud = nullptr;
  QTreeWidgetItem* FMarque = nullptr;
  bool FMarqueAvant = true;
  bool FPresse = false;
  QTreeWidgetItem* FDernierHint = nullptr;
  bool FDblClicLibelle = false;
  bool FDblClicDeploiement = false;
  bool FEnDestruction = false;
  std::vector<std::unique_ptr<TKvSkinDataNoeud>> FDonnees;
  std::unordered_map<const TKvSkinDataNoeud*, QTreeWidgetItem*> FItems;

  friend class TKvSkinTreeControl;
};

class TKvSkinTreeControl : public TKvWidgetSkinnable<QFrame>, public TArrondissableParObjet {
 public:
  explicit TKvSkinTreeControl(QWidget* AOwner = nullptr);
  ~TKvSkinTreeControl() override;

  // The run-time start: the indentation 16 and the bars attached to the tree.
  void Loaded();

  QTreeWidgetItem* AjouterNoeud(QTreeWidgetItem* AParent, TypeControlNoeud ATypeControl, bool ACheck,
                                const QString& ATexte, int32_t AIdent, TOrdresNodeTreeControl* AOrdresNoeud = nullptr,
                                int32_t AElementOrdonne = -1, bool AReductionPossible = true);
  void ViderArbre();
  QTreeWidgetItem* NoeudParIdent(int32_t AIdent) const;
  TKvSkinDataNoeud* DataNoeud(int32_t AIdent) const;
  bool EstCoche(int32_t AIdent) const;
  bool EstValide(int32_t AIdent) const;
  void CocherNoeud(int32_t AIdent, bool ACoche);
  QTreeWidgetItem* NoeudAuPoint(int AX, int AY) const;
  void ToutDeployer();
  void ToutReduire();
  QTreeWidgetItem* PremierNoeud() const;
  void SelectionnerNoeud(QTreeWidgetItem* ANoeud);
  void MonterNoeudSelectionne();
  void DescendreNoeudSelectionne();

  int Indent() const { return FIndent; }
  void SetIndent(int AValeur);
  int EcartGauche() const { return FEcartGauche; }
  void SetEcartGauche(int AValeur);
  int EcartHaut() const { return FEcartHaut; }
  void SetEcartHaut(int AValeur);
  bool AvecChoixReduction() const { return FAvecChoixReduction; }
  void SetAvecChoixReduction(bool AValeur);
  bool AvecGlisserDeplacer() const { return FAvecGlisserDeplacer; }
  void SetAvecGlisserDeplacer(bool AValeur);
  bool AvecScrollBarHorizontal() const { return FTree->AvecScrollBarHorizontal; }
  void SetAvecScrollBarHorizontal(bool AValeur);
  bool ToutDeploye = true;
  bool TraitInsertionSkin = true;
  TColor CouleurTraitInsertion() const { return FTree->CouleurTraitInsertion; }
  void SetCouleurTraitInsertion(TColor AValeur) { FTree->CouleurTraitInsertion = AValeur; }
  bool Enabled() const;
  void SetEnabled(bool AValeur);
  TMouseEventArbre OnMouseUp;

  TKvSkinTreeControlFixe* Tree() const { return FTree; }
  TKvbsSkinScrollBar* VScroll() const { return FVScroll; }
  TKvbsSkinScrollBar* HScroll() const { return FHScroll; }
  TKvFlatBoutonImage* BoutonMonter() const { return FMonter; }
  TKvFlatBoutonImage* BoutonDescendre() const { return FDescendre; }
  QFrame* PanelTree() const { return FPanelTree; }
  const std::vector<QImage>& ImagesNoeud() const { return FImagesNoeud; }
  const std::vector<QImage>& ImagesEtat() const { return FImagesEtat; }
  TKvCustomArrondi& Arrondi() { return FArrondi; }
  // Lays out the inner panel, the tree, the bars and the buttons.
  void Disposer();

 protected:
  TKvCustomArrondi& ObjetArrondi() override { return FArrondi; }
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void SurSkinData(TKvbsSkinData* ASkinData);
  // The picture lists, recoloured from the images' colour set to ASkinData's when given.
  void ConstruireImages(const TKvbsSkinData* ASkinData);

  TKvCustomArrondi FArrondi;
  TRegionKorvo FRegion;
  TKvbsSkinScrollBar* FVScroll = nullptr;
  TKvbsSkinScrollBar* FHScroll = nullptr;
  QFrame* FPanelTree = nullptr;
  std::vector<QImage> FImagesNoeud;
  std::vector<QImage> FImagesEtat;
  TKvSkinTreeControlFixe* FTree = nullptr;
  TKvFlatBoutonImage* FMonter = nullptr;
  TKvFlatBoutonImage* FDescendre = nullptr;
  int FIndent = 16;
  int FEcartGauche = 1;
  int FEcartHaut = 0;
  bool FAvecChoixReduction = false;
  bool FAvecGlisserDeplacer = false;

  friend class TKvSkinTreeControlFixe;
};

}  // namespace korvo
