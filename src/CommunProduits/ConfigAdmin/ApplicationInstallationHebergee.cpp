#include "CommunProduits/ConfigAdmin/ApplicationInstallationHebergee.h"

#include "CommunProduits/ConfigAdmin/AdministrateurWindows.h"
#include "CommunProduits/ConfigAdmin/ServiceControlManager.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Parametres/ParametresServiceWebAdmin.h"
#include "Librairies/LibrairiesKorvo/Parametres/PersistanceParametresApplicatif.h"
#include "platform/BoucleEvenements.h"

namespace korvo {

TApplicationInstallationHebergee::TApplicationInstallationHebergee(const std::string& ALigne, std::string ARepertoire,
                                                                   IParametresServicesNT* AParametresServicesNT,
                                                                   IInformationApplication* AInformationApplication)
    : FRepertoire(std::move(ARepertoire)),
      FParametresServicesNT(AParametresServicesNT),
      FInformation(AInformationApplication) {
  if (!ALigne.empty()) {
    LireParamInstallationHebergee(ALigne, FParam);
  } else {
    FParam.ConfigInstallationServiceNT.Action = TypeGenreActionInstallationHebergee::GAIH_Installation;
    FParam.ConfigAdministrationDistance = {"localhost", "8081"};
  }
}

TRef<IInterface> TApplicationInstallationHebergee::CreerInformationApplication() {
  if (!FInformation) return {};
  FInformation->SetRepertoireDonnees(FRepertoire);
  return FInformation;
}

void TApplicationInstallationHebergee::Initialiser() {
  TApplicationKorvo::Initialiser();
  if (FParametresServicesNT) {
    TSingletonDictionnaireExtensions::AjouterExtension(IParametresServicesNT::IID, FParametresServicesNT.get());
    FServicesEnregistres = true;
  }
}

void TApplicationInstallationHebergee::Demarrer() {
  if (!EstAdministrateurWindows()) {
    FCodeSortie = CodeSortieInstallationSansDroits;
    throw Exception(ApplicationInstallationHebergee_RS_AdministrateurRequis);
  }
  // The store is made only once the rights are known: without them not even a damaged file is set aside.
  const std::string dossier = FInformation ? FInformation->GetRepertoireDonnees() : FRepertoire;
  const TypeVersion version = FInformation ? FInformation->GetVersion() : TypeVersion();
  const auto persistance = CreerRef<TPersistanceParametresApplicatif>(dossier, nullptr, version);
  const auto web = CreerRef<TParametresServiceWebAdmin>(persistance.get());
  TSingletonDictionnaireExtensions::AjouterExtension(IPersistanceParametresApplicatif::IID,
                                                     static_cast<IPersistanceParametresApplicatif*>(persistance.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresServiceWebAdmin::IID,
                                                     static_cast<IGestionParametresServiceWebAdmin*>(web.get()));
  FParametresEnregistres = true;

  const auto& distance = FParam.ConfigAdministrationDistance;
  if (!distance.PortEcoute.empty()) {
    web->SetPortTcp(distance.PortEcoute);
    web->SetAdministrable(true);
  }
  if (FParametresServicesNT) {
    auto& s = *FParametresServicesNT;
    switch (FParam.ConfigInstallationServiceNT.Action) {
      case TypeGenreActionInstallationHebergee::GAIH_Installation:
        (void)TServiceControlManager::InstallerServiceNT(s.GetNomService(), s.GetTitreService(), s.GetDependances(),
                                                         s.GetGroupe(), s.GetLigneDeCommande(),
                                                         s.GetDescriptionService());
        break;
      case TypeGenreActionInstallationHebergee::GAIH_Desinstallation:
        (void)TServiceControlManager::DesinstallerServiceNT(s.GetNomService());
        break;
      default:
        break;
    }
  }
  Boucle().DemanderTerminaison();
}

void TApplicationInstallationHebergee::Terminer() {
  if (FParametresEnregistres) {
    TSingletonDictionnaireExtensions::SupprimerExtension(IPersistanceParametresApplicatif::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresServiceWebAdmin::IID);
    FParametresEnregistres = false;
  }
  if (FServicesEnregistres) {
    TSingletonDictionnaireExtensions::SupprimerExtension(IParametresServicesNT::IID);
    FServicesEnregistres = false;
  }
  TApplicationKorvo::Terminer();
}

}  // namespace korvo
