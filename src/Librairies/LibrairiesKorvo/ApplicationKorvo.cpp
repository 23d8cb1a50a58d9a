#include "Librairies/LibrairiesKorvo/ApplicationKorvo.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/GestionAssertions.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/ServicesApplication.h"
#include "platform/BoucleEvenements.h"
#include "platform/Dossiers.h"
#include "platform/FichiersTemporaires.h"
#include "platform/JournalSysteme.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

KORVO_RS(ApplicationKorvo, ExecutionInterrompue, "Exécution de l'application interrompue");

namespace fs = std::filesystem;
using Genre = TServicesApplication::TypeGenreService;

namespace {

std::string NomDuProgramme() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.stem().string();
}

TApplicationKorvo* gInstance = nullptr;

}  // namespace

TApplicationKorvo::TApplicationKorvo()
    : TObjetInterfacable(false),
      FNomExecutable(NomDuProgramme()),
      FPremierMessage(TInvocateurMultiple::Creer<TNotifyEvent>()),
      FEvenements(std::make_unique<TGestionnaireInvocateursMultiples>()) {}

TApplicationKorvo::~TApplicationKorvo() {
  FEvenements.reset();
  if (gInstance == this) gInstance = nullptr;
}

plateforme::TBoucleEvenements& TApplicationKorvo::Boucle() { return plateforme::TBoucleEvenements::Principale(); }

TRef<IInterface> TApplicationKorvo::CreerInformationApplication() { return {}; }

void TApplicationKorvo::AfficherMessage(const std::string&, const std::string& message) {
  AfficherMessageSimple(true, message, "", GenreMessageInformation, BoutonFermer);
}

bool TApplicationKorvo::NePasExecuter() { return false; }

void TApplicationKorvo::Demarrer() {}

void TApplicationKorvo::Run() {
  if (NePasExecuter()) return;
  try {
    try {
      try {
        Initialiser();
        Demarrer();
      } catch (const EAbort&) {
        Boucle().DemanderTerminaison();
      } catch (const Exception& e) {
        if (!e.Message().empty())
          AfficherMessageSimple(true, e.Message(), "", GenreMessageInformation, BoutonFermer, nullptr, false, true);
        Boucle().DemanderTerminaison();
      }
      BouclePrincipale();
    } catch (...) {
      Terminer();
      throw;
    }
    Terminer();
  } catch (...) {
    // Run never raises: whatever ended the application is journalled.
    JournaliserExceptionCourante("Application", LireChaine(ApplicationKorvo_RS_ExecutionInterrompue));
  }
}

void TApplicationKorvo::Initialiser() {
  plateforme::VerifierThreadPrincipal();
  ++FNiveauImbrication;
  if (FNiveauImbrication == 1) {
    InstallerGestionAssertions();
    plateforme::TBoucleEvenements& boucle = Boucle();
    FInactivitePrecedente = boucle.GetGestionnaireInactivite();
    boucle.SetGestionnaireInactivite([this](bool& fini) { GestionnaireInactivite(fini); });
    // In place of surviving the end of the Windows session: SIGTERM and SIGINT end the loop, so the
    // tear-down runs.
    boucle.EcouterSignauxTerminaison();
  }
  // A nested build keeps the registration of the outer one (a second registration would be a duplicate).
  if (TRef<IInterface> information = CreerInformationApplication())
    if (!TSingletonDictionnaireExtensions::GetExtension(IInformationApplication::IID))
      TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, information.get());
}

void TApplicationKorvo::Terminer() {
  plateforme::VerifierThreadPrincipal();
  const bool dernier = FNiveauImbrication == 1;
  const TGardeSortie fin([this, dernier] {
    if (dernier) {
      plateforme::TBoucleEvenements& boucle = Boucle();
      boucle.SetGestionnaireInactivite(nullptr);
      boucle.ArreterEcouteSignaux();
      FInactivitePrecedente = nullptr;
      RetirerGestionAssertions();
    }
    --FNiveauImbrication;
  });
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  if (dernier) GetNotifFermetureApplication()->Invoquer();
}

void TApplicationKorvo::BouclePrincipale() {
  plateforme::VerifierThreadPrincipal();
  plateforme::TBoucleEvenements& boucle = Boucle();
  FEnCours = true;
  const TGardeSortie fin([this] { FEnCours = false; });
  bool premier = true;
  while (!boucle.Terminee()) {
    try {
      if (boucle.FileVide()) TServicesApplication::Invoquer(Genre::S_Defaut);
      boucle.GererMessage();
      if (premier) {
        premier = false;
        FPremierMessage->Invoquer(this);
      }
    } catch (const std::exception& e) {
      GererException(&e);
    } catch (...) {
      GererException(nullptr);
    }
  }
  TServicesApplication::Invoquer(Genre::S_Defaut);
  TServicesApplication::Arreter();
}

void TApplicationKorvo::GererException(const std::exception* exception) {
  try {
    if (dynamic_cast<const EAbort*>(exception)) return;
    std::string texte = "Exception";
    if (const auto* e = dynamic_cast<const Exception*>(exception))
      texte = std::string(e->NomClasse()) + " : " + e->Message();
    else if (exception)
      texte += std::string(" : ") + exception->what();
    plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Erreur, texte);
  } catch (const std::exception&) {
    // No memory left to compose the line: the bare notice goes to the system journal.
    plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Erreur, "Exception");
  }
}

void TApplicationKorvo::GestionnaireInactivite(bool& fini) {
  if (!FInactiviteActive) return;
  if (FInactivitePrecedente) FInactivitePrecedente(fini);
  if (OnIdle) OnIdle(this, fini);
  const bool resultat = TServicesApplication::Invoquer(Genre::S_OnIdle);
  fini = resultat && fini;
}

void TApplicationKorvo::DefinirCommeInstance() { TInstanceApplicationKorvo::Definir(this); }

TRef<IInvocateurMultiple<TNotifFermetureApplication>> TApplicationKorvo::GetNotifFermetureApplication() {
  return FEvenements->GetInvocateur<TNotifFermetureApplication>();
}

std::string TApplicationKorvo::GetRepertoireTemporaire() {
  // Inside the program's private temporary folder, where no one else can plant a name.
  const fs::path racine = plateforme::DossierTemporairePrive();
  if (racine.empty()) return {};
  int majeure = 0;
  if (TRef<IInformationApplication> information = GetInformationApplication())
    majeure = information->GetVersion().VersionMajeure();
  const fs::path dossier = racine / (FNomExecutable + "-" + std::to_string(majeure) + "-" + std::string(NomClasse()));
  ::mkdir(dossier.c_str(), 0700);
  if (!plateforme::EstDossierPrive(dossier)) return {};
  return dossier.string() + "/";
}

TApplicationKorvo* TInstanceApplicationKorvo::Instance() { return gInstance; }

bool TInstanceApplicationKorvo::Definir(TApplicationKorvo* application) {
  if (gInstance) return false;
  gInstance = application;
  return true;
}

void TInstanceApplicationKorvo::Liberer() {
  if (TApplicationKorvo* application = std::exchange(gInstance, nullptr)) application->Liberer();
}

TApplicationKorvo& GetInstanceApplicationKorvo() {
  if (!gInstance) throw Exception(ApplicationKorvo_RS_ApplicationNonInitialisee);
  return *gInstance;
}

}  // namespace korvo
