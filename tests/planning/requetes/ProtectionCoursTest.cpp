// Parent courses and the access protection of courses and rooms, on the planning base in use: who may change a
// protected course or room (owner, administrator of the served data server, a listed copy, a member of a listed
// group), a child judged by its parent's rows, the walk of a course and its children, and the cursors put back.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "BaseUTIEssai.h"
#include "Librairies/ReseauKorvo/GestionUtilisateurConnecte.h"
#include "PlanningRequetesEssai.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/requetes/RequetesAdministreUtilisateur.h"
#include "planning/schema/MajGlobalesTablesXiZK.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_ProtectionCours.h"
#include "planning/schema/TableZK_ProtectionRessource.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "tables/I_TransactionBase.h"

namespace korvo::tests {
namespace {

using V = std::vector<uint32_t>;

class TUtilisateurConnecteEssai : public TGestionUtilisateurConnecte {
  KORVO_CLASSE(TUtilisateurConnecteEssai, TGestionUtilisateurConnecte)
 public:
  TUtilisateurConnecteEssai() : TGestionUtilisateurConnecte(nullptr) {}
  uint32_t GetNumeroUtilisateur() override { return NumeroUtilisateur; }
  uint32_t NumeroUtilisateur = 0;
};

// The simulation state of the base's transactions, set by the test.
class TSimulationEssai : public TObjetInterfacable, public virtual IBaseTrans {
  KORVO_CLASSE(TSimulationEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IBaseTrans)
 public:
  TSimulationEssai() : TObjetInterfacable(false) {}
  TRef<ITransactionBase> CreerTransaction(bool) override { return nullptr; }
  TRef<ITransactionBase> GetTransactionCourante() override { return nullptr; }
  bool SetTransactionCourante(ITransactionBase*) override { return false; }
  bool EnSimulation() override { return Simulation; }
  TGestionnaireInvocateursMultiples* GetInvocateurs() override { return nullptr; }
  void EntrerSimulation() override {}
  void SortirSimulation() override {}
  bool Simulation = false;
};

class Protection : public ::testing::Test {
 public:
  Protection() {
    maj->MettreAJour(0, static_cast<TBaseXi*>(p.Base.get()));
    A.BaseUtilisateurs = uti.Xi.get();
    TypeServeurDonnees s;
    s.GUID = "{S}";
    s.NomSysteme = "S";
    const uint32_t serveur = uti.Serveurs()->CreerArticle(s);
    A.AffecterNumeroServeurDonneesCourant(serveur);
    const uint32_t admins = Groupe("Admins", GA_Admin);
    const uint32_t profs = Groupe("Profs", GA_Modif);
    const uint32_t autres = Groupe("Autres", GA_Modif);
    gProfs = p.Base->XiCopieGroupeUtilisateur->CreerArticle(TypeCopieGroupeUtilisateur{0, profs, "Profs"});
    p.Base->XiCopieGroupeUtilisateur->CreerArticle(TypeCopieGroupeUtilisateur{0, autres, "Autres"});
    proprio = Personne("Proprio", serveur, autres);
    admin = Personne("Admin", serveur, admins);
    liste = Personne("Liste", serveur, autres);
    membre = Personne("Membre", serveur, profs);
    autre = Personne("Autre", serveur, autres);
  }
  ~Protection() override {
    A.BaseUtilisateurs = nullptr;
    TRequetesAdministreUtilisateur::AffecterIdentifiantServeurDonneesCourant(0);
    maj->MettreAJour(0, nullptr);
  }
  uint32_t Groupe(const std::string& ANom, TypeGenreAutorisation AAutorisation) {
    TypeGroupeUtilisateurs g;
    g.Nom = ANom;
    g.Autorisations = AAutorisation;
    return uti.Groupes()->CreerArticle(g);
  }
  // A user of the user base assigned to the group on the data server, and its copy.
  uint32_t Personne(const std::string& ANom, uint32_t AServeur, uint32_t AGroupe) {
    TypeUtilisateur u;
    u.Nom = ANom;
    u.LoginUtilisateur = TypeLoginChiffre::De(ANom);
    const uint32_t n = uti.Utilisateurs()->CreerArticle(u);
    uti.Affectations()->CreerArticle(TypeAffectationUtilisateur{0, AServeur, AGroupe, n});
    return p.Base->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, n, ANom, "", 0});
  }
  void Connecter(uint32_t ACopie) {
    utilisateur->NumeroUtilisateur = ACopie == 0 ? 0 : p.Base->XiCopieUtilisateur->Contenu(ACopie)->NoOriginal;
  }
  uint32_t Cours(TypeParenteCours AParente, TypeProtectionAcces AProtection, uint32_t AProprietaire) {
    const uint32_t n = p.P.Cours(APoser, 0, 2, TypeDomaine::Intervalle(1, 10), AParente);
    TypeCours c = *p.Base->XiCours->Contenu(n);
    c.Protection = AProtection;
    c.Proprietaire = AProprietaire;
    p.Base->XiCours->ModifierArticle(n, c);
    return n;
  }
  void ProtegerCours(uint32_t ACours, const TypeAdministre& AAdministre) {
    p.Base->XiProtectionCours->CreerArticle(TypeProtectionCours{0, ACours, AAdministre});
  }
  uint32_t Ressource(TypeGenreRessource AGenre, const std::string& ANom, TypeProtectionAcces AProtection,
                     uint32_t AProprietaire) {
    const uint32_t n = p.P.Ressource(AGenre, ANom, 0, AGenre == Salle ? 1 : 0);
    TypeRessource r = *p.Base->XiRessource->Contenu(n);
    r.Protection = AProtection;
    r.Proprietaire = AProprietaire;
    p.Base->XiRessource->ModifierArticle(n, r);
    return n;
  }
  uint32_t ProtegerRessource(uint32_t ARessource, const TypeAdministre& AAdministre) {
    return p.Base->XiProtectionRessource->CreerArticle(
        TypeProtectionRessource{0, p.Base->XiRessource->Contenu(ARessource)->Genre, ARessource, AAdministre});
  }

  TRef<TUtilisateurConnecteEssai> utilisateur{CreerRef<TUtilisateurConnecteEssai>()};
  TPlanningRequetes p{TPlanningRequetes::JoursLundiAVendredi(), utilisateur.get()};
  TBaseUTIEssai uti;
  TRef<TMajGlobalesTablesXiZK> maj{CreerRef<TMajGlobalesTablesXiZK>()};
  TRequetesAdministreUtilisateur& A = *p.R.AdministreUtilisateur;
  uint32_t gProfs = 0, proprio = 0, admin = 0, liste = 0, membre = 0, autre = 0;
};

TEST_F(Protection, QuiPeutModifierUnCoursProtege) {
  const uint32_t libre = Cours(CoursSimple, AccesLibre, proprio);
  const uint32_t protege = Cours(CoursSimple, AccesProtege, proprio);
  ProtegerCours(protege, {User, liste});
  ProtegerCours(protege, {Grp, gProfs});
  // A child: its own owner, its parent's rows; a row of the child itself does not count.
  const uint32_t pere = Cours(CoursPere, AccesProtege, proprio);
  const uint32_t fils = Cours(CoursFils, AccesProtege, autre);
  p.P.Parente(pere, fils);
  ProtegerCours(pere, {User, liste});
  ProtegerCours(fils, {User, membre});
  struct Cas {
    const char* Qui;
    uint32_t Connecte;
    bool Libre, Protege, Fils;
  } cas[] = {
      // who, connected copy, unprotected course / protected course / child are protected from them
      {"propriétaire", proprio, false, false, true}, {"administrateur du serveur", admin, false, false, false},
      {"copie listée", liste, false, false, false},  {"membre d'un groupe listé", membre, false, false, true},
      {"autre", autre, false, true, false},          {"personne", 0, false, true, true},
  };
  for (const Cas& k : cas) {
    Connecter(k.Connecte);
    EXPECT_EQ(CoursEstProtege(libre), k.Libre) << k.Qui;
    EXPECT_EQ(CoursEstProtege(protege), k.Protege) << k.Qui;
    EXPECT_EQ(CoursEstProtege(fils), k.Fils) << k.Qui;
  }
  EXPECT_FALSE(CoursEstProtege(9999));
  // A group copy of the owner's number is not the owner.
  const uint32_t sansLigne = Cours(CoursSimple, AccesProtege, autre);
  ASSERT_TRUE(p.Base->XiCours->Curseur()->Acceder(sansLigne));
  EXPECT_FALSE(AccesAutoriseCoursCourant({Grp, autre}));
  EXPECT_TRUE(AccesAutoriseCoursCourant({User, autre}));
}

TEST_F(Protection, SeulesLesSallesSontProtegeesEtJamaisEnSimulation) {
  const uint32_t salle = Ressource(Salle, "S1", AccesProtege, proprio);
  ProtegerRessource(salle, {User, liste});
  ProtegerRessource(salle, {Grp, gProfs});
  const uint32_t salleLibre = Ressource(Salle, "S2", AccesLibre, proprio);
  const uint32_t prof = Ressource(Professeur, "P", AccesProtege, proprio);
  const uint32_t cours = Cours(CoursSimple, AccesProtege, proprio);
  struct Cas {
    const char* Qui;
    uint32_t Connecte;
    bool Salle;
  } cas[] = {{"propriétaire", proprio, false},
             {"administrateur du serveur", admin, false},
             {"copie listée", liste, false},
             {"membre d'un groupe listé", membre, false},
             {"autre", autre, true}};
  for (const Cas& k : cas) {
    Connecter(k.Connecte);
    EXPECT_EQ(RessourceEstProtegee(salle), k.Salle) << k.Qui;
    EXPECT_FALSE(RessourceEstProtegee(salleLibre)) << k.Qui;
    EXPECT_FALSE(RessourceEstProtegee(prof)) << k.Qui;
  }
  EXPECT_FALSE(RessourceEstProtegee(9999));
  // No connected user (copy 0): an owned protected room is protected, one owned by nobody is not (copy 0 is its
  // owner, as for courses); a copy number that does not exist is still read as an existing article.
  const uint32_t salleSansProprietaire = Ressource(Salle, "S3", AccesProtege, 0);
  Connecter(0);
  EXPECT_TRUE(RessourceEstProtegee(salle));
  EXPECT_FALSE(RessourceEstProtegee(salleSansProprietaire));
  EXPECT_FALSE(RessourceEstProtegee(salleLibre));
  ASSERT_TRUE(p.Base->XiRessource->Curseur()->Acceder(salle));
  EXPECT_THROW(AccesAutoriseRessourceCourante({User, 9999}), EExceptionArticleInexistant);

  Connecter(autre);
  TSimulationEssai simulation;
  TSetupBaseXi::SetBaseTrans(p.Base.get(), &simulation);
  simulation.Simulation = true;
  EXPECT_FALSE(RessourceEstProtegee(salle));
  EXPECT_TRUE(CoursEstProtege(cours));
  simulation.Simulation = false;
  EXPECT_TRUE(RessourceEstProtegee(salle));
  TSetupBaseXi::SetBaseTrans(p.Base.get(), nullptr);
}

TEST_F(Protection, ListesDeProtectionDUneSalle) {
  const uint32_t salle = Ressource(Salle, "S1", AccesProtege, proprio);
  const uint32_t autreSalle = Ressource(Salle, "S2", AccesProtege, proprio);
  ProtegerRessource(salle, {User, membre});
  const uint32_t ligneListe = ProtegerRessource(salle, {User, liste});
  ProtegerRessource(salle, {Grp, gProfs});
  ProtegerRessource(autreSalle, {User, autre});
  EXPECT_EQ(ListeAdministresProtectionRessource(salle, User), (V{liste, membre}));
  EXPECT_EQ(ListeAdministresProtectionRessource(salle, Grp), (V{gProfs}));
  EXPECT_EQ(ListeAdministresProtectionRessource(9999, User), V{});
  EXPECT_EQ(ArticleProtectionRessource(salle, {User, liste}), ligneListe);
  // The first row at or after the person is taken when its person bears the same name: a namesake listed after.
  const uint32_t homonyme = p.Base->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 0, "Autre", "", 0});
  ASSERT_GT(homonyme, autre);
  const uint32_t ligneHomonyme = ProtegerRessource(salle, {User, homonyme});
  EXPECT_EQ(ArticleProtectionRessource(salle, {User, autre}), ligneHomonyme);
  // The row after the administrator is another person's; another room, another kind or a missing copy: none.
  EXPECT_EQ(ArticleProtectionRessource(salle, {User, admin}), 0u);
  EXPECT_EQ(ArticleProtectionRessource(autreSalle, {User, liste}), 0u);
  EXPECT_EQ(ArticleProtectionRessource(salle, {Grp, 9999}), 0u);
  EXPECT_EQ(ArticleProtectionRessource(9999, {User, liste}), 0u);
}

TEST_F(Protection, PereEtFilsAvecLesCurseursRemisEnPlace) {
  auto* cours = p.Base->XiCours->Curseur();
  auto* relation = p.Base->XiRelationParenteCours->Curseur();
  const uint32_t simple = Cours(CoursSimple, AccesLibre, 0);
  const uint32_t pere = Cours(CoursPere, AccesLibre, 0);
  const uint32_t fils1 = Cours(CoursFils, AccesLibre, 0);
  const uint32_t fils2 = Cours(CoursFils, AccesLibre, 0);
  const uint32_t orphelin = Cours(CoursFils, AccesLibre, 0);
  const uint32_t lien1 = p.P.Parente(pere, fils1);
  const uint32_t lien2 = p.P.Parente(pere, fils2);

  ASSERT_TRUE(cours->Acceder(simple));
  EXPECT_FALSE(AccederCoursPereDuCoursCourant());
  ASSERT_TRUE(cours->Acceder(pere));
  EXPECT_TRUE(AccederCoursPereDuCoursCourant());
  EXPECT_EQ(cours->NumeroCourant(), pere);
  ASSERT_TRUE(relation->Acceder(lien1));
  ASSERT_TRUE(cours->Acceder(orphelin));
  EXPECT_FALSE(AccederCoursPereDuCoursCourant());
  EXPECT_EQ(cours->NumeroCourant(), orphelin);
  EXPECT_EQ(relation->NumeroCourant(), lien1);
  ASSERT_TRUE(cours->Acceder(fils2));
  EXPECT_TRUE(AccederCoursPereDuCoursCourant());
  EXPECT_EQ(cours->NumeroCourant(), pere);
  EXPECT_EQ(relation->NumeroCourant(), lien2);

  std::vector<std::pair<uint32_t, uint32_t>> vus;  // (current course, current link)
  auto noter = [&](TBaseXiZK& ABase, const TypeDomaine&) {
    vus.emplace_back(ABase.XiCours->Curseur()->NumeroCourant(),
                     ABase.XiRelationParenteCours->Curseur()->NumeroCourant());
    return false;
  };
  ASSERT_TRUE(cours->Acceder(pere));
  ASSERT_TRUE(relation->Acceder(lien1));
  cours->Contenu.Couleur = 4242;  // an edit of the window not yet written stays
  EXPECT_FALSE(PourCoursCourantEtSesFils(noter, TypeDomaine::Intervalle(1, 2), true));
  EXPECT_EQ(vus, (std::vector<std::pair<uint32_t, uint32_t>>{{pere, lien1}, {fils1, lien1}, {fils2, lien2}}));
  EXPECT_EQ(cours->NumeroCourant(), pere);
  EXPECT_EQ(cours->Contenu.Couleur, TColor(4242));
  EXPECT_EQ(relation->NumeroCourant(), lien1);
  // The first true ends the walk.
  vus.clear();
  EXPECT_TRUE(PourCoursCourantEtSesFils(
      [&](TBaseXiZK& ABase, const TypeDomaine& ADomaine) { return noter(ABase, ADomaine), vus.size() == 1; },
      TypeDomaine(), false));
  EXPECT_EQ(vus.size(), 1u);
  EXPECT_EQ(vus[0].first, fils1);
  // A simple course without children: only itself, when asked.
  vus.clear();
  ASSERT_TRUE(cours->Acceder(simple));
  EXPECT_FALSE(PourCoursCourantEtSesFils(noter, TypeDomaine(), true));
  EXPECT_FALSE(PourCoursCourantEtSesFils(noter, TypeDomaine(), false));
  EXPECT_EQ(vus.size(), 1u);
  // A treatment that raises: the cursors are put back all the same.
  ASSERT_TRUE(cours->Acceder(pere));
  ASSERT_TRUE(relation->Acceder(lien2));
  EXPECT_THROW(PourCoursCourantEtSesFils(
                   [](TBaseXiZK& ABase, const TypeDomaine&) -> bool {
                     ABase.XiCours->Curseur()->Acceder(0);
                     throw std::runtime_error("échec");
                   },
                   TypeDomaine(), false),
               std::runtime_error);
  EXPECT_EQ(cours->NumeroCourant(), pere);
  EXPECT_EQ(relation->NumeroCourant(), lien2);
  // The course rule moves to the parent and back.
  ASSERT_TRUE(cours->Acceder(fils1));
  ASSERT_TRUE(relation->Acceder(lien2));
  EXPECT_TRUE(AccesAutoriseCoursCourant({User, autre}));
  TypeCours c = *p.Base->XiCours->Contenu(fils1);
  c.Protection = AccesProtege;
  p.Base->XiCours->ModifierArticle(fils1, c);
  ASSERT_TRUE(cours->Acceder(fils1));
  EXPECT_FALSE(AccesAutoriseCoursCourant({User, autre}));
  EXPECT_EQ(cours->NumeroCourant(), fils1);
  EXPECT_EQ(relation->NumeroCourant(), lien2);
}

}  // namespace
}  // namespace korvo::tests
