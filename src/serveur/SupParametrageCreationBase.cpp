#include "serveur/SupParametrageCreationBase.h"

#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/stockage/NetBaseZK.h"
#include "serialisation/Valeurs/Calendrier.h"

namespace korvo {

namespace {
TParametresTemps* ParametresTempsDe(TNetBase* base) {
  auto* netBaseZK = dynamic_cast<TNetBaseZK*>(base);
  TBaseXiZK* xi = netBaseZK ? netBaseZK->GetBaseXiZK() : nullptr;
  return xi ? xi->ParametresTemps : nullptr;
}
}  // namespace

TSupParametrageCreationBase::TSupParametrageCreationBase(TDateTime aujourdhui)
    : TObjetInterfacable(true),
      PremierLundi(TMethodesCalendrier::LundiLePlusProche(aujourdhui.Valeur() == 0 ? Maintenant() : aujourdhui)) {}

void TSupParametrageCreationBase::ParametrerBase(TNetBase* base) {
  TParametresTemps* temps = ParametresTempsDe(base);
  if (!temps) return;
  temps->SetPremiereDate(PremierLundi);
  temps->SetJoursOuvres(JoursOuvres);
  temps->SetHeuresParJour(HeuresParJour);
  temps->SetPlacesParJour(HeuresParJour * PlacesParHeure);
}

bool TSupParametrageCreationBase::RemplirDepuisBase(TNetBase* base) {
  TParametresTemps* temps = ParametresTempsDe(base);
  if (!temps) return false;
  PremierLundi = temps->GetPremiereDate();
  JoursOuvres = temps->GetJoursOuvres().Valeur();
  HeuresParJour = temps->GetHeuresParJour();
  PlacesParHeure = HeuresParJour > 0 ? temps->GetPlacesParJour() / HeuresParJour : PlacesParHeure;
  return true;
}

}  // namespace korvo
