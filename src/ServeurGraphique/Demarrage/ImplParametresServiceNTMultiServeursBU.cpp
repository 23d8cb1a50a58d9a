#include "ServeurGraphique/Demarrage/ImplParametresServiceNTMultiServeursBU.h"

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "bases/Utilisateurs/BaseXiUTI.h"

namespace korvo {

TParametresServicesNTServeurDonnees::TParametresServicesNTServeurDonnees(
    IInformationApplication* AInformation, const std::string& APrefixeNom, std::string APrefixeAffichage,
    std::string ACle, std::string ADescription, std::string AGroupe, IGestionBaseUtilisateurs* AGestionBaseUtilisateurs)
    : TParametresServicesNTMultiServeur(AInformation, APrefixeNom, std::move(APrefixeAffichage), std::move(ACle),
                                        std::move(ADescription), std::move(AGroupe)),
      FGestionBaseUtilisateurs(AGestionBaseUtilisateurs) {}

std::string TParametresServicesNTServeurDonnees::GetNomServeur() {
  if (!FGestionBaseUtilisateurs) return FCle;
  if (FCle.empty()) return LireChaine(ImplParametresServiceNTMultiServeursBU_RS_EnCoursDeDev);
  if (TBaseXiUTI* base = FGestionBaseUtilisateurs->GetBaseUtilisateurs()) {
    TXiServeurDonnees* serveurs = base->ServeursDonnees();
    TypeServeurDonnees serveur;
    if (const uint32_t numero = serveurs->NumeroDeGUID(FCle); numero != 0 && serveurs->LireSiExiste(numero, serveur))
      return serveur.NomSysteme;
  }
  throw Exception(ImplParametresServiceNTMultiServeursBU_RS_ServeurIntrouvable);
}

}  // namespace korvo
