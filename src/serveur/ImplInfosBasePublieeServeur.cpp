#include "serveur/ImplInfosBasePublieeServeur.h"

namespace korvo {

void TImplInfosBasePublieeServeur::SetChargee(bool chargee) {
  if (chargee == FChargee) return;
  FChargee = chargee;
  Signaler(CIBP_Chargee);
}

void TImplInfosBasePublieeServeur::SetNomBase(const std::string& nom) {
  if (nom == FNomBase) return;
  FNomBase = nom;
  Signaler(CIBP_NomBase);
}

void TImplInfosBasePublieeServeur::Signaler(TypeChangementInfosBasePubliee changement) {
  GetEvenementInfosBasePublieeServeurChange(FEvenements)->Invoquer({this, changement});
}

}  // namespace korvo
