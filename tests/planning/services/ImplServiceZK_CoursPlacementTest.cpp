// The placement of courses by hand: a locked course kept locked when it moves, refused weeks of the evaluation and of
// room booking, the weeks outside the placement deleted on demand, courses taken out of the grid, the state batches,
// the swap of two placed courses, and the refusals for rights and protections.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ClientOctetsEssai.h"
#include "CoursEssai.h"
#include "bases/ResultatOperationTableau.h"
#include "planning/evaluation/PlacementCours.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/schema/TableZK_JourFerie.h"
#include "planning/services/ImplServiceZK_Ressource.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ServicesReplacementCoursZK.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;
using TTableau = IServiceCours::TTableau;

const std::string kRefusEvaluation = "Erreur sur traitement comptabilisée dans les Echecs";

std::pair<std::vector<uint32_t>, std::vector<std::string>> Echecs(const TRef<IResultat>& R) {
  std::pair<std::vector<uint32_t>, std::vector<std::string>> r;
  if (auto* tableau = dynamic_cast<TResultatOperationTableau*>(R.get())) {
    r.first = tableau->GetEchecs();
    for (const auto& resultat : tableau->GetResultats()) r.second.push_back(resultat->GetTexte());
  }
  return r;
}

struct TPlacementEssai : TCoursEssai {
  // A course with a teacher of its own on the weeks.
  uint32_t CoursProf(const S& ADomaine, const std::string& AProf) {
    const uint32_t prof = Ressource(Professeur, AProf);
    return Cours(ADomaine, {prof}, {ADomaine});
  }
  void Poser(uint32_t ACours, TypeEtatCours AEtat, int32_t APlace, const S& ADomaine) {
    AppelEnTransaction(*Xi, [&] {
      std::ignore = PoserCours(ACours, AEtat, APlace, ADomaine, 0, false, DomaineAnneeComplete, false, true);
    });
  }
  // ModifierPlace without forcing nor locking, over every week treated; Dest and Hors receive the answers.
  std::string Placer(uint32_t ACours, int32_t APlace, TypeEtatCours AEtat, const S& ADomaine,
                     bool ASupprimerHors = false) {
    return TexteRefus(*Xi, [&] {
      Service->ModifierPlace(ACours, Dest, Hors, APlace, AEtat, ADomaine, false, false, false, false,
                             DomaineAnneeComplete, S(), ASupprimerHors);
    });
  }
  std::string Reserver(uint32_t ACours, int32_t APlace, const S& ADomaine) {
    return TexteRefus(*Xi, [&] {
      Service->ModifierPlaceReservation(ACours, Dest, Hors, APlace, Pose, ADomaine, false, false, DomaineAnneeComplete,
                                        S(), false);
    });
  }
  TRef<IResultat> Deposer(const std::vector<uint32_t>& ACours, bool AVerrouillage, const S& ADomaine) {
    TRef<IResultat> r;
    DestTableau.clear();
    AppelEnTransaction(*Xi, [&] {
      r = Service->DepositionnerTableau(ACours, AVerrouillage, ADomaine, 0, DestTableau, OOT_ContinuerSiErreur);
    });
    return r;
  }
  std::pair<int32_t, TypeEtatCours> PlaceEtat(uint32_t ACours) { return {Lire(ACours).Place, Lire(ACours).Etat}; }
  // The resource service, which a placement tells of the weeks its resources changed on.
  TRef<TServiceRessource> Ressources{TServiceInvocable::CreerService<TServiceRessource>(&Liste, nullptr, Xi.get())};
  uint32_t Dest = 0, Hors = 0;
  std::vector<uint32_t> DestTableau;
};

// A locked course keeps its lock when it moves; a course not placed takes the state asked.
TEST(PlacementCours, EtatVerrouilleGardeAuDeplacement) {
  struct TCas {
    TypeEtatCours Initial, Demande, Attendu;
  };
  for (const TCas& c : {TCas{Impose, Pose, Impose}, TCas{TjsPose, Impose, Impose}, TCas{TjsPose, Pose, TjsPose},
                        TCas{APoser, Pose, Pose}, TCas{APoser, TjsPose, TjsPose}}) {
    SCOPED_TRACE(std::to_string(c.Initial) + " -> " + std::to_string(c.Demande));
    TPlacementEssai e;
    const uint32_t n = e.CoursProf(S::Intervalle(1, 5), "P");
    if (c.Initial != APoser) e.Poser(n, c.Initial, 0, S::Intervalle(1, 5));
    EXPECT_EQ(e.Placer(n, 12, c.Demande, S::Intervalle(1, 5)), "");
    EXPECT_EQ(e.Dest, n);
    EXPECT_EQ(e.Hors, 0u);
    EXPECT_EQ(e.PlaceEtat(n), std::make_pair(12, c.Attendu));
    ASSERT_FALSE(e.Journal->Entrees.empty());
    EXPECT_EQ(e.Journal->Entrees.back().Operation, "#" + std::to_string(TO_CoursPlacement));
    EXPECT_EQ(e.Journal->Entrees.back().Article, n);
  }
}

// A place outside 0..places of a week or a state outside the enumeration is refused before anything; the number of
// places of a week takes the course out of the grid.
TEST(PlacementCours, PlaceEtEtatHorsBornes) {
  TPlacementEssai e;
  const uint32_t n = e.CoursProf(S::Intervalle(1, 5), "P");
  e.Poser(n, Pose, 3, S::Intervalle(1, 5));
  const uint64_t avant = e.Empreinte();
  const size_t journal = e.Journal->Entrees.size();
  for (const auto& cas : {std::pair{-1, Pose}, std::pair{51, Pose}, std::pair{3, TypeEtatCours(6)}}) {
    const int32_t place = cas.first;
    const TypeEtatCours etat = cas.second;
    SCOPED_TRACE(place);
    EXPECT_EQ(e.Refus([&] {
      e.Service->ModifierPlace(n, e.Dest, e.Hors, place, etat, S::Intervalle(1, 5), false, false, false, false,
                               DomaineAnneeComplete, S(), false);
    }),
              "TResultatBaseContexteIncorrect");
    EXPECT_EQ(e.Empreinte(), avant);
  }
  EXPECT_EQ(e.Journal->Entrees.size(), journal);
  EXPECT_EQ(e.Placer(n, 50, APoser, S::Intervalle(1, 5)), "");
  EXPECT_EQ(e.PlaceEtat(e.Dest), std::make_pair(50, APoser));
}

// A public holiday at the place on the weeks asked refuses the booking; on other weeks it passes. A place the
// course is unavailable on is refused to an unforced placement, and only penalised for a booking.
TEST(PlacementCours, SemainesRefuseesParLEvaluation) {
  TPlacementEssai e;
  const uint32_t n = e.CoursProf(S::Intervalle(1, 5), "P");
  AppelEnTransaction(*e.Xi, [&] {
    const TDateTime lundi3 = e.Xi->ParametresTemps->GetPremiereDate() + 7.0 * 2;
    e.Xi->XiJourFerie->CreerArticle(TypeJourFerie{0, lundi3, lundi3});
  });
  const uint64_t avant = e.Empreinte();
  EXPECT_EQ(e.Reserver(n, 0, S::Intervalle(1, 5)), kRefusEvaluation);
  EXPECT_EQ(e.Placer(n, 0, Pose, S::Intervalle(1, 5)), kRefusEvaluation);
  EXPECT_EQ(e.Empreinte(), avant);
  EXPECT_EQ(e.Reserver(n, 10, S::Intervalle(1, 5)), "");
  EXPECT_EQ(e.PlaceEtat(e.Dest), std::make_pair(10, Pose));

  // Unavailable on Tuesday's first places.
  const uint32_t m = e.CoursProf(S::Intervalle(1, 5), "Q");
  AppelEnTransaction(*e.Xi, [&] {
    std::ignore = e.Service->AjouterDisponibiliteCours(m, 10, 13, GRDisponibilite, S::Intervalle(1, 5));
  });
  const uint64_t avantIndispo = e.Empreinte();
  EXPECT_EQ(e.Placer(m, 11, Pose, S::Intervalle(1, 5)), kRefusEvaluation);
  EXPECT_EQ(e.Empreinte(), avantIndispo);
  EXPECT_EQ(e.Reserver(m, 11, S::Intervalle(1, 5)), "");
  EXPECT_EQ(e.PlaceEtat(e.Dest), std::make_pair(11, Pose));
}

// Placed on part of its weeks with the rest deleted: the given course answers, on those weeks alone.
TEST(PlacementCours, SemainesHorsPlacementSupprimees) {
  TPlacementEssai e;
  const uint32_t n = e.CoursProf(S::Intervalle(1, 10), "P");
  EXPECT_EQ(e.Placer(n, 4, Pose, S::Intervalle(1, 5), true), "");
  EXPECT_EQ(e.Dest, n);
  EXPECT_EQ(e.Hors, 0u);
  ASSERT_TRUE(e.Xi->XiCours->ArticleExiste(n));
  TypeDomaine semaines;
  for (uint32_t c : e.Xi->XiCours->Numeros().Items())
    if (e.Lire(c).ParenteCours != CoursPere) semaines = semaines + e.Lire(c).DomaineCours;
  EXPECT_EQ(semaines, S::Intervalle(1, 5));
  EXPECT_EQ(e.Lire(n).Place, 4);
  EXPECT_TRUE(EtatPlace(e.Lire(n).Etat));
  // Without the deletion the other weeks stay, not placed.
  const uint32_t m = e.CoursProf(S::Intervalle(1, 10), "Q");
  EXPECT_EQ(e.Placer(m, 4, Pose, S::Intervalle(1, 5)), "");
  ASSERT_NE(e.Hors, 0u);
  EXPECT_EQ(e.Lire(e.Hors).DomaineCours, S::Intervalle(6, 10));
  EXPECT_EQ(e.Lire(e.Hors).Etat, APoser);
  EXPECT_EQ(e.Lire(e.Dest).DomaineCours, S::Intervalle(1, 5));
}

// A locked course deposed with locking active stays and counts a success; without locking it leaves the grid. Weeks
// a placed course lacks fail that item and the batch goes on.
TEST(PlacementCours, Depositionnement) {
  TPlacementEssai e;
  const uint32_t impose = e.CoursProf(S::Intervalle(1, 5), "A"), pose = e.CoursProf(S::Intervalle(1, 5), "B"),
                 autre = e.CoursProf(S::Intervalle(1, 5), "C"), loin = e.CoursProf(S::Intervalle(20, 22), "D");
  e.Poser(impose, Impose, 0, S::Intervalle(1, 5));
  e.Poser(pose, Pose, 12, S::Intervalle(1, 5));
  e.Poser(autre, Pose, 20, S::Intervalle(1, 5));
  e.Poser(loin, Pose, 20, S::Intervalle(20, 22));
  EXPECT_EQ(e.Deposer({impose}, true, DomaineAnneeComplete).get(), nullptr);
  EXPECT_EQ(e.PlaceEtat(impose), std::make_pair(0, Impose));
  EXPECT_TRUE(e.DestTableau.empty());

  const auto [echecs, textes] = Echecs(e.Deposer({autre, loin}, false, S::Intervalle(20, 22)));
  EXPECT_EQ(echecs, std::vector<uint32_t>{autre});
  EXPECT_EQ(textes, std::vector<std::string>{"La modification demandée est inefficace sur le domaine"});
  EXPECT_EQ(e.PlaceEtat(autre), std::make_pair(20, Pose));
  EXPECT_EQ(e.PlaceEtat(loin), std::make_pair(50, APoser));
  EXPECT_EQ(e.DestTableau, std::vector<uint32_t>{loin});

  EXPECT_EQ(e.Deposer({impose, pose}, false, DomaineAnneeComplete).get(), nullptr);
  EXPECT_EQ(e.PlaceEtat(impose), std::make_pair(50, APoser));
  EXPECT_EQ(e.PlaceEtat(pose), std::make_pair(50, APoser));
  EXPECT_EQ(e.DestTableau, (std::vector<uint32_t>{impose, pose}));
}

// Deposed on some of its weeks, a course keeps the others placed.
TEST(PlacementCours, DepositionnementSurUnePartieDesSemaines) {
  TPlacementEssai e;
  const uint32_t n = e.CoursProf(S::Intervalle(1, 10), "P");
  e.Poser(n, Pose, 7, S::Intervalle(1, 10));
  EXPECT_EQ(e.Deposer({n}, false, S::Intervalle(1, 3)).get(), nullptr);
  ASSERT_EQ(e.DestTableau.size(), 1u);
  EXPECT_EQ(e.Lire(e.DestTableau[0]).DomaineCours, S::Intervalle(1, 3));
  EXPECT_EQ(e.Lire(e.DestTableau[0]).Etat, APoser);
  TypeDomaine placees;
  for (uint32_t c : e.Xi->XiCours->Numeros().Items())
    if (e.Lire(c).ParenteCours != CoursPere && EtatPlace(e.Lire(c).Etat)) placees = placees + e.Lire(c).DomaineCours;
  EXPECT_EQ(placees, S::Intervalle(4, 10));
}

// The state table: each batch from its accepted states only; another state fails the item with "Modification
// impossible".
TEST(PlacementCours, EtatsParLots) {
  using TLot = std::function<TRef<IResultat>(TPlacementEssai&, uint32_t)>;
  const auto lot = [](auto AMethode) -> TLot {
    return [AMethode](TPlacementEssai& e, uint32_t n) {
      TRef<IResultat> r;
      AppelEnTransaction(*e.Xi, [&] { r = ((*e.Service).*AMethode)(TTableau{n}, OOT_ContinuerSiErreur); });
      return r;
    };
  };
  // The placeability batches answer each item's course.
  const auto lotDest = [](auto AMethode) -> TLot {
    return [AMethode](TPlacementEssai& e, uint32_t n) {
      TRef<IResultat> r;
      AppelEnTransaction(*e.Xi,
                         [&] { r = ((*e.Service).*AMethode)(TTableau{n}, e.DestTableau, OOT_ContinuerSiErreur); });
      EXPECT_EQ(e.DestTableau, std::vector<uint32_t>{n});
      return r;
    };
  };
  struct TCas {
    const char* Nom;
    TLot Lot;
    TypeEtatCours Avant;
    TypeEtatCours Apres;  // Avant again: refused
  };
  const TCas cas[] = {
      {"verrouiller pose", lot(&TServiceCours::VerrouillerTableau), Pose, Impose},
      {"verrouiller jaune", lot(&TServiceCours::VerrouillerTableau), TjsPose, Impose},
      {"verrouiller a poser", lot(&TServiceCours::VerrouillerTableau), APoser, APoser},
      {"verrouiller en jaune", lot(&TServiceCours::VerrouillerJauneTableau), Impose, TjsPose},
      {"verrouiller en jaune non place", lot(&TServiceCours::VerrouillerJauneTableau), EnEchec, EnEchec},
      {"deverrouiller", lot(&TServiceCours::DeverrouillerTableau), TjsPose, Pose},
      {"deverrouiller pose", lot(&TServiceCours::DeverrouillerTableau), Pose, Pose},
      {"non placable", lotDest(&TServiceCours::RendreNonPlacableTableau), APoser, NonPlacable},
      {"non placable en echec", lotDest(&TServiceCours::RendreNonPlacableTableau), EnEchec, NonPlacable},
      {"non placable pose", lotDest(&TServiceCours::RendreNonPlacableTableau), Pose, Pose},
      {"placable", lotDest(&TServiceCours::RendrePlacableTableau), NonPlacable, APoser},
      {"placable a poser", lotDest(&TServiceCours::RendrePlacableTableau), APoser, APoser},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TPlacementEssai e;
    const uint32_t n = e.CoursProf(S::Intervalle(1, 5), "P");
    if (EtatPlace(c.Avant)) e.Poser(n, c.Avant, 5, S::Intervalle(1, 5));
    if (c.Avant == NonPlacable || c.Avant == EnEchec) e.Ecrire(n, [&](TypeCours& x) { x.Etat = c.Avant; });
    const size_t journal = e.Journal->Entrees.size();
    const auto [echecs, textes] = Echecs(c.Lot(e, n));
    if (c.Apres == c.Avant) {
      EXPECT_EQ(echecs, std::vector<uint32_t>{n});
      EXPECT_EQ(textes, std::vector<std::string>{"Modification impossible"});
      EXPECT_EQ(e.Journal->Entrees.size(), journal);
    } else {
      EXPECT_TRUE(echecs.empty());
      EXPECT_EQ(e.Journal->Entrees.size(), journal + 1);
    }
    EXPECT_EQ(e.Lire(n).Etat, c.Apres);
  }
}

// A parent's children change state together, and the parent follows them.
TEST(PlacementCours, EtatDUnPere) {
  TPlacementEssai e;
  const std::vector<uint32_t> f = e.Famille();
  for (uint32_t n : f) e.Ecrire(n, [](TypeCours& x) { x.Etat = APoser; });
  TTableau dest;
  TRef<IResultat> r;
  AppelEnTransaction(*e.Xi, [&] { r = e.Service->RendreNonPlacableTableau({f[0]}, dest, OOT_ContinuerSiErreur); });
  EXPECT_EQ(r.get(), nullptr);
  for (uint32_t n : f)
    if (e.Xi->XiCours->ArticleExiste(n)) EXPECT_EQ(e.Lire(n).Etat, NonPlacable) << n;
  ASSERT_EQ(dest.size(), 1u);
}

// Two placed courses on the same single week swap places; on different weeks each also takes the other's week.
TEST(PlacementCours, Permutation) {
  {
    TPlacementEssai e;
    const uint32_t a = e.CoursProf(S::Semaine(3), "A"), b = e.CoursProf(S::Semaine(3), "B");
    e.Poser(a, Pose, 0, S::Semaine(3));
    e.Poser(b, Impose, 12, S::Semaine(3));
    uint32_t p1 = 0, p2 = 0;
    EXPECT_EQ(e.Refus([&] { e.Service->Permuter(a, b, S::Semaine(3), S::Semaine(3), false, p1, p2); }), "");
    EXPECT_EQ(p1, a);
    EXPECT_EQ(p2, b);
    EXPECT_EQ(e.PlaceEtat(a), std::make_pair(12, Pose));
    EXPECT_EQ(e.PlaceEtat(b), std::make_pair(0, Impose));
    ASSERT_GE(e.Journal->Entrees.size(), 2u);
    EXPECT_EQ(e.Journal->Entrees.back().Operation, "#" + std::to_string(TO_CoursDroitsAcces));
    // With locking active a locked course does not move.
    const uint64_t avant = e.Empreinte();
    EXPECT_EQ(e.Refus([&] { e.Service->Permuter(a, b, S::Semaine(3), S::Semaine(3), true, p1, p2); }),
              "TResultatBaseAnnulationTraitementAvecErreur");
    EXPECT_EQ(e.Empreinte(), avant);
  }
  {
    TPlacementEssai e;
    const uint32_t a = e.CoursProf(S::Semaine(3), "A"), b = e.CoursProf(S::Semaine(5), "B");
    e.Poser(a, Pose, 0, S::Semaine(3));
    e.Poser(b, Pose, 12, S::Semaine(5));
    uint32_t p1 = 0, p2 = 0;
    EXPECT_EQ(e.Refus([&] { e.Service->Permuter(a, b, S::Semaine(3), S::Semaine(5), false, p1, p2); }), "");
    EXPECT_EQ(e.PlaceEtat(p1), std::make_pair(12, Pose));
    EXPECT_EQ(e.Lire(p1).DomaineCours, S::Semaine(5));
    EXPECT_EQ(e.Relations(p1)[0].second, S::Semaine(5).ToString());
    EXPECT_EQ(e.PlaceEtat(p2), std::make_pair(0, Pose));
    EXPECT_EQ(e.Lire(p2).DomaineCours, S::Semaine(3));
  }
}

// A swap whose second placement fails (a locked course of the second teacher at the first place) changes nothing;
// so does a course not placed.
TEST(PlacementCours, PermutationImpossibleSansEffet) {
  TPlacementEssai e;
  const uint32_t profB = e.Ressource(Professeur, "B");
  const uint32_t a = e.CoursProf(S::Semaine(3), "A"), b = e.Cours(S::Semaine(3), {profB}, {S::Semaine(3)}),
                 bloque = e.Cours(S::Semaine(3), {profB}, {S::Semaine(3)}), libre = e.CoursProf(S::Semaine(3), "C");
  e.Poser(a, Pose, 0, S::Semaine(3));
  e.Poser(b, Pose, 12, S::Semaine(3));
  e.Poser(bloque, Impose, 1, S::Semaine(3));
  const uint64_t avant = e.Empreinte();
  uint32_t p1 = 0, p2 = 0;
  EXPECT_EQ(e.Refus([&] { e.Service->Permuter(a, b, S::Semaine(3), S::Semaine(3), false, p1, p2); }),
            "TResultatBaseAnnulationTraitementAvecErreur");
  EXPECT_EQ(e.Empreinte(), avant);
  EXPECT_EQ(e.Refus([&] { e.Service->Permuter(a, libre, S::Semaine(3), S::Semaine(3), false, p1, p2); }),
            "TResultatBaseContexteIncorrect");
  EXPECT_EQ(e.Empreinte(), avant);
}

struct TPlanningGenerePlacement {
  explicit TPlanningGenerePlacement(uint64_t AGraine) {
    TProfilPlanning profil = TProfilPlanning::Echelle(300);
    profil.Graine = AGraine;
    GenererPlanning(*Xi, profil);
  }
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Genere", TRef<IGestionUtilisateurConnecte>())};
};

// A generated planning served by the course service, its transactions in memory.
struct TPlacementGenere : TRequetesAvantBaseCours, TPlanningGenerePlacement {
  explicit TPlacementGenere(uint64_t AGraine) : TPlanningGenerePlacement(AGraine) {
    TSetupBaseXi::SetListeProxies(Xi.get(), &Liste);
    Voisins.Inscrire(Liste);
  }
  ~TPlacementGenere() {
    TSetupBaseXi::SetListeProxies(Xi.get(), nullptr);
    Liste.Vider();
  }
  // The (resource, week, place) held by more than one placed course that is not a parent, beyond the first; a
  // multiple room counts as its own rooms, a group as its members.
  int64_t Conflits() const {
    const int32_t np = Xi->ParametresTemps->GetPlacesParSemaine();
    std::vector<uint16_t> tenues;
    int64_t conflits = 0;
    for (uint32_t n : Xi->XiCours->Numeros().Items()) {
      const TypeCours& c = *Xi->XiCours->Contenu(n);
      if (c.ParenteCours == CoursPere || !EtatPlace(c.Etat)) continue;
      for (uint32_t r : Xi->XiRelationCours->ChercherParNumeroCours(n)) {
        const TypeRelationCours& rel = *Xi->XiRelationCours->Contenu(r);
        const TypeRessource* res = Xi->XiRessource->Contenu(rel.NumeroRessource);
        if (!res || res->Genre == Groupe || (res->Genre == Salle && res->NombreSalles > 1)) continue;
        const size_t base = static_cast<size_t>(rel.NumeroRessource) * 52 * static_cast<size_t>(np);
        if (tenues.size() < base + 52 * static_cast<size_t>(np)) tenues.resize(base + 52 * static_cast<size_t>(np));
        const TypeDomaine semaines = rel.DomaineRelation * c.DomaineCours;
        for (int32_t w = 1; w <= 52; ++w)
          if (semaines.Contient(w))
            for (int32_t p = c.Place; p < std::min(c.Place + c.Duree, np); ++p)
              if (tenues[base + static_cast<size_t>((w - 1) * np + p)]++ > 0) ++conflits;
      }
    }
    return conflits;
  }
  TBaseTransMemoireEssai Trans{Xi.get()};
  TListeProxiesServicesInvocables Liste;
  TVoisinsCoursEssai Voisins{*Xi};
  TBaseEnCours EnCours{*Xi};
  TRef<TServiceCours> Service{TServiceInvocable::CreerService<TServiceCours>(&Liste, nullptr, Xi.get())};
  TRef<TServiceRessource> Ressources{TServiceInvocable::CreerService<TServiceRessource>(&Liste, nullptr, Xi.get())};
};

// Unforced placements by hand never add a resource held twice at a place of a week, checked by a scan of the
// occupation after each call.
TEST(PlacementCours, ProprieteSansNouveauConflit) {
  for (uint64_t graine : {21u, 22u}) {
    SCOPED_TRACE(graine);
    TPlacementGenere e(graine);
    const int32_t np = e.Xi->ParametresTemps->GetPlacesParSemaine();
    std::mt19937 g(static_cast<uint32_t>(graine));
    int64_t conflits = e.Conflits();
    int32_t places = 0;
    for (int i = 0; i < 200; ++i) {
      const std::vector<uint32_t> cours = e.Xi->XiCours->Numeros().Items();
      const uint32_t n = cours[g() % cours.size()];
      const TypeCours c = *e.Xi->XiCours->Contenu(n);
      if (c.ParenteCours == CoursPere) continue;
      const int32_t place = static_cast<int32_t>(g() % static_cast<uint32_t>(np));
      const TypeDomaine semaines = EtatPlace(c.Etat) ? c.DomaineCours : c.DomainePotentiel;
      uint32_t dest = 0, hors = 0;
      const std::string refus = RefusEnTransaction(*e.Xi, [&] {
        e.Service->ModifierPlace(n, dest, hors, place, Pose, semaines, false, false, false, false, DomaineAnneeComplete,
                                 TypeDomaine(), false);
      });
      if (refus.empty()) ++places;
      const int64_t apres = e.Conflits();
      ASSERT_LE(apres, conflits) << "appel " << i << " cours " << n << " place " << place;
      conflits = apres;
    }
    EXPECT_GT(places, 10);
  }
}

// The re-placement of a time-grid conversion takes a course in the way out of the grid through ModifierPlace.
TEST(PlacementCours, ReplacementDeConversion) {
  TPlacementEssai e;
  const uint32_t n = e.CoursProf(S::Intervalle(1, 5), "P");
  e.Poser(n, Pose, 3, S::Intervalle(1, 5));
  TRef<TServicesReplacementCoursZK> services = CreerRef<TServicesReplacementCoursZK>(*e.Xi);
  AppelEnTransaction(*e.Xi, [&] { services->TenterModifierPlaceCours(n, 50, S()); });
  EXPECT_EQ(e.PlaceEtat(n), std::make_pair(50, APoser));
}

// From the network, a consultation user is refused the placement with nothing written; a protected course refuses
// the placement to a user outside its protection, in process too.
TEST_F(ServiceCoursDroits, PlacementDroitsEtProtection) {
  const uint32_t lecteur = UtilisateurTousDroits(GA_Consult);
  const uint32_t redacteur = UtilisateurTousDroits(GA_Modif);
  std::ignore = CopieUtilisateur(lecteur);
  std::ignore = CopieUtilisateur(redacteur);
  const uint32_t autre = CopieUtilisateur(Utilisateur(Groupe(GA_Modif, {})));
  const uint32_t prof = e.Ressource(Professeur, "P");
  const uint32_t libre = e.Cours(S::Intervalle(1, 5), {prof}, {S::Intervalle(1, 5)}),
                 protege = e.Cours(S::Intervalle(6, 8), {}, {});
  AppelEnTransaction(*e.Xi, [&] { e.Service->ModifierProtection(protege, AccesProtege, autre); });
  TRef<TServiceRessource> ressources{TServiceInvocable::CreerService<TServiceRessource>(&e.Liste, nullptr, e.Xi.get())};
  TRef<IServiceCours> distant = ClientOctets<IServiceCours>(&e.Liste);
  uint32_t dest = 0, hors = 0;
  const auto placer = [&](IServiceCours& AService, uint32_t ACours, const S& ADomaine) {
    return e.Refus([&] {
      AService.ModifierPlace(ACours, dest, hors, 4, Pose, ADomaine, false, false, false, false, DomaineAnneeComplete,
                             S(), false);
    });
  };
  Connecter(lecteur);
  const uint64_t avant = e.Empreinte();
  EXPECT_EQ(placer(*distant, libre, S::Intervalle(1, 5)), "TResultatBaseDroitsInsuffisants");
  EXPECT_EQ(e.Empreinte(), avant);
  Connecter(redacteur);
  EXPECT_EQ(placer(*distant, protege, S::Intervalle(6, 8)), "TResultatBaseDroitsInsuffisants");
  EXPECT_EQ(placer(*e.Service, protege, S::Intervalle(6, 8)), "TResultatBaseDroitsInsuffisants");
  EXPECT_EQ(e.Empreinte(), avant);
  EXPECT_EQ(placer(*distant, libre, S::Intervalle(1, 5)), "");
  EXPECT_EQ(e.Lire(dest).Place, 4);
}

}  // namespace
}  // namespace korvo::tests
