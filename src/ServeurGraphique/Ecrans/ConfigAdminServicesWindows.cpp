#include "ServeurGraphique/Ecrans/ConfigAdminServicesWindows.h"

#include <utility>

#include "CommunProduits/ConfigAdmin/ApplicationConfigAdminWindows.h"
#include "Librairies/LibrairiesKorvo/I_ParametresServicesNT.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"

namespace korvo {

namespace {

TLanceurConfigAdminWindows& Lanceur() {
  static TLanceurConfigAdminWindows lanceur;
  return lanceur;
}

void Lancer(const TypeParamConfigAdminWindows& AParam) {
  // The main form of the server's windows is no TObjet: the role's wait handles the loop's messages without owner.
  if (const TLanceurConfigAdminWindows& l = Lanceur())
    l(nullptr, AParam);
  else
    LancerConfigAdminWindows(nullptr, AParam);
}

void Executer(TypeGenreActionServiceWindows AAction, IParametresServicesNT* AService,
              const std::string& ANomApplication, bool ASilencieux) {
  Lancer(ParamServiceWindows(AAction, AService, ANomApplication, ASilencieux));
}

}  // namespace

TypeParamConfigAdminWindows ParamServiceWindows(TypeGenreActionServiceWindows AAction, IParametresServicesNT* AService,
                                                const std::string& ANomApplication, bool ASilencieux) {
  TypeParamConfigAdminWindows p;
  p.Titre = LireChaine(ConfigAdminServicesWindows_RS_Titre);
  p.ModeSilencieux = ASilencieux;
  p.ServiceWindows.Action = AAction;
  p.ServiceWindows.NomApplication = ANomApplication;
  if (AService) {
    // Read in the description's order.
    p.ServiceWindows.Identifiant = AService->GetNomService();
    p.ServiceWindows.Titre = AService->GetTitreService();
    p.ServiceWindows.Description = AService->GetDescriptionService();
    p.ServiceWindows.LigneDeCommande = AService->GetLigneDeCommande();
    p.ServiceWindows.Groupe = AService->GetGroupe();
    p.ServiceWindows.Dependances = AService->GetDependances();
  }
  return p;
}

TypeParamConfigAdminWindows ParamSuppressionServicesWindows(const std::string& ACritereTitre) {
  TypeParamConfigAdminWindows p;
  p.Titre = LireChaine(ConfigAdminServicesWindows_RS_Titre);
  p.ServiceWindows.Action = TypeGenreActionServiceWindows::GASW_SuppressionServicesWindowsKorvo;
  p.ServiceWindows.CritereTitre = ACritereTitre;
  return p;
}

void CreerServiceWindows(IParametresServicesNT* AService, const std::string& ANomApplication, bool ASilencieux) {
  Executer(TypeGenreActionServiceWindows::GASW_Creation, AService, ANomApplication, ASilencieux);
}

void SupprimerServiceWindows(IParametresServicesNT* AService, const std::string& ANomApplication, bool ASilencieux) {
  const TypeParamConfigAdminWindows p =
      ParamServiceWindows(TypeGenreActionServiceWindows::GASW_Suppression, AService, ANomApplication, ASilencieux);
  if (ASilencieux)
    JournaliserEchec("Application", LireChaine(ConfigAdminServicesWindows_RS_SuppressionSilencieuse),
                     p.ServiceWindows.Identifiant, TGraviteEchec::Avertissement);
  Lancer(p);
}

void DemarrerServiceWindows(IParametresServicesNT* AService, const std::string& ANomApplication, bool ASilencieux) {
  Executer(TypeGenreActionServiceWindows::GASW_Demarrage, AService, ANomApplication, ASilencieux);
}

void ArreterServiceWindows(IParametresServicesNT* AService, const std::string& ANomApplication, bool ASilencieux) {
  Executer(TypeGenreActionServiceWindows::GASW_Arret, AService, ANomApplication, ASilencieux);
}

TypeParamConfigAdminWindows ParamConfigurationProxy() {
  TypeParamConfigAdminWindows p;
  p.Titre = LireChaine(ConfigAdminServicesWindows_RS_TitreProxy);
  p.Affichages = AffichageConfigAdmin(TypeAffichageConfigAdminWindows::cawProxyWinhttp);
  return p;
}

void LancerConfigurationProxy() { Lancer(ParamConfigurationProxy()); }

void SupprimerServicesWindows(const std::string& ACritereTitre) {
  Lancer(ParamSuppressionServicesWindows(ACritereTitre));
}

void InstallerLanceurConfigAdminWindows(TLanceurConfigAdminWindows ALanceur) { Lanceur() = std::move(ALanceur); }

void ConfigurerProxy(const std::string& ANomApplication) {
  TypeParamConfigAdminWindows p;
  p.Titre = ANomApplication;
  p.Affichages = AffichageConfigAdmin(TypeAffichageConfigAdminWindows::cawProxyWinhttp);
  Lancer(p);
}

}  // namespace korvo
