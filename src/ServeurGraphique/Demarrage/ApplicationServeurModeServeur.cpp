#include "ServeurGraphique/Demarrage/ApplicationServeurModeServeur.h"

#include <cstdio>

#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimpleSansAffichage.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "ServeurGraphique/Demarrage/ChoixApplication.h"
#include "ServeurGraphique/Demarrage/FabriquesServeurDonnees.h"
#include "platform/BoucleEvenements.h"

namespace korvo {

namespace {

void Journaliser(const TChaineRessource& priorite, const std::string& texte, const TChaineRessource& titre) {
  if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->EcrireEvenement("Application", LireChaine(priorite), texte, LireChaine(titre), 1);
}

}  // namespace

std::string NomInstanceServeur(int32_t versionMajeure, const std::string& cle) {
  return Format("ServeurZK %d %s", {versionMajeure, cle});
}

std::string TexteExceptionApplication(const std::exception* exception) {
  std::string classe = "Exception";
  std::string message;
  if (const auto* e = dynamic_cast<const Exception*>(exception)) {
    classe = e->NomClasse();
    message = e->Message();
  } else if (exception) {
    message = exception->what();
  }
  return classe + " - " + message + " - 00000000";
}

TRef<IInterface> TApplicationServeurModeServeur::CreerInformationApplication() {
  return CreerInformationApplicationServeurDonnees(false);
}

std::string TApplicationServeurModeServeur::NomAffichage() {
  return LireChaine(ApplicationServeurModeServeur_RS_NomAffichage);
}

std::string TApplicationServeurModeServeur::ClePlanning() {
  std::string cle;
  if (!TCmdLine::ValeurParam(CommutateurServeur, cle)) cle.clear();
  return cle;
}

TRef<IGestionMessageSimple> TApplicationServeurModeServeur::CreerGestionMessages() {
  return TRef<IGestionMessageSimple>(CreerRef<TGestionMessageSimpleSansAffichage>([](const std::string& ligne) {
    std::fprintf(stderr, "%s\n", ligne.c_str());
    std::fflush(stderr);
  }));
}

void TApplicationServeurModeServeur::PrendreInstance() {
  int32_t majeure = 0;
  if (TRef<IInformationApplication> information = GetInformationApplication())
    majeure = information->GetVersion().VersionMajeure();
  if (!FInstance.Prendre(NomInstanceServeur(majeure, ClePlanning()))) {
    FCodeSortie = 1;
    throw Exception(ApplicationServeurModeServeur_RS_DejaLance);
  }
}

void TApplicationServeurModeServeur::Demarrer() {
  TApplicationZKBase::Demarrer();
  Journaliser(I_JournalEvenements_RS_PrioriteInfo, LireChaine(ApplicationServeurModeServeur_RS_Lancement),
              ApplicationServeurModeServeur_RS_TitreLancement);
  PrendreInstance();
  std::fprintf(stderr, "%s\n", LireChaine(ApplicationServeurModeServeur_RS_RoleNonDisponible).c_str());
  FCodeSortie = 1;
  Boucle().DemanderTerminaison();
}

void TApplicationServeurModeServeur::Terminer() {
  Journaliser(I_JournalEvenements_RS_PrioriteInfo, LireChaine(ApplicationServeurModeServeur_RS_Arret),
              ApplicationServeurModeServeur_RS_TitreArret);
  TApplicationZKBase::Terminer();
}

void TApplicationServeurModeServeur::GererException(const std::exception* exception) {
  try {
    if (dynamic_cast<const EAbort*>(exception)) return;
    TRef<IJournauxEvenements> journaux = GetJournauxEvenements();
    if (!journaux) return TApplicationZKBase::GererException(exception);
    journaux->EcrireEvenement("Application", LireChaine(I_JournalEvenements_RS_PrioriteErreur),
                              TexteExceptionApplication(exception),
                              LireChaine(ApplicationServeurModeServeur_RS_TitreException), 1);
  } catch (const std::exception&) {
    TApplicationZKBase::GererException(exception);
  }
}

}  // namespace korvo
