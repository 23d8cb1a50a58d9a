// The weighting service: the bounds of a fraction (a denominator that is not positive refused before the ratio is
// computed), a weighting a course uses kept, refused writes, and the guard of remote calls.
#include "planning/entites/ImplServiceZK_Ponderation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "EntitesGardeesEssai.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Ponderation.h"

namespace korvo::tests {
namespace {

struct TPonderationsEssai : TEntiteGardeeEssai<TServicePonderation> {
  TPonderationsEssai() {
    AppelEnTransaction(*Xi, [&] {
      TConstructeurPlanning constructeur(*Xi);
      Cours = constructeur.Cours(Pose, 0, 2, TypeDomaine::Intervalle(1, 10));
    });
    Defaut = Xi->XiPonderation->NumeroPonderationParDefaut;
  }
  uint32_t Creer(int32_t ANumerateur, int32_t ADenominateur) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->CreerPonderation(ANumerateur, ADenominateur, n); });
    return n;
  }
  // The course's two weightings.
  void Ponderer(uint32_t APonderation, uint32_t APonderationT2) {
    AppelEnTransaction(*Xi, [&] {
      TypeCours c = *Xi->XiCours->Contenu(Cours);
      c.NumeroPonderation = APonderation;
      c.NumeroPonderationT2 = APonderationT2;
      Xi->XiCours->ModifierArticle(Cours, c);
    });
  }
  std::vector<TypePonderation> Contenu() {
    std::vector<TypePonderation> r;
    for (uint32_t n : Xi->XiPonderation->Numeros()) r.push_back(*Xi->XiPonderation->Contenu(n));
    return r;
  }
  std::string Refus(const std::function<void()>& AAppel) { return TexteRefus(*Xi, AAppel); }

  uint32_t Cours = 0, Defaut = 0;
};

TEST(ServicePonderation, EnregistrementEtParametresDeclares) {
  TPonderationsEssai e;
  EXPECT_EQ(ServicePonderation(e.Liste).get(), static_cast<IServicePonderation*>(e.Service.get()));
  EXPECT_EQ(ServicePonderation(*e.Xi).get(), static_cast<IServicePonderation*>(e.Service.get()));
  TXiPonderation* xi = e.Xi->XiPonderation;
  VerifierContrat<IServicePonderation>(
      "{0BB5485B-A836-4E73-84C1-B1557F5E9B0A}",
      {"CreerPonderation", "ModifierPonderation", "SupprimerPonderation", "SupprimerTableauPonderations"},
      {{"CreerPonderation", "ANumeroCree", xi},
       {"ModifierPonderation", "ANumeroPonderation", xi},
       {"SupprimerPonderation", "ANumeroPonderation", xi},
       {"SupprimerTableauPonderations", "ATableauPonderations.Elements", xi}});
}

// Each fraction created, then given to an existing weighting: accepted or refused alike, a refusal changing nothing.
TEST(ServicePonderation, Bornes) {
  const struct {
    int32_t Numerateur, Denominateur;
    bool Acceptee;
  } cas[] = {
      {10, 1, true},       {999999, 100000, true}, {-3, 1, true},  {11, 1, false},   {1000000, 200000, false},
      {1, 1000000, false}, {1, 0, false},          {1, -1, false}, {-10, -1, false},
  };
  const std::string refus = "Erreur sur traitement comptabilisée dans les Echecs";
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.Numerateur) + "/" + std::to_string(c.Denominateur));
    TPonderationsEssai e;
    const uint32_t existante = e.Creer(2, 3);
    const std::vector<TypePonderation> avant = e.Contenu();
    uint32_t cree = 12345;
    EXPECT_EQ(e.Refus([&] { e.Service->CreerPonderation(c.Numerateur, c.Denominateur, cree); }),
              c.Acceptee ? "" : refus);
    if (!c.Acceptee) {
      EXPECT_EQ(cree, 0u);
      EXPECT_EQ(e.Contenu(), avant);
      EXPECT_EQ(e.Refus([&] { e.Service->ModifierPonderation(existante, c.Numerateur, c.Denominateur); }), refus);
      EXPECT_EQ(e.Contenu(), avant);
      continue;
    }
    EXPECT_EQ(e.Xi->XiPonderation->Contenu(cree)->Numerateur, c.Numerateur);
    EXPECT_EQ(e.Xi->XiPonderation->Contenu(cree)->Denominateur, c.Denominateur);
    EXPECT_EQ(e.Refus([&] { e.Service->SupprimerPonderation(cree); }), "");
    EXPECT_EQ(e.Refus([&] { e.Service->ModifierPonderation(existante, c.Numerateur, c.Denominateur); }), "");
    EXPECT_EQ(e.Xi->XiPonderation->Contenu(existante)->Denominateur, c.Denominateur);
  }
}

// Used as either weighting of a course, a weighting stays; once the course uses the default one, it goes.
TEST(ServicePonderation, PonderationUtiliseeGardee) {
  TPonderationsEssai e;
  const uint32_t p = e.Creer(1, 2), libre = e.Creer(3, 4);
  for (const auto& [t1, t2] : {std::pair{p, e.Defaut}, std::pair{e.Defaut, p}}) {
    e.Ponderer(t1, t2);
    EXPECT_EQ(e.Refus([&] { e.Service->SupprimerPonderation(p); }), "L'élement est déjà affecté");
    EXPECT_TRUE(e.Xi->XiPonderation->ArticleExiste(p));
  }
  EXPECT_EQ(e.Refus([&] { e.Service->SupprimerPonderation(e.Defaut); }),
            "Le traitement n'est pas autorisé sur un article par défaut");
  TRef<IResultat> r;
  AppelEnTransaction(*e.Xi, [&] {
    r = e.Service->SupprimerTableauPonderations({p, libre}, OOT_ContinuerSiErreurRetourSucces);
  });
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->NombreSucces(), 1);
  EXPECT_EQ(tableau->GetEchecs(), std::vector<uint32_t>{p});
  EXPECT_EQ(tableau->GetAnnulations(), std::vector<uint32_t>{p});
  EXPECT_EQ(tableau->GetTable(), e.Xi->XiPonderation);
  EXPECT_FALSE(e.Xi->XiPonderation->ArticleExiste(libre));
  e.Ponderer(e.Defaut, e.Defaut);
  EXPECT_EQ(e.Refus([&] { e.Service->SupprimerPonderation(p); }), "");
  EXPECT_FALSE(e.Xi->XiPonderation->ArticleExiste(p));
}

TEST(ServicePonderation, EcrituresRefuseesLaissentLaBaseIntacte) {
  TPonderationsEssai e;
  const uint32_t p = e.Creer(1, 2), utilisee = e.Creer(3, 4);
  e.Ponderer(utilisee, e.Defaut);
  const std::vector<TypePonderation> avant = e.Contenu();
  TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
  e.Xi->XiPonderation->SetDelegue(refus.get());
  uint32_t cree = 0;
  EXPECT_EQ(RefusEnTransaction(*e.Xi, [&] { e.Service->CreerPonderation(5, 6, cree); }), "Exception: écriture refusée");
  EXPECT_EQ(RefusEnTransaction(*e.Xi, [&] { e.Service->ModifierPonderation(p, 5, 6); }), "Exception: écriture refusée");
  e.Xi->XiPonderation->SetDelegue(nullptr);
  EXPECT_EQ(e.Contenu(), avant);
  // The first deleted, the second refused: the call undone.
  EXPECT_EQ(
      RefusEnTransaction(*e.Xi,
                         [&] {
                           std::ignore = e.Service->SupprimerTableauPonderations({p, utilisee}, OOT_AnnulerSiErreur);
                         }),
      "TResultatBaseSuppressionTableauPartielle");
  EXPECT_EQ(e.Contenu(), avant);
}

TEST(ServicePonderation, AppelsDistantsGardes) {
  TPonderationsEssai e;
  const uint32_t p = e.Creer(1, 2);
  uint32_t cree = 0;
  const struct {
    const char* Nom;
    std::function<void(IServicePonderation&)> Appel;
  } appels[] = {
      {"CreerPonderation", [&](IServicePonderation& s) { s.CreerPonderation(3, 4, cree); }},
      {"ModifierPonderation", [&](IServicePonderation& s) { s.ModifierPonderation(p, 5, 6); }},
      {"SupprimerPonderation", [&](IServicePonderation& s) { s.SupprimerPonderation(p); }},
      {"SupprimerTableauPonderations",
       [&](IServicePonderation& s) { std::ignore = s.SupprimerTableauPonderations({p}, OOT_AnnulerSiErreur); }},
  };
  const std::vector<TypePonderation> avant = e.Contenu();
  for (const auto& a : appels) {
    SCOPED_TRACE(a.Nom);
    // The batch's element is refused for rights, so the batch cancelled on error reports its error.
    EXPECT_EQ(e.Distant<IServicePonderation>(kIdentConsultation, a.Appel),
              &a == &appels[3] ? "Erreur(s) lors de la suppression d'un tableau d'articles" : "Droits insuffisants");
    EXPECT_EQ(e.Contenu(), avant);
  }
  // A batch that goes on: every element refused for rights is in both lists, and the batch is a cancellation.
  const uint32_t q = e.Creer(3, 2);
  TRef<IResultat> r;
  EXPECT_EQ(e.Distant<IServicePonderation>(kIdentConsultation,
                                           [&](IServicePonderation& s) {
                                             r = s.SupprimerTableauPonderations({p, q}, OOT_ContinuerSiErreur);
                                           }),
            "");
  VerifierTousRefuses(r, {p, q});
  EXPECT_TRUE(e.Xi->XiPonderation->ArticleExiste(p));
  EXPECT_TRUE(e.Xi->XiPonderation->ArticleExiste(q));
  for (int i : {0, 1, 2}) EXPECT_EQ(e.Distant<IServicePonderation>(kIdentModification, appels[i].Appel), "");
  EXPECT_FALSE(e.Xi->XiPonderation->ArticleExiste(p));
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(e.Xi->XiPonderation->Contenu(cree)->Numerateur, 3);
}

}  // namespace
}  // namespace korvo::tests
