// The course service's splitting (Fractionner and its refusals), the compaction of a family (merges, the last
// child folded into its parent, the compactability left, the merge map, a failed merge) and CompacterTableau.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "CoursEssai.h"
#include "JournauxEssai.h"
#include "planning/evaluation/PlacementCours.h"
#include "planning/evaluation/ServiceCoursProtege.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Appel.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_MemoCours.h"
#include "planning/schema/TableZK_MotifAnnulation.h"
#include "planning/schema/TableZK_RelationCoursCursus.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ResultatDebug.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

struct TFractionEssai : TCoursEssai {
  // Splits in a call transaction; answers the refusal's class name (empty: split), or the raised one.
  std::string Fractionner(uint32_t ACours, const S& ADomaine, int32_t n, uint32_t& ADans, uint32_t& AHors) {
    std::string refus;
    const std::string leve = Refus([&] {
      TRef<IResultat> r = Service->Fractionner(ACours, ADomaine, n, ADans, AHors);
      if (r) refus = std::string(dynamic_cast<TObjet*>(r.get())->NomClasse());
    });
    return leve.empty() ? refus : leve;
  }
  uint32_t Compacter(uint32_t ACours, std::map<uint32_t, uint32_t>* AFusions = nullptr) {
    uint32_t r = 0;
    AppelEnTransaction(*Xi, [&] { r = Service->CompacterCours(ACours, AFusions); });
    return r;
  }
  std::vector<uint32_t> Fils(uint32_t APere) { return Xi->XiRelationParenteCours->ListeCoursFils(APere); }
  // Every dependent of the course: relation count, availabilities, curricula, roll calls, families.
  std::tuple<size_t, size_t, size_t, size_t, size_t> Dependants(uint32_t ACours) {
    return {Xi->XiRelationCours->ChercherParNumeroCours(ACours).size(),
            Xi->XiDisponibiliteCours->ChercherParNumeroCours(ACours).size(),
            Xi->XiRelationCoursCursus->ChercherNumeros(ACours).size(),
            Xi->XiAppel->ChercherParNumeroCours(ACours).size(),
            Xi->XiRelationFamille->ListeRelationsDeElement(ACours, GF_Cours).size()};
  }
  // A course on 1-10 with a teacher, an availability, a curriculum, roll calls in weeks 1 and 3, and a family.
  uint32_t CoursComplet() {
    const uint32_t prof = Ressource(Professeur, "Prof");
    const uint32_t n = Cours(S::Intervalle(1, 10), {prof}, {S::Intervalle(1, 10)});
    AppelEnTransaction(*Xi, [&] {
      std::ignore = Service->AjouterDisponibiliteCours(n, 3, 5, GRDisponibilite, S::Intervalle(1, 10));
      TypeCursus cursus;
      cursus.Libelle = "Cursus";
      const uint32_t cu = Xi->XiCursus->CreerArticle(cursus);
      Xi->XiRelationCoursCursus->CreerArticle(TypeRelationCoursCursus{0, n, cu, 0});
      for (uint32_t semaine : {1u, 3u}) Xi->XiAppel->CreerArticle(TypeAppel{0, n, semaine});
      TypeFamille famille;
      famille.Nom = "Famille";
      const uint32_t fa = Xi->XiFamille->CreerArticle(famille);
      TypeSousFamille sous;
      sous.Nom = "Sous";
      sous.NumeroFamille = fa;
      const uint32_t sf = Xi->XiSousFamille->CreerArticle(sous);
      Xi->XiRelationFamille->CreerArticle(TypeRelationFamille{0, n, GF_Cours, fa, sf});
    });
    return n;
  }
};

TEST(CoursFractionnement, UnCoursSimpleDevientPereDeDeuxFilsQuiPortentSesDependants) {
  TFractionEssai e;
  const uint32_t n = e.CoursComplet();
  uint32_t dans = 0, hors = 0;
  ASSERT_EQ(e.Fractionner(n, S::Intervalle(3, 4), 2, dans, hors), "");
  EXPECT_EQ(e.Lire(n).ParenteCours, CoursPere);
  EXPECT_EQ(e.Fils(n), (std::vector<uint32_t>{hors, dans}));
  EXPECT_EQ(e.Lire(hors).DomaineCours.ToString(), (S::Intervalle(1, 2) + S::Intervalle(5, 10)).ToString());
  EXPECT_EQ(e.Lire(hors).NombreSemaines, 8);
  EXPECT_EQ(e.Lire(dans).DomaineCours.ToString(), S::Intervalle(3, 4).ToString());
  EXPECT_EQ(e.Lire(dans).NombreSemaines, 2);
  for (uint32_t f : {hors, dans}) {
    const auto [relations, dispos, cursus, appels, familles] = e.Dependants(f);
    EXPECT_EQ(relations, 1u);
    EXPECT_GE(dispos, 1u);
    EXPECT_EQ(cursus, 1u);
    EXPECT_EQ(appels, 1u);  // each roll call with the fraction that holds its week
    EXPECT_EQ(familles, 1u);
    EXPECT_EQ(e.Lire(f).ParenteCours, CoursFils);
  }
  EXPECT_EQ(e.Relations(dans)[0].second, S::Intervalle(3, 4).ToString());
  const auto [relations, dispos, cursus, appels, familles] = e.Dependants(n);
  EXPECT_EQ(cursus, 0u);
  EXPECT_EQ(appels, 0u);
  EXPECT_EQ(familles, 0u);
  ASSERT_FALSE(e.Journal->Entrees.empty());
  EXPECT_EQ(e.Journal->Entrees.back().Operation, "#" + std::to_string(TO_CoursFractionnement));
  EXPECT_EQ(e.Journal->Entrees.back().Article, n);
}

TEST(CoursFractionnement, RefusRenduOuLeve) {
  TFractionEssai e;
  const std::vector<uint32_t> famille = e.Famille();  // parent 1-10, children 1-5 and 6-10
  const uint32_t simple = e.Cours(S::Intervalle(1, 10), {}, {});
  const uint64_t avant = e.Empreinte();
  struct TCas {
    uint32_t Cours;
    S Domaine;
    std::string Attendu;
  };
  for (const TCas& cas : std::vector<TCas>{
           {famille[1], S::Intervalle(1, 5), "TResultatBaseFractionnementImpossible"},
           {famille[0], S::Intervalle(1, 2), "TResultatBaseContexteIncorrect"},
           {simple, S::Intervalle(20, 22), "TResultatBaseModificationHorsDomaine"},
       }) {
    uint32_t dans = 7, hors = 7;
    EXPECT_EQ(e.Fractionner(cas.Cours, cas.Domaine, cas.Domaine.NombreSemaines(), dans, hors), cas.Attendu);
    EXPECT_EQ(dans, 0u);
    EXPECT_EQ(hors, 0u);
  }
  EXPECT_EQ(e.Empreinte(), avant);
}

TEST(CoursFractionnement, CoursMobiles) {
  TFractionEssai e;
  // Not placed: the count asked for is capped at the treated weeks.
  const uint32_t libre = e.Cours(S::Intervalle(1, 10), {}, {});
  e.Ecrire(libre, [](TypeCours& c) {
    c.CoursMobile = true;
    c.Fractionnement = SansSuperposition;
    c.DomaineCours = S();
    c.NombreSemaines = 8;
  });
  uint32_t dans = 0, hors = 0;
  ASSERT_EQ(e.Fractionner(libre, S::Intervalle(1, 6), 9, dans, hors), "");
  EXPECT_EQ(e.Lire(dans).NombreSemaines, 6);
  EXPECT_EQ(e.Lire(hors).NombreSemaines, 2);
  // Placed on weeks 3-4 of 4: the fraction that keeps none of its actual weeks is to be placed again.
  const uint32_t place = e.Cours(S::Intervalle(1, 10), {}, {});
  e.Ecrire(place, [](TypeCours& c) {
    c.CoursMobile = true;
    c.Fractionnement = SansSuperposition;
    c.Etat = Pose;
    c.Place = 12;
    c.DomaineCours = S::Intervalle(3, 4);
    c.NombreSemaines = 4;
  });
  ASSERT_EQ(e.Fractionner(place, S::Intervalle(1, 6), 6, dans, hors), "");
  EXPECT_TRUE(e.Lire(hors).DomaineCours.EstVide());
  EXPECT_EQ(e.Lire(hors).Etat, APoser);
  EXPECT_EQ(e.Lire(dans).Etat, Pose);
  EXPECT_EQ(e.Lire(dans).DomaineCours.ToString(), S::Intervalle(3, 4).ToString());
}

TEST(CoursCompactage, DeuxFilsQuiNeDifferentQueParLeursSemainesRedeviennentUnCours) {
  TFractionEssai e;
  const uint32_t n = e.CoursComplet();
  uint32_t dans = 0, hors = 0;
  ASSERT_EQ(e.Fractionner(n, S::Intervalle(3, 4), 2, dans, hors), "");
  std::map<uint32_t, uint32_t> fusions;
  EXPECT_EQ(e.Compacter(dans, &fusions), n);
  const TypeCours& c = e.Lire(n);
  EXPECT_EQ(c.ParenteCours, CoursSimple);
  EXPECT_EQ(c.DomaineCours.ToString(), S::Intervalle(1, 10).ToString());
  EXPECT_EQ(c.NombreSemaines, 10);
  EXPECT_EQ(c.Compactabilite, 0);
  EXPECT_FALSE(e.Xi->XiCours->ArticleExiste(dans));
  EXPECT_FALSE(e.Xi->XiCours->ArticleExiste(hors));
  EXPECT_EQ(fusions, (std::map<uint32_t, uint32_t>{{dans, n}, {hors, n}}));
  const auto [relations, dispos, cursus, appels, familles] = e.Dependants(n);
  EXPECT_EQ(relations, 1u);
  EXPECT_EQ(cursus, 1u);
  EXPECT_EQ(appels, 2u);
  EXPECT_EQ(familles, 1u);
  EXPECT_EQ(e.Relations(n)[0].second, S::Intervalle(1, 10).ToString());
  // A simple course is its own result, unchanged.
  const uint64_t avant = e.Empreinte();
  EXPECT_EQ(e.Compacter(n), n);
  EXPECT_EQ(e.Empreinte(), avant);
}

TEST(CoursCompactage, DureesDifferentesEtPlacementEnCours) {
  TFractionEssai e;
  const std::vector<uint32_t> f = e.Famille();
  e.Ecrire(f[2], [](TypeCours& c) { c.Duree = 3; });
  {
    TPlacementEnCoursGarde placement;
    const uint64_t avant = e.Empreinte();
    EXPECT_EQ(e.Compacter(f[1]), f[1]);
    EXPECT_EQ(e.Empreinte(), avant);
  }
  EXPECT_EQ(e.Compacter(f[0]), f[0]);
  const TypeEnsembleCompactabilite attendu = EnsembleCompactabilite({NonCompactable, NonEvaluable});
  for (uint32_t n : f) EXPECT_EQ(e.Lire(n).Compactabilite, attendu) << n;
}

TEST(CoursCompactage, UnFilsImposeAbsorbeParUnFrerePoseResteImpose) {
  TFractionEssai e;
  const std::vector<uint32_t> f = e.Famille();
  e.Ecrire(f[1], [](TypeCours& c) {
    c.Etat = Pose;
    c.Place = 12;
  });
  e.Ecrire(f[2], [](TypeCours& c) {
    c.Etat = Impose;
    c.Place = 12;
  });
  EXPECT_EQ(e.Compacter(f[1]), f[0]);
  EXPECT_EQ(e.Lire(f[0]).ParenteCours, CoursSimple);
  EXPECT_EQ(e.Lire(f[0]).Etat, Impose);
  EXPECT_EQ(e.Lire(f[0]).Place, 12);
}

TEST(CoursCompactage, TableauSauteUnCoursSupprimePlusTot) {
  TFractionEssai e;
  const std::vector<uint32_t> f = e.Famille();
  std::vector<uint32_t> dest;
  TRef<IResultat> r;
  AppelEnTransaction(*e.Xi, [&] { r = e.Service->CompacterTableau({f[1], f[2]}, dest, OOT_ContinuerSiErreur); });
  EXPECT_TRUE(r == nullptr || !r->EstErreur());
  EXPECT_EQ(dest, (std::vector<uint32_t>{f[0]}));
  EXPECT_FALSE(e.Xi->XiCours->ArticleExiste(f[2]));
}

TEST(CoursCompactage, UneFusionQuiEchoueLaisseLesDeuxFils) {
  TFractionEssai e;
  const std::vector<uint32_t> f = e.Famille();
  e.Ecrire(f[2], [](TypeCours& c) { c.Duree = 2; });
  TJournalCapture capture;
  e.Service->AvantDeplacementAppels = [] { throw Exception("appels bloqués"); };
  const TypeCours avant1 = e.Lire(f[1]), avant2 = e.Lire(f[2]);
  uint32_t fusionne = 9;
  TypeEnsembleCompactabilite d = 0;
  bool fusion = true;
  AppelEnTransaction(*e.Xi, [&] { fusion = e.Service->FusionnerCours(f[1], f[2], fusionne, d); });
  EXPECT_FALSE(fusion);
  EXPECT_EQ(fusionne, 0u);
  EXPECT_EQ(e.Lire(f[1]), avant1);
  EXPECT_EQ(e.Lire(f[2]), avant2);
  EXPECT_EQ(e.Fils(f[0]).size(), 2u);
  ASSERT_EQ(capture.journaux->Evenements.size(), 1u);
  EXPECT_NE(capture.journaux->Evenements[0].Detail.find("appels bloqués"), std::string::npos);
}

// Placement through the course service itself: placing a course on two of its weeks splits it, taking that fraction
// out of placement again compacts the family back into one course.
TEST(CoursCompactage, PlacementSurUnePartieDesSemainesPuisRetour) {
  TFractionEssai e;
  const uint32_t prof = e.Ressource(Professeur, "Prof");
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {prof}, {S::Intervalle(1, 10)});
  const int32_t horsPlace = e.Xi->ParametresTemps->GetPlacesParSemaine();
  TypeResultatPose pose;
  AppelEnTransaction(
      *e.Xi, [&] { pose = PoserCours(n, Pose, 12, S::Intervalle(3, 4), 0, false, DomaineAnneeComplete, false, true); });
  ASSERT_NE(pose.NumCoursDansFraction, 0u);
  EXPECT_EQ(pose.NumCours, n);
  EXPECT_EQ(e.Lire(n).ParenteCours, CoursPere);
  const TypeCours& place = e.Lire(pose.NumCoursDansFraction);
  EXPECT_EQ(place.Etat, Pose);
  EXPECT_EQ(place.Place, 12);
  EXPECT_EQ(place.DomaineCours.ToString(), S::Intervalle(3, 4).ToString());
  EXPECT_EQ(e.Lire(n).Compactabilite, 0);  // they differ only by placement
  AppelEnTransaction(*e.Xi, [&] {
    pose = PoserCours(pose.NumCoursDansFraction, APoser, horsPlace, S::Intervalle(3, 4), 0, false, DomaineAnneeComplete,
                      false, true);
  });
  EXPECT_EQ(pose.NumCoursPose, n);
  EXPECT_EQ(e.Lire(n).ParenteCours, CoursSimple);
  EXPECT_EQ(e.Lire(n).DomaineCours.ToString(), S::Intervalle(1, 10).ToString());
  EXPECT_EQ(e.Lire(n).NombreSemaines, 10);
  EXPECT_EQ(e.Relations(n), (std::vector<std::pair<uint32_t, std::string>>{{prof, S::Intervalle(1, 10).ToString()}}));
}

TEST(CoursSuppression, UnCoursEtToutCeQuiLeNomme) {
  TFractionEssai e;
  const std::vector<uint32_t> f = e.Famille();
  const uint32_t n = f[1];
  const uint32_t prof = e.Ressource(Professeur, "Prof"), salle = e.Ressource(Salle, "S");
  const uint32_t copie = e.Cours(S::Intervalle(1, 10), {}, {});
  uint32_t relation = 0, salleRelation = 0, demande = 0, annulation = 0;
  AppelEnTransaction(*e.Xi, [&] {
    e.Service->CreerRelationCours(n, prof, S::Intervalle(1, 5), true, relation);
    e.Service->CreerRelationCours(n, salle, S::Intervalle(1, 5), true, salleRelation);
    std::ignore = e.Service->AjouterDisponibiliteCours(n, 3, 5, GRDisponibilite, S::Intervalle(1, 5));
    e.Service->CreerMemoCours(n, "Labo");
    TypeCursus cursus;
    cursus.Libelle = "Cursus";
    e.Xi->XiRelationCoursCursus->CreerArticle(TypeRelationCoursCursus{0, n, e.Xi->XiCursus->CreerArticle(cursus), 0});
    e.Xi->XiAppel->CreerArticle(TypeAppel{0, n, 2});
    TypeFamille famille;
    famille.Nom = "Famille";
    const uint32_t fa = e.Xi->XiFamille->CreerArticle(famille);
    TypeSousFamille sous;
    sous.Nom = "Sous";
    sous.NumeroFamille = fa;
    e.Xi->XiRelationFamille->CreerArticle(
        TypeRelationFamille{0, n, GF_Cours, fa, e.Xi->XiSousFamille->CreerArticle(sous)});
    TypeCours c = e.Lire(copie);
    c.NumeroCoursCopie = n;
    e.Xi->XiCours->ModifierArticle(copie, c);
    TypeMotifAnnulation motif;
    motif.Libelle = "Sortie";
    annulation = e.Service->CreerAnnulationCours(n, S::Intervalle(2, 3), e.Xi->XiMotifAnnulation->CreerArticle(motif));
    TypeDemandeReservation d;
    e.Xi->XiDemandeReservation->InitialiserArticle(d);
    d.NumeroDemandeur = prof;
    d.NumeroCours = n;
    demande = e.Xi->XiDemandeReservation->CreerArticle(d);
    e.Xi->XiRelationDemandeReservationRelationCours->CreerArticle(
        TypeRelationDemandeReservationRelationCours{0, demande, salleRelation});
  });
  // A refused request update takes everything back.
  e.Demandes->Refuser = true;
  const uint64_t avant = e.Empreinte();
  EXPECT_EQ(e.Refus([&] { std::ignore = e.Service->Supprimer(n); }), "TResultatBaseSuppressionImpossible");
  EXPECT_EQ(e.Empreinte(), avant);
  e.Demandes->Refuser = false;
  const uint32_t memo = e.Lire(n).NumeroMemo;
  ASSERT_EQ(e.Refus([&] { std::ignore = e.Service->Supprimer(n); }), "");
  EXPECT_FALSE(e.Xi->XiCours->ArticleExiste(n));
  const auto [relations, dispos, cursus, appels, familles] = e.Dependants(n);
  EXPECT_EQ(relations + dispos + cursus + appels + familles, 0u);
  EXPECT_TRUE(e.Xi->XiRelationDemandeReservationRelationCours->ChercherParNumeroRelationCours(salleRelation).empty());
  EXPECT_FALSE(e.Xi->XiMemoCours->ArticleExiste(memo));
  EXPECT_EQ(e.Fils(f[0]), (std::vector<uint32_t>{f[2]}));
  EXPECT_EQ(e.Lire(copie).NumeroCoursCopie, 0u);
  EXPECT_EQ(e.Xi->XiAnnulationCours->Contenu(annulation)->NumeroCours, 0u);
  EXPECT_EQ(e.Demandes->Etats, (std::vector<uint32_t>{demande, demande}));
  EXPECT_EQ(e.Xi->XiDemandeReservation->Contenu(demande)->EtatDemande, tdrDemandeRefusee);
}

TEST(CoursSuppression, SemainesDuPereEtRelationsRestreintes) {
  TFractionEssai e;
  const std::vector<uint32_t> f = e.Famille();
  const uint32_t prof = e.Ressource(Professeur, "Prof"), salle = e.Ressource(Salle, "S");
  uint32_t r = 0;
  AppelEnTransaction(*e.Xi, [&] {
    e.Service->CreerRelationCours(f[1], prof, S::Intervalle(1, 5), true, r);
    e.Service->CreerRelationCours(f[1], salle, S::Intervalle(4, 5), true, r);
  });
  e.Ecrire(f[1], [](TypeCours& c) { c.DomaineCours = c.DomainePotentiel = S::Intervalle(1, 3); });
  AppelEnTransaction(*e.Xi, [&] {
    e.Service->RestreindreRelationsAuxSemainesDuCours(f[1]);
    e.Service->RecalculerDomainesPere(f[0]);
  });
  EXPECT_EQ(e.Relations(f[1]), (std::vector<std::pair<uint32_t, std::string>>{{prof, S::Intervalle(1, 3).ToString()}}));
  const TypeCours& p = e.Lire(f[0]);
  EXPECT_EQ(p.DomaineCours.ToString(), (S::Intervalle(1, 3) + S::Intervalle(6, 10)).ToString());
  EXPECT_EQ(p.NombreSemaines, e.Lire(f[1]).NombreSemaines + e.Lire(f[2]).NombreSemaines);
  EXPECT_EQ(e.Relations(f[0]), (std::vector<std::pair<uint32_t, std::string>>{{prof, S::Intervalle(1, 3).ToString()}}));
  // A mobile child is not restricted.
  e.Ecrire(f[2], [](TypeCours& c) { c.CoursMobile = true; });
  EXPECT_EQ(e.Refus([&] { e.Service->RestreindreRelationsAuxSemainesDuCours(f[2]); }),
            "TResultatBaseContexteIncorrect");
}

// A generated planning served by the course service and its neighbours' doubles.
struct TPlanningGenere {
  explicit TPlanningGenere(uint64_t AGraine) {
    TProfilPlanning profil = TProfilPlanning::Echelle(500);
    profil.Graine = AGraine;
    GenererPlanning(*Xi, profil);
  }
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Genere", TRef<IGestionUtilisateurConnecte>())};
};

struct TGenereEssai : TRequetesAvantBaseCours, TPlanningGenere, TVoisinsCoursEssai {
  explicit TGenereEssai(uint64_t AGraine) : TPlanningGenere(AGraine), TVoisinsCoursEssai(*Xi) {
    TSetupBaseXi::SetListeProxies(Xi.get(), &Liste);
    Inscrire(Liste);
    Service = TServiceInvocable::CreerService<TServiceCours>(&Liste, nullptr, Xi.get());
  }
  ~TGenereEssai() {
    TSetupBaseXi::SetListeProxies(Xi.get(), nullptr);
    Liste.Vider();
  }
  // The family under a parent or simple course as text: the parent's number, then each course's record, sorted
  // relation weeks, availabilities and curricula, the children in text order (a merge may keep either number).
  std::string Famille(uint32_t APere) {
    TBaseXiZK& b = *Xi;
    if (!b.XiCours->ArticleExiste(APere)) return "absent";
    const auto texte = [&](uint32_t n) {
      const TypeCours& c = *b.XiCours->Contenu(n);
      std::string t = std::to_string(c.ParenteCours) + " " + std::to_string(c.Etat) + " " + std::to_string(c.Place) +
                      " " + std::to_string(c.Duree) + " " + c.DomaineCours.ToString() + " " +
                      c.DomainePotentiel.ToString() + " " + std::to_string(c.NombreSemaines) + " " +
                      std::to_string(c.NumeroMatiere) + " " + std::to_string(c.NumeroPonderation) + " " +
                      std::to_string(c.NumeroTypologie) + " " + std::to_string(c.NumeroSite) + " " +
                      std::to_string(c.Compactabilite) + " " + std::to_string(c.CoursMobile) + "\n";
      std::vector<std::string> lignes;
      for (uint32_t r : b.XiRelationCours->ChercherParNumeroCours(n)) {
        const TypeRelationCours& rel = *b.XiRelationCours->Contenu(r);
        lignes.push_back(" r" + std::to_string(rel.NumeroRessource) + " " + rel.DomaineRelation.ToString());
      }
      for (uint32_t d : b.XiDisponibiliteCours->ChercherParNumeroCours(n)) {
        const TypeDisponibiliteCours& dispo = *b.XiDisponibiliteCours->Contenu(d);
        lignes.push_back(" d" + std::to_string(dispo.Genre) + " " + std::to_string(dispo.PlaceDebut) + "-" +
                         std::to_string(dispo.PlaceFin) + " " + dispo.DomaineDisponibilite.ToString());
      }
      std::vector<uint32_t> cursus;
      b.XiRelationCoursCursus->CursusEtModulesDeCours(n, &cursus, nullptr);
      for (uint32_t cu : cursus) lignes.push_back(" c" + std::to_string(cu));
      std::sort(lignes.begin(), lignes.end());
      for (const std::string& l : lignes) t += l + "\n";
      return t;
    };
    std::vector<std::string> fils;
    for (uint32_t f : b.XiRelationParenteCours->ListeCoursFils(APere)) fils.push_back(texte(f));
    std::sort(fils.begin(), fils.end());
    std::string resultat = "#" + std::to_string(APere) + " " + texte(APere);
    for (const std::string& f : fils) resultat += "-" + f;
    return resultat;
  }
  TListeProxiesServicesInvocables Liste;
  TBaseTransMemoireEssai Trans{Xi.get()};
  TBaseEnCours EnCours{*Xi};
  TRef<TServiceCours> Service;
};

TEST(CoursCompactage, ProprieteFractionnerPuisCompacterRendLaFamille) {
  for (uint64_t graine : {20260831u, 11u, 23u}) {
    TGenereEssai e(graine);
    std::mt19937_64 alea(graine);
    std::vector<uint32_t> cours;
    for (uint32_t n : *e.Xi->XiCours) cours.push_back(n);
    // Families made as compact as they can be first.
    AppelEnTransaction(*e.Xi, [&] {
      for (uint32_t n : cours)
        if (const TypeCours* c = e.Xi->XiCours->Contenu(n); c && c->ParenteCours == CoursPere)
          std::ignore = e.Service->CompacterCours(n);
    });
    int fractionnes = 0;
    for (uint32_t n : cours) {
      const TypeCours* c = e.Xi->XiCours->Contenu(n);
      if (!c || c->ParenteCours == CoursPere) continue;
      const uint32_t racine = c->ParenteCours == CoursFils ? e.Xi->XiRelationParenteCours->GetCoursPere(n) : n;
      const std::string avant = e.Famille(racine);
      S semaines;
      for (int32_t w = 1; w <= NombreSemainesAnnee; ++w)
        if (c->DomainePotentiel.Contient(w) && alea() % 2) semaines.AjouterSemaine(w);
      uint32_t dans = 0, hors = 0;
      std::string refus;
      AppelEnTransaction(*e.Xi, [&] {
        TRef<IResultat> r = e.Service->Fractionner(n, semaines, semaines.NombreSemaines(), dans, hors);
        if (r) return;
        ++fractionnes;
        std::ignore = e.Service->CompacterCours(e.Xi->XiRelationParenteCours->GetCoursPere(dans));
      });
      EXPECT_EQ(e.Famille(racine), avant)
          << "graine " << graine << " cours " << n << " semaines " << semaines.ToString();
    }
    EXPECT_GT(fractionnes, 10) << graine;
  }
}

}  // namespace
}  // namespace korvo::tests
