#include "planning/importexport/SupImportExportCours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ChampsDatesListesFamilles.h"
#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "CommunProduits/ImportExport/ImportExport.h"
#include "CommunProduits/ImportExport/ImportExportTxt.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "PlanningImportExportEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/importexport/SupExportUtilitaires.h"
#include "planning/importexport/SupImportExportOptionsZK.h"
#include "planning/schema/ParametresZK_Site.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "serialisation/Valeurs/MethodesDomaine.h"
#include "serialisation/Valeurs/SupJour.h"

namespace korvo::tests {
namespace {

class ExportCours : public PlanningServi {
 protected:
  ExportCours() {
    Ligne([&] {
      Xi->ParametresTemps->SetPremiereDate(EncoderDateHeure(2026, 8, 31, 0, 0, 0, 0));  // a Monday
      Xi->ParametresTemps->SetJoursOuvres(BitJourZK(1) | BitJourZK(2) | BitJourZK(3) | BitJourZK(4) | BitJourZK(5));
      return 0;
    });
    PlacesParJour = Xi->ParametresTemps->GetPlacesParJour();
  }
  uint32_t Cours(TypeEtatCours AEtat, int32_t APlace, const TypeDomaine& ASemaines,
                 TypeParenteCours AParente = CoursSimple) {
    return Ligne([&] {
      const uint32_t n = P->Cours(AEtat, APlace, 2, ASemaines, AParente);
      TypeCours c = *Xi->XiCours->Contenu(n);
      c.NombreSemaines = ASemaines.NombreSemaines();
      Xi->XiCours->ModifierArticle(n, c);
      return n;
    });
  }
  // The export of every field with these options.
  std::vector<std::map<std::string, std::string>> Exporter(TCibleEssai& ACible, bool AAutomatique = false) {
    TExportCours exporte;
    exporte.SetSurExportAutomatique(AAutomatique);
    TCorrespondanceExport corresp;
    for (int32_t i = 0; i < exporte.GetNbChamps(); ++i) corresp.AjouterChampAExporter(exporte.GetChamp(i));
    exporte.LancerExport(ACible, corresp, {}, nullptr);
    return ACible.Tuples;
  }
  std::string Semaines(const TypeDomaine& ADomaine) const {
    return TMethodesDomaine::ToStrDomaine(ADomaine, false, Xi->ParametresTemps->GetPremiereDate());
  }
  TDateTime Jour(int32_t AJourZK, int32_t ASemaine) const {
    return TJourZK::DateDuJourZKEtDeLaSemaineNumero(Xi->ParametresTemps->GetPremiereDate(), AJourZK, ASemaine);
  }
  int32_t PlacesParJour = 0;
};

TEST_F(ExportCours, UneLigneParSeance) {
  TypeDomaine semaines = TypeDomaine::Semaine(3);
  semaines.AjouterSemaine(5);
  semaines.AjouterSemaine(9);
  Cours(Pose, 1, TypeDomaine::Semaine(2));
  Cours(Pose, 1, semaines);
  TCibleEssai cible;
  cible.Options.DetailParSeance = true;
  const auto tuples = Exporter(cible);
  ASSERT_EQ(tuples.size(), 4u);
  const char* numeros[] = {"2.01", "2.02", "2.03"};
  const int32_t semainesAttendues[] = {3, 5, 9};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(tuples[i + 1].at("NUMERO"), numeros[i]);
    EXPECT_EQ(tuples[i + 1].at("NBSEANCES"), "1");
    EXPECT_EQ(tuples[i + 1].at("CAL_DOMAINE"), Semaines(TypeDomaine::Semaine(semainesAttendues[i])));
  }
  // Without the detail, one line over the three weeks.
  TCibleEssai ensemble;
  const auto une = Exporter(ensemble);
  ASSERT_EQ(une.size(), 2u);
  EXPECT_EQ(une[1].at("NUMERO"), "2");
  EXPECT_EQ(une[1].at("NBSEANCES"), "3");
  EXPECT_EQ(une[1].at("CAL_DOMAINE"), Semaines(semaines));
}

TEST_F(ExportCours, FamillesSeancesEtRessourcesDeployees) {
  for (int i = 0; i < 11; ++i) Cours(Pose, 0, TypeDomaine::Semaine(1));
  const uint32_t douze = Cours(Pose, 2, TypeDomaine::Intervalle(1, 3));
  Ligne([&] {
    for (const char* nom : {"ALPHA", "BETA", "GAMMA"}) P->Affecter(douze, P->Ressource(Professeur, nom));
    P->Affecter(douze, P->Ressource(Salle, "S1"));
    return 0;
  });
  TCibleEssai cible;
  cible.Options.DetailParSeance = true;
  cible.Options.DeployerLesRessources = true;
  cible.Options.OptionListe = TypeFormatExportListe::tfelUneParLigne;
  const auto tuples = Exporter(cible);
  std::vector<std::string> numeros;
  for (const auto& t : tuples)
    if (t.at("NUMERO").rfind("12.", 0) == 0) numeros.push_back(t.at("NUMERO"));
  const std::vector<std::string> attendus = {"12.001.01.1", "12.001.01.2", "12.001.01.3", "12.001.02.1", "12.001.02.2",
                                             "12.001.02.3", "12.001.03.1", "12.001.03.2", "12.001.03.3"};
  EXPECT_EQ(numeros, attendus);
  EXPECT_EQ(tuples.size(), 11u + 9u);
}

TEST_F(ExportCours, CoursLaissesDeCoteEtCoursNonPlace) {
  const uint32_t pere = Cours(Pose, 0, TypeDomaine::Intervalle(1, 4), CoursPere);
  const uint32_t horsAnnee = Cours(Pose, 0, TypeDomaine::Intervalle(53, 54));
  const int32_t nonPlace =
      static_cast<int32_t>(Cours(APoser, Xi->ParametresTemps->GetPlacesParSemaine(), TypeDomaine::Intervalle(4, 6)));
  TExportCours exporte;
  TCibleEssai cible;
  exporte.InitialiserExport(cible);
  EXPECT_EQ(exporte.ListeCours(), std::vector<uint32_t>{static_cast<uint32_t>(nonPlace)});
  (void)pere;
  (void)horsAnnee;
  const auto tuples = Exporter(cible);
  ASSERT_EQ(tuples.size(), 1u);
  for (const char* vide : {"JOUR", "HRDEBUT", "HRFIN"}) EXPECT_EQ(tuples[0].at(vide), "") << vide;
  TExportCours seul;
  TCibleEssai autre;
  TCorrespondanceExport corresp;
  for (int32_t i = 0; i < seul.GetNbChamps(); ++i) corresp.AjouterChampAExporter(seul.GetChamp(i));
  autre.InitialiserCible(corresp);
  seul.InitialiserExport(autre);
  ASSERT_TRUE(seul.ProchainTupleExport(autre, corresp));
  EXPECT_EQ(dynamic_cast<TChampExportDate*>(seul.GetChampParNomRef("DTDEBUT"))->Val(), Jour(1, 4).Valeur());
  EXPECT_EQ(dynamic_cast<TChampExportDate*>(seul.GetChampParNomRef("DTFIN"))->Val(), Jour(5, 6).Valeur());
  EXPECT_FALSE(seul.ProchainTupleExport(autre, corresp));
}

TEST_F(ExportCours, CoursPlaceJourEtHeures) {
  const uint32_t mardi = Cours(Pose, PlacesParJour + 1, TypeDomaine::Intervalle(2, 3));
  TExportCours exporte;
  TCibleEssai cible;
  TCorrespondanceExport corresp;
  for (int32_t i = 0; i < exporte.GetNbChamps(); ++i) corresp.AjouterChampAExporter(exporte.GetChamp(i));
  cible.InitialiserCible(corresp);
  exporte.InitialiserExport(cible);
  ASSERT_TRUE(exporte.ProchainTupleExport(cible, corresp));
  EXPECT_EQ(exporte.ListeCours(), std::vector<uint32_t>{mardi});
  EXPECT_EQ(dynamic_cast<TChampExportDate*>(exporte.GetChampParNomRef("DTDEBUT"))->Val(), Jour(2, 2).Valeur());
  EXPECT_EQ(dynamic_cast<TChampExportDate*>(exporte.GetChampParNomRef("DTFIN"))->Val(), Jour(2, 3).Valeur());
  EXPECT_EQ(dynamic_cast<TChampExportString*>(exporte.GetChampParNomRef("JOUR"))->Val(),
            TJourZK::JourToStr(2, true, false, true));
  const std::string debut = dynamic_cast<TChampExportString*>(exporte.GetChampParNomRef("HRDEBUT"))->Val();
  EXPECT_FALSE(debut.empty());
  EXPECT_EQ(debut.find(' '), std::string::npos);
}

TEST_F(ExportCours, TexteDesPonderations) {
  struct Cas {
    int32_t Numerateur, Denominateur;
    const char* Texte;
  };
  const Cas cas[] = {{3, 2, "3/2"}, {0, 4, "0"}, {5, 1, "5"}, {60, 60, "60/60"}};
  for (const Cas& c : cas) {
    EXPECT_EQ(StrPonderation(TypePonderation{0, c.Numerateur, c.Denominateur}), c.Texte);
    const uint32_t n = Ligne([&] {
      const uint32_t trouvee = Xi->XiPonderation->ChercherParFraction(c.Numerateur, c.Denominateur);
      return trouvee ? trouvee : Xi->XiPonderation->CreerArticle(TypePonderation{0, c.Numerateur, c.Denominateur});
    });
    EXPECT_EQ(StrPonderation(*Xi, n), c.Texte);
  }
  EXPECT_EQ(StrPonderation(*Xi, 999999), "");
  // The current course's: the default weighting empty on request; the journal's text includes it.
  const uint32_t cours = Cours(Pose, 0, TypeDomaine::Semaine(1));
  const uint32_t defaut = Xi->XiPonderation->NumeroPonderationParDefaut;
  ASSERT_NE(defaut, 0u);
  Ligne([&] {
    TypeCours c = *Xi->XiCours->Contenu(cours);
    c.NumeroPonderation = defaut;
    Xi->XiCours->ModifierArticle(cours, c);
    return 0;
  });
  const std::string texteDefaut = StrPonderation(*Xi, defaut);
  ASSERT_FALSE(texteDefaut.empty());
  ASSERT_TRUE(Xi->XiCours->Curseur()->Acceder(cours));
  EXPECT_EQ(StrPonderationCoursCourant(*Xi, true), "");
  EXPECT_EQ(StrPonderationCoursCourant(*Xi, false), texteDefaut);
  TTextePonderationCoursZK journal;
  EXPECT_EQ(journal.TextePonderation(*Xi, cours), texteDefaut);
  EXPECT_EQ(journal.TextePonderation(*Xi, 999999), "");
  TCibleEssai cible;
  EXPECT_EQ(Exporter(cible)[0].at("POND"), texteDefaut);
}

TEST_F(ExportCours, PeriodeDuCalendrier) {
  const TypeDomaine s1 = TypeDomaine::Intervalle(1, 20);
  Ligne([&] {
    const uint32_t annuel = Xi->XiCalendrier->CreerArticle(TypeCalendrier{0, "Annuel", false, 0});
    Xi->XiPeriode->CreerArticle(TypePeriode{0, "T1", annuel, TypeDomaine::Intervalle(1, 12), 1, 0});
    Xi->XiPeriode->CreerArticle(TypePeriode{0, "S1", annuel, s1, 2, 0});
    return 0;
  });
  Cours(Pose, 0, s1);
  Cours(Pose, 0, TypeDomaine::Intervalle(1, 19));
  TCibleEssai cible;
  const auto tuples = Exporter(cible);
  ASSERT_EQ(tuples.size(), 2u);
  EXPECT_EQ(tuples[0].at("CAL_PERIODE"), "<Annuel>S1");
  EXPECT_EQ(tuples[1].at("CAL_PERIODE"), "");
}

TEST_F(ExportCours, BornesDesDates) {
  // The range begins on the Wednesday of week 1: a Monday course loses week 1, a Friday course keeps it; a range
  // ending in March leaves out the June weeks, not only the last one.
  const uint32_t lundi = Cours(Pose, 0, TypeDomaine::Intervalle(1, 3));
  const uint32_t vendredi = Cours(Pose, 4 * PlacesParJour, TypeDomaine::Intervalle(1, 3));
  TypeDomaine annee = TypeDomaine::Intervalle(20, 22);
  annee.AjouterIntervalle(40, 42);
  Cours(Pose, 0, annee);
  const TypeDomaine attendus[] = {TypeDomaine::Intervalle(2, 3), TypeDomaine::Intervalle(1, 3),
                                  TypeDomaine::Intervalle(20, 22)};
  ASSERT_LT(Jour(1, 22), EncoderDateHeure(2027, 3, 31, 0, 0, 0, 0));
  ASSERT_GT(Jour(1, 40), EncoderDateHeure(2027, 3, 31, 0, 0, 0, 0));
  TCibleEssai cible;
  cible.Options.JourDebut = Jour(3, 1);
  cible.Options.JourFin = EncoderDateHeure(2027, 3, 31, 0, 0, 0, 0);
  const auto tuples = Exporter(cible);
  ASSERT_EQ(tuples.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(tuples[i].at("CAL_DOMAINE"), Semaines(attendus[i])) << i;
  // An automatic run keeps every week.
  TCibleEssai automatique;
  automatique.Options.JourDebut = cible.Options.JourDebut;
  automatique.Options.JourFin = cible.Options.JourFin;
  EXPECT_EQ(Exporter(automatique, true)[0].at("CAL_DOMAINE"), Semaines(TypeDomaine::Intervalle(1, 3)));
  (void)lundi;
  (void)vendredi;
}

TEST(ExportCoursVue, QuaranteNeufLignesReecritesSousLesRacines) {
  const TListeViewImportExportChamps liste = TExportCours::ConstruireListeViewChamps();
  ASSERT_FALSE(liste.empty());
  EXPECT_EQ(liste.front().NomRef, "NUMERO");
  EXPECT_EQ(liste.back().NomRef, "CURSUS");
  EXPECT_GT(liste.size(), 49u);
  // Each root keeps its row (width 0) and gets its field kind's rows right after it.
  const std::pair<const char*, const char*> racines[] = {{"Matiere", "MAT_CODE"},
                                                         {"Profs", "PROF_CODE"},
                                                         {"Eleves", "ELEV_ID"},
                                                         {"Promos", "DIP_CODE"},
                                                         {"Salles", "SAL_CODE"}};
  for (const auto& [racine, suivante] : racines) {
    const std::string nom = racine;
    auto i = std::find_if(liste.begin(), liste.end(), [&](const auto& l) { return l.NomRef == nom; });
    ASSERT_NE(i, liste.end()) << racine;
    EXPECT_EQ(i->TailleFixe, 0) << racine;
    ASSERT_NE(i + 1, liste.end());
    EXPECT_NE((i + 1)->NomRef, suivante) << racine;
  }
}

}  // namespace
}  // namespace korvo::tests

namespace korvo::tests {
namespace {

class ImportCours : public PlanningServi {
 protected:
  TResultatImport Importer(const std::vector<std::string>& AChamps,
                           const std::vector<std::vector<std::string>>& ALignes, bool ASimulation = false) {
    TImportCours import;
    return ImporterTexte(import, AChamps, ALignes, ASimulation);
  }
  std::vector<uint32_t> Cours() const {
    std::vector<uint32_t> n = Xi->XiCours->Numeros().Items();
    std::sort(n.begin(), n.end());
    return n;
  }
  std::string Noms(const std::vector<uint32_t>& ARessources) const {
    std::string noms;
    for (uint32_t r : ARessources) noms += Xi->XiRessource->Contenu(r)->Nom + " ";
    return noms;
  }
  std::vector<uint32_t> Relations(uint32_t ACours) const {
    std::vector<uint32_t> ressources;
    for (uint32_t r : Xi->XiRelationCours->ChercherParNumeroCours(ACours))
      ressources.push_back(Xi->XiRelationCours->Contenu(r)->NumeroRessource);
    std::sort(ressources.begin(), ressources.end());
    return ressources;
  }
};

TEST_F(ImportCours, FixeOuMobileSelonLesSeances) {
  struct Cas {
    const char* Seances;
    bool Mobile, Variable;
    int32_t Semaines;
  };
  const Cas cas[] = {{"10", false, false, 10}, {"4", true, false, 4}, {"12", true, true, 12}};
  const std::string dix = "[1..10]";
  for (const Cas& c : cas) {
    const auto avant = Cours();
    const TResultatImport r = Importer({"MAT_NOM", "DUREE", "CAL_DOMAINE", "NBSEANCES", "PROF_NOM"},
                                       {{"Maths", "1.00", dix, c.Seances, "DURAND"}});
    ASSERT_EQ(r.Acceptees, 1) << c.Seances << " " << (r.Erreurs.empty() ? "" : r.Erreurs[0]);
    const auto apres = Cours();
    ASSERT_EQ(apres.size(), avant.size() + 1);
    const TypeCours& cours = *Xi->XiCours->Contenu(apres.back());
    EXPECT_EQ(cours.CoursMobile, c.Mobile) << c.Seances;
    EXPECT_EQ(cours.NombreSemaines, c.Semaines) << c.Seances;
    EXPECT_EQ(cours.DomainePotentiel, TypeDomaine::Intervalle(1, 10)) << c.Seances;
    if (!c.Mobile) EXPECT_EQ(cours.DomaineCours, TypeDomaine::Intervalle(1, 10));
  }
}

TEST_F(ImportCours, ComptesDEnseignantsDifferentsEtSalleMultiple) {
  // Two UIDs and three names: no teacher, the course is still created.
  TResultatImport r = Importer({"MAT_NOM", "DUREE", "PROF_ID", "PROF_NOM"}, {{"Maths", "1.00", "U1;U2", "A;B;C"}});
  ASSERT_EQ(r.Acceptees, 1);
  EXPECT_TRUE(Relations(Cours().back()).empty()) << Noms(Relations(Cours().back()));
  // A multiple room of three rooms named four times: added three times.
  const uint32_t amphi = Ligne([&] { return P->Ressource(Salle, "AMPHI", 0, 3); });
  r = Importer({"MAT_NOM", "DUREE", "SAL_NOM"}, {{"Maths", "1.00", "AMPHI;AMPHI;AMPHI;AMPHI"}});
  ASSERT_EQ(r.Acceptees, 1);
  EXPECT_EQ(Relations(Cours().back()), (std::vector<uint32_t>{amphi, amphi, amphi})) << Noms(Relations(Cours().back()));
  // A simple room named twice is added once.
  const uint32_t s1 = Ligne([&] { return P->Ressource(Salle, "S1"); });
  r = Importer({"MAT_NOM", "DUREE", "SAL_NOM"}, {{"Maths", "1.00", "S1;S1"}});
  ASSERT_EQ(r.Acceptees, 1);
  EXPECT_EQ(Relations(Cours().back()), std::vector<uint32_t>{s1});
}

// Teachers by CAS identifier, and the count checks between the lists.
TEST_F(ImportCours, EnseignantsParCASEtComptes) {
  TResultatImport r = Importer({"MAT_NOM", "DUREE", "PROF_CAS", "PROF_ID", "PROF_NOM", "PROF_PRENOM"},
                               {{"Maths", "1.00", "jdurand;pmartin", "U-1;U-2", "DURAND;MARTIN", "Jean;Paul"}});
  ASSERT_EQ(r.Acceptees, 1) << (r.Erreurs.empty() ? "" : r.Erreurs[0]);
  const std::vector<uint32_t> profs = Relations(Cours().back());
  ASSERT_EQ(profs.size(), 2u);
  // The same CAS identifiers find the teachers created, whatever the names.
  r = Importer({"MAT_NOM", "DUREE", "PROF_CAS", "PROF_NOM"}, {{"Maths", "1.00", "pmartin;jdurand", "MARTIN;DURAND"}});
  ASSERT_EQ(r.Acceptees, 1);
  EXPECT_EQ(Relations(Cours().back()), profs);
  EXPECT_EQ(r.Rapport.find("enseignant"), std::string::npos) << r.Rapport;
  struct Cas {
    std::vector<std::string> Champs, Valeurs;
  };
  const Cas refus[] = {{{"PROF_CAS", "PROF_NOM"}, {"a;b", "DURAND"}},
                       {{"PROF_NOM", "PROF_CODE"}, {"DURAND;MARTIN", "D1"}}};
  for (const Cas& c : refus) {
    std::vector<std::string> champs = {"MAT_NOM", "DUREE"}, valeurs = {"Maths", "1.00"};
    champs.insert(champs.end(), c.Champs.begin(), c.Champs.end());
    valeurs.insert(valeurs.end(), c.Valeurs.begin(), c.Valeurs.end());
    r = Importer(champs, {valeurs});
    ASSERT_EQ(r.Acceptees, 1) << c.Champs[0];
    EXPECT_TRUE(Relations(Cours().back()).empty()) << c.Champs[0] << ": " << Noms(Relations(Cours().back()));
  }
}

// An empty weighting cell keeps the line and the default weighting; a filled one sets it.
TEST_F(ImportCours, PonderationVideOuRenseignee) {
  const TResultatImport r = Importer({"MAT_NOM", "DUREE", "PROF_NOM", "POND"},
                                     {{"Maths", "1.00", "DURAND", ""}, {"Maths", "1.00", "DURAND", "5"}});
  ASSERT_EQ(r.Acceptees, 2) << (r.Erreurs.empty() ? "" : r.Erreurs[0]);
  const std::vector<uint32_t> cours = Cours();
  EXPECT_EQ(StrPonderation(*Xi, Xi->XiCours->Contenu(cours[cours.size() - 2])->NumeroPonderation),
            StrPonderation(*Xi, Xi->XiPonderation->NumeroPonderationParDefaut));
  EXPECT_EQ(StrPonderation(*Xi, Xi->XiCours->Contenu(cours.back())->NumeroPonderation), "5");
}

TEST_F(ImportCours, PeriodeDuCalendrier) {
  Ligne([&] {
    const uint32_t annuel = Xi->XiCalendrier->CreerArticle(TypeCalendrier{0, "Annuel", false, 0});
    Xi->XiPeriode->CreerArticle(TypePeriode{0, "S1", annuel, TypeDomaine::Intervalle(1, 20), 1, 0});
    return 0;
  });
  struct Cas {
    const char* Periode;
    TypeDomaine Attendu;
  };
  const Cas cas[] = {{"<Annuel>S1", TypeDomaine::Intervalle(1, 20)},
                     {"< Annuel > S1", TypeDomaine::Intervalle(1, 20)},
                     {"<Annuel>S2", TypeDomaine::Intervalle(1, 52)},
                     {"<Autre>S1", TypeDomaine::Intervalle(1, 52)},
                     {"S1", TypeDomaine::Intervalle(1, 52)}};
  for (const Cas& c : cas) {
    const TResultatImport r =
        Importer({"MAT_NOM", "DUREE", "CAL_PERIODE", "PROF_NOM"}, {{"Maths", "1.00", c.Periode, "DURAND"}});
    ASSERT_EQ(r.Acceptees, 1) << c.Periode << (r.Erreurs.empty() ? "" : r.Erreurs[0]);
    EXPECT_EQ(Xi->XiCours->Contenu(Cours().back())->DomainePotentiel, c.Attendu) << c.Periode;
  }
}

// The families and sub-families the run created are reported, as by the other importers with a family field.
TEST_F(ImportCours, FamillesCreeesAuRapport) {
  const TResultatImport r =
      Importer({"MAT_NOM", "DUREE", "PROF_NOM", "Famille"},
               {{"Maths", "1.00", "DURAND", "<Niveau>Seconde"}, {"Maths", "1.00", "DURAND", "<Niveau>Premiere"}});
  ASSERT_EQ(r.Acceptees, 2) << (r.Erreurs.empty() ? "" : r.Erreurs[0]);
  for (const char* attendu : {"Une famille a été ajoutée", "2 rubriques ont été ajoutées"})
    EXPECT_NE(r.Rapport.find(attendu), std::string::npos) << attendu << "\n" << r.Rapport;
}

// Promotions and groups by designation or UID: a group brings its components, a TD is found by its class and
// partition, a UID whose resource has another name is dropped, a new class is created.
TEST_F(ImportCours, PromotionsEtGroupes) {
  uint32_t classe = 0, td = 0, groupe = 0;
  Ligne([&] {
    classe = P->Ressource(korvo::Classe, "6A");
    TypeRessource r = *Xi->XiRessource->Contenu(classe);
    r.Identifiant = "C-6A";
    Xi->XiRessource->ModifierArticle(classe, r);
    td = P->Ressource(TD, "6A1");
    P->Partie(P->Partition(classe, "Demi"), td);
    groupe = P->Ressource(korvo::Groupe, "LV2");
    P->Lien(groupe, classe);
    return 0;
  });
  struct Cas {
    const char* Uid;
    const char* Nom;
    std::vector<uint32_t> Attendus;
  };
  const Cas cas[] = {{"", "[LV2]", {classe, groupe}},
                     {"", "<6A><Demi>6A1", {td}},
                     {"C-6A", "6B", {}},
                     {"C-6A", "6A", {classe}},
                     {"C-6A", "", {classe}}};
  for (const Cas& c : cas) {
    const TResultatImport r = Importer({"MAT_NOM", "DUREE", "DIP_ID", "DIP_NOM"}, {{"Maths", "1.00", c.Uid, c.Nom}});
    ASSERT_EQ(r.Acceptees, 1) << c.Nom << (r.Erreurs.empty() ? "" : r.Erreurs[0]);
    std::vector<uint32_t> attendus = c.Attendus;
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(Relations(Cours().back()), attendus) << c.Uid << " " << c.Nom << ": " << Noms(Relations(Cours().back()));
  }
  const TResultatImport nouvelle = Importer({"MAT_NOM", "DUREE", "DIP_NOM"}, {{"Maths", "1.00", "7A"}});
  ASSERT_EQ(nouvelle.Acceptees, 1);
  const std::vector<uint32_t> publics = Relations(Cours().back());
  ASSERT_EQ(publics.size(), 1u);
  EXPECT_EQ(Xi->XiRessource->Contenu(publics[0])->Nom, "7A");
  EXPECT_EQ(Xi->XiRessource->Contenu(publics[0])->Genre, korvo::Classe);
}

TEST_F(ImportCours, SimulationVerifieLaMatiere) {
  Ligne([&] {
    const uint32_t m = P->Matiere("Physique");
    TypeMatiere matiere = *Xi->XiMatiere->Contenu(m);
    matiere.Identifiant = "M-PHY";
    matiere.CodeMatiere = "PHY";
    Xi->XiMatiere->ModifierArticle(m, matiere);
    return 0;
  });
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  struct Cas {
    std::vector<std::string> Valeurs;
    const char* Erreur;
  };
  const Cas cas[] = {{{"M-PHY", "Chimie", ""}, "L'Uid de matière existe avec un autre libellé ou un autre code"},
                     {{"M-PHY", "", "CHI"}, "L'Uid de matière existe avec un autre libellé ou un autre code"},
                     {{"M-NEW", "", ""}, "Impossible de créer une matière sans son libellé"},
                     {{"M-PHY", "Physique", "PHY"}, nullptr},
                     {{"M-NEW", "Nouvelle", ""}, nullptr}};
  for (const Cas& c : cas) {
    std::vector<std::string> ligne = c.Valeurs;
    ligne.push_back("1.00");
    ligne.push_back("DURAND");
    const TResultatImport r = Importer({"MAT_ID", "MAT_NOM", "MAT_CODE", "DUREE", "PROF_NOM"}, {ligne}, true);
    if (c.Erreur) {
      EXPECT_EQ(r.Acceptees, 0) << c.Valeurs[0];
      EXPECT_EQ(r.Erreurs, std::vector<std::string>{c.Erreur});
    } else {
      EXPECT_EQ(r.Acceptees, 1) << c.Valeurs[1];
      EXPECT_TRUE(r.Erreurs.empty());
    }
  }
  EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);
}

TEST_F(ImportCours, CreationsAuRapport) {
  const TResultatImport r =
      Importer({"MAT_NOM", "DUREE", "PROF_NOM", "SAL_NOM", "TYPOLOGIE", "POND", "SITE", "MEMO", "EFFSAISI"},
               {{"Chimie", "1.00", "DURAND", "<Labos>L1", "TP", "3/2", "Nord", "ligne", "25"}});
  ASSERT_EQ(r.Acceptees, 1) << (r.Erreurs.empty() ? "" : r.Erreurs[0]);
  const TypeCours& c = *Xi->XiCours->Contenu(Cours().back());
  EXPECT_EQ(StrPonderation(*Xi, c.NumeroPonderation), "3/2");
  EXPECT_EQ(Xi->XiCours->GetMemo(Cours().back()), "ligne");
  EXPECT_EQ(c.EffectifCours, 25u);
  for (const char* attendu :
       {"Un cours a été ajouté", "Une matière a été ajoutée", "Un enseignant a été ajouté", "Une salle a été ajoutée",
        "Un groupe de salles a été ajouté", "Une typologie de cours a été ajoutée", "Une pondération a été ajoutée",
        "Un site a été ajouté"})
    EXPECT_NE(r.Rapport.find(attendu), std::string::npos) << attendu << "\n" << r.Rapport;
  // A teacher of the same name with another first name is a namesake, counted apart.
  const TResultatImport homonyme =
      Importer({"MAT_NOM", "DUREE", "PROF_NOM", "PROF_PRENOM"},
               {{"Chimie", "1.00", "DUPONT", "Jean"}, {"Chimie", "1.00", "DUPONT", "Paul"}});
  ASSERT_EQ(homonyme.Acceptees, 2);
  for (const char* attendu :
       {"Un enseignant a été ajouté", "Un enseignant homonyme a été créé", "2 cours ont été ajoutés"})
    EXPECT_NE(homonyme.Rapport.find(attendu), std::string::npos) << attendu << "\n" << homonyme.Rapport;
}

}  // namespace
}  // namespace korvo::tests

namespace korvo::tests {
namespace {

// The export's sub-columns read back by the import's fields.
const std::pair<const char*, const char*> kColonnesAllerRetour[] = {{"NOM_MAT", "MAT_NOM"},
                                                                    {"Code_MAT", "MAT_CODE"},
                                                                    {"UID_MAT", "MAT_ID"},
                                                                    {"NOM_ENS", "PROF_NOM"},
                                                                    {"PRENOM_ENS", "PROF_PRENOM"},
                                                                    {"UID_ENS", "PROF_ID"},
                                                                    {"CAS_ENS", "PROF_CAS"},
                                                                    {"Code_ENS", "PROF_CODE"},
                                                                    {"NOMO_DIP", "DIP_NOM"},
                                                                    {"Code_DIP", "DIP_CODE"},
                                                                    {"NOMO_SAL", "SAL_NOM"},
                                                                    {"Code_SAL", "SAL_CODE"},
                                                                    {"DUREE", "DUREE"},
                                                                    {"CAL_DOMAINE", "CAL_DOMAINE"},
                                                                    {"NBSEANCES", "NBSEANCES"},
                                                                    {"TYPOLOGIE", "TYPOLOGIE"},
                                                                    {"POND", "POND"},
                                                                    {"MEMO", "MEMO"},
                                                                    {"EFFSAISI", "EFFSAISI"},
                                                                    {"SITE", "SITE"},
                                                                    {"AVECAPPEL", "AVECAPPEL"}};

// A course without its article numbers and place: subject, duration, weeks and count, teachers, promotions and
// rooms by name (groups have no column of their own in the export), weighting as a value, typology, memo, entered head
// count, site.
std::multiset<std::string> EmpreintesCours(TBaseXiZK& ABase, bool AAvecSite) {
  std::multiset<std::string> empreintes;
  const TypeDomaine annee = TypeDomaine::Intervalle(1, 52);
  for (uint32_t n : ABase.XiCours->Numeros().Items()) {
    const TypeCours& c = *ABase.XiCours->Contenu(n);
    const TypeDomaine semaines = SemainesCoursExport(c) * annee;
    if (c.ParenteCours == CoursPere || semaines.EstVide()) continue;
    std::string e;
    const TypeMatiere* m = ABase.XiMatiere->Contenu(c.NumeroMatiere);
    e += (m ? m->Libelle : "") + "|" + std::to_string(c.Duree) + "|" + semaines.ToString() + "|" +
         std::to_string(c.NombreSemaines);
    std::vector<std::string> ressources;
    for (uint32_t r : ABase.XiRelationCours->ChercherParNumeroCours(n))
      if (const TypeRessource* res = ABase.XiRessource->Contenu(ABase.XiRelationCours->Contenu(r)->NumeroRessource);
          res && res->Genre != Groupe)
        ressources.push_back(std::to_string(res->Genre) + ":" + res->Nom);
    std::sort(ressources.begin(), ressources.end());
    for (const std::string& r : ressources) e += "|" + r;
    const TypePonderation* p = ABase.XiPonderation->Contenu(c.NumeroPonderation);
    char ponderation[32];
    std::snprintf(ponderation, sizeof ponderation, "%.3f",
                  p && p->Denominateur ? static_cast<double>(p->Numerateur) / p->Denominateur : 0.0);
    e += std::string("|") + ponderation;
    const TypeTypologieCours* t = ABase.XiTypologieCours->Contenu(c.NumeroTypologie);
    e += "|" + (t && t->Nom != "Aucun" ? t->Nom : std::string());
    e += "|" + ABase.XiCours->GetMemo(n) + "|" + std::to_string(c.EffectifCours);
    if (AAvecSite) e += "|" + std::to_string(c.NumeroSite != 0);
    empreintes.insert(e);
  }
  return empreintes;
}

class AllerRetourCours : public PlanningServi {};

TEST_F(AllerRetourCours, MemesCoursDansUnPlanningVide) {
  // A generated planning, exported with every field while it is the base in use.
  std::unique_ptr<TBaseXiZK> genere = TBaseXiZK::Construire("Genere", TRef<IGestionUtilisateurConnecte>());
  GenererPlanning(*genere, TProfilPlanning::Echelle(20));
  TCibleEssai cible;
  cible.Options.NomCompletTDOptions = true;
  bool avecSite = false;
  EnCours.reset();
  {
    TBaseEnCours source(*genere);
    TExportCours exporte;
    avecSite = exporte.GetChampParNomRef("SITE") != nullptr;
    // The resource fields by their sub-columns.
    TCorrespondanceExport correspExport;
    for (int32_t i = 0; i < exporte.GetNbChamps(); ++i) {
      TChampExport* champ = exporte.GetChamp(i);
      if (champ->GetListeSousChamps().empty() || !dynamic_cast<TChampExportRessources*>(champ))
        correspExport.AjouterChampAExporter(champ);
      else
        for (TChampImportExport* sous : champ->GetListeSousChamps())
          correspExport.AjouterChampAExporter(dynamic_cast<TChampExport*>(sous));
    }
    exporte.LancerExport(cible, correspExport, {}, nullptr);
  }
  EnCours = std::make_unique<TBaseEnCours>(*Xi);
  const std::multiset<std::string> attendues = EmpreintesCours(*genere, avecSite);
  ASSERT_EQ(cible.Tuples.size(), attendues.size());
  ASSERT_GT(attendues.size(), 5u);
  // Imported into the served planning, which has no course, given the same grid.
  Ligne([&] {
    Xi->ParametresTemps->SetPlacesParJour(genere->ParametresTemps->GetPlacesParJour());
    Xi->ParametresTemps->SetHeuresParJour(genere->ParametresTemps->GetHeuresParJour());
    Xi->ParametresTemps->SetJoursOuvres(genere->ParametresTemps->GetJoursOuvres().Valeur());
    Xi->ParametresTemps->SetPremiereDate(genere->ParametresTemps->GetPremiereDate());
    Xi->ParametresSite->SetGenreActivation(genere->ParametresSite->GetGenreActivation());
    return 0;
  });
  ASSERT_EQ(Xi->XiCours->Nombre(), 0u);
  std::string texte;
  for (const auto& tuple : cible.Tuples) {
    for (size_t i = 0; i < std::size(kColonnesAllerRetour); ++i) {
      auto v = tuple.find(kColonnesAllerRetour[i].first);
      texte += (i ? "\t" : "") + (v == tuple.end() ? std::string() : v->second);
    }
    texte += "\r\n";
  }
  TMemoryStream flux;
  flux.WriteBuffer(texte.data(), static_cast<int64_t>(texte.size()));
  flux.SetPosition(0);
  TOptionsFormatImportZK options;
  TSourceImportTxt source(flux, u'\t', 0, &options, &TEncodage::UTF8());
  TImportCours import;
  TCorrespondanceImport corresp;
  for (size_t i = 0; i < std::size(kColonnesAllerRetour); ++i)
    if (TChampImportExport* champ = import.ChercherChampParNomRef(kColonnesAllerRetour[i].second))
      corresp.Associer(std::to_string(i + 1), champ);
  std::vector<std::string> erreurs;
  const int32_t acceptees =
      import.LancerImport(source, corresp,
                          [&](TypeCodeValidationImportExport ACode, TObjet* AObjet, EExceptionImportExport* AErreur,
                              int32_t ANumero, const std::vector<std::string>& AChamps) {
                            std::string champs;
                            if (auto* champ = dynamic_cast<TChampImportExport*>(AObjet)) champs = champ->Nom();
                            for (const std::string& c : AChamps) champs += " " + c;
                            erreurs.push_back(std::to_string(ANumero) + ":" + std::to_string(ACode) + " " +
                                              (AErreur ? AErreur->what() : "") + champs);
                          });
  EXPECT_EQ(acceptees, static_cast<int32_t>(attendues.size())) << (erreurs.empty() ? "" : erreurs[0]);
  const std::multiset<std::string> obtenues = EmpreintesCours(*Xi, avecSite);
  std::vector<std::string> manquantes, enTrop;
  std::set_difference(attendues.begin(), attendues.end(), obtenues.begin(), obtenues.end(),
                      std::back_inserter(manquantes));
  std::set_difference(obtenues.begin(), obtenues.end(), attendues.begin(), attendues.end(), std::back_inserter(enTrop));
  EXPECT_TRUE(manquantes.empty() && enTrop.empty())
      << manquantes.size() << " missing, " << enTrop.size() << " unexpected\n"
      << (manquantes.empty() ? "" : manquantes[0]) << "\n"
      << (enTrop.empty() ? "" : enTrop[0]);
}

}  // namespace
}  // namespace korvo::tests
