#include "planning/importexport/SupImportExportStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Reglages/PaysEdition.h"
#include "PlanningImportExportEssai.h"
#include "bases/Utilisateurs/DroitsProfil.h"
#include "planning/entites/ServiceZK_ActiviteEntreprise.h"
#include "planning/entites/ServiceZK_FonctionDansEntreprise.h"
#include "planning/entites/ServiceZK_MaitreDeStage.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Province.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Stages.h"
#include "serialisation/Valeurs/FormatDateFrancais.h"
#include "tables/ProxyServiceInvocable.h"

namespace korvo::tests {
namespace {

using TTuples = std::vector<std::map<std::string, std::string>>;
using TColonnes = std::vector<std::pair<std::string, std::string>>;

// Activity and function services that refuse every call.
class TLibellesRefuses : public TObjetInterfacable,
                         public virtual IServiceActiviteEntreprise,
                         public virtual IServiceFonctionDansEntreprise {
  KORVO_CLASSE(TLibellesRefuses, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceActiviteEntreprise, IServiceFonctionDansEntreprise)
 public:
  TLibellesRefuses() : TObjetInterfacable(false) {}
  void Ajouter(const std::string&, uint32_t&) override { throw Exception("refusé"); }
  void Modifier(uint32_t, const std::string&) override { throw Exception("refusé"); }
  void Supprimer(uint32_t) override { throw Exception("refusé"); }
};

class ImportExportStage : public PlanningServi {
 protected:
  using PlanningServi::PlanningServi;

  uint32_t Eleve(const std::string& ANom, const std::string& APrenom, double ANaissance) {
    return Ligne([&] {
      TypeEleve e;
      e.Nom = ANom;
      e.Prenom = APrenom;
      e.InfoNaissance.Date = TDateTime(ANaissance);
      return Xi->XiEleve->CreerArticle(e);
    });
  }
  uint32_t Entreprise(const std::string& ANom, const std::string& AAdresse1 = {}, const std::string& ACP = {}) {
    return Ligne([&] {
      TypeEntreprise e;
      e.Nom = ANom;
      e.Adresse.Adresse1 = AAdresse1;
      e.Adresse.CodePostal = ACP;
      return Xi->XiEntreprise->CreerArticle(e);
    });
  }
  uint32_t Maitre(const std::string& ANom, const std::string& APrenom, uint32_t AEntreprise) {
    return Ligne([&] {
      TypeMaitreDeStage m;
      m.Nom = ANom;
      m.Prenoms = APrenom;
      m.NumeroEntreprise = AEntreprise;
      return Xi->XiMaitreDeStage->CreerArticle(m);
    });
  }
  uint32_t Stage(uint32_t AEleve, uint32_t AEntreprise, uint32_t AMaitre, const std::string& ASujet = "Sujet") {
    return Ligne([&] {
      TypeStage s;
      s.NumeroEtudiant = AEleve;
      s.NumeroEntreprise = AEntreprise;
      s.NumeroMaitreDeStage = AMaitre;
      s.Sujet = ASujet;
      return Xi->XiStage->CreerArticle(s);
    });
  }
  void Periode(uint32_t AStage, double ADebut, double AFin) {
    Ligne([&] {
      TypeDatesDeStage d;
      d.NumeroStage = AStage;
      d.DateDebut = TDateTime(ADebut);
      d.DateFin = TDateTime(AFin);
      return Xi->XiDatesDeStage->CreerArticle(d);
    });
  }
  // The benefit of that label, made when the base has none.
  uint32_t Avantage(const std::string& ALibelle) {
    if (const uint32_t n = Xi->XiAvantageEnNature->ChercherParLibelle(ALibelle)) return n;
    return Ligne([&] {
      TypeAvantageEnNature a;
      a.Libelle = ALibelle;
      return Xi->XiAvantageEnNature->CreerArticle(a);
    });
  }
  void Lier(uint32_t AStage, uint32_t AAvantage) {
    Ligne([&] {
      TypeRelationStageAvantageEnNature r;
      r.NumeroStage = AStage;
      r.NumeroAvantageEnNature = AAvantage;
      return Xi->XiRelationStageAvantageEnNature->CreerArticle(r);
    });
  }
  uint32_t Prof(const std::string& ANom, const std::string& APrenom, const std::string& AIdentifiant) {
    return Ligne([&] {
      TypeRessource r;
      r.Genre = korvo::Professeur;
      r.Nom = ANom;
      r.Prenom = APrenom;
      r.Identifiant = AIdentifiant;
      return Xi->XiRessource->CreerArticle(r);
    });
  }
  double Premiere() const { return Xi->ParametresTemps->GetPremiereDate().Valeur(); }
  static std::string Date(double AJour) { return FormaterDateFrancaise("dd/mm/yy", TDateTime(AJour)); }

  std::vector<uint32_t> Entreprises(const std::string& ANom) const {
    std::vector<uint32_t> n;
    for (uint32_t e : Xi->XiEntreprise->Numeros().Items())
      if (Xi->XiEntreprise->Contenu(e)->Nom == ANom) n.push_back(e);
    return n;
  }
  std::vector<uint32_t> Maitres(const std::string& ANom) const {
    std::vector<uint32_t> n;
    for (uint32_t m : Xi->XiMaitreDeStage->Numeros().Items())
      if (Xi->XiMaitreDeStage->Contenu(m)->Nom == ANom) n.push_back(m);
    return n;
  }
  // The internship's periods as (start, end) pairs and its benefits' labels, as sets.
  std::set<std::pair<double, double>> Periodes(uint32_t AStage) {
    std::set<std::pair<double, double>> p;
    for (uint32_t n : Xi->XiDatesDeStage->ChercherParNumeroStage(AStage)) {
      const TypeDatesDeStage& d = *Xi->XiDatesDeStage->Contenu(n);
      p.insert({d.DateDebut.Valeur(), d.DateFin.Valeur()});
    }
    return p;
  }
  std::set<std::string> Avantages(uint32_t AStage) {
    std::set<std::string> a;
    for (uint32_t n : Xi->XiRelationStageAvantageEnNature->AvantagesDeStage(AStage))
      a.insert(Xi->XiAvantageEnNature->Contenu(n)->Libelle);
    return a;
  }
  const TypeStage& StageDe(uint32_t N) const { return *Xi->XiStage->Contenu(N); }
  // The three internship tables, the periods and benefits of each internship as sets, and the label tables' counts.
  std::string Instantane() {
    std::string t;
    for (uint32_t n : Xi->XiEntreprise->Numeros().Items()) {
      const TypeEntreprise& e = *Xi->XiEntreprise->Contenu(n);
      t += "E" + std::to_string(n) + e.Nom + "|" + e.Adresse.Adresse1 + "|" + e.Adresse.Adresse3 + "|" +
           e.Adresse.CodePostal + "|" + std::to_string(e.Adresse.Ville) + "|" + std::to_string(e.Adresse.NumeroPays) +
           "|" + e.APE + "|" + std::to_string(e.NumeroActiviteEntreprise) + "|" + e.TelephoneFixe + "|" + e.Fax + "|" +
           e.TelephonePortable.Numero + "|" + std::to_string(e.Responsable.NumeroCivilite) + "|" + e.Responsable.Nom +
           "|" + e.Responsable.Prenoms + "|" + std::to_string(e.Responsable.NumeroFonction) + "|" +
           e.Responsable.Email + "\n";
    }
    for (uint32_t n : Xi->XiMaitreDeStage->Numeros().Items()) {
      const TypeMaitreDeStage& m = *Xi->XiMaitreDeStage->Contenu(n);
      t += "M" + std::to_string(n) + m.Nom + "|" + m.Prenoms + "|" + std::to_string(m.NumeroEntreprise) + "|" +
           std::to_string(m.NumeroCivilite) + "|" + std::to_string(m.NumeroFonction) + "|" + m.Email + "|" +
           m.TelephoneFixe + "\n";
    }
    for (uint32_t n : Xi->XiStage->Numeros().Items()) {
      const TypeStage& s = *Xi->XiStage->Contenu(n);
      t += "S" + std::to_string(n) + "|" + std::to_string(s.NumeroEtudiant) + "|" + std::to_string(s.NumeroEntreprise) +
           "|" + std::to_string(s.NumeroMaitreDeStage) + "|" + s.Sujet + "|" +
           std::to_string(s.NumeroEnseignantTuteur) + "|" + std::to_string(s.NumeroEnseignantResponsable) + "|" +
           std::to_string(s.RemunerationMensuelle) + "|" + std::to_string(s.Devise) + "|";
      for (const auto& [debut, fin] : Periodes(n)) t += std::to_string(debut) + "-" + std::to_string(fin) + ",";
      for (const std::string& a : Avantages(n)) t += a + ",";
      t += "\n";
    }
    t += std::to_string(Xi->XiActiviteEntreprise->Nombre()) + "/" +
         std::to_string(Xi->XiFonctionDansEntreprise->Nombre()) + "/" +
         std::to_string(Xi->XiAvantageEnNature->Nombre()) + "/" + std::to_string(Xi->XiLieu->Nombre()) + "/" +
         std::to_string(Xi->XiRessource->ChercherParGenre(korvo::Professeur).size());
    return t;
  }
  static bool Contient(const std::string& ATexte, const std::string& AMorceau) {
    return ATexte.find(AMorceau) != std::string::npos;
  }
};

// A master service that refuses every call.
class TMaitresRefuses : public TObjetInterfacable, public virtual IServiceMaitreDeStage {
  KORVO_CLASSE(TMaitresRefuses, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceMaitreDeStage)
 public:
  TMaitresRefuses() : TObjetInterfacable(false) {}
  [[noreturn]] static void Refuser() { throw Exception("refusé"); }
  void Creer(const std::string&, const std::string&, uint32_t, uint32_t&) override { Refuser(); }
  TRef<IResultat> Supprimer(uint32_t) override { Refuser(); }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&, TypeOptionOperationTableau) override { Refuser(); }
  void ModifierCivilite(uint32_t, uint32_t) override { Refuser(); }
  void ModifierNom(uint32_t, const std::string&) override { Refuser(); }
  void ModifierPrenoms(uint32_t, const std::string&) override { Refuser(); }
  void ModifierEmail(uint32_t, const std::string&) override { Refuser(); }
  void ModifierTelephoneFixe(uint32_t, const std::string&) override { Refuser(); }
  void ModifierTelephonePortableIndicatif(uint32_t, const std::string&) override { Refuser(); }
  void ModifierTelephonePortableNumero(uint32_t, const std::string&) override { Refuser(); }
  void ModifierFax(uint32_t, const std::string&) override { Refuser(); }
  void ModifierEntreprise(uint32_t, uint32_t) override { Refuser(); }
  void ModifierFonction(uint32_t, uint32_t) override { Refuser(); }
  void ModifierProprietaire(uint32_t, uint32_t) override { Refuser(); }
  TRef<IResultat> ModifierProprietaireTableau(const std::vector<uint32_t>&, uint32_t,
                                              TypeOptionOperationTableau) override {
    Refuser();
  }
};

// ---- Export ----

// Companies by name with their reference names; with one value per line a company in two families gives n.001 and
// n.002 only when E_FAMILLES is mapped.
TEST_F(ImportExportStage, ExportEntreprisesEtFamilles) {
  TImportEntreprise import;
  ASSERT_EQ(ImporterTexte(
                import, {"RaisonSoc", "E_ACTIVITE", "E_Ville", "E_Pays", "R_Civ", "R_Nom", "R_Fonction", "E_FAMILLES"},
                {{"ZETA", "Chimie", "Lyon", "France", "Mme", "Roux", "DRH", "<Secteur>Industrie"},
                 {"ZETA", "", "", "", "", "", "", "<Taille>PME"},
                 {"ALPHA", "", "", "", "", "", "", ""}})
                .Acceptees,
            3);
  {
    TExportEntreprise exporte;
    TCibleEssai cible;
    const TTuples t = ExporterTout(exporte, cible);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].at("RaisonSoc"), "ALPHA");
    EXPECT_EQ(t[1].at("RaisonSoc"), "ZETA");
    EXPECT_EQ(t[1].at("E_ACTIVITE"), "Chimie");
    EXPECT_EQ(t[1].at("E_Ville"), "Lyon");
    EXPECT_EQ(t[1].at("E_Pays"), "France");
    EXPECT_EQ(t[1].at("R_Civ"), "Mme");
    EXPECT_EQ(t[1].at("R_Fonction"), "DRH");
  }
  auto numeros = [](const TTuples& ATuples) {
    std::vector<std::string> n;
    for (const auto& t : ATuples) n.push_back(t.at("NUMERO"));
    return n;
  };
  TExportEntreprise avec;
  TCibleEssai cibleAvec;
  cibleAvec.Options.OptionListe = TypeFormatExportListe::tfelUneParLigne;
  const TTuples t = ExporterTout(avec, cibleAvec);
  EXPECT_EQ(numeros(t), (std::vector<std::string>{"1.001", "2.001", "2.002"}));
  EXPECT_EQ(t[2].at("RaisonSoc"), "ZETA");
  TExportEntreprise sans;
  TCibleEssai cibleSans;
  cibleSans.Options.OptionListe = TypeFormatExportListe::tfelUneParLigne;
  EXPECT_EQ(numeros(ExporterTout(sans, cibleSans, {"E_FAMILLES"})), (std::vector<std::string>{"1.001", "2.001"}));
}

// A master whose company has no row exports an empty RaisonSoc; the others their company's name.
TEST_F(ImportExportStage, ExportMaitresRaisonSociale) {
  const uint32_t acme = Entreprise("ACME");
  Maitre("BLANC", "Eva", acme);
  const uint32_t noir = Maitre("NOIR", "Tom", acme);
  // Written past the table's checks, as a base from older data may hold it.
  TypeMaitreDeStage m = *Xi->XiMaitreDeStage->Contenu(noir);
  m.NumeroEntreprise = acme + 1000;
  Xi->XiMaitreDeStage->EcrireArticle(noir, m);
  TExportMaitreDeStage exporte;
  TCibleEssai cible;
  const TTuples t = ExporterTout(exporte, cible);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].at("M_NOM"), "BLANC");
  EXPECT_EQ(t[0].at("RaisonSoc"), "ACME");
  EXPECT_EQ(t[1].at("M_NOM"), "NOIR");
  EXPECT_EQ(t[1].at("RaisonSoc"), "");
}

// The internship rows: two internships of one student in company-number order; a deleted company leaves the company
// fields empty and the master's filled; a period before the school year is left out; teachers, pay, currency and
// benefits (in label order).
TEST_F(ImportExportStage, ExportStagiaires) {
  const double p = Premiere();
  const uint32_t eleve = Eleve("MARTIN", "Lea", 36000);
  const uint32_t a = Entreprise("BETA", "1 rue A", "75001"), b = Entreprise("ALPHA");
  const uint32_t ma = Maitre("BLANC", "Eva", a), mb = Maitre("VERT", "Luc", b);
  Stage(eleve, b, mb, "Second");
  const uint32_t sa = Stage(eleve, a, ma, "Premier");
  const uint32_t c = Entreprise("GAMMA");
  Stage(eleve, c, mb, "Troisième");
  Periode(sa, p - 20, p - 10);
  Periode(sa, p + 10, p + 40);
  Periode(sa, p + 60, p + 70);
  const uint32_t tuteur = Prof("DURAND", "Ana", "UID-T");
  Ligne([&] {
    TypeStage s = StageDe(sa);
    s.NumeroEnseignantTuteur = tuteur;
    s.RemunerationMensuelle = 450.5;
    s.Devise = DCH_FrancSuisse;
    Xi->XiStage->ModifierArticle(sa, s);
    return 0;
  });
  Lier(sa, Avantage("Repas"));
  Lier(sa, Avantage("Logement"));
  TExportStagiaire exporte;
  TCibleEssai cible;
  TTuples t = ExporterTout(exporte, cible);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].at("SUJET"), "Premier");
  EXPECT_EQ(t[0].at("RaisonSoc"), "BETA");
  EXPECT_EQ(t[0].at("E_Adr1"), "1 rue A");
  EXPECT_EQ(t[0].at("M_NOM"), "BLANC");
  EXPECT_EQ(t[0].at("NOM_ETU"), "MARTIN");
  EXPECT_EQ(t[0].at("PRENOM_ETU"), "Lea");
  EXPECT_FALSE(t[0].at("DDNELEVE").empty());
  EXPECT_EQ(t[0].at("Dates"),
            "du " + Date(p + 10) + " au " + Date(p + 40) + "; du " + Date(p + 60) + " au " + Date(p + 70));
  EXPECT_EQ(t[0].at("UID_TUT"), "UID-T");
  EXPECT_EQ(t[0].at("NOM_TUT"), "DURAND");
  EXPECT_EQ(t[0].at("NOM_RES"), "");
  EXPECT_EQ(t[0].at("Paye"), "450,50");
  EXPECT_EQ(t[0].at("Devise"), "CHF");
  EXPECT_EQ(t[0].at("Avantages"), "Logement; Repas");
  EXPECT_EQ(t[1].at("SUJET"), "Second");
  EXPECT_EQ(t[1].at("RaisonSoc"), "ALPHA");
  EXPECT_EQ(t[1].at("Devise"), "€");

  EXPECT_EQ(t[2].at("RaisonSoc"), "GAMMA");
  // Removed past the table's checks (the table refuses to delete a company an internship names), as a base from
  // older data may hold it.
  ASSERT_TRUE(Xi->XiEntreprise->SupprimerArticleLocal(c));
  TCibleEssai apres;
  t = ExporterTout(exporte, apres);
  ASSERT_EQ(t.size(), 3u);
  const auto troisieme = std::find_if(t.begin(), t.end(), [](const auto& l) { return l.at("SUJET") == "Troisième"; });
  ASSERT_NE(troisieme, t.end());
  EXPECT_EQ(troisieme->at("RaisonSoc"), "");
  EXPECT_EQ(troisieme->at("E_Adr1"), "");
  EXPECT_EQ(troisieme->at("M_NOM"), "VERT");
  EXPECT_EQ(troisieme->at("M_PRENOM"), "Luc");
}

// The Italian edition adds E_Proc between E_Pays and E_Tel, in the company table and inside ENTREPRISE.
TEST_F(ImportExportStage, ProvinceEnEditionItalienne) {
  const TypePaysDistribution pays = GetPaysEdition();
  for (const TypePaysDistribution edition : {TypePaysDistribution::ITALIE, TypePaysDistribution::FRANCE}) {
    SetPaysEdition(edition);
    const bool italie = edition == TypePaysDistribution::ITALIE;
    auto ordre = [](const TChampImportExport* AParent, const TImportExport& ATable) {
      std::vector<std::string> noms;
      if (AParent)
        for (const TChampImportExport* c : AParent->GetListeSousChamps()) noms.push_back(c->Nom());
      else
        for (int32_t i = 0; i < ATable.GetNbChamps(); ++i) noms.push_back(ATable.GetChamp(i)->Nom());
      const auto pays = std::find(noms.begin(), noms.end(), "E_Pays");
      return pays == noms.end() || pays + 1 == noms.end() ? std::string() : *(pays + 1);
    };
    const std::string suivant = italie ? "E_Proc" : "E_Tel";
    TExportEntreprise entreprises;
    EXPECT_EQ(ordre(nullptr, entreprises), suivant);
    TExportStagiaire stagiaires;
    EXPECT_EQ(ordre(stagiaires.ChercherChampParNomRef("ENTREPRISE"), stagiaires), suivant);
    TImportEntreprise import;
    EXPECT_EQ(ordre(nullptr, import), suivant);
    TImportStagiaire importStages;
    EXPECT_EQ(ordre(importStages.ChercherChampParNomRef("ENTREPRISE"), importStages), suivant);
  }
  SetPaysEdition(TypePaysDistribution::ITALIE);
  ASSERT_EQ(ImporterTexte(*std::make_unique<TImportEntreprise>(), {"RaisonSoc", "E_Proc"}, {{"ROMA", "RM"}}).Acceptees,
            1);
  TExportEntreprise exporte;
  TCibleEssai cible;
  const TTuples t = ExporterTout(exporte, cible);
  SetPaysEdition(pays);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].at("E_Proc"), "RM");
}

// The 59 shared rows; the internship export's list also holds the student's and the teachers' sub-field rows.
TEST_F(ImportExportStage, ListeDesChamps) {
  const TListeViewImportExportChamps liste = TImportStagiaire::ConstruireListeViewChamps();
  ASSERT_EQ(liste.size(), 59u);
  EXPECT_EQ(liste.front().NomRef, "NUMERO");
  EXPECT_EQ(liste[39].NomRef, "E_Adr4");
  EXPECT_EQ(liste.back().NomRef, "R_Email");
  EXPECT_EQ(TExportEntreprise::ConstruireListeViewChamps().size(), 59u);
  const TListeViewImportExportChamps etendue = TExportStagiaire::ConstruireListeViewChamps();
  EXPECT_GT(etendue.size(), liste.size());
  auto rang = [&](const std::string& ANom) {
    for (size_t i = 0; i < etendue.size(); ++i)
      if (etendue[i].NomRef == ANom) return static_cast<int>(i);
    return -1;
  };
  EXPECT_EQ(rang("NOM_ETU"), rang("S_Eleve") + 2);
  EXPECT_GT(rang("UID_TUT"), rang("Tuteur"));
  EXPECT_GT(rang("UID_RES"), rang("Responsable"));
}

// ---- Import ----

// A company without address given E_Adr1 and E_CP receives them (one modification); a name two companies with other
// addresses hold gives a third company with the line's address, the two left as they were.
TEST_F(ImportExportStage, EntrepriseTrouveeOuCreee) {
  const uint32_t seule = Entreprise("SOLO");
  TImportEntreprise import;
  TResultatImport r = ImporterTexte(import, {"RaisonSoc", "E_Adr1", "E_CP"}, {{"solo", "3 rue C", "69000"}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_EQ(Entreprises("SOLO"), std::vector<uint32_t>{seule});
  EXPECT_EQ(Xi->XiEntreprise->Contenu(seule)->Adresse.Adresse1, "3 rue C");
  EXPECT_EQ(Xi->XiEntreprise->Contenu(seule)->Adresse.CodePostal, "69000");
  EXPECT_TRUE(Contient(r.Rapport, "Une entreprise a été modifiée")) << r.Rapport;
  // The same line again changes nothing.
  r = ImporterTexte(import, {"RaisonSoc", "E_Adr1", "E_CP"}, {{"SOLO", "3 rue C", "69000"}});
  EXPECT_FALSE(Contient(r.Rapport, "entreprise")) << r.Rapport;

  const uint32_t d1 = Entreprise("DUO", "1 rue A", "75001"), d2 = Entreprise("DUO", "2 rue B", "75002");
  r = ImporterTexte(import, {"RaisonSoc", "E_Adr1", "E_CP", "E_APE"}, {{"DUO", "9 rue Z", "13000", "62.01Z"}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  const std::vector<uint32_t> duos = Entreprises("DUO");
  ASSERT_EQ(duos.size(), 3u);
  const uint32_t troisieme = duos.back();
  EXPECT_EQ(Xi->XiEntreprise->Contenu(troisieme)->Adresse.Adresse1, "9 rue Z");
  EXPECT_EQ(Xi->XiEntreprise->Contenu(troisieme)->APE, "62.01Z");
  EXPECT_EQ(Xi->XiEntreprise->Contenu(d1)->Adresse.Adresse1, "1 rue A");
  EXPECT_EQ(Xi->XiEntreprise->Contenu(d2)->Adresse.Adresse1, "2 rue B");
  EXPECT_TRUE(Xi->XiEntreprise->Contenu(d1)->APE.empty());
  EXPECT_TRUE(Contient(r.Rapport, "Une entreprise a été ajoutée")) << r.Rapport;
  // The second address matches its own company.
  r = ImporterTexte(import, {"RaisonSoc", "E_Adr1", "E_CP", "E_Tel"}, {{"DUO", "2 RUE B", "75002", "0102030405"}});
  EXPECT_EQ(Xi->XiEntreprise->Contenu(d2)->TelephoneFixe, "0102030405");
  EXPECT_EQ(Entreprises("DUO").size(), 3u);
}

// A refused creation of an activity or a function is no activity or function: the line goes on with its other
// fields.
TEST_F(ImportExportStage, ActiviteEtFonctionRefusees) {
  TLibellesRefuses refus;
  TRef<IProxyServiceInvocable> activites = Liste->GetProxy(IServiceActiviteEntreprise::IID);
  TRef<IProxyServiceInvocable> fonctions = Liste->GetProxy(IServiceFonctionDansEntreprise::IID);
  for (const TGUID& guid : {IServiceActiviteEntreprise::IID, IServiceFonctionDansEntreprise::IID})
    Liste->AjouterProxy(TRef<IProxyServiceInvocable>(
                            CreerRef<TProxyServiceLocal>(guid, static_cast<IServiceActiviteEntreprise*>(&refus)))
                            .get());
  TImportEntreprise import;
  const TResultatImport r =
      ImporterTexte(import, {"RaisonSoc", "E_ACTIVITE", "R_Fonction", "E_APE"}, {{"ACME", "Chimie", "DRH", "20.1"}});
  TIMportMaitreDeStage maitres;
  const TResultatImport m = ImporterTexte(maitres, {"RaisonSoc", "M_NOM", "M_PRENOM", "M_Fonction", "M_Mail"},
                                          {{"ACME", "BLANC", "Eva", "Tutrice", "eva@acme.fr"}});
  Liste->SetProxy(IServiceActiviteEntreprise::IID, activites.get());
  Liste->SetProxy(IServiceFonctionDansEntreprise::IID, fonctions.get());
  EXPECT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_EQ(m.Acceptees, 1) << m.Rapport;
  const std::vector<uint32_t> acme = Entreprises("ACME");
  ASSERT_EQ(acme.size(), 1u);
  const TypeEntreprise& e = *Xi->XiEntreprise->Contenu(acme[0]);
  EXPECT_EQ(e.APE, "20.1");
  EXPECT_EQ(e.NumeroActiviteEntreprise, 0u);
  EXPECT_EQ(e.Responsable.NumeroFonction, 0u);
  ASSERT_EQ(Maitres("BLANC").size(), 1u);
  EXPECT_EQ(Xi->XiMaitreDeStage->Contenu(Maitres("BLANC")[0])->Email, "eva@acme.fr");
  EXPECT_FALSE(Contient(r.Rapport + m.Rapport, "domaine professionnel")) << r.Rapport;
}

// A master line naming a master of that company updates it; the same names in another company make a new master.
TEST_F(ImportExportStage, MaitreDansSonEntreprise) {
  const uint32_t a = Entreprise("ACME"), b = Entreprise("BETA");
  const uint32_t blanc = Maitre("BLANC", "Eva", a);
  TIMportMaitreDeStage import;
  const std::vector<std::string> champs = {"RaisonSoc", "M_NOM", "M_PRENOM", "M_Mail", "M_Fonction", "M_CIV"};
  TResultatImport r = ImporterTexte(import, champs, {{"ACME", "BLANC", "Eva", "eva@acme.fr", "Tutrice", "Mme"}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_EQ(Maitres("BLANC"), std::vector<uint32_t>{blanc});
  EXPECT_EQ(Xi->XiMaitreDeStage->Contenu(blanc)->Email, "eva@acme.fr");
  EXPECT_NE(Xi->XiMaitreDeStage->Contenu(blanc)->NumeroFonction, 0u);
  EXPECT_TRUE(Contient(r.Rapport, "Un maître de stage a été modifié")) << r.Rapport;
  EXPECT_TRUE(Contient(r.Rapport, "Une fonction en entreprise a été ajoutée")) << r.Rapport;
  r = ImporterTexte(import, champs, {{"BETA", "BLANC", "Eva", "", "", ""}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  const std::vector<uint32_t> blancs = Maitres("BLANC");
  ASSERT_EQ(blancs.size(), 2u);
  EXPECT_EQ(Xi->XiMaitreDeStage->Contenu(blancs.back())->NumeroEntreprise, b);
  EXPECT_TRUE(Contient(r.Rapport, "Un maître de stage a été ajouté")) << r.Rapport;
  // A company the line names and the base lacks is created (counted, secondary).
  r = ImporterTexte(import, champs, {{"GAMMA", "ROSE", "Ida", "", "", ""}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_EQ(Entreprises("GAMMA").size(), 1u);
  EXPECT_TRUE(Contient(r.Rapport, "Une entreprise a été ajoutée")) << r.Rapport;
}

class ImportStagiaire : public ImportExportStage {
 protected:
  void SetUp() override {
    Eleve("MARTIN", "Lea", 36000);
    eleve = Xi->XiEleve->Numeros().Items().back();
  }
  TResultatImport Importer(const std::vector<std::string>& AChamps, const std::vector<std::string>& ALigne,
                           bool AAutoCorrection = false) {
    std::vector<std::string> champs = {"NomELEVE", "PrenomELEVE", "DDNELEVE", "RaisonSoc", "M_NOM", "M_PRENOM"};
    std::vector<std::string> ligne = {"MARTIN", "Lea", Date(36000), "ACME", "BLANC", "Eva"};
    champs.insert(champs.end(), AChamps.begin(), AChamps.end());
    ligne.insert(ligne.end(), ALigne.begin(), ALigne.end());
    return ImporterTexte(import, champs, {ligne}, false, AAutoCorrection);
  }
  // The one internship of the student.
  uint32_t LeStage() const {
    const std::vector<uint32_t> s = Xi->XiStage->Numeros().Items();
    return s.size() == 1 ? s.front() : 0;
  }
  uint32_t eleve = 0;
  TImportStagiaire import;
};

// An unknown student counts "ErrStage" once and changes nothing, the company included.
TEST_F(ImportStagiaire, EleveInconnu) {
  const TResultatImport r =
      ImporterTexte(import, {"NomELEVE", "PrenomELEVE", "DDNELEVE", "RaisonSoc", "M_NOM", "M_PRENOM"},
                    {{"MARTIN", "Lea", Date(36001), "NOUVELLE", "BLANC", "Eva"}});
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_TRUE(Contient(r.Rapport, "Une ligne n'a pas pu être importée car l'étudiant n'existe pas dans la base"))
      << r.Rapport;
  EXPECT_TRUE(Entreprises("NOUVELLE").empty());
  EXPECT_EQ(Xi->XiMaitreDeStage->Nombre(), 0u);
  EXPECT_EQ(Xi->XiStage->Nombre(), 0u);
}

// Created with its company and master, then the periods written as the export writes them: exactly those two, again
// nothing; an unreadable period is dropped.
TEST_F(ImportStagiaire, CreeEtPeriodes) {
  const double p = Premiere();
  const std::string deux =
      "du " + Date(p + 10) + " au " + Date(p + 40) + "; du " + Date(p + 60) + " au " + Date(p + 70);
  TResultatImport r = Importer({"SUJET", "Dates"}, {"Robots", deux});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  const uint32_t s = LeStage();
  ASSERT_NE(s, 0u);
  EXPECT_EQ(StageDe(s).NumeroEtudiant, eleve);
  EXPECT_EQ(StageDe(s).Sujet, "Robots");
  EXPECT_EQ(Periodes(s), (std::set<std::pair<double, double>>{{p + 10, p + 40}, {p + 60, p + 70}}));
  EXPECT_TRUE(Contient(r.Rapport, "Un stage a été ajouté")) << r.Rapport;
  EXPECT_TRUE(Contient(r.Rapport, "Une entreprise a été ajoutée")) << r.Rapport;
  EXPECT_TRUE(Contient(r.Rapport, "Un maître de stage a été ajouté")) << r.Rapport;
  r = Importer({"SUJET", "Dates"}, {"Robots", deux});
  EXPECT_FALSE(Contient(r.Rapport, "stage")) << r.Rapport;
  r = Importer({"Dates"}, {"du " + Date(p + 5) + " au " + Date(p + 8) + "; du 45/99/xx au " + Date(p + 90)});
  EXPECT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_EQ(Periodes(s), (std::set<std::pair<double, double>>{{p + 5, p + 8}}));
  EXPECT_EQ(LirePeriodesStage("sans dates").size(), 0u);
}

// Listing A only for an internship with A and B removes B (a modification); an unknown label creates its benefit.
TEST_F(ImportStagiaire, Avantages) {
  ASSERT_EQ(Importer({}, {}).Acceptees, 1);
  const uint32_t s = LeStage();
  Lier(s, Avantage("Repas"));
  Lier(s, Avantage("Logement"));
  TResultatImport r = Importer({"Avantages"}, {"repas"});
  EXPECT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_EQ(Avantages(s), std::set<std::string>{"Repas"});
  EXPECT_TRUE(Contient(r.Rapport, "Un stage a été modifié")) << r.Rapport;
  const auto avantages = Xi->XiAvantageEnNature->Nombre();
  r = Importer({"Avantages"}, {"Repas;Trottinette"});
  EXPECT_EQ(Avantages(s), (std::set<std::string>{"Repas", "Trottinette"}));
  EXPECT_EQ(Xi->XiAvantageEnNature->Nombre(), avantages + 1);
  r = Importer({"Avantages"}, {"Trottinette;Repas"});
  EXPECT_FALSE(Contient(r.Rapport, "stage a été modifié")) << r.Rapport;
}

// Devise without Paye changes nothing; with Paye both change; the tutor is found by UID, the responsible teacher is
// created from its name and counted.
TEST_F(ImportStagiaire, PayeDeviseEtEnseignants) {
  ASSERT_EQ(Importer({}, {}).Acceptees, 1);
  const uint32_t s = LeStage();
  const TypeDevise initiale = StageDe(s).Devise;
  TResultatImport r = Importer({"Devise"}, {"$"});
  EXPECT_EQ(StageDe(s).Devise, initiale);
  EXPECT_FALSE(Contient(r.Rapport, "stage")) << r.Rapport;
  r = Importer({"Paye", "Devise"}, {"600,25", "£"});
  EXPECT_DOUBLE_EQ(StageDe(s).RemunerationMensuelle, 600.25);
  EXPECT_EQ(StageDe(s).Devise, DCH_LivreSterling);
  EXPECT_TRUE(Contient(r.Rapport, "Un stage a été modifié")) << r.Rapport;

  const uint32_t tuteur = Prof("DURAND", "Ana", "UID-T");
  const size_t profs = Xi->XiRessource->ChercherParGenre(korvo::Professeur).size();
  r = Importer({"UID_Tut", "Nom_Tut", "Nom_Resp", "Prenom_Resp"}, {"UID-T", "Durand", "LEROY", "Max"});
  EXPECT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_EQ(StageDe(s).NumeroEnseignantTuteur, tuteur);
  EXPECT_EQ(Xi->XiRessource->ChercherParGenre(korvo::Professeur).size(), profs + 1);
  const uint32_t responsable = StageDe(s).NumeroEnseignantResponsable;
  ASSERT_NE(responsable, 0u);
  EXPECT_EQ(Xi->XiRessource->Contenu(responsable)->Nom, "LEROY");
  EXPECT_TRUE(Contient(r.Rapport, "Un enseignant a été ajouté")) << r.Rapport;
  // A UID no teacher has, or held by a teacher of another name: no tutor, nothing created.
  r = Importer({"UID_Tut", "Nom_Tut", "UID_Resp", "Nom_Resp"}, {"UID-X", "Durand", "UID-T", "Autre"});
  EXPECT_EQ(StageDe(s).NumeroEnseignantTuteur, tuteur);
  EXPECT_EQ(StageDe(s).NumeroEnseignantResponsable, responsable);
  EXPECT_EQ(Xi->XiRessource->ChercherParGenre(korvo::Professeur).size(), profs + 1);
}

// An empty SUJET: refused by the engine without correction; with it, the default with the run's start time names an
// internship that has no subject, never replaces one.
TEST_F(ImportStagiaire, SujetParDefaut) {
  TResultatImport r = Importer({"SUJET"}, {""});
  EXPECT_EQ(r.Acceptees, 0);
  EXPECT_EQ(Xi->XiStage->Nombre(), 0u);
  r = Importer({"SUJET"}, {""}, true);
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  const uint32_t s = LeStage();
  ASSERT_NE(s, 0u);
  EXPECT_EQ(StageDe(s).Sujet, "stage importée sans sujet (" + import.TimeImportation() + ")");
  EXPECT_FALSE(import.TimeImportation().empty());
  Ligne([&] {
    TypeStage st = StageDe(s);
    st.Sujet = "Robots";
    Xi->XiStage->ModifierArticle(s, st);
    return 0;
  });
  r = Importer({"SUJET"}, {""}, true);
  EXPECT_EQ(StageDe(s).Sujet, "Robots");
  EXPECT_FALSE(Contient(r.Rapport, "stage a été modifié")) << r.Rapport;
}

// Every change needs the internship right in a group that may modify the base: a consultation group's user, or a
// user without the internship right, has each line refused and nothing changed.
TEST_F(ImportStagiaire, DroitDesStages) {
  TypeEnsembleDroits sansStages = TousLesDroits();
  sansStages.Retirer(65);
  for (const uint32_t utilisateur :
       {UtilisateurTousDroits(GA_Consult), Utilisateur(Groupe(GA_Modif, DroitsEnTableauOctets(sansStages)))}) {
    Connecter(utilisateur);
    const TResultatImport r = Importer({"SUJET"}, {"Robots"});
    TImportEntreprise entreprises;
    const TResultatImport e = ImporterTexte(entreprises, {"RaisonSoc"}, {{"ACME"}});
    TIMportMaitreDeStage maitres;
    const TResultatImport m = ImporterTexte(maitres, {"RaisonSoc", "M_NOM", "M_PRENOM"}, {{"ACME", "BLANC", "Eva"}});
    Connecter(0);
    EXPECT_EQ(r.Acceptees + e.Acceptees + m.Acceptees, 0);
    EXPECT_EQ(Xi->XiStage->Nombre() + Xi->XiEntreprise->Nombre() + Xi->XiMaitreDeStage->Nombre(), 0u);
  }
  Connecter(UtilisateurTousDroits(GA_Modif));
  EXPECT_EQ(Importer({"SUJET"}, {"Robots"}).Acceptees, 1);
  Connecter(0);
  EXPECT_EQ(Xi->XiStage->Nombre(), 1u);
}

// A line whose master cannot be created is refused and undone: the company and the city it created and their counts
// are gone; the next line, whose master exists, is imported. A period ending before it starts is refused by the
// service: the periods stay, the line's other values are applied.
TEST_F(ImportStagiaire, EchecsDuService) {
  const uint32_t acme = Entreprise("ACME");
  Maitre("BLANC", "Eva", acme);
  const uint32_t lieux = Xi->XiLieu->Nombre();
  TMaitresRefuses refus;
  TRef<IProxyServiceInvocable> ancien = Liste->GetProxy(IServiceMaitreDeStage::IID);
  Liste->AjouterProxy(
      TRef<IProxyServiceInvocable>(
          CreerRef<TProxyServiceLocal>(IServiceMaitreDeStage::IID, static_cast<IServiceMaitreDeStage*>(&refus)))
          .get());
  const TResultatImport r = ImporterTexte(
      import, {"NomELEVE", "PrenomELEVE", "DDNELEVE", "RaisonSoc", "E_Ville", "M_NOM", "M_PRENOM", "SUJET"},
      {{"MARTIN", "Lea", Date(36000), "OMEGA", "Brest", "ROSE", "Ida", "Robots"},
       {"MARTIN", "Lea", Date(36000), "ACME", "", "BLANC", "Eva", "Vision"}});
  Liste->SetProxy(IServiceMaitreDeStage::IID, ancien.get());
  EXPECT_EQ(r.Acceptees, 1) << r.Rapport;
  ASSERT_FALSE(r.Codes.empty());
  EXPECT_EQ(r.Codes.front(), CVIE_TupleRefuse);
  EXPECT_TRUE(Entreprises("OMEGA").empty());
  EXPECT_EQ(Xi->XiLieu->Nombre(), lieux);
  EXPECT_FALSE(Contient(r.Rapport, "entreprise")) << r.Rapport;
  EXPECT_FALSE(Contient(r.Rapport, "ville")) << r.Rapport;
  const uint32_t s = LeStage();
  ASSERT_NE(s, 0u);
  EXPECT_EQ(StageDe(s).Sujet, "Vision");

  const double p = Premiere();
  ASSERT_EQ(Importer({"Dates"}, {"du " + Date(p + 10) + " au " + Date(p + 20)}).Acceptees, 1);
  const TResultatImport e = Importer({"Dates", "SUJET"}, {"du " + Date(p + 40) + " au " + Date(p + 30), "Réseaux"});
  EXPECT_EQ(e.Acceptees, 1) << e.Rapport;
  EXPECT_EQ(Periodes(s), (std::set<std::pair<double, double>>{{p + 10, p + 20}}));
  EXPECT_EQ(StageDe(s).Sujet, "Réseaux");
}

// A simulation accepts every line and changes nothing.
TEST_F(ImportStagiaire, Simulation) {
  const TResultatImport r =
      ImporterTexte(import, {"NomELEVE", "PrenomELEVE", "DDNELEVE", "RaisonSoc", "M_NOM", "M_PRENOM"},
                    {{"MARTIN", "Lea", Date(36000), "ACME", "BLANC", "Eva"}}, true);
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_EQ(Xi->XiEntreprise->Nombre() + Xi->XiStage->Nombre(), 0u);
}

// ---- Round trip ----

const TColonnes kEntreprises = {
    {"RaisonSoc", "RaisonSoc"},   {"E_ACTIVITE", "E_ACTIVITE"}, {"E_APE", "E_APE"},       {"E_Adr1", "E_Adr1"},
    {"E_Adr2", "E_Adr2"},         {"E_Adr3", "E_Adr3"},         {"E_Adr4", "E_Adr4"},     {"E_CP", "E_CP"},
    {"E_Ville", "E_Ville"},       {"E_Pays", "E_Pays"},         {"E_Tel", "E_Tel"},       {"E_Fax", "E_Fax"},
    {"E_Mobile", "E_Mobile"},     {"R_Nom", "R_Nom"},           {"R_PreNom", "R_PreNom"}, {"R_Civ", "R_Civ"},
    {"R_Fonction", "R_Fonction"}, {"R_Fixe", "R_Fixe"},         {"R_Fax", "R_Fax"},       {"R_Mobile", "R_Mobile"},
    {"R_Email", "R_Email"}};
const TColonnes kMaitres = {{"M_CIV", "M_CIV"},         {"M_NOM", "M_NOM"},           {"M_PRENOM", "M_PRENOM"},
                            {"M_Tel", "M_Tel"},         {"M_Fax", "M_Fax"},           {"M_Mobile", "M_Mobile"},
                            {"M_Mail", "M_Mail"},       {"M_Fonction", "M_Fonction"}, {"M_Proprio", "M_Proprio"},
                            {"RaisonSoc", "RaisonSoc"}, {"M_FAMILLES", "M_FAMILLES"}};

class AllerRetourStages : public ImportExportStage {
 protected:
  AllerRetourStages() : ImportExportStage(TProfilPlanning::Echelle(100)) {}
};

// The three tables of a generated planning with companies, masters and internships added, exported then imported:
// every line accepted, nothing counted, the base's digest and the internship tables unchanged.
TEST_F(AllerRetourStages, TroisTablesSansChangement) {
  const double p = Premiere();
  const std::vector<uint32_t> eleves = Xi->XiEleve->Numeros().Items();
  ASSERT_GE(eleves.size(), 3u);
  for (size_t i = 0; i < 3; ++i)
    Ligne([&] {
      TypeEleve e = *Xi->XiEleve->Contenu(eleves[i]);
      // The import names a student by name, first name and birth date.
      if (e.InfoNaissance.Date.Valeur() == 0) e.InfoNaissance.Date = TDateTime(36000 + static_cast<double>(i));
      if (e.Prenom.empty()) e.Prenom = "Prenom" + std::to_string(i);
      Xi->XiEleve->ModifierArticle(eleves[i], e);
      return 0;
    });
  std::vector<uint32_t> profs;
  for (uint32_t n : Xi->XiRessource->ChercherParGenre(korvo::Professeur)) profs.push_back(n);
  ASSERT_GE(profs.size(), 2u);
  TImportEntreprise entreprises;
  ASSERT_EQ(ImporterTexte(entreprises,
                          {"RaisonSoc", "E_ACTIVITE", "E_APE", "E_Adr1", "E_Adr3", "E_CP", "E_Ville", "E_Pays", "E_Tel",
                           "E_Mobile", "R_Civ", "R_Nom", "R_PreNom", "R_Fonction", "R_Email", "E_FAMILLES"},
                          {{"ACME", "Chimie", "20.1", "1 rue A", "Bât. C", "75001", "Paris", "France", "0102030405",
                            "0607080910", "Mme", "Roux", "Ana", "DRH", "ana@acme.fr", "<Secteur>Industrie"},
                           {"BETA", "", "", "2 rue B", "", "69000", "Lyon", "", "", "", "", "", "", "", "", ""}})
                .Acceptees,
            2);
  TIMportMaitreDeStage maitres;
  ASSERT_EQ(ImporterTexte(maitres, {"RaisonSoc", "M_NOM", "M_PRENOM", "M_CIV", "M_Mail", "M_Fonction", "M_Tel"},
                          {{"ACME", "BLANC", "Eva", "Mme", "eva@acme.fr", "Tutrice", "0102030406"},
                           {"BETA", "VERT", "Luc", "", "", "", ""}})
                .Acceptees,
            2);
  const uint32_t acme = Entreprises("ACME").at(0), beta = Entreprises("BETA").at(0);
  const uint32_t blanc = Maitres("BLANC").at(0), vert = Maitres("VERT").at(0);
  const uint32_t s1 = Stage(eleves[0], acme, blanc, "Robots");
  const uint32_t s2 = Stage(eleves[0], beta, vert, "Vision");
  const uint32_t s3 = Stage(eleves[1], acme, blanc, "Réseaux");
  Periode(s1, p + 10, p + 40);
  Periode(s1, p + 60, p + 70);
  Periode(s2, p + 100, p + 120);
  Lier(s1, Avantage("Repas"));
  Lier(s1, Avantage("Logement"));
  Lier(s3, Avantage("Transport"));
  Ligne([&] {
    TypeStage s = StageDe(s1);
    s.NumeroEnseignantTuteur = profs[0];
    s.NumeroEnseignantResponsable = profs[1];
    s.RemunerationMensuelle = 450.5;
    s.Devise = DCH_Dollar;
    Xi->XiStage->ModifierArticle(s1, s);
    return 0;
  });

  const uint64_t empreinte = EmpreintePlanning(*Xi);
  const std::string instantane = Instantane();
  {
    TExportEntreprise exporte;
    TCibleEssai cible;
    TColonnes colonnes = kEntreprises;
    colonnes.push_back({"E_FAMILLES", "E_FAMILLES"});
    const auto lignes = LignesDe(ExporterTout(exporte, cible), colonnes);
    ASSERT_EQ(lignes.size(), 2u);
    TImportEntreprise import;
    const TResultatImport r = ImporterTexte(import, Champs(colonnes), lignes);
    EXPECT_EQ(r.Acceptees, 2) << r.Rapport;
    EXPECT_TRUE(r.Rapport.find("ajouté") == std::string::npos && r.Rapport.find("modifié") == std::string::npos)
        << r.Rapport;
  }
  EXPECT_EQ(Instantane(), instantane);
  {
    TExportMaitreDeStage exporte;
    TCibleEssai cible;
    const auto lignes = LignesDe(ExporterTout(exporte, cible), kMaitres);
    ASSERT_EQ(lignes.size(), 2u);
    TIMportMaitreDeStage import;
    const TResultatImport r = ImporterTexte(import, Champs(kMaitres), lignes);
    EXPECT_EQ(r.Acceptees, 2) << r.Rapport;
    EXPECT_TRUE(r.Rapport.find("ajouté") == std::string::npos && r.Rapport.find("modifié") == std::string::npos)
        << r.Rapport;
  }
  EXPECT_EQ(Instantane(), instantane);
  {
    TColonnes colonnes = {{"NomELEVE", "NOM_ETU"},
                          {"PrenomELEVE", "PRENOM_ETU"},
                          {"DDNELEVE", "DDNELEVE"},
                          {"UID_Tut", "UID_TUT"},
                          {"Nom_Tut", "NOM_TUT"},
                          {"Prenom_Tut", "PRENOM_TUT"},
                          {"UID_Resp", "UID_RES"},
                          {"Nom_Resp", "NOM_RES"},
                          {"Prenom_Resp", "PRENOM_RES"},
                          {"SUJET", "SUJET"},
                          {"Dates", "Dates"},
                          {"Paye", "Paye"},
                          {"Devise", "Devise"},
                          {"Avantages", "Avantages"}};
    colonnes.insert(colonnes.end(), kEntreprises.begin(), kEntreprises.end());
    colonnes.insert(colonnes.end(), kMaitres.begin(), kMaitres.end() - 2);
    TExportStagiaire exporte;
    TCibleEssai cible;
    const auto lignes = LignesDe(ExporterTout(exporte, cible), colonnes);
    ASSERT_EQ(lignes.size(), 3u);
    TImportStagiaire import;
    const TResultatImport r = ImporterTexte(import, Champs(colonnes), lignes);
    EXPECT_EQ(r.Acceptees, 3) << r.Rapport << (r.Erreurs.empty() ? std::string() : r.Erreurs.front());
    EXPECT_TRUE(r.Rapport.find("ajouté") == std::string::npos && r.Rapport.find("modifié") == std::string::npos)
        << r.Rapport;
  }
  EXPECT_EQ(Instantane(), instantane);
  EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);
}

}  // namespace
}  // namespace korvo::tests
