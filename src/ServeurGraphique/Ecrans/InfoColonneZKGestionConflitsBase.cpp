#include "ServeurGraphique/Ecrans/InfoColonneZKGestionConflitsBase.h"

#include "Librairies/ComposantsTransitoires/CanvasListe.h"
#include "Librairies/ComposantsTransitoires/VeskStringList.h"
#include "ServeurGraphique/Ecrans/ReglesGestionConflitsBase.h"

namespace korvo {

namespace {

std::string HintTitre(const std::string& ANom) {
  if (ANom == "CocheProprietaire") return LireChaine(InfoColonneGestionConflitsBase_RS_HintProprietaire);
  if (ANom == "CocheModifiant") return LireChaine(InfoColonneGestionConflitsBase_RS_HintModifiant);
  return {};
}

}  // namespace

TInfoColonneGestionConflitsBase::TInfoColonneGestionConflitsBase(const std::string& ANom,
                                                                 TAffichageGestionConflitsBase* ATable)
    : TInfoColonneZKCommun(ANom, ANom == "Nom" ? 250 : 80, HintTitre(ANom)), FTable(ATable) {
  FEditable = false;
}

std::string TInfoColonneGestionConflitsBase::Titre(int32_t ARangTitre) const {
  if (ARangTitre == 0)
    return Nom == "CocheProprietaire" ? LireChaine(InfoColonneGestionConflitsBase_RS_DansLaBase) : "";
  if (Nom == "Nom") return LireChaine(InfoColonneGestionConflitsBase_RS_Nom);
  if (Nom == "CocheReseau") return LireChaine(InfoColonneGestionConflitsBase_RS_SurReseau);
  if (Nom == "CocheProprietaire") return LireChaine(InfoColonneGestionConflitsBase_RS_Proprietaire);
  return LireChaine(InfoColonneGestionConflitsBase_RS_Modifiant);
}

void TInfoColonneGestionConflitsBase::DessinerCelluleTitre(int32_t, int32_t ARow, QRect& ARect,
                                                           TListVeskDrawState AState) {
  TCanvasListe& cv = GetCanvas();
  cv.FillRect(ARect);
  cv.Police.setBold(true);
  DessinerTexteCellule(ARect, Titre(ARow), AState, false, Qt::AlignHCenter | Qt::AlignVCenter);
  cv.Police.setBold(false);
}

void TInfoColonneGestionConflitsBase::DessinerCellule(int32_t, int32_t ARow, QRect& ARect, TListVeskDrawState AState) {
  const TypeAffichageGestionConflitsBase* l = FTable->Ligne(ARow - VeskStringList->FixedRows());
  TCanvasListe& cv = GetCanvas();
  if (!l) {
    cv.FillRect(ARect);
    return;
  }
  if (Nom == "CocheReseau") return DessinerCocheCellule(ARect, l->CocheReseau);
  if (Nom == "CocheProprietaire") return DessinerCocheCellule(ARect, l->CocheProprietaire);
  if (Nom == "CocheModifiant") return DessinerCocheCellule(ARect, l->CocheModifiant);
  cv.FillRect(ARect);
  const bool utilisateur = l->Administre.Genre == User;
  QRect zone = ARect;
  if (utilisateur) {
    DessinerTexteCellule(ARect, "", AState, true, Qt::AlignLeft);
    zone.setLeft(zone.left() + kRetraitUtilisateurConflit);
  }
  cv.Police.setBold(!utilisateur);
  DessinerTexteCelluleCouleur(zone, l->NomAdministre, AState, false, Qt::AlignLeft | Qt::AlignVCenter,
                              !l->ExisteDansTableUtilisateur, kCouleurHorsReseau);
  cv.Police.setBold(false);
}

}  // namespace korvo
