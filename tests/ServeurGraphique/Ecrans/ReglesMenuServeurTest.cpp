// The main menu's rules without Qt: the tree (unique names, parents first, captions, the three shortcuts), the
// guards of the commands, the state rules as one table over the served identifier, the exclusive mode, the service,
// the loaded base and the controller link, the country versions that hide the grade-book export, the captions by
// state, and the service items at the menu loop.
#include "ServeurGraphique/Ecrans/ReglesMenuServeur.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace korvo::tests {
namespace {

TEST(ReglesMenuServeur, ArbreNomsUniquesParentsAvantEnfantsEtRaccourcis) {
  std::set<std::string_view> vus;
  for (const TElementMenuServeur& e : MenuServeur()) {
    SCOPED_TRACE(std::string(e.Nom));
    EXPECT_TRUE(vus.insert(e.Nom).second);
    if (!e.Parent.empty()) {
      ASSERT_TRUE(vus.count(e.Parent));
      EXPECT_EQ(ElementMenuServeur(e.Parent)->Genre, TGenreElementMenu::Menu);
    }
    if (e.Genre == TGenreElementMenu::Menu) EXPECT_NE(e.Libelle, nullptr);
  }
  EXPECT_EQ(ElementMenuServeur("CmdChargerBase")->Raccourci, "Ctrl+O");
  EXPECT_EQ(ElementMenuServeur("CmdEnregistrer")->Raccourci, "Ctrl+E");
  EXPECT_EQ(ElementMenuServeur("CmdQuitter")->Raccourci, "Ctrl+Q");
  EXPECT_EQ(LireChaine(*ElementMenuServeur("FileMenu")->Libelle), "Fichier");
  EXPECT_EQ(LireChaine(*ElementMenuServeur("CmdNouvelleBaseAncienne")->Libelle), "A partir d'une ancienne base...");
  EXPECT_EQ(ElementMenuServeur("CmdNouvelleBaseVide")->Parent, "CmdNouvelleBase");
  EXPECT_EQ(ElementMenuServeur("Inconnu"), nullptr);
}

TEST(ReglesMenuServeur, GardesDesCommandes) {
  struct Cas {
    const char* nom;
    TGardeCommande garde;
    bool saisie;
    bool attend;
  };
  using G = TGardeCommande;
  for (const Cas& c :
       {Cas{"CmdChargerBase", G::AccesServeur, false, false}, Cas{"BtnOuvrir", G::AccesServeur, true, false},
        Cas{"CmdFermerBase", G::AccesServeur, false, false}, Cas{"CmdRecupererBase", G::AccesServeur, true, false},
        Cas{"CmdArchiverCompacter", G::AccesServeur, true, false},
        Cas{"ExportAutoTaviron", G::AccesSuperUtilisateur, false, false},
        Cas{"CmdExportASCIIAuto", G::AccesSuperUtilisateur, false, false},
        Cas{"CmdImportASCIIAuto", G::AccesSuperUtilisateur, false, false},
        Cas{"CmdExportAutoSQL", G::AccesSuperUtilisateur, false, false},
        Cas{"CmdGererProfilMessagerie", G::AccesSuperUtilisateur, false, true},
        Cas{"CmdEnvoiBaseAssistance", G::AccesServeur, true, true}, Cas{"CmdMAJZK", G::AccesServeur, false, true},
        Cas{"CmdMessagerieElectronique", G::Aucune, false, true},
        Cas{"CmdChoisirAutrePlanning", G::Confirmation, false, false},
        Cas{"CmdModifierMotDePasse", G::Aucune, false, false}, Cas{"CmdQuitter", G::Aucune, false, false},
        Cas{"BtnMettreEnServiceBase", G::AccesServeur, true, false},
        Cas{"BtnAfficherListeSauvegardes", G::AccesServeur, false, false}}) {
    SCOPED_TRACE(c.nom);
    const TElementMenuServeur* e = ElementMenuServeur(c.nom);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Garde, c.garde);
    EXPECT_EQ(e->Saisie, c.saisie);
    EXPECT_EQ(e->AttendSousSysteme, c.attend);
  }
}

// Each item's expectation as two characters, visible then enabled: '1', '0', or '.' for unchanged.
std::string Code(const TEtatsMenus& AEtats, const std::string& ANom) {
  auto it = AEtats.find(ANom);
  if (it == AEtats.end()) return "..";
  auto c = [](const std::optional<bool>& v) { return v ? (*v ? '1' : '0') : '.'; };
  return {c(it->second.Visible), c(it->second.Actif)};
}

TEST(ReglesMenuServeur, EtatsParIdentifiantModeExclusifServiceBaseEtLien) {
  const std::vector<std::string> elements{"CmdChargerBase",
                                          "CmdNouvelleBaseVide",
                                          "CmdFermerBase",
                                          "CmdEnregistrer",
                                          "CmdCreerCopieBase",
                                          "CmdModifierMotDePasse",
                                          "CmdVerifierBase",
                                          "CmdImportExportASCII",
                                          "CmdCreerRaccourci",
                                          "CmdChoisirAutrePlanning",
                                          "CmdGererProfilMessagerie",
                                          "ExportAutoTaviron",
                                          "CmdTaviron",
                                          "Trait4Fichier",
                                          "CmdExportAutoSQL"};
  struct Ligne {
    const char* nom;
    bool identifiant, exclusif, service, base, tcp;
    std::vector<std::string> attendus;
  };
  for (const Ligne& l : {
           Ligne{"rien",
                 false,
                 false,
                 false,
                 false,
                 false,
                 {"00", "00", "00", "00", "00", ".0", "00", "00", "00", ".0", ".0", "00", "00", "0.", "11"}},
           Ligne{"identifiant seul",
                 true,
                 false,
                 false,
                 false,
                 false,
                 {"11", "11", "10", "10", "10", ".0", "11", "11", "11", ".1", ".0", "11", "11", "1.", "11"}},
           Ligne{"base chargée et lien",
                 true,
                 false,
                 false,
                 true,
                 true,
                 {"11", "11", "11", "11", "11", ".1", "11", "11", "11", ".1", ".1", "11", "11", "1.", "11"}},
           Ligne{"en service",
                 true,
                 false,
                 true,
                 true,
                 true,
                 {"10", "10", "11", "10", "11", ".1", "11", "11", "11", ".0", ".1", "11", "11", "1.", "11"}},
           Ligne{"mode exclusif",
                 true,
                 true,
                 false,
                 true,
                 true,
                 {"00", "00", "00", "00", "00", ".1", "00", "00", "11", ".0", ".1", "00", "00", "0.", "11"}},
       }) {
    SCOPED_TRACE(l.nom);
    TEtatMenusServeur etat;
    etat.IdentifiantServi = l.identifiant;
    etat.ModeExclusif = l.exclusif;
    etat.EnService = l.service;
    etat.BaseChargee = l.base;
    etat.TcpControleur = l.tcp;
    const TEtatsMenus etats = EtatsMenusServeur(etat);
    for (size_t i = 0; i < elements.size(); ++i) EXPECT_EQ(Code(etats, elements[i]), l.attendus[i]) << elements[i];
  }
}

TEST(ReglesMenuServeur, VersionsDuPaysLibellesEtServices) {
  TEtatMenusServeur etat;
  etat.IdentifiantServi = true;
  for (auto [pays, visible] : {std::pair{TypePaysDistribution::FRANCE, true},
                               {TypePaysDistribution::ITALIE, false},
                               {TypePaysDistribution::ANGLETERRE, false},
                               {TypePaysDistribution::BELGIQUE, true}}) {
    etat.Pays = pays;
    const TEtatsMenus e = EtatsMenusServeur(etat);
    EXPECT_EQ(e.at("ExportAutoTaviron").Visible, visible);
    EXPECT_EQ(e.at("cmdExportAutoTavironHeberge").Actif, visible);
    EXPECT_EQ(e.at("CmdTavironHeberge").Visible, visible);
  }
  struct Cas {
    bool tcp, recherche;
    const char* libelle;
  };
  for (const Cas& c :
       {Cas{true, true, "Arrêter la connexion au contrôleur"}, Cas{false, true, "Arrêter la recherche du contrôleur"},
        Cas{false, false, "Relancer la connexion au contrôleur"}}) {
    etat.TcpControleur = c.tcp;
    etat.RechercheControleur = c.recherche;
    EXPECT_EQ(EtatsMenusServeur(etat).at("CmdActiverRechercheControleur").Libelle, c.libelle);
  }
  // The update items by the capability, the state machine and the setting.
  etat.CapaciteMiseAJour = true;
  etat.MiseAJourAutomatique = true;
  TEtatsMenus e = EtatsMenusServeur(etat);
  EXPECT_EQ(Code(e, "CmdMAJZK"), "10");
  EXPECT_EQ(e.at("CmdActiverDesactiverMAJAuto").Libelle, "Désactiver la mise à jour automatique");
  etat.ConnexionPrete = true;
  etat.MiseAJourAutomatique = false;
  e = EtatsMenusServeur(etat);
  EXPECT_EQ(Code(e, "CmdMAJZK"), "11");
  EXPECT_EQ(e.at("CmdActiverDesactiverMAJAuto").Libelle, "Activer la mise à jour automatique");
  // Started by the service manager: no shortcut; the service items by the service's state.
  etat.LanceParService = true;
  etat.EtatServiceProgramme = 4;
  e = EtatsMenusServeur(etat);
  EXPECT_EQ(Code(e, "CmdCreerRaccourci"), "10");
  EXPECT_EQ(Code(e, "CmdEnregistrerLeService"), ".0");
  EXPECT_EQ(Code(e, "CmdDesEnregistrerLeService"), ".1");
  EXPECT_EQ(Code(e, "CmdDesEnregistrerLesServices"), ".0");
  EXPECT_EQ(Code(e, "CmdMenuKorvo"), "0.");
}

TEST(ReglesMenuServeur, ElementsDuServiceALaBoucleDeMenu) {
  struct Cas {
    bool identifiant;
    int32_t etat;
    bool produit;
    const char *enregistrer, *supprimer, *tous;
  };
  for (const Cas& c : {Cas{false, 0, false, "01", "00", "00"}, Cas{true, 0, false, "11", "10", "10"},
                       Cas{true, 4, true, "10", "11", "11"}, Cas{true, 0, true, "11", "10", "11"}}) {
    TEtatMenusServeur etat;
    etat.IdentifiantServi = c.identifiant;
    etat.EtatServiceProgramme = c.etat;
    etat.ServiceProduitExiste = c.produit;
    const TEtatsMenus e = EtatsMenusServiceALaBoucle(etat);
    EXPECT_EQ(Code(e, "CmdEnregistrerLeService"), c.enregistrer);
    EXPECT_EQ(Code(e, "CmdDesEnregistrerLeService"), c.supprimer);
    EXPECT_EQ(Code(e, "CmdDesEnregistrerLesServices"), c.tous);
  }
}

}  // namespace
}  // namespace korvo::tests
