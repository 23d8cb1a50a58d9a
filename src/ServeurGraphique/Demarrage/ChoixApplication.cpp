#include "ServeurGraphique/Demarrage/ChoixApplication.h"

#include "CommunProduits/ConfigAdmin/ApplicationConfigAdminWindows.h"
#include "CommunProduits/ConfigAdmin/ApplicationInstallationHebergee.h"
#include "CommunProduits/ConfigAdmin/ContexteExecution.h"
#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "ServeurGraphique/Demarrage/ApplicationServeurModeLanceur.h"
#include "ServeurGraphique/Demarrage/ApplicationServeurModeServeur.h"
#include "ServeurGraphique/Demarrage/FabriquesServeurDonnees.h"
#include "ServeurGraphique/Demarrage/VerbesLanceur.h"

namespace korvo {

TypeRoleApplication ChoisirRole() {
  if (TCmdLine::ParamCount() < 1) return TypeRoleApplication::Lanceur;
  const std::string premier = TCmdLine::ParamStr(1);
  if (premier == ArgumentConfigAdminWindows) return TypeRoleApplication::ConfigAdminWindows;
  if (premier == ArgumentInstallationHebergee) return TypeRoleApplication::InstallationHebergee;
  if (premier == kArgumentLanceur) return TypeRoleApplication::Lanceur;
  return TypeRoleApplication::ServeurDonnees;
}

bool VerifierCleServeurLigneCommande(std::string& AErreur) {
  std::string cle;
  if (!TCmdLine::ValeurParam(CommutateurServeur, cle) || EstCleServeurValide(cle)) return true;
  AErreur = Format(LireChaine(ChoixApplication_RS_CleInvalide), {cle});
  return false;
}

TypeParamInstallationHebergee LireParamInstallationHebergeeVerifie(const std::string& ALigne) {
  TypeParamInstallationHebergee param;
  LireParamInstallationHebergee(ALigne, param);
  const TypeConfigInstallationServiceNT& service = param.ConfigInstallationServiceNT;
  if (service.Action != TypeGenreActionInstallationHebergee::GAIH_Aucune && service.GUID.empty())
    throw Exception(ApplicationInstallationHebergee_RS_AppelIncorrect);
  return param;
}

namespace {

TProprio<TApplicationKorvo> CreerInstallationHebergee(const std::string& ALigne) {
  const TypeParamInstallationHebergee param = LireParamInstallationHebergeeVerifie(ALigne);
  const TypeConfigInstallationServiceNT& service = param.ConfigInstallationServiceNT;
  const TRef<IInformationApplication> information = CreerInformationApplicationServeurDonnees(false);
  const TRef<IParametresServicesNT> parametres =
      CreerParametresServicesNTServeurDonnees(information.get(), nullptr, service.GUID);
  const TRef<IContexteExecution> contexte = CreerContexteExecutionServeurDonnees(information.get(), service.GUID);
  // The data server's own folder: its parameters file is written there.
  return Creer<TApplicationInstallationHebergee>(ALigne, contexte->GetRepertoirePlannings(), parametres.get(),
                                                 information.get());
}

}  // namespace

TApplicationKorvo* ChoisirApplication(TProprio<TApplicationKorvo>& ANonRetenue) {
  TProprio<TApplicationKorvo> application;
  switch (ChoisirRole()) {
    case TypeRoleApplication::ConfigAdminWindows:
      application = Creer<TApplicationConfigAdminWindows>(TCmdLine::ParamStr(2));
      break;
    case TypeRoleApplication::InstallationHebergee:
      application = CreerInstallationHebergee(TCmdLine::ParamStr(2));
      break;
    case TypeRoleApplication::ServeurDonnees:
      application = Creer<TApplicationServeurModeServeur>();
      break;
    case TypeRoleApplication::Lanceur:
      application = Creer<TApplicationServeurModeLanceur>();
      break;
  }
  TApplicationKorvo* choisie = application.get();
  if (TInstanceApplicationKorvo::Definir(choisie))
    (void)application.release();
  else
    ANonRetenue = std::move(application);
  return choisie;
}

int32_t CodeSortieApplication(TApplicationKorvo& AApplication) {
  if (auto* installation = dynamic_cast<TApplicationInstallationHebergee*>(&AApplication))
    return installation->CodeSortie();
  if (auto* serveur = dynamic_cast<TApplicationServeurModeServeur*>(&AApplication)) return serveur->CodeSortie();
  if (auto* lanceur = dynamic_cast<TApplicationServeurModeLanceur*>(&AApplication)) return lanceur->CodeSortie();
  return 0;
}

}  // namespace korvo
