// The grade book: grading calendars and periods, services, modules, homework and grades, the eight link tables,
// appraisals and roll calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseZKEssai.h"
#include "planning/schema/ParametresZK_Notation.h"
#include "planning/schema/TableZK_Appel.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_CalendrierNotation.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_NoteDEleve.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_RelationDevoirRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationEleveServiceNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationModuleNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
#include "planning/schema/TableZK_RelationServiceNotationModuleNotation.h"
#include "planning/schema/TableZK_RelationServicesNotation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "tables/ExceptionsClientServeur.h"

namespace korvo::tests {
namespace {

// A subject and two classes; services, periods and students on demand.
class TablesNotation : public ::testing::Test {
 protected:
  TablesNotation() {
    TypeMatiere m;
    m.Libelle = "Mathématiques";
    matiere = base->XiMatiere->CreerArticle(m);
    classeA = Ressource(TypeGenreRessource::Classe, "6A");
    classeB = Ressource(TypeGenreRessource::Classe, "6B");
  }
  uint32_t Ressource(TypeGenreRessource AGenre, const std::string& ANom) {
    TypeRessource r;
    base->XiRessource->InitialiserArticleDeGenre(r, AGenre);
    r.Nom = ANom;
    return base->XiRessource->CreerArticle(r);
  }
  uint32_t Service() {
    TypeServiceNotation s;
    base->XiServiceNotation->InitialiserArticle(s);
    s.NumeroMatiere = matiere;
    return base->XiServiceNotation->CreerArticle(s);
  }
  uint32_t Periode(const std::string& ALibelle, uint32_t ACalendrier = 0, double ADebut = 0, double AFin = 0) {
    TypePeriodeNotation p;
    base->XiPeriodeNotation->InitialiserArticle(p);
    p.Libelle = ALibelle;
    p.NumeroCalendrierNotation = ACalendrier;
    p.DateDebut = TDateTime(ADebut);
    p.DateFin = TDateTime(AFin);
    return base->XiPeriodeNotation->CreerArticle(p);
  }
  uint32_t Eleve(const std::string& ANom) {
    TypeEleve e;
    base->XiEleve->InitialiserArticle(e);
    e.Nom = ANom;
    return base->XiEleve->CreerArticle(e);
  }
  uint32_t Devoir(uint32_t AService, TDateTime APublication = TDateTime()) {
    TypeDevoir d;
    base->XiDevoir->InitialiserArticle(d);
    d.NumeroServiceNotation = AService;
    d.DatePublication = APublication;
    return base->XiDevoir->CreerArticle(d);
  }
  TBaseZKEssai base;
  uint32_t matiere = 0, classeA = 0, classeB = 0;
};

TEST_F(TablesNotation, CalendriersEtPeriodes) {
  base.Utilisateur->NumeroUtilisateur = 7;
  const uint32_t copie = base->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 7, "Martin", "Anne", 0});
  TypePeriodeNotation nouvelle;
  base->XiPeriodeNotation->InitialiserArticle(nouvelle);
  EXPECT_EQ(nouvelle.Couleur, static_cast<TColor>(8421504));
  EXPECT_EQ(nouvelle.Proprietaire, copie);

  const uint32_t annee = base->XiCalendrierNotation->CreerArticle(TypeCalendrierNotation{0, "Année"});
  EXPECT_THROW(base->XiCalendrierNotation->CreerArticle(TypeCalendrierNotation{0, "Année"}),
               EExceptionCreationImpossible);
  const uint32_t autre = base->XiCalendrierNotation->CreerArticle(TypeCalendrierNotation{0, "Autre"});
  const uint32_t t2 = Periode("Trimestre 2", annee, 100, 190);
  const uint32_t t1 = Periode("Trimestre 1", annee, 10, 90);
  const uint32_t bis = Periode("Bis", annee, 10, 20);  // same first day: by label
  const uint32_t libre = Periode("Libre");
  EXPECT_THROW(Periode("Trimestre 1", autre), EExceptionCreationImpossible);  // a label once in the whole table
  EXPECT_EQ(base->XiPeriodeNotation->ChercherParNumeroCalendrierNotation(annee), (std::vector<uint32_t>{bis, t1, t2}));
  EXPECT_EQ(base->XiPeriodeNotation->ChercherParNumeroCalendrierNotation(0), std::vector<uint32_t>{libre});
  EXPECT_EQ(base->XiPeriodeNotation->GetCalendrierNotation(t1), annee);
  EXPECT_EQ(base->XiPeriodeNotation->GetDateFin(t1), TDateTime(90));
  EXPECT_THROW(base->XiCalendrierNotation->Supprimer(annee), EExceptionReferencementArticleSurSuppression);
  base->XiPeriodeNotation->Supprimer(libre);
  EXPECT_EQ(base->XiPeriodeNotation->GetDateFin(libre), TDateTime());
  EXPECT_EQ(base->XiPeriodeNotation->GetDateDebut(libre), TDateTime());

  const std::pair<const char*, const char*> abreviations[] = {{"Trimestre 2", "T2"}, {"Semestre 1", "S1"},
                                                              {"Semestre 8", "S8"},  {"trimestre 2", ""},
                                                              {"Trimestre 4", ""},   {"", ""}};
  for (const auto& [libelle, abreviation] : abreviations)
    EXPECT_EQ(TXiPeriodeNotation::AbreviationParDefaut(libelle), abreviation) << libelle;
}

TEST_F(TablesNotation, ServicesEtModules) {
  TypeServiceNotation s;
  base->XiServiceNotation->InitialiserArticle(s);
  EXPECT_EQ(s.MoyenneEliminatoireECTS, 65534);
  TypeOptionsAffichageServicesPourBulletin attendues;
  attendues.Init(true);
  attendues.AppreciationParSousService = false;
  EXPECT_EQ(s.OptionsBulletin, attendues);
  attendues.Init(false);
  EXPECT_EQ(attendues, TypeOptionsAffichageServicesPourBulletin{});
  EXPECT_THROW(base->XiServiceNotation->CreerArticle(s), EExceptionReferencementInvalide);  // no subject
  const uint32_t service = Service();
  EXPECT_EQ(base->XiServiceNotation->GetMatiere(service), matiere);
  EXPECT_EQ(base->XiServiceNotation->ChercherParNumeroMatiere(matiere), std::vector<uint32_t>{service});
  EXPECT_EQ(LibelleGenreService(GS_SousMatiere), "SousMatiere");
  EXPECT_EQ(LibelleGenreService(GS_Matiere), "Matiere");
  EXPECT_EQ(LibelleGenreService(2), "");

  // The ECTS threshold is half the scale.
  for (auto [bareme, seuil] : {std::pair{20, 2560}, std::pair{15, 1842}}) {
    base->ParametresNotation->SetBaremeNotation(bareme);
    TypeModuleNotation m;
    base->XiModuleNotation->InitialiserArticle(m);
    EXPECT_EQ(m.MoyenneSeuilECTS, seuil) << bareme;
    EXPECT_EQ(m.Coefficient, 256);
  }
  auto module = [&](uint32_t ressource, const std::string& libelle, uint32_t ordre) {
    TypeModuleNotation m;
    base->XiModuleNotation->InitialiserArticle(m);
    m.NumeroRessource = ressource;
    m.Libelle = libelle;
    m.Ordre = ordre;
    return base->XiModuleNotation->CreerArticle(m);
  };
  const uint32_t ue1 = module(classeA, "UE1", 1);
  EXPECT_THROW(module(classeA, "UE1", 2), EExceptionCreationImpossible);
  EXPECT_THROW(module(classeA, "UE2", 1), EExceptionCreationImpossible);
  const uint32_t ue1b = module(classeB, "UE1", 1);
  const uint32_t ue0 = module(classeA, "UE0", 2);
  EXPECT_EQ(base->XiModuleNotation->TrouverParLibelle(classeB, "UE1"), ue1b);
  EXPECT_EQ(base->XiModuleNotation->ChercherParNumeroRessource(classeA), (std::vector<uint32_t>{ue0, ue1}));
  EXPECT_EQ(base->XiModuleNotation->GetLibelle(ue0), "UE0");
  EXPECT_EQ(base->XiModuleNotation->GetRessource(999), 0u);
}

TEST_F(TablesNotation, DevoirsEtNotes) {
  const uint32_t service = Service();
  const TDateTime aujourdhui = DatePart(Maintenant());
  struct Cas {
    TDateTime Publication;
    bool Publie;
  };
  const Cas cas[] = {{TDateTime(), true},
                     {aujourdhui + 1, false},
                     {aujourdhui + 8.0 / 24, false},  // today 08:00: not before tomorrow
                     {aujourdhui, true},
                     {aujourdhui - 3, true}};
  for (const Cas& k : cas) EXPECT_EQ(base->XiDevoir->EstPublie(Devoir(service, k.Publication)), k.Publie);
  const uint32_t ce_matin = Devoir(service, aujourdhui + 8.0 / 24);
  EXPECT_FALSE(base->XiDevoir->EstPublieLe(ce_matin, aujourdhui + 0.9));
  EXPECT_TRUE(base->XiDevoir->EstPublieLe(ce_matin, aujourdhui + 1));
  EXPECT_FALSE(base->XiDevoir->EstPublie(999));
  EXPECT_FALSE(base->XiDevoir->EstVerrouille(999));
  EXPECT_EQ(base->XiDevoir->ChercherNumeros(service).size(), 6u);

  const uint32_t devoir = Devoir(service);
  const uint32_t lea = Eleve("Léa");
  const uint32_t tom = Eleve("Tom");
  const uint32_t note = base->XiNoteDEleve->CreerArticle(TypeNoteDEleve{0, 12 * 256 + 50, lea, devoir});
  EXPECT_THROW(base->XiNoteDEleve->CreerArticle(TypeNoteDEleve{0, 0xFFFD, lea, devoir}), EExceptionCreationImpossible);
  const uint32_t noteTom = base->XiNoteDEleve->CreerArticle(TypeNoteDEleve{0, 0xFFFD, tom, devoir});
  EXPECT_EQ(base->XiNoteDEleve->TrouverNote(devoir, lea), note);
  EXPECT_EQ(base->XiNoteDEleve->ChercherParNumeroDevoir(devoir), (std::vector<uint32_t>{note, noteTom}));
  EXPECT_EQ(base->XiNoteDEleve->ChercherParNumeroEleve(tom), std::vector<uint32_t>{noteTom});
  EXPECT_THROW(base->XiDevoir->Supprimer(devoir), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(base->XiEleve->Supprimer(lea), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TablesNotation, PeriodesEtServices) {
  const uint32_t service = Service();
  const uint32_t autreService = Service();
  const uint32_t t1 = Periode("T1");
  const uint32_t t2 = Periode("T2");
  auto lier = [&](uint32_t periode, uint32_t s, uint16_t coefficient, bool active) {
    TypeRelationPeriodeNotationServiceNotation r;
    base->XiRelationPeriodeNotationServiceNotation->InitialiserArticle(r);
    r.NumeroPeriodeNotation = periode;
    r.NumeroServiceNotation = s;
    r.CoefficientService = coefficient;
    r.PeriodeActive = active;
    return base->XiRelationPeriodeNotationServiceNotation->CreerArticle(r);
  };
  const uint32_t r = lier(t1, service, 512, true);
  lier(0, service, 256, false);  // no period: accepted
  EXPECT_THROW(lier(t2, 0, 256, false), EExceptionReferencementInvalide);
  EXPECT_THROW(lier(t1, service, 256, false), EExceptionCreationImpossible);
  lier(t2, service, 256, false);
  EXPECT_EQ(base->XiRelationPeriodeNotationServiceNotation->GetCoefficientService(t1, service), 512);
  EXPECT_EQ(base->XiRelationPeriodeNotationServiceNotation->GetCoefficientService(t1, autreService), 256);
  EXPECT_TRUE(base->XiRelationPeriodeNotationServiceNotation->EstPeriodeActive(t1, service));
  EXPECT_FALSE(base->XiRelationPeriodeNotationServiceNotation->EstPeriodeActive(t2, autreService));
  EXPECT_EQ(base->XiRelationPeriodeNotationServiceNotation->ListePeriodesDeService(service),
            (std::vector<uint32_t>{0, t1, t2}));
  EXPECT_EQ(base->XiRelationPeriodeNotationServiceNotation->GetPeriodeNotation(r), t1);

  // A student's bonus, and appraisals: one per student and relation, whatever their kind.
  const uint32_t lea = Eleve("Léa");
  const uint32_t bonus =
      base->XiRelationEleveServiceNotation->CreerArticle(TypeRelationEleveServiceNotation{0, lea, r, 128});
  EXPECT_EQ(base->XiRelationEleveServiceNotation->TrouverRelation(lea, r), bonus);
  EXPECT_THROW(base->XiRelationEleveServiceNotation->CreerArticle(TypeRelationEleveServiceNotation{0, lea, r, 0}),
               EExceptionCreationImpossible);
  const uint32_t generale =
      base->XiAppreciation->CreerArticle(TypeAppreciation{0, lea, GAppr_GeneraleBulletin, r, "Bon trimestre"});
  EXPECT_THROW(base->XiAppreciation->CreerArticle(TypeAppreciation{0, lea, GAppr_ServiceBulletin, r, "Autre"}),
               EExceptionCreationImpossible);
  EXPECT_EQ(base->XiAppreciation->ChercherNumeros(r), std::vector<uint32_t>{generale});
  EXPECT_EQ(base->XiAppreciation->ChercherParNumeroEleve(lea), std::vector<uint32_t>{generale});
  EXPECT_THROW(base->XiRelationPeriodeNotationServiceNotation->Supprimer(r),
               EExceptionReferencementArticleSurSuppression);
  std::string texte = "inchangé";
  LibelleGenreAppreciation(GAppr_GeneraleBulletin, texte);
  EXPECT_EQ(texte, "Générale bulletin");
  LibelleGenreAppreciation(GAppr_ServiceBulletin, texte);
  EXPECT_EQ(texte, "Service bulletin");
  LibelleGenreAppreciation(2, texte);
  EXPECT_EQ(texte, "Service bulletin");
}

TEST_F(TablesNotation, RessourcesEtPeriodes) {
  // Numbers chosen so that swapped arguments name another existing pair: resource 1 / period 2, resource 2 /
  // period 1.
  ASSERT_EQ(classeA, 1u);
  const uint32_t p1 = Periode("P1", 0, 10, 90);
  const uint32_t p2 = Periode("P2", 0, 100, 190);
  auto lier = [&](uint32_t ressource, uint32_t periode, bool cloture, double fin) {
    TypeRelationRessourcePeriodeNotation r;
    base->XiRelationRessourcePeriodeNotation->InitialiserArticle(r);
    r.NumeroRessource = ressource;
    r.NumeroPeriodeNotation = periode;
    r.EstCloture = cloture;
    r.DateFin = TDateTime(fin);
    return base->XiRelationRessourcePeriodeNotation->CreerArticle(r);
  };
  lier(classeA, p2, true, 0);
  lier(classeB, p1, false, 50);
  lier(0, 0, false, 0);  // both ends may be 0
  EXPECT_TRUE(base->XiRelationRessourcePeriodeNotation->EstCloture(p2, classeA));
  EXPECT_FALSE(base->XiRelationRessourcePeriodeNotation->EstCloture(classeA, p2));               // period 1, resource 2
  EXPECT_EQ(base->XiRelationRessourcePeriodeNotation->GetDateFin(classeA, p2), TDateTime(190));  // the period's
  EXPECT_EQ(base->XiRelationRessourcePeriodeNotation->GetDateDebut(classeA, p2), TDateTime(100));
  EXPECT_EQ(base->XiRelationRessourcePeriodeNotation->GetDateFin(classeB, p1), TDateTime(50));  // its own
  EXPECT_EQ(base->XiRelationRessourcePeriodeNotation->GetDateFin(classeA, p1), TDateTime());    // not linked

  EXPECT_FALSE(base->XiRelationRessourcePeriodeNotation->AuMoinsUnePeriodeNonCloturee(classeA));
  EXPECT_TRUE(base->XiRelationRessourcePeriodeNotation->AuMoinsUnePeriodeNonCloturee(classeB));
  const uint32_t sans = Ressource(TypeGenreRessource::Classe, "6C");
  EXPECT_FALSE(base->XiRelationRessourcePeriodeNotation->AuMoinsUnePeriodeNonCloturee(sans));
  lier(classeA, p1, false, 0);
  EXPECT_TRUE(base->XiRelationRessourcePeriodeNotation->AuMoinsUnePeriodeNonCloturee(classeA));
  EXPECT_EQ(base->XiRelationRessourcePeriodeNotation->ListePeriodesDeRessource(classeA),
            (std::vector<uint32_t>{p1, p2}));
  EXPECT_EQ(base->XiRelationRessourcePeriodeNotation->ListeRessourcesDePeriode(p1),
            (std::vector<uint32_t>{classeA, classeB}));

  // Period and module: both ends may be 0.
  TypeModuleNotation m;
  base->XiModuleNotation->InitialiserArticle(m);
  m.NumeroRessource = classeA;
  m.Libelle = "UE1";
  const uint32_t ue = base->XiModuleNotation->CreerArticle(m);
  base->XiRelationPeriodeNotationModuleNotation->CreerArticle(TypeRelationPeriodeNotationModuleNotation{0, 0, 0});
  base->XiRelationPeriodeNotationModuleNotation->CreerArticle(TypeRelationPeriodeNotationModuleNotation{0, ue, p2});
  base->XiRelationPeriodeNotationModuleNotation->CreerArticle(TypeRelationPeriodeNotationModuleNotation{0, ue, p1});
  EXPECT_EQ(base->XiRelationPeriodeNotationModuleNotation->ListePeriodesDeModule(ue), (std::vector<uint32_t>{p2, p1}));
  EXPECT_EQ(base->XiRelationPeriodeNotationModuleNotation->ListeModulesDePeriode(p1), std::vector<uint32_t>{ue});
}

TEST_F(TablesNotation, DevoirsDesRessourcesParPeriode) {
  const uint32_t service = Service();
  const uint32_t publie = Devoir(service);
  const uint32_t futur = Devoir(service, DatePart(Maintenant()) + 2);
  const uint32_t p1 = Periode("P1");
  const uint32_t p2 = Periode("P2");
  auto lier = [&](uint32_t devoir, uint32_t ressource, uint32_t periode) {
    return base->XiRelationDevoirRessourcePeriodeNotation->CreerArticle(
        TypeRelationDevoirRessourcePeriodeNotation{0, devoir, ressource, periode});
  };
  lier(publie, classeA, p1);
  EXPECT_THROW(lier(publie, classeA, p1), EExceptionCreationImpossible);
  lier(publie, classeA, p2);
  lier(publie, classeB, p1);
  lier(futur, classeA, p1);
  EXPECT_EQ(base->XiRelationDevoirRessourcePeriodeNotation->EnsembleDevoirsDePeriode(p1, false),
            (std::vector<uint32_t>{publie, futur}));
  EXPECT_EQ(base->XiRelationDevoirRessourcePeriodeNotation->EnsembleDevoirsDePeriode(p1, true),
            std::vector<uint32_t>{publie});
  EXPECT_EQ(base->XiRelationDevoirRessourcePeriodeNotation->EnsemblePeriodesDeDevoirPourRessource(classeA, publie),
            (std::vector<uint32_t>{p1, p2}));
  EXPECT_EQ(base->XiRelationDevoirRessourcePeriodeNotation->EnsembleRessourcesDeDevoirPourPeriode(p1, publie),
            (std::vector<uint32_t>{classeA, classeB}));
  EXPECT_EQ(base->XiRelationDevoirRessourcePeriodeNotation->ChercherParNumeroDevoir(publie).size(), 3u);
}

TEST_F(TablesNotation, ServicesDesRessourcesEtDesModules) {
  const uint32_t service = Service();
  const uint32_t fils = Service();
  const uint32_t autreFils = Service();
  const uint32_t prof = Ressource(Professeur, "Durand");
  base->XiRelationRessourceServiceNotation->CreerArticle(TypeRelationRessourceServiceNotation{0, service, prof, true});
  base->XiRelationRessourceServiceNotation->CreerArticle(
      TypeRelationRessourceServiceNotation{0, service, classeB, false});
  base->XiRelationRessourceServiceNotation->CreerArticle(
      TypeRelationRessourceServiceNotation{0, service, classeA, false});
  EXPECT_THROW(base->XiRelationRessourceServiceNotation->CreerArticle(
                   TypeRelationRessourceServiceNotation{0, service, prof, false}),
               EExceptionCreationImpossible);
  EXPECT_EQ(base->XiRelationRessourceServiceNotation->ListeRessourcesDeService(service),
            (std::vector<uint32_t>{prof, classeB, classeA}));
  EXPECT_EQ(base->XiRelationRessourceServiceNotation->EnsembleRessourcesDeServiceParGenres(
                service, GenresRessource({TypeGenreRessource::Classe})),
            (std::vector<uint32_t>{classeA, classeB}));
  EXPECT_TRUE(base->XiRelationRessourceServiceNotation->EnsembleRessourcesDeServiceParGenres(service, 0).empty());
  EXPECT_EQ(base->XiRelationRessourceServiceNotation->ListeServicesDeRessource(prof), std::vector<uint32_t>{service});

  // Parents: one per service.
  base->XiRelationServicesNotation->CreerArticle(TypeRelationServicesNotation{0, fils, service});
  EXPECT_THROW(base->XiRelationServicesNotation->CreerArticle(TypeRelationServicesNotation{0, fils, autreFils}),
               EExceptionCreationImpossible);
  base->XiRelationServicesNotation->CreerArticle(TypeRelationServicesNotation{0, autreFils, service});
  EXPECT_EQ(base->XiRelationServicesNotation->GetServicePere(fils), service);
  EXPECT_EQ(base->XiRelationServicesNotation->GetServicePere(service), 0u);
  EXPECT_EQ(base->XiRelationServicesNotation->ListeServicesFils(service), (std::vector<uint32_t>{fils, autreFils}));

  // Places in a module: a position once under a parent, a service once per module.
  TypeModuleNotation m;
  base->XiModuleNotation->InitialiserArticle(m);
  m.NumeroRessource = classeA;
  m.Libelle = "UE1";
  const uint32_t ue = base->XiModuleNotation->CreerArticle(m);
  auto placer = [&](uint32_t s, uint32_t pere, uint32_t ordre) {
    return base->XiRelationServiceNotationModuleNotation->CreerArticle(
        TypeRelationServiceNotationModuleNotation{0, s, ue, pere, ordre});
  };
  placer(service, 0, 1);
  placer(fils, service, 2);
  EXPECT_THROW(placer(autreFils, service, 2), EExceptionCreationImpossible);
  EXPECT_THROW(placer(fils, 0, 5), EExceptionCreationImpossible);
  placer(autreFils, service, 1);
  EXPECT_EQ(base->XiRelationServiceNotationModuleNotation->ListeSousServices(ue, service),
            (std::vector<uint32_t>{autreFils, fils}));
  EXPECT_EQ(base->XiRelationServiceNotationModuleNotation->ListeServicesDeModule(ue),
            (std::vector<uint32_t>{service, autreFils, fils}));
  EXPECT_EQ(base->XiRelationServiceNotationModuleNotation->GetOrdre(ue, fils), 2u);
  EXPECT_EQ(base->XiRelationServiceNotationModuleNotation->GetOrdre(ue, Service()), 0u);
  EXPECT_NE(base->XiRelationServiceNotationModuleNotation->TrouverParPosition(ue, service, 1), 0u);
}

TEST_F(TablesNotation, Appels) {
  const uint32_t ponderation = base->XiPonderation->CreerArticle(TypePonderation{0, 1, 1});
  base->XiPonderation->NumeroPonderationParDefaut = ponderation;
  TypeTypologieCours t;
  base->XiTypologieCours->InitialiserArticle(t);
  t.Nom = "Aucun";
  base->XiTypologieCours->NumeroTypologieParDefaut = base->XiTypologieCours->CreerArticle(t);
  TypeCours c;
  base->XiCours->InitialiserArticle(c);
  c.NumeroMatiere = matiere;
  const uint32_t cours = base->XiCours->CreerArticle(c);
  const uint32_t s5 = base->XiAppel->CreerArticle(TypeAppel{0, cours, 5});
  EXPECT_THROW(base->XiAppel->CreerArticle(TypeAppel{0, cours, 5}), EExceptionCreationImpossible);
  const uint32_t s2 = base->XiAppel->CreerArticle(TypeAppel{0, cours, 2});
  EXPECT_EQ(base->XiAppel->TrouverAppel(cours, 5), s5);
  EXPECT_EQ(base->XiAppel->TrouverAppel(cours, 6), 0u);
  EXPECT_EQ(base->XiAppel->ChercherParNumeroCours(cours), (std::vector<uint32_t>{s2, s5}));
  EXPECT_THROW(base->XiCours->Supprimer(cours), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(base->XiAppel->CreerArticle(TypeAppel{0, 0, 1}), EExceptionReferencementInvalide);
}

}  // namespace
}  // namespace korvo::tests
