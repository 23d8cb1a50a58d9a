#include "ServeurGraphique/Ecrans/CommandesEcransServeur.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/ArchivagesEtSauvegardesEcrans/AProposBase.h"
#include "CommunProduits/ArchivagesEtSauvegardesEcrans/ArchivageManuelIHM.h"
#include "CommunProduits/ArchivagesEtSauvegardesEcrans/FicheCPArchivageEtSauvegarde.h"
#include "CommunProduits/ArchivagesEtSauvegardesEcrans/FicheListeSauvegardesEtArchives.h"
#include "CommunProduits/ArchivagesEtSauvegardesEcrans/FicheNouvelleBaseAncienne.h"
#include "CommunProduits/ArchivagesEtSauvegardesEcrans/FicheRechercherBase.h"
#include "CommunProduits/ArchivagesEtSauvegardesEcrans/VerificationBaseIHM.h"
#include "CommunProduits/CourrierAssistance/CourrierAssistance.h"
#include "CommunProduits/ImportExportEcrans/AssistantsAutomatiques.h"
#include "CommunProduits/ImportExportEcrans/FicheImportSQLZK.h"
#include "CommunProduits/ImportExportEcrans/OuvertureParametresAutomatiques.h"
#include "CommunProduits/ImportExportEcrans/ParametresExportsAutomatises.h"
#include "Librairies/DialoguesKorvo/I_GestionSkin.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsCommunProduits.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapperDebug.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapperLibrairies.h"
#include "Librairies/ReseauKorvo/GestionUtilisateurConnecte.h"
#include "ServeurGraphique/Demarrage/I_PlanificateurImportsExportsAuto.h"
#include "ServeurGraphique/Demarrage/I_UtilisateurConnecte.h"
#include "ServeurGraphique/Ecrans/CommandesAssistanceServeur.h"
#include "ServeurGraphique/Ecrans/KvFicParametrageKorvo.h"
#include "bases/I_GestionUtilisateurConnecte.h"
#include "bases/ListeNetBases.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "http/OptionsWrapperCommunProduitsFichiersInternet.h"
#include "http/clientweb/ServiceZK_Tests.h"
#include "planning/impression/SupOptionsApplicationImpression.h"
#include "planning/impressionqt/FicheImpZK_ExportAutomatiqueICAL.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"

namespace korvo {

namespace {

// The window's user's context for the calls the window makes, when no order's user is set and the window has one.
std::optional<TypeContexteUtilisateurConnecte> ContexteUtilisateurFenetre() {
  TRef<IGestionUtilisateurConnecte> gestion = GetGestionUtilisateurConnecte();
  TRef<IUtilisateurConnecte> fenetre = GetUtilisateurConnecte();
  TXiUtilisateur* utilisateurs = GetXiUtilisateur();
  if (!gestion || gestion->GetNumeroUtilisateur() != 0 || !fenetre || !utilisateurs) return std::nullopt;
  const TypeUtilisateur* utilisateur = utilisateurs->Contenu(fenetre->GetNumeroUtilisateur());
  if (!utilisateur) return std::nullopt;
  TypeContexteUtilisateurConnecte contexte;
  contexte.Statut = AutoriseModif;
  contexte.IdentUtilisateur = utilisateur->Ident;
  return contexte;
}

}  // namespace

namespace {

// The displayed planning base (rank 0), nil when none.
TBaseXiZK* BaseAffichee() {
  TRef<IListeNetBases> liste = GetListeNetBases();
  return liste ? dynamic_cast<TBaseXiZK*>(liste->BaseXiDuRang(0)) : nullptr;
}

// The screen on the displayed base, then the timers re-armed from the settings it may have written.
std::function<void()> SurBaseAfficheePuisReArmer(std::function<void(TBaseXiZK&)> AEcran) {
  return [AEcran = std::move(AEcran)] {
    TBaseXiZK* base = BaseAffichee();
    if (!base) return;
    AEcran(*base);
    if (TRef<IPlanificateurImportsExportsAuto> planificateur = GetPlanificateurImportsExportsAuto())
      planificateur->ArmerTousLesTimers();
  };
}

}  // namespace

TEcransCommandesServeur EcransCommandesServeur() {
  TEcransCommandesServeur e;
  e.Messagerie = [] { ParametrerMessagerie(); };
  // The mail profiles and the support mail as the launcher reaches them.
  e.ProfilsMessagerie = [] { CommandesAssistanceServeur().GererProfilsMessagerie(true); };
  e.Assistance = [] { CommandesAssistanceServeur().EnvoyerCourrierAssistance(); };
  e.ExportTexteAuto = SurBaseAfficheePuisReArmer([](TBaseXiZK& ABase) { AfficherAssistantExportAutomatique(ABase); });
  e.ImportTexteAuto = SurBaseAfficheePuisReArmer([](TBaseXiZK& ABase) { AfficherAssistantImportAutomatique(ABase); });
  e.ImportSQLAuto =
      SurBaseAfficheePuisReArmer([](TBaseXiZK& ABase) { AfficherImportSQL(true, ContexteImportSQL(ABase)); });
  e.ExportSQLAuto = SurBaseAfficheePuisReArmer(
      [](TBaseXiZK& ABase) { OuvrirExportAutomatiseSQL(ContexteExportsAutomatises(ABase)); });
  e.ExportICALAuto = SurBaseAfficheePuisReArmer([](TBaseXiZK&) {
    // The form finds the base in use itself.
    TFicheExportICALAuto fiche;
    fiche.ShowModal();
  });
  e.ExportTaviron = SurBaseAfficheePuisReArmer(
      [](TBaseXiZK& ABase) { OuvrirExportAutomatiseTaviron(ContexteExportsAutomatises(ABase), false); });
  e.ExportTavironHeberge = SurBaseAfficheePuisReArmer(
      [](TBaseXiZK& ABase) { OuvrirExportAutomatiseTaviron(ContexteExportsAutomatises(ABase), true); });
  e.ParametresSauvegarde = [] { AfficherArchivageEtSauvegarde(); };
  e.ListeSauvegardes = [] { AfficherListeSauvegardesEtArchives(); };
  e.Archiver = [] { ArchiverEtCompacterBase(0); };
  e.Recuperer = [] {
    std::string destination;
    RecupererArchive(BaseAffichee() != nullptr, 0, {}, destination);
  };
  e.AProposBase = [] { AfficherAProposBase(); };
  e.NouvelleBaseAncienne = [] { AfficherNouvelleBaseAncienne(); };
  e.RechercherBase = [] { AfficherRechercherBase(); };
  e.VerifierBase = [] {
    TBaseXiZK* base = BaseAffichee();
    if (!base) return;
    // Run for the window's user, who passed the access check: a local call runs for nobody, whose repair the
    // service's guard refuses.
    std::optional<TContexteUtilisateurOrdre> contexte;
    if (const std::optional<TypeContexteUtilisateurConnecte> fenetre = ContexteUtilisateurFenetre())
      contexte.emplace(*fenetre);
    // The base's tests service as the verifier; its kinds are in the same order.
    TRef<IServiceTests> tests = ServiceDeBase<IServiceTests>(*base);
    VerifierEtReparerBase(*base,
                          [tests](TypeGenreVerificationIHM AGenre, std::vector<uint32_t>& ACours, bool& AResultat) {
                            tests->VerifierBase(static_cast<TypeGenreVerification>(AGenre), ACours, AResultat);
                          });
  };
  return e;
}

void EnregistrerCommandesEcransServeur(const TEnregistreurCommande& AEnregistrer,
                                       const TEcransCommandesServeur& AEcrans) {
  const std::pair<std::string_view, const std::function<void()>*> commandes[] = {
      {"CmdMessagerieElectronique", &AEcrans.Messagerie},
      {"CmdMessagerieElectroniqueSav", &AEcrans.Messagerie},
      {"CmdGererProfilMessagerie", &AEcrans.ProfilsMessagerie},
      {"CmdGererProfilMessagerieSav", &AEcrans.ProfilsMessagerie},
      {"CmdEnvoiBaseAssistance", &AEcrans.Assistance},
      {"CmdExportASCIIAuto", &AEcrans.ExportTexteAuto},
      {"CmdImportASCIIAuto", &AEcrans.ImportTexteAuto},
      {"CmdImportAutoSQL", &AEcrans.ImportSQLAuto},
      {"CmdExportAutoSQL", &AEcrans.ExportSQLAuto},
      {"CmdExportAutomatiqueICAL", &AEcrans.ExportICALAuto},
      {"ExportAutoTaviron", &AEcrans.ExportTaviron},
      {"cmdExportAutoTavironHeberge", &AEcrans.ExportTavironHeberge},
      {"BtnSauvegarde", &AEcrans.ParametresSauvegarde},
      {"BtnAfficherListeSauvegardes", &AEcrans.ListeSauvegardes},
      {"CmdArchiverCompacter", &AEcrans.Archiver},
      {"CmdRecupererBase", &AEcrans.Recuperer},
      {"AProposBase", &AEcrans.AProposBase},
      {"CmdNouvelleBaseAncienne", &AEcrans.NouvelleBaseAncienne},
      {"RechercherBase", &AEcrans.RechercherBase},
      {"CmdVerifierBase", &AEcrans.VerifierBase},
  };
  for (const auto& [nom, ecran] : commandes)
    if (*ecran) AEnregistrer(nom, *ecran);
}

void AfficherOptionsDebug(QWidget* AParent) {
  std::vector<std::unique_ptr<TOptionsWrapper>> jeux;
  jeux.push_back(std::make_unique<TOptionsWrapperLibrairies>());
  jeux.push_back(std::make_unique<TOptionsWrapperCommunProduits>());
  jeux.push_back(std::make_unique<TOptionsWrapperCommunProduitsFichiersInternet>());
  jeux.push_back(std::make_unique<TOptionsWrapperDebug>());
  jeux.push_back(std::make_unique<TOptionsWrapperImpressionZK>());
  TRef<IGestionSkin> skin = GetGestionSkin();
  AfficherOptionsDynamiques(AParent, LireChaine(KvFicParametrageKorvo_RS_OptionsDynamiques),
                            skin ? skin->GetSkinData(0) : nullptr, false, std::move(jeux));
}

}  // namespace korvo
