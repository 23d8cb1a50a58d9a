#include "serveur/ImplInfosBasePublieeServeurNetBase.h"

namespace korvo {

TImplInfosBasePublieeServeurNetBase::TImplInfosBasePublieeServeurNetBase(TGestionnaireInvocateursMultiples& evenements,
                                                                         IListeNetBases* liste)
    : TImplInfosBasePublieeServeur(evenements) {
  if (liste)
    FAbonne = std::make_unique<TAbonneurEvenementListeNetBase>(
        liste, 0, TAbonneurEvenementListeNetBase::TEvenementListe{},
        [this](TNetBase* base, TypeEvenementNetBase evenement) { SurEvenementBase(base, evenement); });
}

void TImplInfosBasePublieeServeurNetBase::SurEvenementBase(TNetBase* base, TypeEvenementNetBase evenement) {
  SetNomFichier(base->GetNomFichier());
  if (evenement == evt_NomBaseChange)
    SetNomBase(base->GetChemin());
  else if (evenement == evt_ChargementBaseChange)
    SetChargee(base->EstChargee());
}

}  // namespace korvo
