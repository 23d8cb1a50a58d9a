#include "CommunProduits/CourrierAssistance/SupEnvoiBaseAssistance.h"

#include "Librairies/LibrairiesKorvo/InformationApplication.h"

namespace korvo {

void TCourrierAssistanceZK::Init() {
  TCourrierAssistance::Init();
  // The installation keeps no customer reference on this system.
  FInformationClient.NumeroClient.clear();
  if (const TRef<IInformationApplication> info = GetInformationApplication()) {
    FVersionLogiciel = info->GetVersion();
    if (FVersionLogiciel.NomApplication.empty()) FVersionLogiciel.NomApplication = NomAffichageApplication();
  }
  FEMailContact = AdresseAssistance();
}

bool TCourrierAssistanceZK::VerificationConnectionInternet() {
  while (!TestConnectionInternet())
    if (!ParametrerMessagerie()) return false;
  return true;
}

bool TCourrierAssistanceZK::Lancer() {
  if (!VerificationConnectionInternet()) return false;
  const TRef<IDemandeCourrierAssistance> demande = GetDemandeCourrierAssistance();
  if (!demande || !demande->Editer(*this, 0, false)) return false;
  return EnvoyerMailAssistance();
}

}  // namespace korvo
