#include "ServeurGraphique/Demarrage/ImplVerrouillageApplicationZK.h"

#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"

namespace korvo {

TVerrouillageApplicationZK::TVerrouillageApplicationZK(TGestionnaireInvocateursMultiples& gestionnaire,
                                                       TRef<IControleurActiviteUtilisateur> controleur,
                                                       IPersistanceParametresApplicatif* parametres,
                                                       TTableUtilisateurs utilisateurs, IMinuterieDemarrage* minuterie,
                                                       TControleurActiviteUtilisateur::THorloge horloge,
                                                       bool libererAZero)
    : TVerrouillageAdmin(gestionnaire, std::move(controleur), parametres, minuterie, std::move(horloge), libererAZero),
      FUtilisateurs(utilisateurs ? std::move(utilisateurs) : TTableUtilisateurs(&GetXiUtilisateur)) {}

uint32_t TVerrouillageApplicationZK::GetNumeroUtilisateur() {
  TXiUtilisateur* table = FUtilisateurs();
  if (!table || FIdent == 0) return 0;
  return table->NumeroDIdent(FIdent);
}

void TVerrouillageApplicationZK::SetNumeroUtilisateur(uint32_t numero) {
  TXiUtilisateur* table = FUtilisateurs();
  FIdent = table && numero ? table->IdentDeNumero(numero) : 0;
  SetVerrouille(FIdent == 0);
}

TypeLoginChiffre TVerrouillageApplicationZK::GetLogin() {
  TXiUtilisateur* table = FUtilisateurs();
  TypeUtilisateur utilisateur;
  const uint32_t numero = GetNumeroUtilisateur();
  if (!table || numero == 0 || !table->LireArticle(numero, utilisateur)) return {};
  return utilisateur.LoginUtilisateur;
}

}  // namespace korvo
