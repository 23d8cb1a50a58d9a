// TVeskDrawAbstractList: the grid with its drawing and movement events (a cell drawn, a cell about to become
// current, the view scrolled or about to, a column or row moved, the row count set). Main thread only.
#pragma once

#include "Librairies/ComposantsTransitoires/VeskCustomAbstractList.h"

namespace korvo {

class TInfoColonne;

class TVeskDrawAbstractList : public TVeskCustomAbstractList {
 public:
  explicit TVeskDrawAbstractList(QWidget* AOwner = nullptr) : TVeskCustomAbstractList(AOwner) {}

  std::function<void(TVeskDrawAbstractList* Sender, int32_t Col, int32_t Row, QRect& Rect, TListVeskDrawState State)>
      OnDrawCell;
  std::function<void(TVeskDrawAbstractList* Sender, int32_t Col, int32_t Row, bool& CanSelect)> OnSelectCell;
  std::function<void(TVeskDrawAbstractList* Sender)> OnTopLeftChanged;
  std::function<void(TVeskDrawAbstractList* Sender, const TListCoord& OldTopLeft, const TListCoord& NewTopLeft)>
      OnPreTopLeftChanged;
  std::function<void(TVeskDrawAbstractList* Sender, int32_t FromIndex, int32_t ToIndex)> OnColumnMoved;
  std::function<void(TVeskDrawAbstractList* Sender, int32_t FromIndex, int32_t ToIndex)> OnRowMoved;
  std::function<void(TVeskDrawAbstractList* Sender)> OnRowCountChanged;

  void NombreLignesChange() override {
    if (OnRowCountChanged) OnRowCountChanged(this);
  }
  void HautGaucheVaChanger(const TListCoord& AAncien, const TListCoord& ANouveau) override {
    if (OnPreTopLeftChanged) OnPreTopLeftChanged(this, AAncien, ANouveau);
  }
  void ColonneDeplacee(int32_t AOrigine, int32_t ADestination) override {
    if (OnColumnMoved) OnColumnMoved(this, AOrigine, ADestination);
  }
  void LigneDeplacee(int32_t AOrigine, int32_t ADestination) override {
    if (OnRowMoved) OnRowMoved(this, AOrigine, ADestination);
  }
  void DessinerCelluleListe(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) override {
    if (OnDrawCell) OnDrawCell(this, ACol, ARow, ARect, AState);
  }
  bool SelectionnerCellule(int32_t ACol, int32_t ARow) override {
    bool peut = true;
    if (OnSelectCell) OnSelectCell(this, ACol, ARow, peut);
    return peut;
  }
  void HautGaucheChange() override {
    if (OnTopLeftChanged) OnTopLeftChanged(this);
  }
  // The named columns' store (TVeskStringList).
  virtual int32_t AjouterColonne(TInfoColonne* AColonne) = 0;
};

}  // namespace korvo
