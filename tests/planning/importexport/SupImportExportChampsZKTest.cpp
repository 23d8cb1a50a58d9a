#include "planning/importexport/SupImportExportChampsZK.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PlanningImportExportEssai.h"
#include "planning/importexport/SupImportExportOptionsZK.h"
#include "planning/importexport/SupImportExportRecherchesZK.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_RelationCoursCursus.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/RoutinesServicesRessource.h"
#include "serialisation/Valeurs/MethodesDomaine.h"

namespace korvo::tests {
namespace {

TEST(SupImportExportChampsZK, DesignationsDePromotion) {
  struct Cas {
    const char* Texte;
    TypeGenreRessource Genre;
    const char* Groupe;
    const char* Diplome;
    const char* Partition;
    const char* Partie;
  };
  const Cas cas[] = {
      {"<B1><P1>TD1", TD, "", "B1", "P1", "TD1"}, {" < B1 > < P1 > TD1 ", TD, "", "B1", "P1", "TD1"},
      {"<B1>O1", Option, "", "B1", "", "O1"},     {"<B1>", Option, "", "B1", "", ""},
      {"[G1]", Groupe, "G1", "", "", ""},         {"[ G 1 ]", Groupe, "G 1", "", "", ""},
      {"B1", Classe, "", "B1", "", ""},           {"<B1", Classe, "", "<B1", "", ""},
      {"<B1><P1", Option, "", "B1", "", "<P1"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Texte);
    const TypeDesignationPromotion d = AnalyserDesignationPromotion(c.Texte);
    EXPECT_EQ(d.Genre, c.Genre);
    EXPECT_EQ(d.Groupe, c.Groupe);
    EXPECT_EQ(d.Diplome, c.Diplome);
    EXPECT_EQ(d.Partition, c.Partition);
    EXPECT_EQ(d.Partie, c.Partie);
  }
}

// The class name of what the reading raises, empty when it reads; AValeur receives the value.
template <class C>
std::string Lire(C& AChamp, const std::string& ATexte, bool AAutoCorrection = false) {
  AChamp.InitialiserValeur();
  try {
    AChamp.SetFrom(ATexte, TypeFormatImportExport::ieFormatString, AAutoCorrection);
  } catch (const EExceptionImportExport& e) {
    return std::string(e.NomClasse()) + ": " + e.Message();
  }
  return {};
}

// A promotion list keeps values of up to 255 characters; a longer one is reported, or cut with auto-correction.
TEST(SupImportExportChampsZK, PromotionsDe255CaracteresAuPlus) {
  TChampImportPromotionsZK champ("DIPS", false);
  const std::string longue = "<B1>" + std::string(251, 'x');
  EXPECT_EQ(Lire(champ, longue + ParametresFormatChamps().SeparateurListe + "<B2>O1"), "");
  EXPECT_EQ(champ.NbValeurs(), 2);
  champ.PreparerValeurs(0);
  EXPECT_EQ(champ.Designation().Partie, std::string(251, 'x'));
  EXPECT_NE(Lire(champ, longue + "y"), "");
  EXPECT_EQ(Lire(champ, longue + "y", true), "");
  EXPECT_EQ(champ.GetValeur(0), longue);
}

TEST(SupImportExportChampsZK, Ponderations) {
  TChampImportPonderationZK champ("PONDERATION", false, 10, 1);
  struct Cas {
    const char* Texte;
    bool AutoCorrection;
    const char* Erreur;  // the class of the error, empty when read
    double Valeur;
  };
  const Cas cas[] = {
      {"3/4", false, "", 0.75},
      {" 3 / 4 ", false, "", 0.75},
      {"2", false, "", 2},
      {"3/0", false, "EExceptionImportExportFormatDouble", 1},
      {"x/4", false, "EExceptionImportExportFormatDouble", 1},
      {"3.5/4", false, "EExceptionImportExportFormatDouble", 1},
      {"120/10", false, "EExceptionImportExportHorsBornes", 1},
      {"120/10", true, "", 1},
      {"-3/4", false, "EExceptionImportExportHorsBornes", 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Texte);
    const std::string erreur = Lire(champ, c.Texte, c.AutoCorrection);
    EXPECT_EQ(erreur.substr(0, erreur.find(':')), c.Erreur);
    if (erreur.empty()) EXPECT_DOUBLE_EQ(champ.Val(), c.Valeur);
  }
}

TEST(SupImportExportChampsZK, Portables) {
  TChampExportPortableZK champ("PORTABLE", "Portable", false);
  struct Cas {
    const char* Numero;
    const char* Indicatif;
    bool AvecIndicatif;
    const char* Attendu;
  };
  const Cas cas[] = {
      {"06 12.34-56", "33", true, "+336123456"},  {"06 12.34-56", "", true, ""},
      {"06 12.34-56", "+33", true, "+336123456"}, {"", "33", true, ""},
      {" 06 12 ", "33", false, "06 12"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Numero + std::string("|") + c.Indicatif);
    champ.SetValeur(c.Numero, c.Indicatif, c.AvecIndicatif);
    std::string texte;
    champ.GetAs(texte, TypeFormatImportExport::ieFormatString);
    EXPECT_EQ(texte, c.Attendu);
  }
}

class ChampsZK : public PlanningServi {
 protected:
  template <class C>
  static std::string Texte(C& AChamp) {
    std::string texte;
    AChamp.GetAs(texte, TypeFormatImportExport::ieFormatString);
    return texte;
  }
};

TEST_F(ChampsZK, DomainesDeSemaines) {
  TChampImportDomaineZK champ("DOMAINE", false);
  EXPECT_EQ(Lire(champ, "[]"), "");
  EXPECT_TRUE(champ.GetDomaine().EstVide());
  EXPECT_EQ(Lire(champ, ""), "");
  EXPECT_EQ(Lire(champ, "zz"), "EExceptionImportStatut: Erreur de format pour un domaine ou domaine vide \"zz\"");
  EXPECT_EQ(Lire(champ, "[1..3,7]"), "");
  const TypeDomaine attendu = champ.GetDomaine();
  EXPECT_FALSE(attendu.EstVide());
  EXPECT_EQ(Lire(champ, "1..3,7"), "");
  EXPECT_EQ(champ.GetDomaine(), attendu);
  // The run's list separator stands for ",".
  TOptionsFormatImportExport options;
  options.SeparateurListe = u';';
  champ.Initialiser(options);
  EXPECT_EQ(Lire(champ, "[1..3;7]"), "");
  EXPECT_EQ(champ.GetDomaine(), attendu);
}

TEST_F(ChampsZK, LibellesDExport) {
  bool c1 = false, c2 = false, c3 = false;
  const uint32_t td =
      Ligne([&] { return TrouverOuCreerPromotionOuPartie(TD, "Bac 1", "B1", "P1", "Groupe A", "GA", c1, c2, c3); });
  ASSERT_NE(td, 0u);
  const uint32_t classe = TrouverPromotionOuPartie(Classe, "Bac 1", "", "");
  EXPECT_EQ(LibelleRessourceExport(td, true, true), "<B1><P1>GA");
  EXPECT_EQ(LibelleRessourceExport(td, false, true), "<Bac 1><P1>Groupe A");
  EXPECT_EQ(LibelleRessourceExport(td, true, false), "GA");
  EXPECT_EQ(LibelleRessourceExport(td, false, false, true), "B1");
  EXPECT_EQ(LibelleRessourceExport(classe, false, true), "Bac 1");
  EXPECT_EQ(LibelleRessourceExport(999999, false, true), "");
  TChampExportDiplomeZK diplome("DIPLOME", "Diplôme", false);
  diplome.SetCodeDiplome(td);
  EXPECT_EQ(Texte(diplome), "<B1><P1>GA");
  ASSERT_TRUE(Xi->XiRessource->Curseur()->Acceder(td));
  diplome.SetCodeEtNomDiplome();
  EXPECT_EQ(Texte(diplome), "<B1 Bac 1><P1>GA Groupe A");
}

TEST_F(ChampsZK, SitesDUnCours) {
  bool cree = false;
  const uint32_t nord = Ligne([&] { return TrouverOuCreerSite("Nord", cree); });
  const uint32_t sud = Ligne([&] { return TrouverOuCreerSite("Sud", cree); });
  uint32_t s1 = 0, s2 = 0, cours = 0, autre = 0, seul = 0;
  AppelEnTransaction(*Xi, [&] {
    s1 = P->Ressource(Salle, "S1");
    s2 = P->Ressource(Salle, "S2");
    cours = P->Cours(Pose, 0, 2, DomaineAnneeComplete);
    autre = P->Cours(Pose, 4, 2, DomaineAnneeComplete);
    seul = P->Cours(Pose, 8, 2, DomaineAnneeComplete);
  });
  ASSERT_TRUE(Ligne([&] { return SalleModifierSite(s1, nord); }));
  ASSERT_TRUE(Ligne([&] { return SalleModifierSite(s2, sud); }));
  const TypeDomaine debut = TMethodesDomaine::CreerDepuisStrDomaine("[1..10]", false, TDateTime());
  const TypeDomaine fin = TMethodesDomaine::CreerDepuisStrDomaine("[11..20]", false, TDateTime());
  AppelEnTransaction(*Xi, [&] {
    P->Affecter(cours, s1);
    P->Affecter(cours, s2);
    P->Affecter(autre, s1, debut);
    P->Affecter(autre, s2, fin);
    P->Affecter(seul, s1);
  });
  TChampExportSiteZK champ("SITE", "Site", false);
  champ.SetValeur(cours, DomaineAnneeComplete);
  EXPECT_EQ(Texte(champ), "<<Incohérence de site>>");
  champ.SetValeur(autre, DomaineAnneeComplete);
  EXPECT_EQ(Texte(champ), "<<Nord, Sud>>");
  champ.SetValeur(seul, DomaineAnneeComplete);
  EXPECT_EQ(Texte(champ), "Nord");
  champ.SetValeur(sud);
  EXPECT_EQ(Texte(champ), "Sud");
  champ.SetValeur(999999u);
  EXPECT_EQ(Texte(champ), "");
}

TEST_F(ChampsZK, ProprietairesSelonLesDroits) {
  const uint32_t admin = Utilisateur(base.Groupes()->NumeroGroupeAdministration());
  const uint32_t modif = UtilisateurTousDroits(GA_Modif);
  const uint32_t autre = UtilisateurTousDroits(GA_Modif);
  uint32_t copieAdmin = 0, copieModif = 0, copieAutre = 0;
  AppelEnTransaction(*Xi, [&] {
    auto copie = [&](uint32_t AUtilisateur, const std::string& ANom, const std::string& APrenom) {
      TypeCopieUtilisateur c;
      c.NoOriginal = AUtilisateur;
      c.Nom = ANom;
      c.Prenom = APrenom;
      return Xi->XiCopieUtilisateur->CreerArticle(c);
    };
    copieAdmin = copie(admin, "Chef", "Anne");
    copieModif = copie(modif, "Agent", "Paul");
    copieAutre = copie(autre, "Tiers", "");
  });
  TChampImportProprietaireZK champ("PROPRIETAIRE", false);
  Connecter(admin);
  EXPECT_EQ(Lire(champ, "Agent Paul"), "");
  EXPECT_EQ(champ.User(), copieModif);
  EXPECT_TRUE(champ.ValeurEstRenseignee());
  EXPECT_EQ(Lire(champ, "Inconnu"),
            "EExceptionImportStatut: Cet utilisateur est inconnu, il sera remplacé par Chef Anne.");
  EXPECT_EQ(Lire(champ, "Inconnu", true), "");
  EXPECT_EQ(champ.User(), copieAdmin);
  Connecter(modif);
  EXPECT_EQ(Lire(champ, "Tiers"), "EExceptionImportStatut: Vos droits sont insuffisants.");
  EXPECT_EQ(Lire(champ, "Agent Paul"), "");
  EXPECT_EQ(champ.User(), copieModif);
  EXPECT_EQ(Lire(champ, "Personne", true), "");
  EXPECT_EQ(champ.User(), copieModif);
  EXPECT_EQ(copieAutre != 0, true);
  Connecter(0);
}

TEST_F(ChampsZK, FamillesEnExportEtEnImport) {
  uint32_t prof = 0;
  AppelEnTransaction(*Xi, [&] { prof = P->Ressource(korvo::Professeur, "Hêtre"); });
  TChampImportFamillesZK import("FAMILLES", GF_Professeurs, false);
  AppelEnTransaction(*Xi, [&] {
    import.AssocierValeurFamille("<Statut>Titulaire", prof);
    import.AssocierValeurFamille("Sans famille", prof);
    import.AssocierValeurFamille("<Zone>", prof);
  });
  EXPECT_EQ(import.NbCreationFamille(), 2);
  EXPECT_EQ(import.NbCreationSousFamille(), 2);
  TChampExportFamillesZK exporte("FAMILLES", true, GF_Professeurs, "Familles");
  EXPECT_EQ(exporte.InitialiserNombreFamille(), 2);
  TOptionsFormatImportExport options;
  options.OptionListe = TypeFormatExportListe::tfelUneParColonne;
  EXPECT_EQ(exporte.InitialiserSousChamps(options), (std::vector<std::string>{"A renommer", "Statut"}));
  options.OptionListe = TypeFormatExportListe::tfelEnListe;
  EXPECT_TRUE(exporte.InitialiserSousChamps(options).empty());
  EXPECT_EQ(exporte.GetValeurParRang(prof, 0), (std::vector<std::string>{"<A renommer>Sans famille"}));
  EXPECT_EQ(exporte.GetValeurParRang(prof, 2), (std::vector<std::string>{"<Statut>Titulaire"}));
  EXPECT_EQ(exporte.GetValeurParRang(prof, 3), exporte.GetValeurParRang(prof, 1));
}

TEST_F(ChampsZK, DureesEnPlaces) {
  TChampImportDureeZK import("DUREE", false);
  ASSERT_GT(static_cast<double>(import.Pas()), 0);
  import.SetVal(import.Pas() * 3);
  EXPECT_EQ(import.GetEnNombreDePlaces(), 3);
  TChampExportDureeZK exporte("DUREE", true, "Durée");
  exporte.SetValDefaut(TypeDuree::Zero());
  exporte.SetVal(TypeDuree::Zero());
  EXPECT_EQ(Texte(exporte), "");
  exporte.SetEnNombreDePlaces(3);
  EXPECT_NEAR(static_cast<double>(exporte.Val()), static_cast<double>(import.Pas() * 3), 1e-9);
  EXPECT_FALSE(Texte(exporte).empty());
}

TEST_F(ChampsZK, RessourcesEtCursusDUnCours) {
  bool a = false, b = false, c = false;
  const uint32_t td =
      Ligne([&] { return TrouverOuCreerPromotionOuPartie(TD, "Bac 1", "B1", "P1", "Groupe A", "GA", a, b, c); });
  uint32_t cours = 0, autre = 0, prof = 0, groupe = 0;
  AppelEnTransaction(*Xi, [&] {
    prof = P->Ressource(korvo::Professeur, "Martin");
    groupe = P->Ressource(korvo::Groupe, "G1");
    cours = P->Cours(Pose, 0, 2, DomaineAnneeComplete);
    autre = P->Cours(Pose, 4, 2, DomaineAnneeComplete);
    P->Affecter(cours, prof);
    P->Affecter(cours, td);
    P->Affecter(autre, groupe);
    P->Affecter(autre, td);
  });
  ASSERT_TRUE(Ligne([&] { return RessourceModifierIdentifiant(prof, "UID-M"); }));
  ASSERT_TRUE(Ligne([&] { return ProfesseurModifierIdentifiantCAS(prof, TypeLoginChiffre::De("martin.cas")); }));
  TChampExportRessourcesCoursZK champ("PROFS", "Profs");
  champ.SetUIDs(cours, DomaineAnneeComplete, korvo::Professeur);
  EXPECT_EQ(champ.Val(), std::vector<std::string>{"UID-M"});
  champ.SetCASs(cours, DomaineAnneeComplete);
  EXPECT_EQ(champ.Val(), std::vector<std::string>{"martin.cas"});
  // Without group, the course's parts: by code when asked, nothing otherwise.
  champ.SetValeurs(cours, DomaineAnneeComplete, {PAI_CodeTDOpt}, korvo::Groupe);
  EXPECT_EQ(champ.Val(), std::vector<std::string>{"GA"});
  champ.SetValeurs(cours, DomaineAnneeComplete, {PAI_Nom}, korvo::Groupe);
  EXPECT_TRUE(champ.Val().empty());
  TChampExportRessourcesCoursZK capValley("DIP", "Dip", true);
  capValley.SetValeurs(cours, DomaineAnneeComplete, {PAI_Nom}, korvo::Groupe);
  EXPECT_EQ(capValley.Val(), std::vector<std::string>{"B1"});
  // With a group, the groups only.
  champ.SetValeurs(autre, DomaineAnneeComplete, {PAI_Nom}, korvo::Groupe);
  EXPECT_EQ(champ.Val(), std::vector<std::string>{"G1"});
  // One row per resource when resources are deployed, else one list.
  champ.SetVal({"a", "b"});
  TOptionsFormatExportZK options;
  options.DeployerLesRessources = true;
  champ.Initialiser(options);
  champ.SetCurrentIndex(0);
  EXPECT_EQ(Texte(champ), "a");
  EXPECT_EQ(Texte(champ), "b");
  options.DeployerLesRessources = false;
  champ.Initialiser(options);
  EXPECT_NE(Texte(champ).find("a"), std::string::npos);
  EXPECT_NE(Texte(champ).find("b"), std::string::npos);

  bool cree = false;
  const uint32_t licence = Ligne([&] { return TrouverOuCreerCursus("Licence", "L", cree); });
  const uint32_t master = Ligne([&] { return TrouverOuCreerCursus("Master", "M", cree); });
  const uint32_t module = Ligne([&] { return TrouverOuCreerModule("Algèbre", "ALG", cree); });
  ASSERT_TRUE(licence && master && module);
  AppelEnTransaction(*Xi, [&] {
    for (auto [cursus, mod] : {std::pair{master, 0u}, std::pair{licence, module}}) {
      TypeRelationCoursCursus r;
      r.NumeroCours = cours;
      r.NumeroCursus = cursus;
      r.NumeroModule = mod;
      Xi->XiRelationCoursCursus->CreerArticle(r);
    }
  });
  TChampExportCursusCoursZK cursus("CURSUS", "Cursus", false);
  cursus.SetValeurs(cours);
  EXPECT_EQ(cursus.Val(), (std::vector<std::string>{"Licence : Algèbre", "Master"}));
  cursus.SetValeurs(autre);
  EXPECT_TRUE(cursus.Val().empty());
}

}  // namespace
}  // namespace korvo::tests
