// The main window's rules without a window: the login dialog's mode, the rights an access check asks (super user,
// administrator of the served data server, potential administrator), the tabs' activity by state and link, the
// base-users display; and the publication screens' rules: the port entry's verdicts, the normalised address, the
// host-address list as a sorted set, the port that follows HTTP ↔ HTTPS.
#include <gtest/gtest.h>

#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/ReseauKorvo/UrlPubliquePublication.h"
#include "ServeurGraphique/Ecrans/ReglesPublication.h"
#include "ServeurGraphique/Ecrans/ReglesServeurPrincipal.h"

namespace korvo {
namespace {

using tests::TBaseUTIEssai;
using tests::TCleInstallationEssai;

TEST(ReglesServeurPrincipal, ModeDuDialogueDeConnexion) {
  EXPECT_EQ(ModeConnexionAcces(true, false), 0);
  EXPECT_EQ(ModeConnexionAcces(true, true), 0);
  EXPECT_EQ(ModeConnexionAcces(false, true), 1);
  EXPECT_EQ(ModeConnexionAcces(false, false), 2);
}

// The single data server; "Admin" in "Administration" on it, "Potentiel" with AdminPotentiel in "Modification",
// "Simple" in "Modification", the guest with AdminPotentiel in "Administration".
class DroitsAcces : public ::testing::Test {
 protected:
  DroitsAcces() {
    base->CreerArticlesInitiaux(false);
    serveur = base.Serveurs()->NumeroServeurNonSupprimable();
    guid = base.Serveurs()->Contenu(serveur)->GUID;
    const uint32_t modification = base.Groupes()->NumeroDeNom("Modification");
    const uint32_t administration = base.Groupes()->NumeroGroupeAdministration();
    auto utilisateurs = base.Service<IServiceUtilisateur>();
    auto affectations = base.Service<IServiceAffectationUtilisateur>();
    uint32_t a = 0;
    utilisateurs->Creer("", "Admin", "", TypeLoginChiffre::De("admin"), GU_Standard, admin);
    utilisateurs->Creer("", "Potentiel", "", TypeLoginChiffre::De("potentiel"), GU_Standard, potentiel);
    utilisateurs->Creer("", "Simple", "", TypeLoginChiffre::De("simple"), GU_Standard, simple);
    utilisateurs->ModifierAdminPotentiel(potentiel, true);
    affectations->Creer(serveur, admin, administration, a);
    affectations->Creer(serveur, potentiel, modification, a);
    affectations->Creer(serveur, simple, modification, a);
    invite = base.Utilisateurs()->PremierDeGenre(GU_Invite);
    if (invite) {
      utilisateurs->ModifierAdminPotentiel(invite, true);
      affectations->Creer(serveur, invite, administration, a);
    }
    superviseur = base.Utilisateurs()->NumeroSuperviseur();
  }
  TTablesAcces Tables() { return {base.Utilisateurs(), base.Affectations(), base.Serveurs()}; }

  tests::DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  TBaseUTIEssai base;
  uint32_t serveur = 0, admin = 0, potentiel = 0, simple = 0, invite = 0, superviseur = 0;
  std::string guid;
};

TEST_F(DroitsAcces, SelonLeGenreLeGroupeEtLeDrapeau) {
  ASSERT_NE(superviseur, 0u);
  struct TCas {
    const char* Qui;
    uint32_t Utilisateur;
    bool Super;
    bool AvecServeur;
    bool Attendu;
  };
  const TCas cas[] = {
      {"personne", 0, false, false, false},
      {"article absent", 9999, false, false, false},
      {"superviseur, super requis", superviseur, true, false, true},
      {"superviseur, serveur", superviseur, false, true, true},
      {"superviseur, potentiel", superviseur, false, false, true},
      {"admin, super requis", admin, true, false, false},
      {"admin, serveur", admin, false, true, true},
      {"admin sans drapeau, potentiel", admin, false, false, false},
      {"potentiel, serveur sans groupe admin", potentiel, false, true, false},
      {"potentiel, potentiel", potentiel, false, false, true},
      {"simple, serveur", simple, false, true, false},
      {"simple, potentiel", simple, false, false, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Qui);
    EXPECT_EQ(DroitsSuffisants(Tables(), c.Utilisateur, c.Super,
                               c.AvecServeur ? std::optional<uint32_t>(serveur) : std::nullopt),
              c.Attendu);
  }
  // A guest never administers a data server, even in the administrators' group.
  if (invite) EXPECT_FALSE(DroitsSuffisants(Tables(), invite, false, serveur));
  // A data server that is not found: nobody, the super user included.
  EXPECT_FALSE(DroitsSuffisants(Tables(), admin, false, 0u));
  EXPECT_FALSE(DroitsSuffisants(Tables(), superviseur, false, 0u));
  // Without the tables nothing passes.
  EXPECT_FALSE(DroitsSuffisants({}, superviseur, false, std::nullopt));
  // The served identifier names the served data server; another GUID its own record; none, no data server.
  EXPECT_EQ(ServeurDuControle(Tables(), "", guid, serveur), std::nullopt);
  EXPECT_EQ(ServeurDuControle(Tables(), "{SERVI}", "{SERVI}", serveur), serveur);
  EXPECT_EQ(ServeurDuControle(Tables(), "{00000000-0000-0000-0000-000000000000}", "{SERVI}", serveur), 0u);
  EXPECT_TRUE(ExisteUtilisateur(Tables()));
  EXPECT_FALSE(ExisteUtilisateur({}));
}

TEST(ReglesServeurPrincipal, UneTableVideNeContientPersonne) {
  tests::DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  TBaseUTIEssai base;
  EXPECT_FALSE(ExisteUtilisateur({base.Utilisateurs(), base.Affectations(), base.Serveurs()}));
}

TEST(ReglesServeurPrincipal, OngletsActifsSelonEtatEtLien) {
  for (std::string_view onglet : {IdOngletPublication, IdOngletUtilisateurs, IdOngletSecurite, IdOngletConnexion}) {
    SCOPED_TRACE(std::string(onglet));
    const bool protege = onglet != IdOngletConnexion;
    EXPECT_EQ(OngletProtege(onglet), protege);
    for (TypeEtatZkServeur e : {EHS_SuspendreRecherche, EHS_DeconnecteDuControleur, EHS_ConnecteAuControleur})
      EXPECT_EQ(OngletActifDansEtat(onglet, e), !protege) << NomEtatZkServeur(e);
    for (TypeEtatZkServeur e :
         {EHS_ConnexionPrete, EHS_Logue, EHS_ServeurInactif, EHS_EnCoursDActivation, EHS_ServeurActif})
      EXPECT_TRUE(OngletActifDansEtat(onglet, e)) << NomEtatZkServeur(e);
    EXPECT_TRUE(PageAutoriseeSelonLien(onglet, true));
    EXPECT_EQ(PageAutoriseeSelonLien(onglet, false), !protege);
  }
  EXPECT_FALSE(AffichageVisibleSelonBase(IdAffichageConflitsBase, false));
  EXPECT_TRUE(AffichageVisibleSelonBase(IdAffichageConflitsBase, true));
  EXPECT_TRUE(AffichageVisibleSelonBase(IdAffichageAffectation, false));
}

TEST(ReglesPublication, VerdictsDeLaSaisieDUnPort) {
  struct TCas {
    const char* Texte;
    bool Avertir;
    bool Accepte;
    const char* Message;
  };
  const TCas cas[] = {
      {"49152", true, true, ""},
      {"65535", true, true, ""},
      {"49151", true, true,
       "49151 est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de compatibilité avec "
       "d'autres applications."},
      {"80", false, true, ""},
      {"http", true, true,
       "80 est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de compatibilité avec "
       "d'autres applications."},
      {"http", false, true, ""},
      {"service-inexistant", true, true,
       "Impossible de trouver le service service-inexistant. Vérifier l'orthographe ou définir le service."},
      {"0", true, false, "0 n'est pas un numéro de port valide."},
      {"65536", true, false, "65536 n'est pas un numéro de port valide."},
      {"-5", true, false, "-5 n'est pas un numéro de port valide."},
      // Not a service name: refused without asking the resolver.
      {"x$(id)", true, false, "x$(id) n'est pas un numéro de port valide."},
      {"../80", true, false, "../80 n'est pas un numéro de port valide."},
      {"", true, false, " n'est pas un numéro de port valide."},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Texte);
    const TVerdictSaisiePort v = JugerSaisiePort(c.Texte, TypeDefinitionProtocole::TCP, c.Avertir);
    EXPECT_EQ(v.Accepte, c.Accepte);
    EXPECT_EQ(v.Message, c.Message);
  }
  EXPECT_TRUE(EstNomDeService("http-alt"));
  EXPECT_FALSE(EstNomDeService("1234"));
  EXPECT_FALSE(EstNomDeService("a.b"));
  EXPECT_EQ(SansBlancs(" 4 9\t152 "), "49152");
}

TEST(ReglesPublication, AdressesNormaliseesEtListeTriee) {
  EXPECT_EQ(AdresseIPNormalisee(" 10. 0. 0. 1"), "10.0.0.1");
  EXPECT_EQ(AdresseIPNormalisee("192.168.1.1"), "192.168.1.1");
  EXPECT_EQ(AdresseIPNormalisee("serveur.ecole.fr"), std::nullopt);
  EXPECT_EQ(AdresseIPNormalisee("10.0.0.256"), std::nullopt);

  const std::vector<std::string> une{"192.168.1.1"};
  std::vector<std::string> r;
  EXPECT_EQ(AjouterAdresse(une, " 10.0.0.2 ", r), TRefusAdresse::Aucun);
  EXPECT_EQ(r, (std::vector<std::string>{"10.0.0.2", "192.168.1.1"}));
  EXPECT_EQ(AjouterAdresse(une, "192.168.1.1", r), TRefusAdresse::Doublon);
  EXPECT_EQ(AjouterAdresse(une, "192.168.1", r), TRefusAdresse::Invalide);

  const std::vector<std::string> trois{"10.0.0.1", "10.0.0.2", "10.0.0.3"};
  struct TCas {
    size_t Rang;
    const char* Texte;
    TRefusAdresse Refus;
  };
  for (const TCas& c : {TCas{1, "10.0.0.3", TRefusAdresse::Doublon}, TCas{1, "10.0.0.1", TRefusAdresse::Doublon},
                        TCas{1, "10.0.0.2", TRefusAdresse::SansChangement}, TCas{0, "x", TRefusAdresse::Invalide},
                        TCas{2, "1.2.3.4", TRefusAdresse::Aucun}}) {
    SCOPED_TRACE(c.Texte);
    EXPECT_EQ(ModifierAdresse(trois, c.Rang, c.Texte, r), c.Refus);
  }
  EXPECT_EQ(r, (std::vector<std::string>{"1.2.3.4", "10.0.0.1", "10.0.0.2"}));
  EXPECT_EQ(AdressesRestantes(trois, {0, 2}), std::vector<std::string>{"10.0.0.2"});
  EXPECT_EQ(EnsembleTrie({"b", "a", "b"}), (std::vector<std::string>{"a", "b"}));
}

TEST(ReglesPublication, PortSelonLeProtocole) {
  EXPECT_EQ(PortApresChangementProtocole("80", true), "443");
  EXPECT_EQ(PortApresChangementProtocole("8080", true), std::nullopt);
  EXPECT_EQ(PortApresChangementProtocole("443", false), "80");
  EXPECT_EQ(PortApresChangementProtocole("443", true), std::nullopt);
  EXPECT_EQ(PortApresChangementProtocole("80", false), std::nullopt);
}

TEST(ReglesPublication, EtatsDesControlesDUnServeurDeDonnees) {
  using E = TEtatChamp;
  // One card, administrator, launched: the address and the name read-only, the port editable until in service.
  TSituationPublication s{true, true, false, true, false, 1, false, true};
  TEtatsControlesPublication e = EtatsControlesServeurDonnees(s);
  EXPECT_TRUE(e.RadiosCartes);
  EXPECT_EQ(e.AdresseUneCarte, (E{true, true}));
  EXPECT_EQ(e.NomUneCarte, (E{true, true}));
  EXPECT_EQ(e.PortUneCarte, (E{true, false}));
  EXPECT_EQ(e.NomPlusieurs, (E{false, false}));
  EXPECT_FALSE(e.Toutes || e.Uniquement || e.Combo);
  EXPECT_EQ(e.NomPublication, (E{true, false}));
  EXPECT_FALSE(e.ListeAdresses);
  s.EnService = true;
  e = EtatsControlesServeurDonnees(s);
  EXPECT_EQ(e.PortUneCarte, (E{true, true}));
  EXPECT_EQ(e.NomPublication, (E{true, true}));
  EXPECT_EQ(e.PortPublic, (E{true, true}));
  // Several cards, not launched, two addresses, "Uniquement" checked: everything open.
  s = {true, false, true, false, false, 2, true, false};
  e = EtatsControlesServeurDonnees(s);
  EXPECT_EQ(e.NomPlusieurs, (E{true, false}));
  EXPECT_EQ(e.PortPlusieurs, (E{true, false}));
  EXPECT_TRUE(e.Uniquement && e.Toutes && e.Combo && e.ListeAdresses);
  s.NombreAdresses = 1;
  EXPECT_FALSE(EtatsControlesServeurDonnees(s).Uniquement);
  // Not administrator: every control disabled, nothing to change.
  for (bool une : {true, false}) {
    const TEtatsControlesPublication n = EtatsControlesServeurDonnees({false, une, !une, false, false, 3, true, false});
    EXPECT_EQ(n, TEtatsControlesPublication{}) << une;
  }
}

TEST(ReglesPublication, EtatsDesControlesDUnServeurSecondaire) {
  using E = TEtatChamp;
  TSituationPublication s{true, true, false, true, false, 1, false, true};
  TEtatsControlesPublication e = EtatsControlesServeurSecondaire(s);
  EXPECT_EQ(e.RacineUneCarte, (E{true, false}));
  EXPECT_TRUE(e.ProtocolesUneCarte);
  EXPECT_FALSE(e.ProtocolesPlusieurs);
  EXPECT_EQ(e.AdressePublique, (E{true, false}));
  EXPECT_EQ(e.NomPublication, E{});
  EXPECT_FALSE(e.ListeAdresses);
  s.EnService = true;
  e = EtatsControlesServeurSecondaire(s);
  EXPECT_EQ(e.RacineUneCarte, (E{true, true}));
  EXPECT_FALSE(e.ProtocolesUneCarte);
  // The host list is enabled whenever the one-card button is not both visible and checked.
  EXPECT_TRUE(EtatsControlesServeurSecondaire({false, false, true, false, false, 2, false, false}).ListeAdresses);
}

TEST(ReglesPublication, PanneauxDesCartesEtTitres) {
  EXPECT_EQ(PanneauxCartes(false, 1), (TPanneauxCartes{false, true, true, true}));
  EXPECT_EQ(PanneauxCartes(true, 1), (TPanneauxCartes{true, false, true, false}));
  EXPECT_EQ(PanneauxCartes(true, 0), (TPanneauxCartes{true, false, true, false}));
  EXPECT_EQ(PanneauxCartes(true, 2), (TPanneauxCartes{true, false, false, true}));
  EXPECT_EQ(TitreConfigurationServeurSecondaire(true), "Configuration du serveur HTTP");
  EXPECT_EQ(TitreConfigurationServeurSecondaire(false), "Configuration du Service Web");
  // The public URL the secondary frame shows: no public address, host SRV.
  TypeParametresPublication p;
  p.NomMachineLocal = "SRV";
  p.PortTcpEcoute = "80";
  EXPECT_EQ(UrlPubliquePublication(p).rfind("http://srv", 0), 0u) << UrlPubliquePublication(p);
  p.Chiffre = true;
  p.PortTcpEcoute = "443";
  EXPECT_EQ(UrlPubliquePublication(p).rfind("https://srv", 0), 0u) << UrlPubliquePublication(p);
}

// The title panel's summaries: counts in words, the time of day of the archive, the folder when there is one.
TEST(ReglesServeurPrincipal, ResumesSauvegardeEtArchivage) {
  struct TCas {
    std::string Obtenu, Attendu;
  };
  const TCas cas[] = {
      {ResumeSauvegarde(0, ""), "1 sauvegarde par jour"},
      {ResumeSauvegarde(1, "/srv/sauv"), "1 sauvegarde par jour, dans /srv/sauv"},
      {ResumeSauvegarde(6, "/srv/sauv"), "6 sauvegardes par jour, dans /srv/sauv"},
      {ResumeArchivage(22.5 / 24, 7, "/srv/arch"), "Chaque jour à 22:30, 7 archives conservées, dans /srv/arch"},
      // A date with its time: only the time counts; 23:59:59.9 rounds to midnight.
      {ResumeArchivage(45000 + 8.0 / 24, 1, ""), "Chaque jour à 08:00, 1 archive conservée"},
      {ResumeArchivage(0.9999999, 30, ""), "Chaque jour à 00:00, 30 archives conservées"},
  };
  for (const TCas& c : cas) EXPECT_EQ(c.Obtenu, c.Attendu);
}

}  // namespace
}  // namespace korvo
