// TInfoColonne: a named column of TVeskStringList (name, widths, availability, editability, default title hint) and
// how its title, creation and data cells are drawn and a cell edited; TInfoColonneCallbacks: the same given as
// functions (one std::function per procedure: a plain function or a bound method alike). Main thread only.
#pragma once

#include <QtCore/QRect>
#include <cstdint>
#include <functional>
#include <string>

#include "Librairies/ComposantsTransitoires/TypesListe.h"
#include "Librairies/DialoguesKorvo/I_Saisies.h"

namespace korvo {

class TCanvasListe;
class TVeskStringList;

using TVeskDrawCellProc =
    std::function<void(TVeskStringList* Sender, int32_t Col, int32_t Row, QRect& Rect, TListVeskDrawState State)>;
using TVeskEditCellProc = std::function<void(TVeskStringList* Sender, int32_t Col, int32_t Row,
                                             TypeToucheDeValidation& ToucheFinale, bool& ContinuerEdition)>;

class TInfoColonne {
 public:
  TInfoColonne(std::string ANom, int32_t ALargeur, std::string ADefaultHintCelluleTitre)
      : FDefaultHintCelluleTitre(std::move(ADefaultHintCelluleTitre)), Nom(std::move(ANom)), Largeur(ALargeur) {}
  TInfoColonne(std::string ANom, int32_t ALargeur, int32_t ALargeurMM, std::string ADefaultHintCelluleTitre)
      : FDefaultHintCelluleTitre(std::move(ADefaultHintCelluleTitre)),
        Nom(std::move(ANom)),
        Largeur(ALargeur),
        LargeurMM(ALargeurMM) {}
  virtual ~TInfoColonne() = default;
  TInfoColonne(const TInfoColonne&) = delete;
  TInfoColonne& operator=(const TInfoColonne&) = delete;

  virtual bool GetEditable() { return FEditable; }
  virtual std::string HintCelluleTitre() { return FDefaultHintCelluleTitre; }
  virtual void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) {}
  virtual void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) {}
  virtual void DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) {}
  virtual void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                         bool& AContinuerEdition) {}
  virtual bool EditableAvecProcedureEdition() { return GetEditable(); }
  // The owning grid's drawing canvas.
  TCanvasListe& GetCanvas();

  bool FEditable = true;
  TVeskStringList* VeskStringList = nullptr;
  std::string FDefaultHintCelluleTitre;
  std::string Nom;
  int32_t Largeur = 0;
  int32_t LargeurMM = 0;
  int32_t Numero = 0;
  bool Autorisee = true;
};

class TInfoColonneCallbacks : public TInfoColonne {
 public:
  using TInfoColonne::TInfoColonne;

  void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) override;
  void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) override;
  void DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) override;
  void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                 bool& AContinuerEdition) override;
  bool AvecProcedureEdition() const { return static_cast<bool>(ProcedureEdition); }
  bool EditableAvecProcedureEdition() override { return GetEditable() && AvecProcedureEdition(); }

  void SetDrawCell(TVeskDrawCellProc AProc) { ProcedureDrawCell = std::move(AProc); }
  void SetDrawCellTitre(TVeskDrawCellProc AProc) { ProcedureDrawCellTitre = std::move(AProc); }
  void SetDrawCellCreation(TVeskDrawCellProc AProc) { ProcedureDrawCellCreation = std::move(AProc); }
  void SetDrawCellEdition(TVeskEditCellProc AProc) { ProcedureEdition = std::move(AProc); }

  TVeskDrawCellProc ProcedureDrawCellTitre;
  TVeskDrawCellProc ProcedureDrawCellCreation;
  TVeskDrawCellProc ProcedureDrawCell;
  TVeskEditCellProc ProcedureEdition;
};

}  // namespace korvo
