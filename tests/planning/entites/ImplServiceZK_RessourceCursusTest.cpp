// The resource-curriculum service: its contract, the assignments for the year or a period (the two exclude each
// other), the assignment of one curriculum per period over an array, copies between resources with their
// personalisations, personalisations and their removal, the refusals (the calendar of every period of an array), a
// refusal that leaves the base as it was, and the rights of classes and of TDs and options.
#include "planning/entites/ImplServiceZK_RessourceCursus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/TableZK_ApportCursus.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_MatiereCursus.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_PersonnalisationCursus.h"
#include "planning/schema/TableZK_RelationCursusModule.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_RessourceCursus.h"
#include "planning/schema/TableZK_TypologieCours.h"

namespace korvo::tests {
namespace {

// A link as the tests compare it: (curriculum, period).
using TLien = std::pair<uint32_t, uint32_t>;

// Two calendars (semesters S1, S2; terms T1); a class, a second class, a TD, an option, a teacher and a room on the
// semesters, a class on the terms; curricula A, B, C. A has subject Maths of its own and Physique through its module;
// contributions: Maths in CM and in TP, Physique in CM.
class ServiceRessourceCursus : public EntitesServies {
 protected:
  ServiceRessourceCursus() {
    AppelEnTransaction(*Xi, [&] {
      const uint32_t semestres = Xi->XiCalendrier->CreerArticle(TypeCalendrier{0, "Semestres", false, 0});
      const uint32_t trimestres = Xi->XiCalendrier->CreerArticle(TypeCalendrier{0, "Trimestres", false, 0});
      S1 = Periode(semestres, "S1", 1);
      S2 = Periode(semestres, "S2", 2);
      T1 = Periode(trimestres, "T1", 1);
      ClasseA = Ressource(korvo::Classe, "1A", semestres);
      ClasseB = Ressource(korvo::Classe, "1B", semestres);
      Td = Ressource(korvo::TD, "TD1", semestres);
      OptionLatin = Ressource(korvo::Option, "Latin", semestres);
      Prof = Ressource(korvo::Professeur, "Hugo", semestres);
      Salle = Ressource(korvo::Salle, "S101", semestres);
      ClasseT = Ressource(korvo::Classe, "1T", trimestres);
      A = Xi->XiCursus->CreerArticle(TypeCursus{0, "Licence", "A", 0});
      B = Xi->XiCursus->CreerArticle(TypeCursus{0, "Master", "B", 0});
      C = Xi->XiCursus->CreerArticle(TypeCursus{0, "Doctorat", "C", 0});
      const uint32_t module = Xi->XiModule->CreerArticle(TypeModule{0, "Sciences", "", 0});
      Xi->XiRelationCursusModule->CreerArticle(TypeRelationCursusModule{0, A, module});
      Maths = MatiereCursus(P->Matiere("Maths"), ApportCursus, A);
      Physique = MatiereCursus(P->Matiere("Physique"), ApportModule, module);
      CM = Typologie("CM");
      TP = Typologie("TP");
      MathsCM = Xi->XiApportCursus->CreerArticle(TypeApportCursus{0, Maths, CM, 60});
      MathsTP = Xi->XiApportCursus->CreerArticle(TypeApportCursus{0, Maths, TP, 30});
      PhysiqueCM = Xi->XiApportCursus->CreerArticle(TypeApportCursus{0, Physique, CM, 45});
    });
    TypeEnsembleDroits droits = TousLesDroits();
    droits.Retirer(14);  // the classes' changes
    SansClasses = Utilisateur(Groupe(GA_Modif, DroitsEnTableauOctets(droits)));
    droits = TousLesDroits();
    droits.Retirer(17);  // the TDs' and options' changes
    SansTD = Utilisateur(Groupe(GA_Modif, DroitsEnTableauOctets(droits)));
  }
  uint32_t Periode(uint32_t ACalendrier, const std::string& ALibelle, uint32_t AOrdre) {
    TypePeriode p;
    Xi->XiPeriode->InitialiserArticle(p);
    p.NumeroCalendrier = ACalendrier;
    p.Libelle = ALibelle;
    p.Ordre = AOrdre;
    return Xi->XiPeriode->CreerArticle(p);
  }
  uint32_t Ressource(TypeGenreRessource AGenre, const std::string& ANom, uint32_t ACalendrier) {
    TypeRessource r;
    Xi->XiRessource->InitialiserArticleDeGenre(r, AGenre);
    r.Nom = ANom;
    r.NumeroCalendrier = ACalendrier;
    return Xi->XiRessource->CreerArticle(r);
  }
  uint32_t MatiereCursus(uint32_t AMatiere, TypeGenreApport AGenre, uint32_t AElement) {
    TypeMatiereCursus m;
    Xi->XiMatiereCursus->InitialiserArticle(m);
    m.NumeroMatiere = AMatiere;
    m.GenreApport = AGenre;
    m.NumeroElement = AElement;
    return Xi->XiMatiereCursus->CreerArticle(m);
  }
  uint32_t Typologie(const std::string& ANom) {
    TypeTypologieCours t;
    Xi->XiTypologieCours->InitialiserArticle(t);
    t.Nom = ANom;
    return Xi->XiTypologieCours->CreerArticle(t);
  }
  uint32_t Lien(uint32_t ARessource, uint32_t ACursus, uint32_t APeriode) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->AffecterUnCursusALaRessource(ARessource, ACursus, APeriode, n); });
    return n;
  }
  void Personnaliser(uint32_t ALien, uint32_t AApport) {
    AppelEnTransaction(*Xi, [&] {
      Xi->XiPersonnalisationCursus->CreerArticle(TypePersonnalisationCursus{0, ALien, AApport});
    });
  }
  // The resource's links, sorted.
  std::vector<TLien> Liens(uint32_t ARessource) {
    std::vector<TLien> liens;
    for (uint32_t n : Xi->XiRessourceCursus->ChercherParNumeroRessource(ARessource)) {
      const TypeRessourceCursus& l = *Xi->XiRessourceCursus->Contenu(n);
      liens.emplace_back(l.NumeroCursus, l.NumeroPeriode);
    }
    std::sort(liens.begin(), liens.end());
    return liens;
  }
  // The contributions chosen for the link, sorted.
  std::vector<uint32_t> Choix(uint32_t ALien) {
    std::vector<uint32_t> apports;
    for (uint32_t n : Xi->XiPersonnalisationCursus->ChercherParNoRessourceCursus(ALien))
      apports.push_back(Xi->XiPersonnalisationCursus->Contenu(n)->NoApportCursus);
    std::sort(apports.begin(), apports.end());
    return apports;
  }
  uint32_t Trouver(uint32_t ARessource, uint32_t ACursus, uint32_t APeriode) {
    return Xi->XiRessourceCursus->TrouverRessourceCursus(ARessource, ACursus, APeriode);
  }

  TRef<IServiceRessourceCursus> Service{korvo::ServiceRessourceCursus(*Liste)};
  uint32_t S1 = 0, S2 = 0, T1 = 0;
  uint32_t ClasseA = 0, ClasseB = 0, Td = 0, OptionLatin = 0, Prof = 0, Salle = 0, ClasseT = 0;
  uint32_t A = 0, B = 0, C = 0, Maths = 0, Physique = 0, CM = 0, TP = 0, MathsCM = 0, MathsTP = 0, PhysiqueCM = 0;
  uint32_t SansClasses = 0, SansTD = 0;  // may modify the base, not its classes (its TDs and options)
};

TEST_F(ServiceRessourceCursus, ContratEtAccesseurs) {
  VerifierContrat<IServiceRessourceCursus>(
      "{7A3E91C4-5D20-4B68-9E17-C2F40B8D6A35}",
      {"AffecterUnCursusALaRessource", "AffecterUnCursusAuxRessources", "AffecterLesCursusDeLaRessource",
       "AffecterLesNumerosCursusParPeriode", "PersonnaliserLeCursus", "PersonnaliserTableauCursus",
       "PersonnaliserCursusDeRessourcesEtTypeTableau", "EnleverCursusAuxRessourcesTableau",
       "EnleverTousLesCursusDeLaRessource", "EnleverTousLesCursusAuTableau",
       "EnleverToutesLesPersonnalisationsDApportCursus", "ModifierCursusDeRessourcePourPeriode"},
      {{"AffecterUnCursusALaRessource", "ANumeroRessource", Xi->XiRessource},
       {"AffecterLesCursusDeLaRessource", "ANumeroRessourceDest", Xi->XiRessource},
       {"EnleverTousLesCursusAuTableau", "ATableauRessources.Elements", Xi->XiRessource},
       {"AffecterLesNumerosCursusParPeriode", "ANumerosCursus.Elements", Xi->XiCursus},
       {"AffecterLesNumerosCursusParPeriode", "ANumerosPeriodes.Elements", Xi->XiPeriode},
       {"ModifierCursusDeRessourcePourPeriode", "ANumeroPeriode", Xi->XiPeriode},
       {"AffecterUnCursusALaRessource", "ANumeroCree", Xi->XiRessourceCursus},
       {"PersonnaliserTableauCursus", "ATableauRessourceCursus.Elements", Xi->XiRessourceCursus},
       {"PersonnaliserLeCursus", "ANumeroMatiereCursus", Xi->XiMatiereCursus},
       {"PersonnaliserCursusDeRessourcesEtTypeTableau", "ANumeroType", Xi->XiTypologieCours},
       {"EnleverToutesLesPersonnalisationsDApportCursus", "ANumeroApportCursus", Xi->XiApportCursus}});
  ASSERT_NE(dynamic_cast<TServiceRessourceCursus*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceRessourceCursus(*Xi).get(), Service.get());
}

// The whole year replaces the periods of the curriculum and a period replaces the whole year, the replaced links
// with their personalisations; assigning twice answers the same link; other curricula stay.
TEST_F(ServiceRessourceCursus, AffectationsALAnneeOuALaPeriode) {
  const uint32_t s1 = Lien(ClasseA, A, S1);
  EXPECT_EQ(Lien(ClasseA, A, S1), s1);
  Lien(ClasseA, A, S2);
  Lien(ClasseA, B, S2);
  Personnaliser(s1, MathsCM);
  const uint32_t annee = Lien(ClasseA, A, 0);
  EXPECT_EQ(Liens(ClasseA), (std::vector<TLien>{{A, 0}, {B, S2}}));
  EXPECT_TRUE(Xi->XiPersonnalisationCursus->ChercherParNoApportCursus(MathsCM).empty());
  Personnaliser(annee, MathsTP);
  const uint32_t s2 = Lien(ClasseA, A, S2);
  EXPECT_EQ(Liens(ClasseA), (std::vector<TLien>{{A, S2}, {B, S2}}));
  EXPECT_EQ(Xi->XiPersonnalisationCursus->Nombre(), 0u);
  EXPECT_EQ(Trouver(ClasseA, A, S2), s2);
  // The batch over resources, one refused (a room) among them.
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] {
    r = Service->AffecterUnCursusAuxRessources({Td, Salle, OptionLatin}, C, S1, OOT_ContinuerSiErreur);
  });
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Succes, 2);
  EXPECT_EQ(bilan.Echecs, std::vector<uint32_t>{Salle});
  EXPECT_EQ(Liens(Td), (std::vector<TLien>{{C, S1}}));
  EXPECT_EQ(Liens(OptionLatin), (std::vector<TLien>{{C, S1}}));
}

// One curriculum per period: an entry equal to the current assignment keeps its link, a changed one removes the
// former curriculum for every period first, 0 assigns nothing.
TEST_F(ServiceRessourceCursus, UnCursusParPeriode) {
  const uint32_t aS1 = Lien(ClasseA, A, S1);
  Lien(ClasseA, B, S2);
  Lien(ClasseA, B, S1);
  ASSERT_EQ(Refus([&] { Service->AffecterLesNumerosCursusParPeriode(ClasseA, {S1, S2}, {A, C}); }), "");
  EXPECT_EQ(Liens(ClasseA), (std::vector<TLien>{{A, S1}, {C, S2}}));
  EXPECT_EQ(Trouver(ClasseA, A, S1), aS1);
  ASSERT_EQ(Refus([&] { Service->AffecterLesNumerosCursusParPeriode(ClasseA, {S1, S2}, {0, C}); }), "");
  EXPECT_EQ(Liens(ClasseA), (std::vector<TLien>{{C, S2}}));
  ASSERT_EQ(Refus([&] { Service->AffecterLesNumerosCursusParPeriode(ClasseA, {S1, S2}, {B, B}); }), "");
  EXPECT_EQ(Liens(ClasseA), (std::vector<TLien>{{B, S1}, {B, S2}}));
}

// A copy gives the destination each link of the source with its personalisations; a second copy adds nothing; a
// destination on another calendar takes the whole-year links and refuses the others.
TEST_F(ServiceRessourceCursus, CopieEntreRessources) {
  const uint32_t annee = Lien(ClasseA, A, 0), s1 = Lien(ClasseA, B, S1);
  Personnaliser(annee, MathsCM);
  Personnaliser(annee, PhysiqueCM);
  TRef<IResultat> r;
  for (int fois = 0; fois < 2; ++fois) {
    SCOPED_TRACE(fois);
    AppelEnTransaction(
        *Xi, [&] { r = Service->AffecterLesCursusDeLaRessource(ClasseA, ClasseB, OOT_ContinuerSiErreurRetourSucces); });
    const TBilanTableau bilan(r);
    EXPECT_EQ(bilan.Succes, 2);
    EXPECT_FALSE(bilan.Erreur);
    EXPECT_EQ(Liens(ClasseB), (std::vector<TLien>{{A, 0}, {B, S1}}));
    EXPECT_EQ(Choix(Trouver(ClasseB, A, 0)), (std::vector<uint32_t>{MathsCM, PhysiqueCM}));
    EXPECT_TRUE(Choix(Trouver(ClasseB, B, S1)).empty());
  }
  EXPECT_EQ(Choix(annee), (std::vector<uint32_t>{MathsCM, PhysiqueCM}));
  AppelEnTransaction(*Xi,
                     [&] { r = Service->AffecterLesCursusDeLaRessource(ClasseA, ClasseT, OOT_ContinuerSiErreur); });
  EXPECT_EQ(TBilanTableau(r).Echecs, std::vector<uint32_t>{s1});
  EXPECT_EQ(Liens(ClasseT), (std::vector<TLien>{{A, 0}}));
  // A copy onto itself changes nothing.
  AppelEnTransaction(*Xi,
                     [&] { r = Service->AffecterLesCursusDeLaRessource(ClasseA, ClasseA, OOT_ContinuerSiErreur); });
  EXPECT_FALSE(TBilanTableau(r).Erreur);
  EXPECT_EQ(Liens(ClasseA), (std::vector<TLien>{{A, 0}, {B, S1}}));
  EXPECT_EQ(Choix(annee), (std::vector<uint32_t>{MathsCM, PhysiqueCM}));
}

TEST_F(ServiceRessourceCursus, Personnalisations) {
  const uint32_t a = Lien(ClasseA, A, 0), b = Lien(ClasseB, A, S1);
  // Checked twice, then unchecked twice: one personalisation, then none.
  for (const bool coche : {true, true, false, false}) {
    ASSERT_EQ(Refus([&] { Service->PersonnaliserLeCursus(a, Maths, CM, coche); }), "");
    EXPECT_EQ(Choix(a), coche ? std::vector<uint32_t>{MathsCM} : std::vector<uint32_t>{});
  }
  // A pair that forms no contribution: refused alone without error, a batch's element neither failed nor done.
  EXPECT_EQ(Refus([&] { Service->PersonnaliserLeCursus(a, Physique, TP, true); }),
            "TResultatBaseAnnulationTraitementSansErreur");
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] {
    r = Service->PersonnaliserTableauCursus({a, b}, Physique, TP, true, OOT_AnnulerSiErreur);
  });
  EXPECT_FALSE(TBilanTableau(r).Erreur);
  EXPECT_EQ(Xi->XiPersonnalisationCursus->Nombre(), 0u);
  AppelEnTransaction(*Xi, [&] {
    r = Service->PersonnaliserTableauCursus({a, b}, Maths, TP, true, OOT_AnnulerSiErreur);
  });
  EXPECT_EQ(Choix(a), std::vector<uint32_t>{MathsTP});
  EXPECT_EQ(Choix(b), std::vector<uint32_t>{MathsTP});
  // Every subject of the resources' links, its module's included, for one typology.
  AppelEnTransaction(*Xi, [&] {
    r = Service->PersonnaliserCursusDeRessourcesEtTypeTableau({ClasseA}, CM, true, OOT_ContinuerSiErreurRetourSucces);
  });
  EXPECT_EQ(TBilanTableau(r).Succes, 2);
  EXPECT_EQ(Choix(a), (std::vector<uint32_t>{MathsCM, MathsTP, PhysiqueCM}));
  // Physique has no TP contribution: only Maths is unchecked.
  AppelEnTransaction(*Xi, [&] {
    r = Service->PersonnaliserCursusDeRessourcesEtTypeTableau({ClasseA, ClasseB}, TP, false,
                                                              OOT_ContinuerSiErreurRetourSucces);
  });
  const TBilanTableau bilan(r);
  EXPECT_FALSE(bilan.Erreur);
  EXPECT_EQ(bilan.Succes, 2);
  EXPECT_EQ(bilan.Annulations, (std::vector<uint32_t>{Physique, Physique}));
  EXPECT_EQ(Choix(a), (std::vector<uint32_t>{MathsCM, PhysiqueCM}));
  EXPECT_TRUE(Choix(b).empty());
}

// Removals take the personalisations of the links they remove.
TEST_F(ServiceRessourceCursus, Retraits) {
  const uint32_t aS1 = Lien(ClasseA, A, S1), aS2 = Lien(ClasseA, A, S2), bS1 = Lien(ClasseA, B, S1);
  const uint32_t td = Lien(Td, A, 0), latin = Lien(OptionLatin, B, 0);
  for (uint32_t l : {aS1, aS2, bS1, td, latin}) Personnaliser(l, MathsCM);
  Personnaliser(aS1, PhysiqueCM);
  TRef<IResultat> r;
  // A in every period of each resource; the teacher has none.
  AppelEnTransaction(*Xi, [&] {
    r = Service->EnleverCursusAuxRessourcesTableau({ClasseA, Td, Prof}, A, OOT_AnnulerSiErreur);
  });
  EXPECT_EQ(Liens(ClasseA), (std::vector<TLien>{{B, S1}}));
  EXPECT_TRUE(Liens(Td).empty());
  EXPECT_EQ(Choix(bS1), std::vector<uint32_t>{MathsCM});
  EXPECT_TRUE(Xi->XiPersonnalisationCursus->ChercherParNoApportCursus(PhysiqueCM).empty());
  // Every personalisation of one contribution.
  AppelEnTransaction(
      *Xi, [&] { r = Service->EnleverToutesLesPersonnalisationsDApportCursus(MathsCM, OOT_AnnulerSiErreur); });
  EXPECT_EQ(Xi->XiPersonnalisationCursus->Nombre(), 0u);
  EXPECT_EQ(Liens(OptionLatin), (std::vector<TLien>{{B, 0}}));
  // Every curriculum of the resources; one missing resource fails alone.
  Personnaliser(latin, MathsTP);
  const uint32_t inexistant = 99999;
  AppelEnTransaction(*Xi, [&] {
    r = Service->EnleverTousLesCursusAuTableau({ClasseA, inexistant, OptionLatin}, OOT_ContinuerSiErreur);
  });
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Succes, 2);
  EXPECT_EQ(bilan.Echecs, std::vector<uint32_t>{inexistant});
  EXPECT_EQ(Xi->XiRessourceCursus->Nombre(), 0u);
  EXPECT_EQ(Xi->XiPersonnalisationCursus->Nombre(), 0u);
}

TEST_F(ServiceRessourceCursus, ModificationDuCursusDUnePeriode) {
  const uint32_t lien = Lien(ClasseA, A, S1);
  Personnaliser(lien, MathsCM);
  ASSERT_EQ(Refus([&] { Service->ModifierCursusDeRessourcePourPeriode(ClasseA, B, S1); }), "");
  EXPECT_EQ(Liens(ClasseA), (std::vector<TLien>{{B, S1}}));
  EXPECT_EQ(Trouver(ClasseA, B, S1), lien);
  EXPECT_EQ(Choix(lien), std::vector<uint32_t>{MathsCM});
}

// Refused calls leave the links as they were.
TEST_F(ServiceRessourceCursus, Refus) {
  Lien(ClasseA, A, S1);
  Lien(ClasseA, B, S2);
  const uint32_t inexistant = 99999;
  uint32_t n = 0;
  VerifierRefus(
      Xi->XiRessourceCursus,
      {{"professeur", [&] { Service->AffecterUnCursusALaRessource(Prof, A, 0, n); }, "TResultatBaseContexteIncorrect"},
       {"salle", [&] { Service->AffecterUnCursusALaRessource(Salle, A, S1, n); }, "TResultatBaseContexteIncorrect"},
       {"période d'un autre calendrier", [&] { Service->AffecterUnCursusALaRessource(ClasseA, C, T1, n); },
        "TResultatBaseContexteIncorrect"},
       {"cursus inexistant", [&] { Service->AffecterUnCursusALaRessource(ClasseA, inexistant, S1, n); },
        "Exception: Article inexistant"},
       {"période inexistante", [&] { Service->AffecterUnCursusALaRessource(ClasseA, C, inexistant, n); },
        "Exception: Article inexistant"},
       {"ressource inexistante", [&] { Service->AffecterUnCursusALaRessource(inexistant, C, S1, n); },
        "Exception: Article inexistant"},
       {"aucun lien pour la période", [&] { Service->ModifierCursusDeRessourcePourPeriode(ClasseA, C, 0); },
        "TResultatBaseContexteIncorrect"},
       {"tableaux de longueurs différentes",
        [&] {
          Service->AffecterLesNumerosCursusParPeriode(ClasseA, {S1, S2}, {C});
        },
        "TResultatBaseModificationElementImpossible"},
       {"une seule période", [&] { Service->AffecterLesNumerosCursusParPeriode(ClasseA, {S1}, {C}); },
        "TResultatBaseContexteIncorrect"},
       {"première période d'un autre calendrier",
        [&] {
          Service->AffecterLesNumerosCursusParPeriode(ClasseA, {T1, S2}, {C, C});
        },
        "TResultatBaseContexteIncorrect"},
       {"troisième période d'un autre calendrier",
        [&] {
          Service->AffecterLesNumerosCursusParPeriode(ClasseA, {S1, S2, T1}, {C, C, 0});
        },
        "TResultatBaseContexteIncorrect"},
       {"lien inexistant", [&] { Service->PersonnaliserLeCursus(inexistant, Maths, CM, true); },
        "Exception: Article inexistant"}});
}

// A call refused after its checks of the array, inside a caller's transaction that commits: the base as it was.
TEST_F(ServiceRessourceCursus, UnRefusLaisseLaBaseIntacte) {
  Personnaliser(Lien(ClasseA, A, S1), MathsCM);
  Lien(ClasseA, B, S2);
  const uint64_t avant = EmpreintePlanning(*Xi);
  std::string refus;
  AppelEnTransaction(*Xi, [&] {
    refus = RefusEnTransaction(*Xi, [&] {
      Service->AffecterLesNumerosCursusParPeriode(ClasseA, {S1, S2, T1}, {C, C, C});
    });
  });
  EXPECT_EQ(refus, "TResultatBaseContexteIncorrect");
  EXPECT_EQ(EmpreintePlanning(*Xi), avant);
}

// From the network, a class needs the right to modify classes, a TD or an option that to modify TDs and options; a
// batch lists each element refused.
TEST_F(ServiceRessourceCursus, Droits) {
  const uint32_t classe = Lien(ClasseA, A, S1), td = Lien(Td, A, S1);
  const auto avant = std::make_pair(Articles(Xi->XiRessourceCursus), Articles(Xi->XiPersonnalisationCursus));
  uint32_t n = 0;
  const struct {
    const char* Cas;
    uint32_t Utilisateur;
    std::function<void()> Appel;
  } cas[] = {
      {"classe : affectation", SansClasses,
       [&] { Distant<IServiceRessourceCursus>()->AffecterUnCursusALaRessource(ClasseA, B, S2, n); }},
      {"classe : modification", SansClasses,
       [&] { Distant<IServiceRessourceCursus>()->ModifierCursusDeRessourcePourPeriode(ClasseA, B, S1); }},
      {"classe : personnalisation", SansClasses,
       [&] { Distant<IServiceRessourceCursus>()->PersonnaliserLeCursus(classe, Maths, CM, true); }},
      {"classe : par période", SansClasses,
       [&] {
         Distant<IServiceRessourceCursus>()->AffecterLesNumerosCursusParPeriode(ClasseA, {S1, S2}, {B, B});
       }},
      {"option : affectation", SansTD,
       [&] { Distant<IServiceRessourceCursus>()->AffecterUnCursusALaRessource(OptionLatin, B, 0, n); }},
      {"TD : personnalisation", SansTD,
       [&] { Distant<IServiceRessourceCursus>()->PersonnaliserLeCursus(td, Maths, CM, true); }},
      {"professeur : garde", Consultation,
       [&] {
         IgnorerResultat(
             Distant<IServiceRessourceCursus>()->EnleverTousLesCursusDeLaRessource(Prof, OOT_AnnulerSiErreur),
             "refusé");
       }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    Connecter(c.Utilisateur);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
    EXPECT_EQ(std::make_pair(Articles(Xi->XiRessourceCursus), Articles(Xi->XiPersonnalisationCursus)), avant);
  }
  Connecter(SansClasses);
  VerifierTousRefuses(
      Distant<IServiceRessourceCursus>()->EnleverTousLesCursusAuTableau({ClasseA}, OOT_ContinuerSiErreur), {ClasseA});
  // Each user may change the genre its right covers.
  EXPECT_EQ(TexteRefus(*Xi, [&] { Distant<IServiceRessourceCursus>()->PersonnaliserLeCursus(td, Maths, CM, true); }),
            "");
  Connecter(SansTD);
  EXPECT_EQ(
      TexteRefus(*Xi, [&] { Distant<IServiceRessourceCursus>()->AffecterUnCursusALaRessource(ClasseA, B, S2, n); }),
      "");
  EXPECT_EQ(Liens(ClasseA), (std::vector<TLien>{{A, S1}, {B, S2}}));
  EXPECT_EQ(Choix(td), std::vector<uint32_t>{MathsCM});
  EXPECT_EQ(n, Trouver(ClasseA, B, S2));
}

}  // namespace
}  // namespace korvo::tests
