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
  if (evenement == evt_NomBaseChange) SetNomBase(base->GetChemin());
  // The loaded flag follows the base at each of its events: a reading raises only its name's event, not a loading
  // one (that comes when the base closes or goes in service), and a base read out of service is loaded all the same.
  SetChargee(evenement != evt_DestructionBase && base->EstChargee());
}

}  // namespace korvo
