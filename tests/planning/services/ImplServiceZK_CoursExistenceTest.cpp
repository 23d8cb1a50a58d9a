// The evaluation of a change of a course's weeks: the outcome of each kind of request, the request narrowed, the
// requests out of bounds, and the course, the cursor and the base left as they were.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CoursEssai.h"
#include "bases/NetResultat.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/services/ImplServiceZK_CoursExistence.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

// The outcome for the course made current; the base, the cursor and its window as they were.
TypeEvaluationModifExistence Evaluer(TCoursEssai& e, uint32_t ACours, TypeParamModifExistenceCours& P,
                                     bool AConserver = true) {
  e.Xi->XiCours->Curseur()->Acceder(ACours);
  const uint64_t avant = e.Empreinte();
  const TypeEvaluationModifExistence r = EvaluerModifExistenceCours(*e.Xi, P, AConserver);
  EXPECT_EQ(e.Empreinte(), avant);
  EXPECT_EQ(e.Xi->XiCours->Curseur()->NumeroCourant(), ACours);
  const TypeCours& fenetre = e.Xi->XiCours->Curseur()->Contenu;
  EXPECT_EQ(fenetre.DomaineCours, e.Lire(ACours).DomaineCours);
  EXPECT_EQ(fenetre.DomainePotentiel, e.Lire(ACours).DomainePotentiel);
  EXPECT_EQ(fenetre.NombreSemaines, e.Lire(ACours).NombreSemaines);
  return r;
}

// A mobile course of N weeks on the potential weeks, not placed.
void RendreMobile(TypeCours& c, const S& APotentiel, int32_t N) {
  c.CoursMobile = true;
  c.Fractionnement = SansSuperposition;
  c.DomaineCours = {};
  c.DomainePotentiel = APotentiel;
  c.NombreSemaines = N;
}

struct TCasEvaluation {
  const char* Nom;
  std::function<void(TypeCours&)> Cours;  // nothing: the fixed course on 1-10 as created
  std::function<void(TypeParamModifExistenceCours&)> Requete;
  S Verrou;
  TypeEvaluationModifExistence Attendu;
};

TEST(EvaluationExistenceCours, TableDesCas) {
  const S annee = S::Intervalle(1, 10);
  const std::vector<TCasEvaluation> cas = {
      {"toutes les semaines d'un cours place enlevees",
       Placer,
       [&](auto& P) { P.DCAEnlever = annee; },
       {},
       EME_Supprimer},
      {"les memes en remplacement",
       Placer,
       [&](auto& P) {
         P.DCAEnlever = annee;
         P.RemplacementPeriode = true;
       },
       {},
       EME_Refuse},
      {"semaines potentielles ajoutees a un cours fixe",
       nullptr,
       [](auto& P) { P.DPAAjouter = S::Intervalle(11, 12); },
       {},
       EME_Refuse},
      {"une partie des semaines enlevee",
       nullptr,
       [](auto& P) { P.DCAEnlever = S::Intervalle(1, 2); },
       {},
       EME_Appliquer},
      {"semaines ajoutees a un cours fixe",
       nullptr,
       [](auto& P) { P.DCAAjouter = S::Intervalle(11, 12); },
       {},
       EME_Appliquer},
      {"semaines verrouillees enlevees", nullptr, [](auto& P) { P.DCAEnlever = S::Intervalle(1, 2); },
       S::Intervalle(1, 1), EME_Refuse},
      {"moins de seances qu'un cours fixe n'a de semaines",
       nullptr,
       [](auto& P) { P.NouvNbSeances = 5; },
       {},
       EME_RendreMobile},
      {"le meme, toutes ses semaines verrouillees", nullptr, [](auto& P) { P.NouvNbSeances = 5; }, S::Intervalle(1, 52),
       EME_Refuse},
      {"plus de seances qu'un cours fixe n'a de semaines",
       nullptr,
       [](auto& P) { P.NouvNbSeances = 12; },
       {},
       EME_RendreCumulable},
      {"un cours mobile sans place pour ses seances",
       [](auto& c) { RendreMobile(c, S::Intervalle(1, 10), 5); },
       [](auto& P) { P.NouvNbSeances = 12; },
       {},
       EME_RendreCumulable},
      {"le meme, toutes ses semaines potentielles verrouillees",
       [](auto& c) { RendreMobile(c, S::Intervalle(1, 10), 5); }, [](auto& P) { P.NouvNbSeances = 12; },
       S::Intervalle(1, 52), EME_Refuse},
      {"un cours mobile qui gagne des semaines potentielles",
       [](auto& c) { RendreMobile(c, S::Intervalle(1, 10), 5); },
       [](auto& P) { P.DPAAjouter = S::Intervalle(9, 12); },
       {},
       EME_Appliquer},
      {"un cours mobile qui perd toutes ses semaines potentielles",
       [](auto& c) { RendreMobile(c, S::Intervalle(1, 10), 5); },
       [](auto& P) { P.DPAEnlever = S::Intervalle(1, 20); },
       {},
       EME_Supprimer},
      {"un cours impose avec le verrouillage",
       [](auto& c) {
         Placer(c);
         c.Etat = Impose;
       },
       [](auto& P) {
         P.DCAEnlever = S::Intervalle(1, 2);
         P.LeVerrouillageEstActif = true;
       },
       {},
       EME_Refuse},
      {"un cours impose sans le verrouillage",
       [](auto& c) {
         Placer(c);
         c.Etat = Impose;
       },
       [](auto& P) { P.DCAEnlever = S::Intervalle(1, 2); },
       {},
       EME_Appliquer},
      {"une semaine hors de l'annee", nullptr, [](auto& P) { P.DCAAjouter = S::DepuisValeur(1); }, {}, EME_Refuse},
      {"plus de 999 seances", nullptr, [](auto& P) { P.NouvNbSeances = 1000; }, {}, EME_Refuse},
  };
  for (const TCasEvaluation& c : cas) {
    TCoursEssai e;
    const uint32_t cours = e.Cours(annee, {}, {});
    if (c.Cours) e.Ecrire(cours, c.Cours);
    e.Verrouiller(c.Verrou);
    TypeParamModifExistenceCours P;
    c.Requete(P);
    EXPECT_EQ(Evaluer(e, cours, P), c.Attendu) << c.Nom;
  }
}

// Weeks the course has added, weeks it lacks removed: no change, and the request narrowed to nothing; without
// keeping the narrowed request, the request comes back as it was.
TEST(EvaluationExistenceCours, RequeteReduite) {
  TCoursEssai e;
  const uint32_t fixe = e.Cours(S::Intervalle(1, 10), {}, {});
  const uint32_t mobile = e.Cours(S::Intervalle(1, 10), {}, {});
  e.Ecrire(mobile, [](TypeCours& c) { RendreMobile(c, S::Intervalle(1, 10), 5); });
  TypeParamModifExistenceCours P, Q;
  P.DCAAjouter = S::Intervalle(1, 3);
  P.DCAEnlever = S::Intervalle(20, 22);
  Q = P;
  EXPECT_EQ(Evaluer(e, fixe, Q, false), EME_Inchange);
  EXPECT_EQ(Q, P);
  EXPECT_EQ(Evaluer(e, fixe, P), EME_Inchange);
  EXPECT_EQ(P, TypeParamModifExistenceCours{});
  P.DPAAjouter = S::Intervalle(2, 4);
  P.DPAEnlever = S::Intervalle(30, 31);
  EXPECT_EQ(Evaluer(e, mobile, P), EME_Inchange);
  EXPECT_EQ(P, TypeParamModifExistenceCours{});
  // Partly new weeks: only those stay.
  P.DPAAjouter = S::Intervalle(9, 12);
  EXPECT_EQ(Evaluer(e, mobile, P), EME_Appliquer);
  EXPECT_EQ(P.DPAAjouter, S::Intervalle(11, 12));
}

// A child may not bring its family above 999 weeks (below that, it lacks room for them), nor take its sibling's
// weeks; a parent's weeks are its children's.
TEST(EvaluationExistenceCours, FamilleLimiteeA999Semaines) {
  TCoursEssai e;
  const std::vector<uint32_t> famille = e.Famille();
  for (uint32_t c : famille) e.Ecrire(c, [](TypeCours& x) { x.NombreSemaines = x.DomaineCours.NombreSemaines(); });
  TypeParamModifExistenceCours P;
  P.NouvNbSeances = 995;
  EXPECT_EQ(Evaluer(e, famille[1], P), EME_Refuse);
  P.NouvNbSeances = 994;
  EXPECT_EQ(Evaluer(e, famille[1], P), EME_RendreCumulable);
  // A parent's number of weeks is its own to keep, and it has no actual weeks of its own to change.
  P.NouvNbSeances = 12;
  EXPECT_EQ(Evaluer(e, famille[0], P), EME_Refuse);
  P = {};
  P.DCAAjouter = S::Intervalle(11, 12);
  EXPECT_EQ(Evaluer(e, famille[0], P), EME_Refuse);
  // A child takes no week of its sibling; weeks outside the family it may.
  P.DCAAjouter = S::Intervalle(6, 7);
  EXPECT_EQ(Evaluer(e, famille[1], P), EME_Refuse);
  P.DCAAjouter = S::Intervalle(11, 12);
  EXPECT_EQ(Evaluer(e, famille[1], P), EME_Appliquer);
}

TEST(EvaluationExistenceCours, RequeteHorsLimitesRefusee) {
  TypeParamModifExistenceCours P;
  EXPECT_NO_THROW(VerifierParamModifExistence(P));
  const std::vector<std::function<void(TypeParamModifExistenceCours&)>> hors = {
      [](auto& Q) { Q.DPAAjouter = S::DepuisValeur(1ull << 60); },
      [](auto& Q) { Q.DPAEnlever = S::DepuisValeur(1); },
      [](auto& Q) { Q.DCAAjouter = S::DepuisValeur(1ull << 53); },
      [](auto& Q) { Q.DCAEnlever = S::DepuisValeur(~0ull); },
      [](auto& Q) { Q.NouvNbSeances = 1000; },
  };
  for (size_t i = 0; i < hors.size(); ++i) {
    TypeParamModifExistenceCours Q;
    hors[i](Q);
    try {
      VerifierParamModifExistence(Q);
      ADD_FAILURE() << i;
    } catch (const EResultat& r) {
      EXPECT_EQ(std::string(dynamic_cast<TObjet*>(r.Resultat().get())->NomClasse()),
                "TResultatBaseModificationImpossible")
          << i;
    }
  }
  P.NouvNbSeances = 999;
  P.DCAAjouter = S::Intervalle(1, 52);
  EXPECT_NO_THROW(VerifierParamModifExistence(P));
}

// A course protected against the connected user is refused.
TEST_F(ServiceCoursDroits, EvaluationSurCoursProtege) {
  const uint32_t redacteur = UtilisateurTousDroits(GA_Modif);
  std::ignore = CopieUtilisateur(redacteur);
  const uint32_t autre = CopieUtilisateur(Utilisateur(Groupe(GA_Modif, {})));
  const uint32_t cours = e.Cours(S::Intervalle(1, 10), {}, {});
  Connecter(redacteur);
  TypeParamModifExistenceCours P;
  P.DCAEnlever = S::Intervalle(1, 2);
  EXPECT_EQ(Evaluer(e, cours, P), EME_Appliquer);
  AppelEnTransaction(*e.Xi, [&] { e.Service->ModifierProtection(cours, AccesProtege, autre); });
  P.DCAEnlever = S::Intervalle(1, 2);
  EXPECT_EQ(Evaluer(e, cours, P), EME_Refuse);
}

}  // namespace
}  // namespace korvo::tests
