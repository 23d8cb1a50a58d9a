#include "planning/importexport/SupImportExportProfesseur.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "PlanningImportExportEssai.h"
#include "planning/importexport/SupImportExportBaseStatutaire.h"
#include "planning/importexport/SupImportExportMatiere.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesProfesseurs.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_CoutHoraire.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_RelationCoutProfesseur.h"
#include "planning/schema/TableZK_RelationRessourceMatiere.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/RoutinesServicesRessource.h"

namespace korvo::tests {
namespace {

class ImportExportProfesseur : public PlanningServi {
 protected:
  using PlanningServi::PlanningServi;
  // Subjects, teachers and their statutory base exported then imported: the base's digest is unchanged after each
  // table and no creation or modification is counted (every statutory-base line is refused as unchanged).
  void TroisTablesSansChangement();
  TResultatImport Importer(const std::vector<std::string>& AChamps,
                           const std::vector<std::vector<std::string>>& ALignes) {
    TImportProfesseur import;
    return ImporterTexte(import, AChamps, ALignes);
  }
  // An automatic export of every field, but those named.
  std::vector<std::map<std::string, std::string>> Exporter(TCibleEssai& ACible,
                                                           const std::set<std::string>& ASauf = {}) {
    TExportProfesseur exporte;
    exporte.SetSurExportAutomatique(true);
    return ExporterTout(exporte, ACible, ASauf);
  }
  uint32_t Prof(const std::string& ANom, const std::string& APrenom = {}, const std::string& AIdentifiant = {}) {
    return Ligne([&] {
      // Through the service, which gives the teacher its credential.
      const uint32_t n = ProfesseurCreer({}, ANom, {}, 0);
      TypeRessource r = *Xi->XiRessource->Contenu(n);
      r.Prenom = APrenom;
      r.Identifiant = AIdentifiant;
      Xi->XiRessource->ModifierArticle(n, r);
      return n;
    });
  }
  uint32_t Cout(double AValeur) {
    return Ligne([&] {
      TypeCoutHoraire c;
      c.Valeur = AValeur;
      return Xi->XiCoutHoraire->CreerArticle(c);
    });
  }
  const TypeRessource& Record(uint32_t ANumero) const { return *Xi->XiRessource->Contenu(ANumero); }
  std::string CAS(uint32_t AProf) const {
    const uint32_t n = RequetesZK(*Xi)->Professeurs->AuthentifiantCASDeProfesseur(AProf);
    return n ? Xi->XiAuthentifiant->Contenu(n)->Login.ValeurEnClair() : std::string();
  }
};

// One value per line: with FAMILLES mapped the twelfth teacher's three families give 12.001 to 12.003; without it
// each teacher gives one line ending in .001.
TEST_F(ImportExportProfesseur, UneLigneParFamille) {
  for (int i = 1; i <= 12; ++i) Prof("P" + std::string(i < 10 ? "0" : "") + std::to_string(i));
  ASSERT_EQ(
      Importer({"NOM", "FAMILLES"}, {{"P12", "<Niveau>Seconde"}, {"P12", "<Filiere>Generale"}, {"P12", "<Cycle>Lycee"}})
          .Acceptees,
      3);
  auto numeros = [](const std::vector<std::map<std::string, std::string>>& ATuples) {
    std::vector<std::string> n;
    std::string nom;
    for (const auto& t : ATuples) {
      if (t.count("NOM_ENS") && !t.at("NOM_ENS").empty()) nom = t.at("NOM_ENS");
      if (nom == "P12") n.push_back(t.at("NUMERO"));
    }
    return n;
  };
  TCibleEssai avec;
  avec.Options.OptionListe = TypeFormatExportListe::tfelUneParLigne;
  EXPECT_EQ(numeros(Exporter(avec)), (std::vector<std::string>{"12.001", "12.002", "12.003"}));
  TCibleEssai sans;
  sans.Options.OptionListe = TypeFormatExportListe::tfelUneParLigne;
  const auto tuples = Exporter(sans, {"FAMILLES"});
  EXPECT_EQ(tuples.size(), 12u);
  EXPECT_EQ(numeros(tuples), (std::vector<std::string>{"12.001"}));
}

// An automatic run leaves the occupation fields empty and offers no occupation, TOTAL, POND or ECART row.
TEST_F(ImportExportProfesseur, ExportAutomatiqueSansOccupation) {
  Prof("Dupont");
  TCibleEssai cible;
  const auto tuples = Exporter(cible);
  ASSERT_EQ(tuples.size(), 1u);
  for (const char* champ : {"AN_TAUX", "AN_DUREE", "AN_VOL", "PER_TAUX", "PER_DUREE", "PER_VOL"})
    EXPECT_EQ(tuples[0].count(champ) ? tuples[0].at(champ) : std::string(), "") << champ;
  const TListeViewImportExportChamps interactive = TExportProfesseur::ConstruireListeViewChamps(false);
  const TListeViewImportExportChamps automatique = TExportProfesseur::ConstruireListeViewChamps(true);
  EXPECT_EQ(automatique.size(), interactive.size());
  std::set<std::string> noms;
  for (const auto& l : automatique) noms.insert(l.NomRef);
  for (const char* absent :
       {"AN_TAUX", "AN_DUREE", "AN_VOL", "PER_TAUX", "PER_DUREE", "PER_VOL", "TOTAL", "POND", "ECART"})
    EXPECT_EQ(noms.count(absent), 0u) << absent;
  for (const char* present : {"NUMERO", "NOM_ENS", "CHDefo", "CHPromo", "CHCout", "MAT_NOM", "T1PERIODE"})
    EXPECT_EQ(noms.count(present), 1u) << present;
  std::set<std::string> toutes;
  for (const auto& l : interactive) toutes.insert(l.NomRef);
  EXPECT_EQ(toutes.count("POND"), 1u);
}

// The costs: the pair without promotion at the default cost, one more per class or TD of the teacher's courses, at
// the cost of its relation when one gives another; grouped by cost, in the order of the values. A list separator
// equal to the decimal one swaps the latter for this field.
TEST_F(ImportExportProfesseur, CoutsHoraires) {
  const uint32_t prof = Prof("Dupont");
  const uint32_t defaut = Cout(12.5), vingt = Cout(20);
  uint32_t classe = 0, groupe = 0;
  Ligne([&] {
    TypeRessource r = Record(prof);
    r.CoutHoraireDefaut = defaut;
    Xi->XiRessource->ModifierArticle(prof, r);
    return 0;
  });
  TChampExportCoutHoraire champ("CoutH");
  TOptionsFormatImportExport options;
  options.SeparateurListe = u';';
  TChampImportExport::SetLocaleMode(1024);
  const std::string decimal = ParametresFormatChamps().SeparateurDecimal;
  champ.SetValeursPourLeProf(*Xi, prof, options);
  EXPECT_EQ(champ.Defaut()->Val(), 12.5);
  EXPECT_EQ(champ.Couts()->Val(), (std::vector<std::string>{TexteCoutHoraire(12.5, decimal)}));
  EXPECT_EQ(champ.Promos()->Val(), (std::vector<std::string>{""}));

  Ligne([&] {
    classe = P->Ressource(korvo::Classe, "6A");
    groupe = P->Ressource(korvo::TD, "G1");
    P->Partie(P->Partition(classe, "Demi"), groupe);
    for (uint32_t promotion : {classe, groupe}) {
      const uint32_t cours = P->Cours(Pose, promotion == classe ? 0 : 4, 2, TypeDomaine::Semaine(1));
      P->Affecter(cours, prof);
      P->Affecter(cours, promotion);
    }
    TypeRelationCoutProfesseur relation;
    relation.NumeroProfesseur = prof;
    relation.NumeroPromotion = classe;
    relation.NumeroCout = vingt;
    Xi->XiRelationCoutProfesseur->CreerArticle(relation);
    return 0;
  });
  options.SeparateurListe = u',';
  champ.SetValeursPourLeProf(*Xi, prof, options);
  const std::string autre = decimal == "," ? "." : decimal;
  EXPECT_EQ(champ.Couts()->Val(),
            (std::vector<std::string>{TexteCoutHoraire(12.5, autre), TexteCoutHoraire(12.5, autre),
                                      TexteCoutHoraire(20, autre)}));
  ASSERT_EQ(champ.Promos()->Val().size(), 3u);
  EXPECT_EQ(champ.Promos()->Val()[0], "");
  EXPECT_NE(champ.Promos()->Val()[1].find("G1"), std::string::npos) << champ.Promos()->Val()[1];
  EXPECT_EQ(champ.Promos()->Val()[2], "6A");
  if (decimal == ",") EXPECT_EQ(champ.Couts()->Val()[0], "12.50");
}

// Cost texts: the separator in force, else the other one; anything else is no number.
TEST(CoutHoraireTexte, Lectures) {
  struct Cas {
    const char* Texte;
    const char* Separateur;
    bool Lu;
    double Valeur;
  };
  for (const Cas& c : {Cas{"12,5", ".", true, 12.5}, Cas{"12.5", ".", true, 12.5}, Cas{"12.50", ",", true, 12.5},
                       Cas{"12,5", ",", true, 12.5}, Cas{" 7 ", ",", true, 7}, Cas{"abc", ".", false, 0},
                       Cas{"1.2,5", ".", false, 0}, Cas{"", ",", false, 0}}) {
    double valeur = 0;
    EXPECT_EQ(LireCoutHoraire(c.Texte, c.Separateur, valeur), c.Lu) << c.Texte;
    if (c.Lu) EXPECT_EQ(valeur, c.Valeur) << c.Texte;
  }
  EXPECT_EQ(TexteCoutHoraire(12.5, ","), "12,50");
  EXPECT_EQ(TexteCoutHoraire(3, "."), "3.00");
}

// A default cost and a cost per promotion imported: the cost of that value found or created, the promotion's
// relation set; the same line again changes nothing and counts nothing.
TEST_F(ImportExportProfesseur, CoutsImportes) {
  const uint32_t prof = Prof("Dupont", "", "UID-D");
  uint32_t classe = 0;
  Ligne([&] {
    classe = P->Ressource(korvo::Classe, "6A");
    const uint32_t cours = P->Cours(Pose, 0, 2, TypeDomaine::Semaine(1));
    P->Affecter(cours, prof);
    P->Affecter(cours, classe);
    return 0;
  });
  const std::vector<std::string> champs = {"UID", "NOM", "CHDefo", "CHPromo", "CHCout"};
  const std::vector<std::vector<std::string>> lignes = {{"UID-D", "Dupont", "12.5", "6A", "20.00"}};
  TResultatImport r = Importer(champs, lignes);
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  const TypeCoutHoraire* defaut = Xi->XiCoutHoraire->Contenu(Record(prof).CoutHoraireDefaut);
  ASSERT_NE(defaut, nullptr);
  EXPECT_EQ(defaut->Valeur, 12.5);
  const uint32_t relation = Xi->XiRelationCoutProfesseur->ChercherRelation(prof, classe);
  ASSERT_NE(relation, 0u);
  EXPECT_EQ(Xi->XiCoutHoraire->Contenu(Xi->XiRelationCoutProfesseur->Contenu(relation)->NumeroCout)->Valeur, 20.0);
  EXPECT_NE(r.Rapport.find("Une modification a été réalisée sur un enseignant"), std::string::npos) << r.Rapport;
  const size_t couts = Xi->XiCoutHoraire->Numeros().Items().size();
  r = Importer(champs, lignes);
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_EQ(r.Rapport.find("enseignant"), std::string::npos) << r.Rapport;
  EXPECT_EQ(Xi->XiCoutHoraire->Numeros().Items().size(), couts);
}

// A first name that differs from a stored one changes nothing alone; with another difference it is replaced too.
TEST_F(ImportExportProfesseur, PrenomSeulSansEffet) {
  const uint32_t prof = Prof("Dupont", "Marie", "UID-D");
  const std::vector<std::string> champs = {"UID", "NOM", "PRENOM", "EMAIL"};
  TResultatImport r = Importer(champs, {{"UID-D", "Dupont", "Marion", ""}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_EQ(Record(prof).Prenom, "Marie");
  EXPECT_EQ(r.Rapport.find("enseignant"), std::string::npos) << r.Rapport;
  r = Importer(champs, {{"UID-D", "Dupont", "Marion", "marion@exemple.fr"}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_EQ(Record(prof).Prenom, "Marion");
  EXPECT_EQ(Record(prof).Email, "marion@exemple.fr");
  EXPECT_NE(r.Rapport.find("Une modification a été réalisée sur un enseignant"), std::string::npos) << r.Rapport;
}

// A new CAS identifier another teacher holds leaves the teacher's own and counts "ErrIdCAS"; a free one is set.
TEST_F(ImportExportProfesseur, NouveauCASDejaPris) {
  const uint32_t a = Prof("Dupont", "", "UID-A"), b = Prof("Martin", "", "UID-B");
  ASSERT_EQ(Importer({"UID", "NOM", "NEW_CAS"}, {{"UID-A", "Dupont", "cas-a"}, {"UID-B", "Martin", "cas-b"}}).Acceptees,
            2);
  ASSERT_EQ(CAS(a), "cas-a");
  ASSERT_EQ(CAS(b), "cas-b");
  const TResultatImport r = Importer({"UID", "NOM", "NEW_CAS"}, {{"UID-B", "Martin", "cas-a"}});
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_EQ(CAS(b), "cas-b");
  EXPECT_EQ(CAS(a), "cas-a");
  EXPECT_NE(r.Rapport.find("CAS"), std::string::npos) << r.Rapport;
}

// A password is stored sealed, as the teacher service keeps every teacher password (it is read back in clear), and
// verifies; the same line again counts no modification and rewrites nothing.
TEST_F(ImportExportProfesseur, MotDePasseScelle) {
  const uint32_t prof = Prof("Dupont", "", "UID-D");
  const std::vector<std::string> champs = {"UID", "NOM", "IDCnX", "MDP"};
  TResultatImport r = Importer(champs, {{"UID-D", "Dupont", "mdupont", "secret12"}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  const uint32_t n = RequetesZK(*Xi)->Professeurs->AuthentifiantNetDeProfesseur(prof);
  ASSERT_NE(n, 0u);
  const TypeAuthentifiant& a = *Xi->XiAuthentifiant->Contenu(n);
  EXPECT_EQ(a.MotDePasse.Forme(), FMP_Scelle);
  EXPECT_TRUE(a.MotDePasse.Verifier("secret12"));
  EXPECT_EQ(RequetesZK(*Xi)->Professeurs->MotDePasseProfesseur(prof), "secret12");
  EXPECT_EQ(a.Login.ValeurEnClair(), "mdupont");
  const TypeAuthentifiant avant = a;
  r = Importer(champs, {{"UID-D", "Dupont", "mdupont", "secret12"}});
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_EQ(r.Rapport.find("enseignant"), std::string::npos) << r.Rapport;
  EXPECT_EQ(*Xi->XiAuthentifiant->Contenu(n), avant);
}

// Subjects: created when absent and related once; a known relation changes nothing.
TEST_F(ImportExportProfesseur, MatieresDuProfesseur) {
  const uint32_t prof = Prof("Dupont", "", "UID-D");
  const std::vector<std::string> champs = {"UID", "NOM", "MAT_NOM", "MAT_CODE"};
  TResultatImport r = Importer(champs, {{"UID-D", "Dupont", "Latin;Grec", "LAT;GRE"}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_EQ(Xi->XiRelationRessourceMatiere->ListeMatieresDeRessource(prof).size(), 2u) << r.Rapport;
  EXPECT_NE(r.Rapport.find("Une modification a été réalisée sur un enseignant"), std::string::npos) << r.Rapport;
  r = Importer(champs, {{"UID-D", "Dupont", "Latin;Grec", "LAT;GRE"}});
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_EQ(r.Rapport.find("enseignant"), std::string::npos) << r.Rapport;
  // Lists of different lengths assign nothing.
  Importer(champs, {{"UID-D", "Dupont", "Chimie;Arts", "CHI"}});
  EXPECT_EQ(Xi->XiRelationRessourceMatiere->ListeMatieresDeRessource(prof).size(), 2u);
}

void ImportExportProfesseur::TroisTablesSansChangement() {
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  ASSERT_GT(Xi->XiRessource->ChercherParGenre(korvo::Professeur).size(), 1u);

  const std::vector<std::pair<std::string, std::string>> matieres = {
      {"ID_EXT", "UID_MAT"}, {"LIBELLE", "NOM_MAT"}, {"CODE", "Code_MAT"},    {"LIBLONG", "LIBLONG"},
      {"MHJ", "MHJ"},        {"MHH", "MHH"},         {"FAMILLES", "FAMILLES"}};
  {
    TExportMatiere exporte;
    TCibleEssai cible;
    const auto lignes = LignesDe(ExporterTout(exporte, cible), matieres);
    EXPECT_FALSE(lignes.empty());
    TImportMatiere import;
    const TResultatImport r = ImporterTexte(import, Champs(matieres), lignes);
    EXPECT_EQ(r.Acceptees, static_cast<int32_t>(lignes.size())) << r.Rapport;
    EXPECT_EQ(r.Rapport.find("matière"), std::string::npos) << r.Rapport;
  }
  EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);

  const std::vector<std::pair<std::string, std::string>> professeurs = {{"UID", "UID_ENS"},
                                                                        {"CAS", "CAS_ENS"},
                                                                        {"NOM", "NOM_ENS"},
                                                                        {"PRENOM", "PRENOM_ENS"},
                                                                        {"CODE", "Code_ENS"},
                                                                        {"CIVILITE", "Civ_ENS"},
                                                                        {"NOMJEUNEFILLE", "NOMJEUNEFILLE"},
                                                                        {"EMAIL", "EMAIL"},
                                                                        {"DATENAIS", "DATENAIS"},
                                                                        {"ADRESSE1", "ADRESSE1"},
                                                                        {"ADRESSE2", "ADRESSE2"},
                                                                        {"ADRESSE3", "ADRESSE3"},
                                                                        {"ADRESSE4", "ADRESSE4"},
                                                                        {"CODEPOSTAL", "CODEPOSTAL"},
                                                                        {"VILLE", "VILLE"},
                                                                        {"PAYS", "PAYS"},
                                                                        {"TEL", "TEL"},
                                                                        {"PORTABLE", "PORTABLE"},
                                                                        {"AvecSMS", "AvecSMS"},
                                                                        {"FAMILLES", "FAMILLES"},
                                                                        {"APPORT", "APPORT"},
                                                                        {"MHJ", "MHJ"},
                                                                        {"MHH", "MHH"},
                                                                        {"MAT_NOM", "NOM_MAT"},
                                                                        {"MAT_CODE", "Code_MAT"},
                                                                        {"CHDefo", "CHDefo"},
                                                                        {"CHPromo", "CHPromo"},
                                                                        {"CHCout", "CHCout"},
                                                                        {"IDCnX", "IDCnX"}};
  {
    TCibleEssai cible;
    const auto lignes = LignesDe(Exporter(cible), professeurs);
    EXPECT_EQ(lignes.size(), Xi->XiRessource->ChercherParGenre(korvo::Professeur).size());
    const TResultatImport r = Importer(Champs(professeurs), lignes);
    EXPECT_EQ(r.Acceptees, static_cast<int32_t>(lignes.size())) << r.Rapport;
    EXPECT_EQ(r.Rapport.find("enseignant"), std::string::npos) << r.Rapport;
    EXPECT_EQ(r.Rapport.find("ajouté"), std::string::npos) << r.Rapport;
  }
  EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);

  const std::vector<std::pair<std::string, std::string>> bases = {
      {"NOM", "NOM_ENS"},     {"PRENOM", "PRENOM_ENS"},   {"CIVILITE", "Civ_ENS"}, {"APPORT", "APPORT"},
      {"NBMOIS", "NBMOIS"},   {"APPORTMOI", "APPORTMOI"}, {"MODE", "MODE"},        {"STATUT", "STATUT"},
      {"T1HEBDO", "T1HEBDO"}, {"T1CYCLE", "T1CYCLE"}};
  {
    TExportBaseStatutaire exporte;
    exporte.SetSurExportAutomatique(true);
    TCibleEssai cible;
    const auto lignes = LignesDe(ExporterTout(exporte, cible), bases);
    EXPECT_FALSE(lignes.empty());
    TImportBaseStatutaire import;
    const TResultatImport r = ImporterTexte(import, Champs(bases), lignes);
    EXPECT_EQ(r.Acceptees, 0) << r.Rapport;
    EXPECT_EQ(r.Rapport.find("enseignant"), std::string::npos) << r.Rapport;
  }
  EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);
}

// The three tables of a small planning built in the base (families, subjects, default costs, a cost relation, a
// login).
TEST_F(ImportExportProfesseur, AllerRetourDesTroisTables) {
  const uint32_t dupont = Prof("Dupont", "Marie", "UID-D");
  Prof("Martin", "Paul", "UID-M");
  Prof("Durand", "Luc");
  Ligne([&] {
    const uint32_t classe = P->Ressource(korvo::Classe, "6A");
    const uint32_t cours = P->Cours(Pose, 0, 2, TypeDomaine::Semaine(1));
    P->Affecter(cours, dupont);
    P->Affecter(cours, classe);
    return 0;
  });
  ASSERT_EQ(Importer({"UID", "NOM", "EMAIL", "FAMILLES", "MAT_NOM", "CHDefo", "CHPromo", "CHCout", "IDCnX"},
                     {{"UID-D", "Dupont", "d@exemple.fr", "<Niveau>Seconde", "Maths,Physique", "12.5", "6A", "20.00",
                       "mdupont"},
                      {"UID-M", "Martin", "", "", "Anglais", "15", "", "", ""}})
                .Acceptees,
            2);
  TroisTablesSansChangement();
}

// The three tables of a generated planning served with its local services.
class AllerRetourPlanningGenere : public ImportExportProfesseur {
 protected:
  AllerRetourPlanningGenere() : ImportExportProfesseur(TProfilPlanning::Echelle(200)) {}
};

TEST_F(AllerRetourPlanningGenere, TroisTablesSansChangement) {
  ASSERT_GT(Xi->XiRessource->ChercherParGenre(korvo::Professeur).size(), 10u);
  ASSERT_GT(Xi->XiMatiere->Nombre(), 3u);
  ASSERT_GT(Xi->XiCours->Nombre(), 5u);
  TroisTablesSansChangement();
}

}  // namespace
}  // namespace korvo::tests
