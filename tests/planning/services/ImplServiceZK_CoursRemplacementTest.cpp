// The replacement of a resource in courses (one pass per new resource, a course where the new one is busy kept as it
// was, a course never left without resources), the replacement with a move, all or nothing, and the grouping named
// for the publics of a course through the group service.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CoursEssai.h"
#include "RessourceVoisineEssai.h"
#include "ServicesVoisinsEssai.h"
#include "bases/ResultatOperationTableau.h"
#include "planning/evaluation/PlacementCours.h"
#include "planning/services/ImplServiceZK_Ressource.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ServiceZK_Groupe.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;
using TTableau = IServiceCours::TTableau;

// The group service as the grouping of a course's publics calls it: a group resource written into the base, its
// components recorded; the group's other operations are refused.
class TGroupeEssai : public TRessourceVoisineEssai, public virtual IServiceGroupe {
  KORVO_INTERFACES(TRessourceVoisineEssai, IServiceGroupe)
 public:
  using TRessourceVoisineEssai::TRessourceVoisineEssai;
  void Creer(const std::string& ACode, const std::string& ANom, uint32_t AEffectif, TColor ACouleur,
             uint32_t& ANumeroCree) override {
    J.Appel("IServiceGroupe.Creer",
            "'" + ACode + "' '" + ANom + "' " + std::to_string(AEffectif) + " " + std::to_string(ACouleur));
    TypeRessource r;
    B.XiRessource->InitialiserArticle(r);
    r.Genre = Groupe;
    r.Nom = ANom;
    ANumeroCree = B.XiRessource->CreerArticle(r);
  }
  void AjouterComposante(uint32_t AComposante, uint32_t AGroupe) override {
    J.Appel("IServiceGroupe.AjouterComposante", std::to_string(AComposante) + " " + std::to_string(AGroupe));
  }
  void SoustraireComposante(uint32_t, uint32_t) override { AppelImprevu("IServiceGroupe.SoustraireComposante"); }
  void TransfererComposante(uint32_t, uint32_t, uint32_t) override {
    AppelImprevu("IServiceGroupe.TransfererComposante");
  }
};

struct TRemplacementEssai : TCoursEssai {
  TRemplacementEssai() {
    TRef<IProxyServiceInvocable> proxy(
        korvo::CreerRef<TProxyServiceLocal>(IServiceGroupe::IID, static_cast<IServiceGroupe*>(&Groupes)));
    Liste.AjouterProxy(proxy.get());
  }
  void Poser(uint32_t ACours, int32_t APlace, const S& ADomaine) {
    AppelEnTransaction(*Xi, [&] {
      std::ignore = PoserCours(ACours, Pose, APlace, ADomaine, 0, false, DomaineAnneeComplete, false, true);
    });
  }
  TRef<IResultat> Remplacer(const TTableau& ACours, uint32_t AAncienne, const TTableau& ANouvelles,
                            bool APartiel = false) {
    TRef<IResultat> r;
    Dest.clear();
    AppelEnTransaction(*Xi, [&] {
      r = Service->RemplacerRessourcesPourTableau(ACours, Dest, AAncienne, ANouvelles, DomaineAnneeComplete, APartiel,
                                                  OOT_ContinuerSiErreur);
    });
    return r;
  }
  TRef<TServiceRessource> Ressources{TServiceInvocable::CreerService<TServiceRessource>(&Liste, nullptr, Xi.get())};
  TAppelsVoisins Appels;
  TGroupeEssai Groupes{*Xi, Appels};
  TTableau Dest;
};

// A replaced by B then C: B where it is free; where B is busy the course keeps A (no partial assignment), and the
// second pass gives it C. The answer: the courses changed in the pass for C.
TEST(RemplacementRessources, DeuxPassesEtNouvelleRessourceOccupee) {
  TRemplacementEssai e;
  const uint32_t A = e.Ressource(Professeur, "A"), B = e.Ressource(Professeur, "B"), C = e.Ressource(Professeur, "C");
  const uint32_t libre = e.Cours(S::Intervalle(1, 5), {A}, {S::Intervalle(1, 5)}),
                 occupe = e.Cours(S::Intervalle(1, 5), {A}, {S::Intervalle(1, 5)}),
                 deB = e.Cours(S::Intervalle(2, 3), {B}, {S::Intervalle(2, 3)});
  e.Poser(libre, 0, S::Intervalle(1, 5));
  e.Poser(occupe, 20, S::Intervalle(1, 5));
  e.Poser(deB, 20, S::Intervalle(2, 3));
  EXPECT_EQ(e.Remplacer({libre, occupe}, A, {B, C}).get(), nullptr);
  EXPECT_EQ(e.Dest, TTableau{occupe});
  using R = std::vector<std::pair<uint32_t, std::string>>;
  EXPECT_EQ(e.Relations(libre), (R{{B, S::Intervalle(1, 5).ToString()}}));
  EXPECT_EQ(e.Relations(occupe), (R{{C, S::Intervalle(1, 5).ToString()}}));
}

// With partial assignment the busy teacher takes the weeks he is free on, A keeps the others.
TEST(RemplacementRessources, AffectationPartielle) {
  TRemplacementEssai e;
  const uint32_t A = e.Ressource(Professeur, "A"), B = e.Ressource(Professeur, "B");
  const uint32_t n = e.Cours(S::Intervalle(1, 5), {A}, {S::Intervalle(1, 5)}),
                 deB = e.Cours(S::Intervalle(2, 3), {B}, {S::Intervalle(2, 3)});
  e.Poser(n, 20, S::Intervalle(1, 5));
  e.Poser(deB, 20, S::Intervalle(2, 3));
  EXPECT_EQ(e.Remplacer({n}, A, {B}, true).get(), nullptr);
  TypeDomaine deA, deBDansN;
  for (uint32_t c : e.Xi->XiCours->Numeros().Items()) {
    if (c == deB || e.Lire(c).ParenteCours == CoursPere) continue;
    deA = deA + e.Xi->XiRelationCours->DomaineRelations(A, c);
    deBDansN = deBDansN + e.Xi->XiRelationCours->DomaineRelations(B, c);
  }
  EXPECT_EQ(deA, S::Intervalle(2, 3));
  EXPECT_EQ(deBDansN, S::Semaine(1) + S::Intervalle(4, 5));
}

// Removing the only resource of a course leaves it as it was; the refusal is journaled.
TEST(RemplacementRessources, SeuleRessourceGardee) {
  TRemplacementEssai e;
  const uint32_t A = e.Ressource(Professeur, "A");
  const uint32_t n = e.Cours(S::Intervalle(1, 5), {A}, {S::Intervalle(1, 5)});
  const uint64_t avant = e.Empreinte();
  const size_t journal = e.Journal->Entrees.size();
  EXPECT_EQ(e.Remplacer({n}, A, {}).get(), nullptr);
  EXPECT_EQ(e.Empreinte(), avant);
  EXPECT_TRUE(e.Dest.empty());
  ASSERT_GT(e.Journal->Entrees.size(), journal);
  EXPECT_EQ(e.Journal->Entrees.back().Operation, "Modification impossible");
  EXPECT_EQ(e.Journal->Entrees.back().Article, n);
}

// The replacement with a move: the old teacher leaves, the course takes the place, the new teacher joins it; a
// refused placement changes nothing.
TEST(RemplacementRessources, RemplacementEtPlacement) {
  TRemplacementEssai e;
  const uint32_t A = e.Ressource(Professeur, "A"), B = e.Ressource(Professeur, "B");
  const uint32_t n = e.Cours(S::Intervalle(1, 5), {A}, {S::Intervalle(1, 5)});
  AppelEnTransaction(*e.Xi, [&] {
    std::ignore = e.Service->AjouterDisponibiliteCours(n, 10, 13, GRDisponibilite, S::Intervalle(1, 5));
  });
  const uint64_t avant = e.Empreinte();
  uint32_t dest = 0;
  EXPECT_EQ(TexteRefus(*e.Xi,
                       [&] {
                         std::ignore = e.Service->RemplacerRessourcesEtModifierPlace(
                             n, dest, A, B, DomaineAnneeComplete, 11, false, false);
                       }),
            "Erreur sur traitement comptabilisée dans les Echecs");
  EXPECT_EQ(e.Empreinte(), avant);
  EXPECT_EQ(TexteRefus(*e.Xi,
                       [&] {
                         std::ignore = e.Service->RemplacerRessourcesEtModifierPlace(
                             n, dest, A, B, DomaineAnneeComplete, 3, false, false);
                       }),
            "");
  ASSERT_NE(dest, 0u);
  EXPECT_EQ(e.Lire(dest).Place, 3);
  EXPECT_EQ(e.Relations(dest), (std::vector<std::pair<uint32_t, std::string>>{{B, S::Intervalle(1, 5).ToString()}}));
}

// A class on 1-10 and a TD on 5-20: one group on 5-10 holding both, created through the group service.
TEST(RemplacementRessources, NommerRegroupement) {
  TRemplacementEssai e;
  const uint32_t classe = e.Ressource(Classe, "C"), td = e.Ressource(TD, "T");
  const uint32_t n = e.Cours(S::Intervalle(1, 20), {classe, td}, {S::Intervalle(1, 10), S::Intervalle(5, 20)});
  uint32_t groupe = 0;
  EXPECT_EQ(TexteRefus(*e.Xi, [&] { e.Service->NommerRegroupement(n, DomaineAnneeComplete, "Ensemble", 7, groupe); }),
            "");
  ASSERT_NE(groupe, 0u);
  EXPECT_EQ(e.Appels.Appels,
            (std::vector<std::string>{"IServiceGroupe.Creer('' 'Ensemble' 0 7)",
                                      "IServiceGroupe.AjouterComposante(" + std::to_string(std::min(classe, td)) + " " +
                                          std::to_string(groupe) + ")",
                                      "IServiceGroupe.AjouterComposante(" + std::to_string(std::max(classe, td)) + " " +
                                          std::to_string(groupe) + ")"}));
  EXPECT_EQ(e.Xi->XiRelationCours->DomaineRelations(groupe, n), S::Intervalle(5, 10));
}

TEST(RemplacementRessources, RegroupementImpossible) {
  struct TCas {
    const char* Nom;
    std::vector<TypeDomaine> Semaines;  // of a class, then a TD when there are two
    const char* Texte;
  };
  for (const TCas& c :
       {TCas{"un public",
             {S::Intervalle(1, 10)},
             "Ce cours n'a pas au moins 2 promotions, TD ou options simultanément sur la période active."},
        TCas{"semaines disjointes",
             {S::Intervalle(1, 4), S::Intervalle(6, 9)},
             "Les promotions, TD et options de ce cours n'ont aucune semaine commune dans la période active."}}) {
    SCOPED_TRACE(c.Nom);
    TRemplacementEssai e;
    std::vector<uint32_t> publics = {e.Ressource(Classe, "C")};
    if (c.Semaines.size() > 1) publics.push_back(e.Ressource(TD, "T"));
    const uint32_t n = e.Cours(S::Intervalle(1, 10), publics, c.Semaines);
    const uint64_t avant = e.Empreinte();
    uint32_t groupe = 0;
    EXPECT_EQ(TexteRefus(*e.Xi, [&] { e.Service->NommerRegroupement(n, DomaineAnneeComplete, "G", 0, groupe); }),
              c.Texte);
    EXPECT_EQ(e.Empreinte(), avant);
    EXPECT_TRUE(e.Appels.Appels.empty());
  }
}

}  // namespace
}  // namespace korvo::tests
