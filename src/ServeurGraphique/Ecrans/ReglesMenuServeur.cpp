#include "ServeurGraphique/Ecrans/ReglesMenuServeur.h"

#include <array>

namespace korvo {

namespace {

using G = TGardeCommande;
using K = TGenreElementMenu;

constexpr TElementMenuServeur Menu(std::string_view ANom, const TChaineRessource& ALibelle,
                                   std::string_view AParent = {}) {
  return {ANom, AParent, K::Menu, &ALibelle, {}, G::Aucune, false, false};
}
constexpr TElementMenuServeur Cmd(std::string_view ANom, std::string_view AParent, const TChaineRessource* ALibelle,
                                  G AGarde = G::Aucune, bool ASaisie = false, std::string_view ARaccourci = {},
                                  bool AAttend = false) {
  return {ANom, AParent, K::Commande, ALibelle, ARaccourci, AGarde, ASaisie, AAttend};
}
constexpr TElementMenuServeur Trait(std::string_view ANom, std::string_view AParent) {
  return {ANom, AParent, K::Separateur, nullptr, {}, G::Aucune, false, false};
}
constexpr TElementMenuServeur Bouton(std::string_view ANom, G AGarde, bool ASaisie) {
  return {ANom, {}, K::Bouton, nullptr, {}, AGarde, ASaisie, false};
}

constexpr std::array kMenu{
    Menu("FileMenu", MenuServeur_RS_Fichier),
    Cmd("CmdCreerRaccourci", "FileMenu", &MenuServeur_RS_CreerRaccourci, G::AccesServeur),
    Cmd("CmdChoisirAutrePlanning", "FileMenu", &MenuServeur_RS_ChoisirAutrePlanning, G::Confirmation),
    Trait("Trait1Fichier", "FileMenu"),
    Cmd("CmdChargerBase", "FileMenu", &MenuServeur_RS_ChargerBase, G::AccesServeur, false, "Ctrl+O"),
    Menu("RechargerBase", MenuServeur_RS_RechargerBase, "FileMenu"),
    Cmd("CmdRecupererBase", "FileMenu", &MenuServeur_RS_RecupererBase, G::AccesServeur, true),
    Menu("CmdNouvelleBase", MenuServeur_RS_NouvelleBase, "FileMenu"),
    Cmd("CmdNouvelleBaseVide", "CmdNouvelleBase", &MenuServeur_RS_NouvelleBaseVide, G::AccesServeur),
    Cmd("CmdNouvelleBaseAncienne", "CmdNouvelleBase", &MenuServeur_RS_NouvelleBaseAncienne, G::AccesServeur),
    Cmd("OuvrirSauvegardeOuArchive", "FileMenu", &MenuServeur_RS_OuvrirSauvegardeOuArchive, G::AccesServeur),
    // Guarded like the other base commands.
    Cmd("CmdFermerBase", "FileMenu", &MenuServeur_RS_FermerBase, G::AccesServeur),
    Trait("Trait4Fichier", "FileMenu"),
    Cmd("CmdEnregistrer", "FileMenu", &MenuServeur_RS_Enregistrer, G::AccesServeur, false, "Ctrl+E"),
    Cmd("CmdEnregistrerSous", "FileMenu", &MenuServeur_RS_EnregistrerSous, G::AccesServeur),
    Cmd("CmdCreerCopieBase", "FileMenu", &MenuServeur_RS_CreerCopieBase, G::AccesServeur),
    Cmd("CmdArchiverCompacter", "FileMenu", &MenuServeur_RS_ArchiverCompacter, G::AccesServeur, true),
    Trait("Trait5Fichier", "FileMenu"),
    Menu("CmdTavironHeberge", MenuServeur_RS_TavironHeberge, "FileMenu"),
    Cmd("cmdExportAutoTavironHeberge", "CmdTavironHeberge", &MenuServeur_RS_ExportAutomatique,
        G::AccesSuperUtilisateur),
    Menu("CmdTaviron", MenuServeur_RS_Taviron, "FileMenu"),
    Cmd("ExportAutoTaviron", "CmdTaviron", &MenuServeur_RS_ExportAutomatique, G::AccesSuperUtilisateur),
    Menu("CmdImportExportASCII", MenuServeur_RS_ImportExport, "FileMenu"),
    Cmd("CmdImportASCIIAuto", "CmdImportExportASCII", &MenuServeur_RS_ImportASCIIAuto, G::AccesSuperUtilisateur),
    Cmd("CmdImportAutoSQL", "CmdImportExportASCII", &MenuServeur_RS_ImportAutoSQL, G::AccesSuperUtilisateur),
    Trait("Trait1ImportExport", "CmdImportExportASCII"),
    Cmd("CmdExportASCIIAuto", "CmdImportExportASCII", &MenuServeur_RS_ExportASCIIAuto, G::AccesSuperUtilisateur),
    Cmd("CmdExportAutoSQL", "CmdImportExportASCII", &MenuServeur_RS_ExportAutoSQL, G::AccesSuperUtilisateur),
    Cmd("CmdExportAutomatiqueICAL", "CmdImportExportASCII", &MenuServeur_RS_ExportAutomatiqueICAL,
        G::AccesSuperUtilisateur),
    Trait("Trait6Fichier", "FileMenu"),
    Cmd("CmdEnregistrerLeService", "FileMenu", &MenuServeur_RS_EnregistrerLeService, G::AccesServeur),
    Cmd("CmdDesEnregistrerLeService", "FileMenu", &MenuServeur_RS_DesEnregistrerLeService, G::AccesServeur),
    Cmd("CmdDesEnregistrerLesServices", "FileMenu", &MenuServeur_RS_DesEnregistrerLesServices, G::AccesServeur),
    Trait("Trait7Fichier", "FileMenu"),
    Cmd("CmdActiverRechercheControleur", "FileMenu", nullptr, G::AccesServeur),
    Menu("CmdUtilitaires", MenuServeur_RS_Utilitaires, "FileMenu"),
    Cmd("CmdConvertirunebase", "CmdUtilitaires", &MenuServeur_RS_ConvertirUneBase, G::AccesServeur),
    Cmd("CmdVerifierBase", "CmdUtilitaires", &MenuServeur_RS_VerifierBase, G::AccesServeur),
    Cmd("RechercherBase", "CmdUtilitaires", &MenuServeur_RS_RechercherBase, G::AccesServeur),
    Cmd("CmdModifierMotDePasse", "FileMenu", &MenuServeur_RS_ModifierMotDePasse),
    Trait("Trait8Fichier", "FileMenu"),
    Cmd("CmdQuitter", "FileMenu", &MenuServeur_RS_Quitter, G::Aucune, false, "Ctrl+Q"),
    Menu("MenuWeb", MenuServeur_RS_Internet),
    Cmd("CmdMessagerieElectronique", "MenuWeb", &MenuServeur_RS_MessagerieElectronique, G::Aucune, false, {}, true),
    Cmd("CmdGererProfilMessagerie", "MenuWeb", &MenuServeur_RS_GererProfilMessagerie, G::AccesSuperUtilisateur, false,
        {}, true),
    Menu("MenuAssistance", MenuServeur_RS_Assistance),
    Cmd("CmdEnvoiBaseAssistance", "MenuAssistance", &MenuServeur_RS_EnvoiBaseAssistance, G::AccesServeur, true, {},
        true),
    Trait("Trait1Assistance", "MenuAssistance"),
    Cmd("CmdMAJZK", "MenuAssistance", &MenuServeur_RS_MAJZK, G::AccesServeur, false, {}, true),
    Cmd("CmdActiverDesactiverMAJAuto", "MenuAssistance", nullptr, G::AccesServeur),
    Cmd("CmdAfficherJournalEvenements", "MenuAssistance", &MenuServeur_RS_AfficherJournalEvenements),
    Trait("Trait2Assistance", "MenuAssistance"),
    Cmd("CmdMessagerieElectroniqueSav", "MenuAssistance", &MenuServeur_RS_MessagerieElectronique, G::Aucune, false, {},
        true),
    Cmd("CmdGererProfilMessagerieSav", "MenuAssistance", &MenuServeur_RS_GererProfilMessagerie,
        G::AccesSuperUtilisateur, false, {}, true),
    Cmd("CmdExplorerRepertoireStockage", "MenuAssistance", &MenuServeur_RS_ExplorerRepertoireStockage),
    Trait("Trait3Assistance", "MenuAssistance"),
    Cmd("CmdConsulterGuidePratique", "MenuAssistance", &MenuServeur_RS_ConsulterGuidePratique),
    Cmd("CmdConfigurationAdminWindows", "MenuAssistance", &MenuServeur_RS_ConfigurationAdminWindows),
    Menu("Aide1", MenuServeur_RS_Aide),
    Cmd("Apropos1", "Aide1", &MenuServeur_RS_APropos),
    Cmd("AProposBase", "Aide1", &MenuServeur_RS_AProposBase),
    Menu("CmdMenuKorvo", MenuServeur_RS_MenuKorvo),
    Cmd("CmdDebugOptions", "CmdMenuKorvo", &MenuServeur_RS_DebugOptions),
    Cmd("CmdLancerException", "CmdMenuKorvo", &MenuServeur_RS_LancerException),
    Trait("Trait1MenuKorvo", "CmdMenuKorvo"),
    Cmd("SauvegarderbasesPourComparaison", "CmdMenuKorvo", &MenuServeur_RS_ComparaisonBases),
    Cmd("CmdTestServicesBaseUtilisateurs", "CmdMenuKorvo", &MenuServeur_RS_TestServicesBaseUtilisateurs),
    Cmd("CmdVoirGUIDServeur", "CmdMenuKorvo", &MenuServeur_RS_VoirGUID),
    Bouton("BtnOuvrir", G::AccesServeur, true),
    Bouton("BtnNouvelle", G::AccesServeur, true),
    Bouton("BtnAfficherConnectes", G::AccesServeur, true),
    Bouton("BtnSauvegarde", G::AccesServeur, true),
    Bouton("BtnAfficherListeSauvegardes", G::AccesServeur, false),
    Bouton("BtnControleur", G::AccesServeur, false),
    Bouton("BtnMettreEnServiceBase", G::AccesServeur, true),
};

void Regler(TEtatsMenus& AEtats, std::string_view ANom, std::optional<bool> AVisible, std::optional<bool> AActif) {
  TEtatElementMenu& e = AEtats[std::string(ANom)];
  e.Visible = AVisible;
  e.Actif = AActif;
}

bool Visible(const TEtatsMenus& AEtats, std::string_view ANom) {
  auto it = AEtats.find(ANom);
  return it != AEtats.end() && it->second.Visible.value_or(true);
}

bool Actif(const TEtatsMenus& AEtats, std::string_view ANom) {
  auto it = AEtats.find(ANom);
  return it != AEtats.end() && it->second.Actif.value_or(true);
}

}  // namespace

std::span<const TElementMenuServeur> MenuServeur() { return kMenu; }

const TElementMenuServeur* ElementMenuServeur(std::string_view ANom) {
  for (const TElementMenuServeur& e : kMenu)
    if (e.Nom == ANom) return &e;
  return nullptr;
}

bool RegleP(const TEtatMenusServeur& AEtat) { return AEtat.IdentifiantServi && !AEtat.ModeExclusif; }
bool RegleF(const TEtatMenusServeur& AEtat) { return RegleP(AEtat) && !AEtat.EnService; }

TEtatsMenus EtatsMenusServeur(const TEtatMenusServeur& AEtat) {
  const bool p = RegleP(AEtat);
  const bool f = RegleF(AEtat);
  TEtatsMenus e;
  Regler(e, "CmdModifierMotDePasse", std::nullopt, AEtat.TcpControleur);
  for (std::string_view nom : {"CmdNouvelleBase", "CmdNouvelleBaseVide", "CmdNouvelleBaseAncienne", "CmdChargerBase",
                               "RechargerBase", "RechercherBase", "CmdConvertirunebase", "OuvrirSauvegardeOuArchive",
                               "CmdRecupererBase", "CmdArchiverCompacter"})
    Regler(e, nom, p, f);
  Regler(e, "CmdChoisirAutrePlanning", std::nullopt, f);
  Regler(e, "CmdFermerBase", p, p && AEtat.BaseChargee);
  Regler(e, "CmdCreerCopieBase", p, p && AEtat.BaseChargee);
  Regler(e, "CmdEnregistrer", p, f && AEtat.BaseChargee);
  Regler(e, "CmdEnregistrerSous", p, f && AEtat.BaseChargee);
  const bool taviron =
      p && AEtat.Pays != TypePaysDistribution::ITALIE && AEtat.Pays != TypePaysDistribution::ANGLETERRE;
  Regler(e, "ExportAutoTaviron", taviron, taviron);
  Regler(e, "cmdExportAutoTavironHeberge", taviron, taviron);
  Regler(e, "CmdTaviron", taviron, p);
  Regler(e, "CmdTavironHeberge", taviron, p);
  for (std::string_view nom : {"CmdExportAutoSQL", "CmdExportASCIIAuto", "CmdExportAutomatiqueICAL"})
    Regler(e, nom, true, true);
  for (std::string_view nom : {"CmdImportASCIIAuto", "CmdImportAutoSQL", "CmdVerifierBase"}) Regler(e, nom, p, p);
  bool enfantVisible = false, enfantActif = false;
  for (std::string_view nom : {"CmdImportASCIIAuto", "CmdImportAutoSQL", "CmdExportASCIIAuto", "CmdExportAutoSQL",
                               "CmdExportAutomatiqueICAL"}) {
    enfantVisible = enfantVisible || Visible(e, nom);
    enfantActif = enfantActif || Actif(e, nom);
  }
  Regler(e, "CmdImportExportASCII", p && enfantVisible, p && enfantActif);
  Regler(e, "CmdCreerRaccourci", AEtat.IdentifiantServi, AEtat.IdentifiantServi && !AEtat.LanceParService);
  Regler(e, "Trait4Fichier",
         Visible(e, "CmdEnregistrer") || Visible(e, "CmdEnregistrerSous") || Visible(e, "CmdCreerCopieBase"),
         std::nullopt);
  Regler(e, "CmdEnregistrerLeService", std::nullopt, AEtat.EtatServiceProgramme == 0);
  Regler(e, "CmdDesEnregistrerLeService", std::nullopt, AEtat.EtatServiceProgramme != 0);
  Regler(e, "CmdDesEnregistrerLesServices", std::nullopt, AEtat.ServiceProduitExiste);
  e["CmdActiverRechercheControleur"].Libelle =
      LireChaine(AEtat.TcpControleur         ? MenuServeur_RS_ArreterConnexionControleur
                 : AEtat.RechercheControleur ? MenuServeur_RS_ArreterRechercheControleur
                                             : MenuServeur_RS_RelancerConnexionControleur);
  Regler(e, "CmdMAJZK", AEtat.CapaciteMiseAJour, AEtat.ConnexionPrete);
  Regler(e, "CmdActiverDesactiverMAJAuto", AEtat.CapaciteMiseAJour, std::nullopt);
  e["CmdActiverDesactiverMAJAuto"].Libelle =
      LireChaine(AEtat.MiseAJourAutomatique ? MenuServeur_RS_DesactiverMAJAuto : MenuServeur_RS_ActiverMAJAuto);
  Regler(e, "CmdGererProfilMessagerie", std::nullopt, AEtat.TcpControleur);
  Regler(e, "CmdGererProfilMessagerieSav", std::nullopt, AEtat.TcpControleur);
  Regler(e, "CmdMenuKorvo", AEtat.MenuKorvo, std::nullopt);
  return e;
}

TEtatsMenus EtatsMenusServiceALaBoucle(const TEtatMenusServeur& AEtat) {
  TEtatsMenus e;
  Regler(e, "CmdEnregistrerLeService", AEtat.IdentifiantServi, AEtat.EtatServiceProgramme == 0);
  Regler(e, "CmdDesEnregistrerLeService", AEtat.IdentifiantServi, AEtat.EtatServiceProgramme != 0);
  Regler(e, "CmdDesEnregistrerLesServices", AEtat.IdentifiantServi, AEtat.ServiceProduitExiste);
  return e;
}

}  // namespace korvo
