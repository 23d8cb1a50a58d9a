// The launcher's plannings on a user base with its services: the rights as a table of users (an empty user table
// grants nothing), the rows in name order with their six texts, creation (empty name, name in use, the creator
// made administrator), renaming and deletion refused while open, the drag deletion and the context menu by
// selection and by the system services' states (the units through a systemctl double), the opening's argv (spawn
// double, the GUID checked), the service request's fields.
#include "ServeurGraphique/Demarrage/PlanningsLanceur.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseUTIEssai.h"
#include "ConfigAdminEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Guid.h"
#include "ServeurGraphique/Demarrage/FabriquesServeurDonnees.h"
#include "bases/Utilisateurs/ServicesBaseUtilisateurs.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

template <class F>
void EnTransaction(TBaseXiUTI* base, F travail) {
  TRef<ITransactionBase> transaction = base->CreerTransaction(false);
  travail();
  transaction->Commit();
}

class TLanceurDouble : public ILanceurProgramme {
 public:
  bool Lancer(const std::vector<std::string>& arguments, const fs::path& dossier) override {
    Arguments = arguments;
    Dossier = dossier;
    return Reussite;
  }
  std::vector<std::string> Arguments;
  fs::path Dossier;
  bool Reussite = true;
};

class TServicesDouble : public IServicesSystemePlanning {
 public:
  bool EstInstalle(const std::string& nom) override { return Installe && nom == Nom; }
  uint32_t Etat(const std::string&) override { return EtatService; }
  bool IlExisteUnServiceDuProduit() override { return UnService; }
  std::string Nom;
  bool Installe = false;
  uint32_t EtatService = 0;
  bool UnService = false;
};

class TInstanciateurDouble : public TObjetInterfacable, public virtual IInstanciateurParametresServiceNT {
  KORVO_CLASSE(TInstanciateurDouble, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IInstanciateurParametresServiceNT)
 public:
  TInstanciateurDouble() : TObjetInterfacable(false) {}
  TRef<IParametresServicesNT> CreerParametresServiceNT(const std::string& cle) override {
    return Reel->CreerParametresServiceNT(cle);
  }
  TRef<IInstanciateurParametresServiceNT> Reel;
};

class PlanningsLanceur : public testing::Test {
 protected:
  void SetUp() override {
    FBase->SetIdentifiantBase("{6C1F4E27-0B7A-4C35-9E21-7D3A5B8C9F10}");
    FBase->CreerArticlesInitiaux(false);
    auto utilisateurs = FBase.Service<IServiceUtilisateur>();
    utilisateurs->Creer("Mme", "Dupont", "Anaïs", TypeLoginChiffre::De("adupont"), GU_Standard, FAdmin);
    utilisateurs->ModifierAdminPotentiel(FAdmin, true);
    utilisateurs->Creer("M.", "Martin", "Paul", TypeLoginChiffre::De("pmartin"), GU_Standard, FSimple);
    FSuperviseur = FBase.Utilisateurs()->NumeroSuperviseur();
    ASSERT_NE(FSuperviseur, 0u);
    FPremier = FBase.Serveurs()->NumeroServeurNonSupprimable();
    FBase.Serveurs()->SetNumeroServeurNonSupprimable(0);
    FBase.Serveurs()->SetMonoServeur(false);
    ASSERT_TRUE(FPlannings.Creer("Lycée", FAdmin, FLycee).Accepte);
    ASSERT_TRUE(FPlannings.Creer("Collège", FSuperviseur, FCollege).Accepte);
    // The controller gives every data server its GUID.
    for (uint32_t numero : {FLycee, FCollege}) {
      TypeServeurDonnees s = Serveur(numero);
      s.GUID = TGUID::Nouveau().EnChaine();
      EnTransaction(FBase.Xi.get(), [&] { FBase.Serveurs()->Modifier(numero, s); });
    }
  }

  void DefinirEtat(uint32_t numero, TypeEtatServeur etat) {
    TypeServeurDonnees s;
    ASSERT_TRUE(FBase.Serveurs()->LireSiExiste(numero, s));
    s.Etat = etat;
    EnTransaction(FBase.Xi.get(), [&] { FBase.Serveurs()->Modifier(numero, s); });
  }

  TypeServeurDonnees Serveur(uint32_t numero) {
    TypeServeurDonnees s;
    EXPECT_TRUE(FBase.Serveurs()->LireSiExiste(numero, s));
    return s;
  }

  tests::DossierTemporaire FDossier;
  tests::TCleInstallationEssai FCle{FDossier.Chemin()};
  tests::TBaseUTIEssai FBase;
  TPlanningsLanceur FPlannings{FBase.Xi.get()};
  uint32_t FAdmin = 0, FSimple = 0, FSuperviseur = 0, FPremier = 0, FLycee = 0, FCollege = 0;
};

TEST_F(PlanningsLanceur, DroitsEtTitre) {
  struct TCas {
    const char* Nom;
    uint32_t Utilisateur;
    bool Administre;
    std::string Titre, Droits;
  };
  const TCas cas[] = {
      {"super utilisateur", FSuperviseur, true, "Plannings de " + FBase.Utilisateurs()->NomAffichage(FSuperviseur), ""},
      {"administrateur potentiel", FAdmin, true, "Plannings de Mme Dupont Anaïs", ""},
      {"ni l'un ni l'autre", FSimple, false, "Plannings",
       "Vos droits d'accès sont insuffisants. Vous n'avez pas les autorisations pour administrer un planning"},
      {"personne", 0, false, "", ""},
      {"inconnu", 999, false, "", ""},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(FPlannings.PeutAdministrer(c.Utilisateur), c.Administre);
    std::string titre, droits;
    FPlannings.Titre(c.Utilisateur, titre, droits);
    EXPECT_EQ(titre, c.Titre);
    EXPECT_EQ(droits, c.Droits);
  }
  // An empty user table, or none at all, grants nothing.
  tests::TBaseUTIEssai vide;
  EXPECT_FALSE(TPlanningsLanceur(vide.Xi.get()).PeutAdministrer(1));
  EXPECT_FALSE(TPlanningsLanceur(nullptr).PeutAdministrer(1));
  EXPECT_TRUE(TPlanningsLanceur(nullptr).Plannings().empty());
}

TEST_F(PlanningsLanceur, LignesDansLOrdreDesNomsEtLeursTextes) {
  TypeServeurDonnees lycee = Serveur(FLycee);
  lycee.NomPublie = "Lycée Hugo";
  lycee.FichierBase = "/srv/bases/lycee.zek";
  lycee.ParametresPublication.NomMachineLocal = "poste-a";
  lycee.Etat = ES_EnService;
  EnTransaction(FBase.Xi.get(), [&] { FBase.Serveurs()->Modifier(FLycee, lycee); });
  std::vector<std::string> noms;
  for (const TPlanningLanceur& p : FPlannings.Plannings()) noms.push_back(p.Serveur.NomSysteme);
  EXPECT_EQ(noms, (std::vector<std::string>{"Collège", "Lycée", "MonoServeur"}));
  TPlanningLanceur p;
  ASSERT_TRUE(FPlannings.Lire(FLycee, p));
  // The creator administers the planning; the super user is never listed.
  EXPECT_EQ(
      TPlanningsLanceur::TextesColonnes(p),
      (std::vector<std::string>{"Planning en service", "Lycée", "Lycée Hugo", "lycee.zek", "poste-a", "adupont"}));
  ASSERT_TRUE(FPlannings.Lire(FCollege, p));
  EXPECT_EQ(TPlanningsLanceur::TextesColonnes(p),
            (std::vector<std::string>{"Planning fermé", "Collège", "", "", "", ""}));
  EXPECT_EQ(TPlanningsLanceur::TexteEtat(ES_Lance), "Planning arrêté");
}

TEST_F(PlanningsLanceur, CreationRenommageSuppression) {
  uint32_t cree = 7;
  // An empty name creates nothing, without a word.
  for (const char* vide : {"", "   "}) {
    const TResultatPlanning r = FPlannings.Creer(vide, FAdmin, cree);
    EXPECT_FALSE(r.Accepte);
    EXPECT_TRUE(r.Message.empty());
    EXPECT_EQ(cree, 0u);
  }
  // A name in use, also with blanks around it.
  TResultatPlanning r = FPlannings.Creer("  Lycée ", FAdmin, cree);
  EXPECT_FALSE(r.Accepte);
  EXPECT_EQ(r.Message, "Ce nom est déjà utilisé dans la liste !");
  EXPECT_EQ(r.Titre, "Création impossible !");
  EXPECT_EQ(FPlannings.Plannings().size(), 3u);
  ASSERT_TRUE(FPlannings.Creer(" École ", FSuperviseur, cree).Accepte);
  EXPECT_EQ(Serveur(cree).NomSysteme, "École");

  // Renaming: to a name in use refused, the old name kept; in service refused; to itself accepted.
  r = FPlannings.Renommer(cree, "Collège");
  EXPECT_EQ(r.Message, "Ce nom est déjà utilisé dans la liste !");
  EXPECT_EQ(Serveur(cree).NomSysteme, "École");
  EXPECT_TRUE(FPlannings.Renommer(cree, "École primaire").Accepte);
  EXPECT_EQ(Serveur(cree).NomSysteme, "École primaire");
  EXPECT_FALSE(FPlannings.Renommer(cree, "  ").Accepte);
  DefinirEtat(cree, ES_EnService);
  EXPECT_FALSE(FPlannings.Renommer(cree, "Autre").Accepte);
  EXPECT_EQ(Serveur(cree).NomSysteme, "École primaire");

  // An open planning is not deletable; a stopped one is.
  for (TypeEtatServeur etat : {ES_Lance, ES_EnService}) {
    DefinirEtat(cree, etat);
    r = FPlannings.Supprimer(cree);
    EXPECT_FALSE(r.Accepte);
    EXPECT_EQ(r.Message, "Il est impossible de supprimer un planning ouvert !");
    EXPECT_TRUE(FPlannings.RequeteSuppression({cree}).empty());
  }
  DefinirEtat(cree, ES_Arrete);
  EXPECT_EQ(FPlannings.RequeteSuppression({cree}), "École primaire");
  // Two rows: no drag deletion.
  EXPECT_TRUE(FPlannings.RequeteSuppression({cree, FLycee}).empty());
  EXPECT_TRUE(FPlannings.Supprimer(cree).Accepte);
  EXPECT_EQ(FPlannings.NumeroDeNom("École primaire"), 0u);
  EXPECT_FALSE(FPlannings.Supprimer(cree).Accepte);
}

TEST_F(PlanningsLanceur, MenuContextuel) {
  tests::DossierTemporaire racine;
  tests::SystemctlDouble systemctl(racine.Chemin());
  TRef<IInformationApplication> information = CreerInformationApplicationServeurDonnees(false);
  TInstanciateurDouble instanciateur;
  instanciateur.Reel = CreerRef<TInstanciateurParametresServiceNTServeurZKModeLanceur>(information.get(), nullptr);
  const std::string nom = instanciateur.CreerParametresServiceNT(Serveur(FLycee).GUID)->GetNomService();
  TServicesSystemePlanning reels;

  // Two rows, or none, or an unreadable one: no menu.
  EXPECT_FALSE(FPlannings.Menu({FLycee, FCollege}, reels, &instanciateur, false).Present);
  EXPECT_FALSE(FPlannings.Menu({}, reels, &instanciateur, false).Present);
  EXPECT_FALSE(FPlannings.Menu({999}, reels, &instanciateur, false).Present);

  struct TCas {
    const char* Nom;
    const char* EtatUnite;  // nullptr: no unit
    TypeEtatServeur Etat;
    TEtatsMenuPlanning Attendu;
  };
  const TCas cas[] = {
      {"arrêté sans service", nullptr, ES_Arrete, {true, true, true, true, false, false, false, false, false}},
      {"lancé, service arrêté", "inactive", ES_Lance, {true, false, false, false, true, false, true, true, false}},
      {"service actif", "active", ES_EnService, {true, false, false, false, false, true, true, true, false}},
      {"service en démarrage", "activating", ES_Arrete, {true, true, true, false, false, false, true, true, false}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    DefinirEtat(FLycee, c.Etat);
    const fs::path unite = systemctl.Unites() / (nom + ".service");
    if (c.EtatUnite) {
      tests::EcrireTexte(unite, "[Unit]\nDescription=Korvo - ZK Lycée\n[Service]\nExecStart=/usr/bin/true\n");
      systemctl.SetEtat(nom + ".service", c.EtatUnite);
    } else {
      fs::remove(unite);
      systemctl.SetEtat(nom + ".service", "");
    }
    const TEtatsMenuPlanning menu = FPlannings.Menu({FLycee}, reels, &instanciateur, false);
    EXPECT_EQ(menu, c.Attendu);
    // "Lancer" and "Arrêter" never both.
    EXPECT_FALSE(menu.LancerActif && menu.ArreterActif);
  }
  // The internal menu's item; no service description: no service command.
  TServicesDouble services;
  EXPECT_TRUE(FPlannings.Menu({FCollege}, services, &instanciateur, true).VoirGuidVisible);
  const TEtatsMenuPlanning sansDescription = FPlannings.Menu({FCollege}, services, nullptr, false);
  EXPECT_FALSE(sansDescription.InstallerActif || sansDescription.SupprimerServiceActif);
  EXPECT_TRUE(sansDescription.OuvrirActif);

  // The request for the configuration tool.
  TypeParamGestionServiceWindows p;
  ASSERT_TRUE(FPlannings.ParametresService(FLycee, TypeGenreActionServiceWindows::GASW_Creation, information.get(),
                                           instanciateur, p));
  EXPECT_EQ(p.Action, TypeGenreActionServiceWindows::GASW_Creation);
  EXPECT_EQ(p.Identifiant, nom);
  EXPECT_EQ(p.NomApplication, information->VersionEnChaine(1, 2) + " (Lycée)");
  EXPECT_EQ(p.LigneDeCommande, "-Serveur " + Serveur(FLycee).GUID);
  EXPECT_FALSE(p.Titre.empty());
  EXPECT_FALSE(FPlannings.ParametresService(999, TypeGenreActionServiceWindows::GASW_Creation, information.get(),
                                            instanciateur, p));
}

TEST_F(PlanningsLanceur, OuvertureParArgv) {
  TLanceurDouble lanceur;
  const fs::path programme = "/opt/zekora/bin/zekora-serveur";
  const std::string guid = Serveur(FLycee).GUID;
  ASSERT_TRUE(FPlannings.Ouvrir(FLycee, programme, lanceur).Accepte);
  EXPECT_EQ(lanceur.Arguments, (std::vector<std::string>{programme.string(), "-Serveur", guid}));
  EXPECT_EQ(lanceur.Dossier, programme.parent_path());
  // Open elsewhere: refused, nothing started.
  lanceur.Arguments.clear();
  DefinirEtat(FLycee, ES_Lance);
  const TResultatPlanning r = FPlannings.Ouvrir(FLycee, programme, lanceur);
  EXPECT_FALSE(r.Accepte);
  EXPECT_EQ(r.Message, "Il est déjà ouvert par un autre Serveur Zekora.");
  EXPECT_EQ(r.Titre, "Impossible de lancer ce planning.");
  EXPECT_TRUE(lanceur.Arguments.empty());
  // A spawn that fails is refused.
  DefinirEtat(FLycee, ES_Arrete);
  lanceur.Reussite = false;
  EXPECT_FALSE(FPlannings.Ouvrir(FLycee, programme, lanceur).Accepte);
  // The GUID is checked before anything is started.
  for (const char* mauvais :
       {"", "-x", "{6C1F4E27-0B7A-4C35-9E21-7D3A5B8C9F10} -y", "6C1F4E27-0B7A-4C35-9E21-7D3A5B8C9F10"})
    EXPECT_TRUE(ArgumentsOuverturePlanning(programme, mauvais).empty()) << mauvais;
  // The real spawn: the program runs with exactly its argv in its folder.
  tests::DossierTemporaire dossier;
  const fs::path script = dossier.Chemin() / "programme";
  tests::EcrireTexte(script, "#!/bin/sh\npwd > sortie\nfor a in \"$@\"; do echo \"$a\" >> sortie; done\n");
  fs::permissions(script, fs::perms::owner_all);
  TLanceurProgrammePosix posix;
  ASSERT_TRUE(posix.Lancer(ArgumentsOuverturePlanning(script, guid), dossier.Chemin()));
  std::string sortie;
  for (int i = 0; i < 200 && sortie.find(guid) == std::string::npos; ++i) {
    usleep(10000);
    sortie = tests::LireTexte(dossier.Chemin() / "sortie");
  }
  EXPECT_EQ(sortie, fs::canonical(dossier.Chemin()).string() + "\n-Serveur\n" + guid + "\n");
  EXPECT_FALSE(posix.Lancer({(dossier.Chemin() / "absent").string()}, dossier.Chemin()));
}

TEST(ResultatRaccourci, TextesDesCodes) {
  struct TCas {
    int32_t Code;
    bool Accepte;
    std::string Message, Titre;
  };
  const TCas cas[] = {
      {0, true, "Raccourci créé.", ""},
      {1, false, "Le raccourci n'a pas pu être créé !", ""},
      {2, false, "Impossible de créer le raccourci car un raccourci portant le même nom existe déjà.", ""},
      {3, false, "Le nom du planning ne doit pas comporter les caractères suivants : _:*?\"<>|",
       "Echec à la création du raccourci"},
  };
  for (const TCas& c : cas) {
    const TResultatPlanning r = ResultatRaccourci(c.Code);
    EXPECT_EQ(r.Accepte, c.Accepte);
    EXPECT_EQ(r.Message, c.Message);
    EXPECT_EQ(r.Titre, c.Titre);
  }
}

}  // namespace
}  // namespace korvo
