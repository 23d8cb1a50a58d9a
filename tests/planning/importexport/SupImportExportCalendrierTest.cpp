#include "planning/importexport/SupImportExportCalendrier.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PlanningImportExportEssai.h"
#include "planning/importexport/SupImportExportRecherchesZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_Periode.h"
#include "serialisation/Valeurs/MethodesDomaine.h"

namespace korvo::tests {
namespace {

using TTuples = std::vector<std::map<std::string, std::string>>;

class ImportExportCalendrier : public PlanningServi {
 protected:
  TResultatImport Importer(const std::vector<std::string>& AChamps,
                           const std::vector<std::vector<std::string>>& ALignes, bool ASimulation = false) {
    TImportCalendrier import;
    return ImporterTexte(import, AChamps, ALignes, ASimulation);
  }
  TTuples Exporter() {
    TExportCalendrier exporte;
    TCibleEssai cible;
    return ExporterTout(exporte, cible);
  }
  uint32_t Calendrier(const std::string& ANom) {
    return Ligne([&] {
      bool cree = false;
      return TrouverOuCreerCalendrier(ANom, cree);
    });
  }
  uint32_t Periode(uint32_t ACalendrier, const std::string& ANom, const TypeDomaine& ASemaines) {
    return Ligne([&] {
      bool cree = false;
      const auto ordre = static_cast<uint32_t>(Xi->XiPeriode->ChercherParNumeroCalendrier(ACalendrier).size() + 1);
      return TrouverOuCreerPeriode(ANom, ACalendrier, ASemaines, ordre, cree);
    });
  }
  std::string Texte(const TypeDomaine& ASemaines) const {
    return TMethodesDomaine::ToStrDomaine(ASemaines, false, Xi->ParametresTemps->GetPremiereDate());
  }
  const TypePeriode& Lue(uint32_t APeriode) const { return *Xi->XiPeriode->Contenu(APeriode); }
};

// Two calendars of three periods: six lines numbered 1 to 6 in period order, the weeks as bracket text.
TEST_F(ImportExportCalendrier, UneLigneParPeriode) {
  const uint32_t annee = Calendrier("Année"), semestres = Calendrier("Semestres");
  std::vector<uint32_t> periodes;
  for (int i = 0; i < 3; ++i) {
    periodes.push_back(Periode(annee, "T" + std::to_string(i + 1), TypeDomaine::Intervalle(1 + 10 * i, 8 + 10 * i)));
    periodes.push_back(Periode(semestres, "S" + std::to_string(i + 1), TypeDomaine::Semaine(40 + i)));
  }
  const TTuples tuples = Exporter();
  ASSERT_EQ(tuples.size(), Xi->XiPeriode->Numeros().Items().size());
  ASSERT_EQ(tuples.size(), 6u);
  for (size_t i = 0; i < tuples.size(); ++i) {
    const TypePeriode& p = Lue(Xi->XiPeriode->Numeros().Items()[i]);
    EXPECT_EQ(tuples[i].at("NUMERO"), std::to_string(i + 1));
    EXPECT_EQ(tuples[i].at("NOM"), Xi->XiCalendrier->Contenu(p.NumeroCalendrier)->Libelle);
    EXPECT_EQ(tuples[i].at("PERIODE"), p.Libelle);
    EXPECT_EQ(tuples[i].at("DOMAINE"), Texte(p.Domaine));
  }
  EXPECT_EQ(tuples[0].at("DOMAINE").front(), '[');
}

// An existing period takes the line's weeks, counted nowhere; DOMAINE not mapped never changes it; a new period of
// a calendar of two is third in order.
TEST_F(ImportExportCalendrier, SemainesRemplaceesEtNouvellePeriode) {
  const uint32_t c = Calendrier("Année");
  const uint32_t t1 = Periode(c, "T1", TypeDomaine::Intervalle(1, 10));
  Periode(c, "T2", TypeDomaine::Intervalle(11, 20));
  TResultatImport r = Importer({"NOM", "PERIODE", "DOMAINE"}, {{"Année", "T1", Texte(TypeDomaine::Intervalle(2, 5))}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_TRUE(Lue(t1).Domaine == TypeDomaine::Intervalle(2, 5));
  EXPECT_EQ(r.Rapport.find("période"), std::string::npos) << r.Rapport;
  EXPECT_EQ(r.Rapport.find("calendrier"), std::string::npos) << r.Rapport;

  r = Importer({"NOM", "PERIODE"}, {{"Année", "T1"}});
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_TRUE(Lue(t1).Domaine == TypeDomaine::Intervalle(2, 5));
  // Mapped but empty: the weeks stay; "[]" empties them.
  r = Importer({"NOM", "PERIODE", "DOMAINE"}, {{"Année", "T1", ""}});
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_TRUE(Lue(t1).Domaine == TypeDomaine::Intervalle(2, 5));
  r = Importer({"NOM", "PERIODE", "DOMAINE"}, {{"Année", "T1", "[]"}});
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_TRUE(Lue(t1).Domaine.EstVide());

  r = Importer({"NOM", "PERIODE", "DOMAINE"}, {{"Année", "T3", Texte(TypeDomaine::Intervalle(21, 30))}});
  ASSERT_EQ(r.Acceptees, 1);
  EXPECT_NE(r.Rapport.find("Une période de calendrier a été ajoutée"), std::string::npos) << r.Rapport;
  const uint32_t t3 = Xi->XiPeriode->ChercherParLibelle(c, "T3");
  ASSERT_NE(t3, 0u);
  EXPECT_EQ(Lue(t3).Ordre, 3u);
  EXPECT_TRUE(Lue(t3).Domaine == TypeDomaine::Intervalle(21, 30));
}

// A created calendar keeps none of the periods its creation gave it; a simulation changes nothing.
TEST_F(ImportExportCalendrier, CalendrierCreeSansPeriodesModeles) {
  const size_t calendriers = Xi->XiCalendrier->Numeros().Items().size();
  EXPECT_EQ(Importer({"NOM", "PERIODE"}, {{"Trimestres", "T1"}}, true).Acceptees, 1);
  EXPECT_EQ(Xi->XiCalendrier->Numeros().Items().size(), calendriers);
  const TResultatImport r =
      Importer({"NOM", "PERIODE", "DOMAINE"}, {{"Trimestres", "Hiver", Texte(TypeDomaine::Intervalle(1, 12))}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_NE(r.Rapport.find("Un calendrier a été ajouté"), std::string::npos) << r.Rapport;
  TypeCalendrier cle;
  uint32_t c = 0;
  for (uint32_t n : Xi->XiCalendrier->Numeros().Items())
    if (Xi->XiCalendrier->Contenu(n)->Libelle == "Trimestres") c = n;
  ASSERT_NE(c, 0u);
  const std::vector<uint32_t> periodes = Xi->XiPeriode->ChercherParNumeroCalendrier(c);
  ASSERT_EQ(periodes.size(), 1u);
  EXPECT_EQ(Lue(periodes.front()).Libelle, "Hiver");
  EXPECT_EQ(Lue(periodes.front()).Ordre, 1u);
}

// A calendar that can be neither found nor created refuses the line with 100.
TEST_F(ImportExportCalendrier, CalendrierIntrouvable) {
  const TResultatImport r = Importer({"NOM", "PERIODE"}, {{"", "P1"}});
  EXPECT_EQ(r.Acceptees, 0) << r.Rapport;
  ASSERT_FALSE(r.Codes.empty());
  EXPECT_EQ(r.Codes.front(), CVIE_CalendrierIntrouvable);
}

// A period whose calendar cannot be read has its own line with an empty calendar name.
TEST_F(ImportExportCalendrier, CalendrierIlisible) {
  const uint32_t c = Calendrier("Année");
  Periode(c, "T1", TypeDomaine::Intervalle(1, 10));
  Ligne([&] {
    TypePeriode p;
    Xi->XiPeriode->InitialiserArticle(p);
    p.Libelle = "Orpheline";
    p.NumeroCalendrier = 0;
    p.Domaine = TypeDomaine::Semaine(5);
    return Xi->XiPeriode->CreerArticle(p);
  });
  const TTuples tuples = Exporter();
  ASSERT_EQ(tuples.size(), 2u);
  EXPECT_EQ(tuples[1].at("PERIODE"), "Orpheline");
  EXPECT_EQ(tuples[1].at("NOM"), "");
  EXPECT_EQ(tuples[1].at("DOMAINE"), Texte(TypeDomaine::Semaine(5)));
}

}  // namespace
}  // namespace korvo::tests
