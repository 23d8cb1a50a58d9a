// The rules of the user-profiles screen: the rights table (every shown position on a box, captions and their
// secretariat mark), the category lists by kind and the boxes each category shows, the enabled states (the
// administrators' profile, a used profile for an administrator and for the super user), the dependent changes and
// the work-group rule of a click, the disconnection delay's bounds, the edit refusals, titles and questions; over a
// real user base, a taken name, a new profile's values and the 78 positions written and read back.
#include "ServeurGraphique/Ecrans/ReglesProfilsUtilisateurs.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "DroitsProfilEssai.h"
#include "bases/Utilisateurs/DroitsProfil.h"

namespace korvo::tests {
namespace {

std::vector<int32_t> Positions(const std::vector<const TCaseDroitProfil*>& cases) {
  std::vector<int32_t> r;
  for (const TCaseDroitProfil* c : cases) r.push_back(c->Position);
  return r;
}

const TCaseDroitProfil& Case(const char* nom) {
  const TCaseDroitProfil* c = CaseDroitProfil(nom);
  if (!c) throw std::logic_error(nom);
  return *c;
}

bool D(TypeDroitsProfil& droits, int32_t p) { return ChampDroitProfil(droits, p); }

TypeDroitsProfil Tous() {
  TypeDroitsProfil droits;
  for (int32_t p = 0; p < kNombreDroitsProfil; ++p) ChampDroitProfil(droits, p) = true;
  return droits;
}

TEST(ReglesProfilsUtilisateurs, TableDesDroits) {
  std::set<int32_t> montrees;
  std::set<std::string> noms;
  for (const TCaseDroitProfil& c : CasesDroitsProfil()) {
    montrees.insert(c.Position);
    EXPECT_TRUE(noms.insert(c.Nom).second) << c.Nom;
    EXPECT_NE(c.Listes, 0) << c.Nom;
  }
  EXPECT_EQ(montrees.size(), 76u);
  EXPECT_FALSE(montrees.count(1) || montrees.count(56));
  EXPECT_TRUE(LibelleDroitProfil(1).empty() && LibelleDroitProfil(56).empty());
  for (int32_t p : montrees) EXPECT_FALSE(LibelleDroitProfil(p).empty()) << p;
  const struct {
    int32_t position;
    const char* libelle;
  } cas[] = {
      {0, "Activer le mode Usage Exclusif"},
      {4, "Gérer les salles pour les cours dont l'accès est limité (*)"},
      {15, "Créer des enseignants"},
      {17, "Modifier des enseignants (*)"},
      {30, "Créer des cours (*)"},
      {32, "Modifier des cours (sauf les salles) (*)"},
      {51, "Accéder aux absences (*)"},
      {53, "Accéder aux états récapitulatifs"},
      {58, "Même si les salles sont occupées"},
      {73, "Consulter les résultats (*)"},
      {77, "Autoriser les imports"},
  };
  for (const auto& c : cas) EXPECT_EQ(LibelleDroitProfil(c.position), c.libelle);
  // Boxes that share a position: one per list or category.
  EXPECT_EQ(Case("SBAutorisationProf1").Position, Case("SBServiceProf1").Position);
  EXPECT_EQ(Case("SBCreationDemandeReservation").Categorie, CP_Cours);
  EXPECT_EQ(Case("SBCreationDemandeReservation2").Categorie, CP_Salles);
  EXPECT_EQ(CaseDroitProfil("SBInconnu"), nullptr);
}

TEST(ReglesProfilsUtilisateurs, CategoriesParGenre) {
  const struct {
    TypeGenreAutorisation genre;
    size_t lignes;
  } cas[] = {{GA_Admin, 12}, {GA_Modif, 12}, {GA_ModifRestreinte, 8}, {GA_Consult, 8}};
  for (const auto& c : cas) EXPECT_EQ(CategoriesDuGenre(c.genre).size(), c.lignes) << int{c.genre};
  EXPECT_STREQ(CategoriesDuGenre(GA_Modif)[3].Libelle, "Promotions/TD/Options");
  EXPECT_STREQ(CategoriesDuGenre(GA_Consult)[3].Libelle, "Promotions");
  EXPECT_STREQ(CategoriesDuGenre(GA_Consult)[0].Libelle, "Généralités");
  EXPECT_STREQ(CategoriesDuGenre(GA_Modif)[11].TitreBoite, "Panneau lumineux");
  // The remembered category by identity; one the list lacks gives the first row.
  EXPECT_EQ(LigneCategorie(CP_Salles, GA_Modif), 5);
  EXPECT_EQ(LigneCategorie(CP_Salles, GA_Consult), 4);
  EXPECT_EQ(LigneCategorie(CP_Promotions, GA_Consult), 3);
  EXPECT_EQ(LigneCategorie(CP_Etudiants, GA_Consult), 0);
  EXPECT_EQ(LigneCategorie(CP_PanneauLumineux, GA_ModifRestreinte), 0);
}

TEST(ReglesProfilsUtilisateurs, CasesVisiblesParCategorie) {
  const struct {
    TCategorieProfil categorie;
    TypeGenreAutorisation genre;
    std::vector<int32_t> positions;
  } cas[] = {
      {CP_Generalites, GA_Modif, {0, 33, 34, 35, 45, 46, 47, 77, 41, 42, 37, 43, 44, 74, 76}},
      {CP_Generalites, GA_Consult, {41, 42, 37, 43, 44, 74, 76}},
      {CP_Notation, GA_Modif, {65, 66, 67, 68, 69, 70, 71, 72, 73}},
      {CP_Notation, GA_ModifRestreinte, {70, 73}},
      {CP_Notation, GA_Consult, {70, 73}},
      {CP_Enseignants, GA_Consult, {5, 6, 9, 62}},
      {CP_Enseignants, GA_Admin, {9, 15, 16, 17, 63}},
      {CP_Salles, GA_Consult, {11, 36}},
      {CP_Cours, GA_Modif, {2, 3, 4, 57, 58, 30, 31, 32}},
      {CP_GroupesTravail, GA_Consult, {51, 52, 53, 54, 55, 64}},
      {CP_PanneauLumineux, GA_Modif, {75}},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Positions(CasesVisibles(c.categorie, c.genre)), c.positions) << int{c.categorie} << " " << int{c.genre};
  EXPECT_TRUE(CategorieAvecNoteSecretariat(CP_Cours, GA_Modif));
  EXPECT_FALSE(CategorieAvecNoteSecretariat(CP_Matieres, GA_Modif));
  EXPECT_FALSE(CategorieAvecNoteSecretariat(CP_Generalites, GA_Consult));
}

TEST(ReglesProfilsUtilisateurs, EtatsActifs) {
  const TypeDroitsProfil tous = Tous();
  const struct {
    TContexteProfil contexte;
    bool actif;
  } cas[] = {
      {{GA_Admin, true, true}, false},    // the administrators' profile, even for the super user
      {{GA_Modif, false, false}, false},  // used, an administrator
      {{GA_Consult, false, false}, false},       {{GA_Modif, true, false}, true},  // used, the super user
      {{GA_Modif, false, true}, true},                                             // unused
      {{GA_ModifRestreinte, false, true}, true},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(ProfilModifiable(c.contexte), c.actif);
    EXPECT_EQ(DelaiDeconnexionActif(c.contexte, true), c.actif);
    for (const TCaseDroitProfil& b : CasesDroitsProfil()) EXPECT_EQ(CaseActive(b, c.contexte, tous), c.actif) << b.Nom;
  }
  EXPECT_FALSE(DelaiDeconnexionActif({GA_Modif, false, true}, false));
  // The boxes that need another right.
  const TContexteProfil libre{GA_Modif, false, true};
  const struct {
    const char* nom;
    int32_t requise;
  } dependances[] = {{"SBConsulterOccEnseignant1", 5},
                     {"SBAutorisationProf1", 5},
                     {"SBPlacementAutomatique1", 0},
                     {"SBRepartirSalles1", 0},
                     {"SBCreationDemandeReservationSiSalleOccupe", 57}};
  for (const auto& d : dependances) {
    TypeDroitsProfil droits = tous;
    ChampDroitProfil(droits, d.requise) = false;
    EXPECT_FALSE(CaseActive(Case(d.nom), libre, droits)) << d.nom;
  }
  TypeDroitsProfil sans5 = tous;
  ChampDroitProfil(sans5, 5) = false;
  EXPECT_TRUE(CaseActive(Case("SBServiceProf1"), libre, sans5));
  EXPECT_TRUE(CaseCochee(Case("SBServiceProf1"), tous));
}

TEST(ReglesProfilsUtilisateurs, ClicsEtDependances) {
  const TContexteProfil libre{GA_Modif, false, true};
  const struct {
    const char* nom;
    bool etat;
    std::vector<int32_t> effaces;  // cleared with the box's own position
    std::vector<int32_t> gardes;
  } cas[] = {
      {"SBActiverUsageExclusif1", false, {0, 33, 34}, {35}},
      {"SBConsulterEnseignant1", false, {5, 6, 9}, {62}},
      {"SBCreationDemandeReservation2", false, {57, 58}, {2}},
      {"SBModifierCoutHoraire", false, {62, 63}, {}},
      {"SBConsulterCoutHoraire", false, {62}, {63}},
      {"SBPlacementAutomatique1", false, {33}, {0, 34}},
      {"SBAutoriserAccesAbsences", false, {51}, {52, 53, 54, 55}},
  };
  for (const auto& c : cas) {
    TypeDroitsProfil droits = Tous();
    const TEffetClicDroit effet = AppliquerClicDroit(Case(c.nom), c.etat, false, libre, droits);
    EXPECT_TRUE(effet.Envoyer) << c.nom;
    EXPECT_FALSE(effet.Recocher) << c.nom;
    for (int32_t p : c.effaces) EXPECT_FALSE(D(droits, p)) << c.nom << " " << p;
    for (int32_t p : c.gardes) EXPECT_TRUE(D(droits, p)) << c.nom << " " << p;
  }
  // Checking the cost box sets both positions; 1 and 56 are never touched.
  TypeDroitsProfil droits;
  droits.CreationSuppressionCours = true;
  droits.AccesPlanning = true;
  EXPECT_TRUE(AppliquerClicDroit(Case("SBModifierCoutHoraire"), true, false, libre, droits).Envoyer);
  EXPECT_TRUE(D(droits, 62) && D(droits, 63) && D(droits, 1) && !D(droits, 56));
  // The administrators' profile, a disabled box: nothing changes, nothing is sent.
  for (auto [administration, contexte] :
       {std::pair{true, libre}, std::pair{false, TContexteProfil{GA_Modif, false, false}}}) {
    TypeDroitsProfil avant = Tous(), apres = avant;
    const TEffetClicDroit effet = AppliquerClicDroit(Case("SBCreerSalle1"), false, administration, contexte, apres);
    EXPECT_FALSE(effet.Envoyer || effet.Recocher);
    EXPECT_EQ(apres, avant);
  }
  TypeDroitsProfil sans0 = Tous();
  sans0.UsageExclusif = false;
  const TypeDroitsProfil copie = sans0;
  EXPECT_FALSE(AppliquerClicDroit(Case("SBRepartirSalles1"), false, false, libre, sans0).Envoyer);
  EXPECT_EQ(sans0, copie);
}

TEST(ReglesProfilsUtilisateurs, DernierGroupeDeTravailReste) {
  const TContexteProfil libre{GA_Modif, false, true};
  for (const char* nom : {"SBAutoriserAccesPlanning", "SBAutoriserAccesStage"}) {
    TypeDroitsProfil droits;
    ChampDroitProfil(droits, Case(nom).Position) = true;
    const TypeDroitsProfil avant = droits;
    const TEffetClicDroit effet = AppliquerClicDroit(Case(nom), false, false, libre, droits);
    EXPECT_TRUE(effet.Recocher) << nom;
    EXPECT_FALSE(effet.Envoyer) << nom;
    EXPECT_EQ(droits, avant) << nom;
  }
  // A set without any of them (written elsewhere): the click on 74 is not applied, 52 is set again and sent.
  TypeDroitsProfil vide;
  const TEffetClicDroit effet = AppliquerClicDroit(Case("SBAutoriserLettreMDP"), true, false, libre, vide);
  EXPECT_TRUE(effet.Recocher && effet.Envoyer);
  EXPECT_TRUE(vide.AccesPlanning);
  EXPECT_FALSE(vide.LettreMotDePasse);
  // With another one set, 74 changes alone.
  TypeDroitsProfil un;
  un.AccesStages = true;
  EXPECT_TRUE(AppliquerClicDroit(Case("SBAutoriserLettreMDP"), true, false, libre, un).Envoyer);
  EXPECT_TRUE(un.LettreMotDePasse && !un.AccesPlanning);
}

TEST(ReglesProfilsUtilisateurs, DeconnexionAutomatique) {
  const struct {
    int64_t minutes;
    std::optional<uint32_t> secondes;
  } cas[] = {{0, 0u}, {1, 60u}, {9999, 599940u}, {10000, std::nullopt}, {-1, std::nullopt}};
  for (const auto& c : cas) EXPECT_EQ(DelaiDeconnexionSaisi(c.minutes), c.secondes) << c.minutes;
  EXPECT_EQ(MinutesDeconnexion(0), 0u);
  EXPECT_EQ(MinutesDeconnexion(119), 1u);
  EXPECT_EQ(MinutesDeconnexion(599940), 9999u);
  EXPECT_EQ(MessageBornesDelai(), "Le nombre saisi doit être compris entre 0 et 9999.");
  const TLibellesDeconnexion l = LibellesDeconnexion();
  EXPECT_EQ(l.CaseACocher, "Déconnecter les utilisateurs de ce profil en cas d'inactivité supérieure à");
  EXPECT_EQ(l.Fin, "mn.");
}

TEST(ReglesProfilsUtilisateurs, ListeDesProfils) {
  EXPECT_EQ(TexteGenreProfil(GA_Admin), "ADMIN");
  EXPECT_EQ(TexteGenreProfil(GA_Modif), "MODIF");
  EXPECT_EQ(TexteGenreProfil(GA_ModifRestreinte), "CONSULT");
  EXPECT_EQ(TexteGenreProfil(GA_Consult), "CONSULT");
  EXPECT_EQ(GenreApresBascule(GA_Modif), GA_Consult);
  EXPECT_EQ(GenreApresBascule(GA_Consult), GA_Modif);
  EXPECT_EQ(GenreApresBascule(GA_ModifRestreinte), GA_ModifRestreinte);
  EXPECT_EQ(GenreApresBascule(GA_Admin), GA_Admin);
  EXPECT_EQ(RefusModificationProfil(true, true, true),
            "Il est impossible de modifier ou de supprimer le profil d'utilisation \"Administration\".");
  EXPECT_EQ(RefusModificationProfil(false, false, false),
            "Impossible de modifier ou de supprimer un profil d'utilisation dans lequel sont affectés des "
            "utilisateurs pour au moins un planning !");
  EXPECT_EQ(RefusModificationProfil(false, true, false), "");
  EXPECT_EQ(RefusModificationProfil(false, false, true), "");
  TypeGroupeUtilisateurs g;
  g.Nom = "Secrétariat";
  g.Autorisations = GA_Consult;
  EXPECT_EQ(TitreDroitsProfil(&g), " Autorisations du profil \"Secrétariat\" - Type CONSULT");
  EXPECT_EQ(TitreDroitsProfil(nullptr), " Autorisations de profil de modification");
  EXPECT_EQ(QuestionSuppressionProfil("Vie", false), "Voulez-vous vraiment supprimer le profil d'utilisation 'Vie'?");
  EXPECT_EQ(QuestionSuppressionProfil("Vie", true),
            "Des utilisateurs sont affectés dans le profil d'utilisation 'Vie'.\nConfirmez-vous cette suppression ?");
}

class ReglesProfilsSurBase : public DroitsProfil {};

TEST_F(ReglesProfilsSurBase, NomPrisEtNouveauProfil) {
  const TValeursNouveauProfil v = ValeursNouveauProfil();
  EXPECT_EQ(v.Genre, GA_Modif);
  EXPECT_TRUE(v.ConnexionAutorisee[GCM_VESK]);
  EXPECT_FALSE(v.ConnexionAutorisee[GCM_VIESCOLAIRE]);
  EXPECT_EQ(v.Droits[GCM_VESK].size(), 32u);
  EXPECT_TRUE(v.Droits[GCM_VIESCOLAIRE].empty());
  uint32_t cree = 0;
  ASSERT_TRUE(CreerGroupeUtilisateurs("Vie scolaire", v.Genre, v.ConnexionAutorisee, v.Droits, cree));
  EXPECT_EQ(LireDroitsGroupe(cree), EnsembleEnDroits(DroitsParDefautAutorisation(GA_Modif)));
  EXPECT_TRUE(NomProfilDejaPris(*base.Groupes(), "Vie scolaire", 0));
  EXPECT_FALSE(NomProfilDejaPris(*base.Groupes(), "Vie scolaire", cree));
  EXPECT_FALSE(NomProfilDejaPris(*base.Groupes(), "Autre", 0));
  const uint32_t admin = base.Groupes()->NumeroGroupeAdministration();
  EXPECT_TRUE(NomProfilDejaPris(*base.Groupes(), base.Groupes()->Contenu(admin)->Nom, cree));
}

// For a profile of each list, every position its boxes show, changed by a click and sent, reads back changed and
// the others as they were; 1 and 56 ride along unchanged.
TEST_F(ReglesProfilsSurBase, LesPositionsFontLAllerRetour) {
  const struct {
    TypeGenreAutorisation genre;
    size_t positions;
  } cas[] = {{GA_Modif, 71}, {GA_Consult, 24}};
  for (const auto& c : cas) {
    const uint32_t groupe = Groupe(c.genre, DroitsEnTableauOctets(TousLesDroits()));
    const TContexteProfil contexte{c.genre, false, true};
    const TypeDroitsProfil plein = LireDroitsGroupe(groupe);
    std::set<int32_t> faites;
    for (const TLigneCategorie& ligne : CategoriesDuGenre(c.genre))
      for (const TCaseDroitProfil* b : CasesVisibles(ligne.Categorie, c.genre)) {
        if (!faites.insert(b->Position).second) continue;
        if (LireDroitsGroupe(groupe) != plein) ASSERT_TRUE(EnregistrerDroitsGroupe(groupe, plein));
        TypeDroitsProfil droits = plein;
        const bool etat = !CaseCochee(*b, droits);
        ASSERT_TRUE(AppliquerClicDroit(*b, etat, false, contexte, droits).Envoyer) << b->Nom;
        ASSERT_TRUE(EnregistrerDroitsGroupe(groupe, droits)) << b->Nom;
        const TypeDroitsProfil relu = LireDroitsGroupe(groupe);
        EXPECT_EQ(relu, droits) << b->Nom;
        EXPECT_EQ(CaseCochee(*b, relu), etat) << b->Nom;
        EXPECT_EQ(relu.CreationSuppressionCours, plein.CreationSuppressionCours) << b->Nom;
        EXPECT_TRUE(relu.MarqueurFormat) << b->Nom;
      }
    EXPECT_EQ(faites.size(), c.positions) << int{c.genre};
  }
}

}  // namespace
}  // namespace korvo::tests
