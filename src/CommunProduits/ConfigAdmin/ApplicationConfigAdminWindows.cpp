#include "CommunProduits/ConfigAdmin/ApplicationConfigAdminWindows.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "CommunProduits/ConfigAdmin/ActionServiceWindows.h"
#include "CommunProduits/ConfigAdmin/AdministrateurWindows.h"
#include "CommunProduits/ConfigAdmin/ExecutionProgramme.h"
#include "Librairies/LibrairiesKorvo/AttenteRetourAsynchrone.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimpleSansAffichage.h"
#include "Librairies/LibrairiesKorvo/Http/ClientWinHttp.h"
#include "platform/BoucleEvenements.h"
#include "platform/JournalSysteme.h"

namespace korvo {

namespace {

TOuvrirConfigAdminEnProcessus& OuvrirEnProcessus() {
  static TOuvrirConfigAdminEnProcessus ouvrir;
  return ouvrir;
}

bool AvecAffichage() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

// pkexec's own codes: the dialog dismissed, or the user not authorised.
constexpr int PkexecRefuse = 126;
constexpr int PkexecNonAutorise = 127;

}  // namespace

TApplicationConfigAdminWindows::TApplicationConfigAdminWindows(std::string ALigne) : FLigne(std::move(ALigne)) {}

TRef<IGestionMessageSimple> TApplicationConfigAdminWindows::CreerGestionMessages() {
  return CreerRef<TGestionMessageSimpleSansAffichage>();
}

void TApplicationConfigAdminWindows::Initialiser() {
  TApplicationKorvo::Initialiser();
  const TRef<IGestionMessageSimple> gestion = CreerGestionMessages();
  const TRef<TPileGestionMessageSimple> pile = CreerRef<TPileGestionMessageSimple>(gestion.get());
  TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                     static_cast<IPileGestionMessageSimple*>(pile.get()));
  FPileEnregistree = true;
  if (!FLigne.empty()) {
    LireParamConfigAdminWindows(FLigne, FParam);
  } else {
    FParam = {};
    FParam.Affichages = TousAffichagesConfigAdminWindows;
    FParam.Titre = NomExecutable();
  }
  if (!InitialiserFiche(FParam)) {
    Boucle().TraiterMessagesEnAttente();
    Boucle().DemanderTerminaison();
  }
}

void TApplicationConfigAdminWindows::Terminer() {
  if (FPileEnregistree) {
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    FPileEnregistree = false;
  }
  TApplicationKorvo::Terminer();
}

bool TApplicationConfigAdminWindows::InitialiserFiche(const TypeParamConfigAdminWindows& AParam) {
  return AppliquerConfigAdminSansAffichage(AParam);
}

bool AppliquerConfigAdminSansAffichage(const TypeParamConfigAdminWindows& AParam) {
  const bool administrateur = EstAdministrateurWindows();
  if (administrateur && AParam.ServiceWindows.Action != TypeGenreActionServiceWindows::GASW_Aucune)
    ExecuterActionService(AParam.ServiceWindows, AParam.ModeSilencieux);
  if (!administrateur && AParam.Affichages != 0)
    AfficherMessageSimple(true, LireChaine(ActionServiceWindows_RS_ConsultationSeule), {}, GenreMessageInformation,
                          BoutonFermer);
  return false;
}

void InstallerConfigAdminEnProcessus(TOuvrirConfigAdminEnProcessus AOuvrir) {
  OuvrirEnProcessus() = std::move(AOuvrir);
}

void LancerConfigAdminWindows(TObjet* AProprietaire, const TypeParamConfigAdminWindows& AParam) {
  struct TFin {
    ~TFin() { TSingletonSessionWinHttp::Reinitialiser(); }
  } fin;
  const std::string ligne = EcrireParamConfigAdminWindows(AParam);
  if (!EstAdministrateurWindows() && AvecAffichage()) {
    std::error_code e;
    const std::filesystem::path programme = std::filesystem::read_symlink("/proc/self/exe", e);
    if (!e) {
      TRef<IAttenteRetourAsynchrone> attente;
      if (AProprietaire) attente = CreerAttenteRetourAsynchrone();
      if (attente) attente->BloquerFenetres(true);
      TResultatProgramme r;
      try {
        r = ExecuterProgramme({"pkexec", programme.string(), ArgumentConfigAdminWindows, ligne}, false, attente.get());
      } catch (...) {
        if (attente) attente->BloquerFenetres(false);
        throw;
      }
      if (attente) attente->BloquerFenetres(false);
      if (r.Lance && r.CodeSortie != PkexecRefuse && r.CodeSortie != PkexecNonAutorise) return;
      plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Information,
                                       "pkexec : élévation refusée ou impossible, outil ouvert sans droits");
    }
  }
  if (OuvrirEnProcessus()) {
    OuvrirEnProcessus()(AProprietaire, AParam);
    return;
  }
  AppliquerConfigAdminSansAffichage(AParam);
  plateforme::TBoucleEvenements::Principale().TraiterMessagesEnAttente();
}

}  // namespace korvo
