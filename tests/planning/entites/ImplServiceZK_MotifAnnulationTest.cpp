// The cancellation-reason service: one default at most (a new default or a moved one takes the mark from the
// others), the default and the reasons in use kept, writes refused mid-way, and the guard of remote calls.
#include "planning/entites/ImplServiceZK_MotifAnnulation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesGardeesEssai.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_MotifAnnulation.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_TypologieCours.h"

namespace korvo::tests {
namespace {

struct TMotifsEssai : TEntiteGardeeEssai<TServiceMotifAnnulation> {
  uint32_t Creer(const std::string& ALibelle, bool AEstDefaut) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(ALibelle, AEstDefaut, n); });
    return n;
  }
  // The reasons marked default.
  std::vector<uint32_t> Defauts() {
    std::vector<uint32_t> r;
    for (uint32_t n : Xi->XiMotifAnnulation->Numeros())
      if (Xi->XiMotifAnnulation->Contenu(n)->EstDefaut) r.push_back(n);
    return r;
  }
  // A cancellation of no course for that reason.
  void Annulation(uint32_t AMotif) {
    AppelEnTransaction(*Xi, [&] {
      TConstructeurPlanning constructeur(*Xi);
      TypeAnnulationCours a;
      a.DomaineAnnulation = TypeDomaine::Intervalle(1, 2);
      a.NumeroMatiere = constructeur.MatiereParDefaut;
      a.NumeroPonderation = a.NumeroPonderationT2 = Xi->XiPonderation->NumeroPonderationParDefaut;
      a.NumeroTypologie = Xi->XiTypologieCours->NumeroTypologieParDefaut;
      a.NumeroMotifAnnulation = AMotif;
      std::ignore = Xi->XiAnnulationCours->CreerArticle(a);
    });
  }
  std::string Refus(const std::function<void()>& AAppel) { return RefusEnTransaction(*Xi, AAppel); }
};

TEST(ServiceMotifAnnulation, EnregistrementEtParametresDeclares) {
  TMotifsEssai e;
  EXPECT_EQ(ServiceMotifAnnulation(e.Liste).get(), static_cast<IServiceMotifAnnulation*>(e.Service.get()));
  EXPECT_EQ(ServiceMotifAnnulation(*e.Xi).get(), static_cast<IServiceMotifAnnulation*>(e.Service.get()));
  TXiMotifAnnulation* xi = e.Xi->XiMotifAnnulation;
  VerifierContrat<IServiceMotifAnnulation>(
      "{097CB637-1EA2-4479-B010-3AF17C0C6BFF}",
      {"Creer", "ModifierLibelle", "ModifierEstDefaut", "Supprimer", "SupprimerTableau"},
      {{"Creer", "ANumeroCree", xi},
       {"ModifierLibelle", "ANumeroMotifAnnulation", xi},
       {"ModifierEstDefaut", "ANumeroMotifAnnulation", xi},
       {"Supprimer", "ANumeroMotifAnnulation", xi},
       {"SupprimerTableau", "ATableauMotifsAnnulation.Elements", xi}});
}

TEST(ServiceMotifAnnulation, UnSeulDefaut) {
  TMotifsEssai e;
  const uint32_t greve = e.Creer("Grève", true);
  const uint32_t sortie = e.Creer("Sortie", false);
  EXPECT_EQ(e.Defauts(), std::vector<uint32_t>{greve});
  // A new default takes the mark.
  const uint32_t neige = e.Creer("Neige", true);
  EXPECT_EQ(e.Defauts(), std::vector<uint32_t>{neige});
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierEstDefaut(sortie); }), "");
  EXPECT_EQ(e.Defauts(), std::vector<uint32_t>{sortie});
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierEstDefaut(sortie); }),
            "TResultatBaseModificationElementParDefautImpossible");
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierEstDefaut(0); }), "Exception: Article inexistant");
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierLibelle(greve, "Grève des transports"); }), "");
  EXPECT_EQ(e.Xi->XiMotifAnnulation->Contenu(greve)->Libelle, "Grève des transports");
  // The label is unique.
  EXPECT_NE(e.Refus([&] { e.Service->ModifierLibelle(greve, "Neige"); }), "");
  EXPECT_EQ(e.Xi->XiMotifAnnulation->Contenu(greve)->Libelle, "Grève des transports");
}

TEST(ServiceMotifAnnulation, SuppressionsRefusees) {
  TMotifsEssai e;
  const uint32_t defaut = e.Creer("Grève", true), utilise = e.Creer("Sortie", false), libre = e.Creer("Neige", false);
  e.Annulation(utilise);
  EXPECT_EQ(e.Refus([&] { e.Service->Supprimer(defaut); }), "TResultatBaseArticleParDefaut");
  EXPECT_EQ(e.Refus([&] { e.Service->Supprimer(utilise); }), "TResultatBaseSuppressionElementImpossible");
  TRef<IResultat> r;
  AppelEnTransaction(*e.Xi, [&] { r = e.Service->SupprimerTableau({defaut, libre, utilise}, OOT_ContinuerSiErreur); });
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->NombreSucces(), 1);
  EXPECT_EQ(tableau->GetEchecs(), (std::vector<uint32_t>{defaut, utilise}));
  EXPECT_EQ(tableau->GetTable(), e.Xi->XiMotifAnnulation);
  EXPECT_TRUE(e.Xi->XiMotifAnnulation->ArticleExiste(defaut));
  EXPECT_TRUE(e.Xi->XiMotifAnnulation->ArticleExiste(utilise));
  EXPECT_FALSE(e.Xi->XiMotifAnnulation->ArticleExiste(libre));
}

// A write refused after others, or an element failing in a batch: every change of the call undone.
TEST(ServiceMotifAnnulation, EcrituresRefuseesLaissentLaBaseIntacte) {
  TMotifsEssai e;
  const uint32_t greve = e.Creer("Grève", true), sortie = e.Creer("Sortie", false);
  const auto contenu = [&] {
    std::vector<TypeMotifAnnulation> r;
    for (uint32_t n : e.Xi->XiMotifAnnulation->Numeros()) r.push_back(*e.Xi->XiMotifAnnulation->Contenu(n));
    return r;
  };
  const std::vector<TypeMotifAnnulation> avant = contenu();
  TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
  e.Xi->XiMotifAnnulation->SetDelegue(refus.get());
  // The new default is created, the old one's mark cannot be taken.
  refus->Acceptees = 1;
  uint32_t cree = 0;
  EXPECT_EQ(e.Refus([&] { e.Service->Creer("Neige", true, cree); }), "Exception: écriture refusée");
  // The old default loses its mark, the new one cannot take it.
  refus->Acceptees = 1;
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierEstDefaut(sortie); }), "Exception: écriture refusée");
  e.Xi->XiMotifAnnulation->SetDelegue(nullptr);
  EXPECT_EQ(contenu(), avant);
  EXPECT_EQ(e.Refus([&] {
    std::ignore = e.Service->SupprimerTableau({sortie, greve}, OOT_AnnulerSiErreur);
  }),
            "TResultatBaseSuppressionTableauPartielle");
  EXPECT_EQ(contenu(), avant);
}

// From the network: a consultation user is refused before anything changes, a user who may modify passes.
TEST(ServiceMotifAnnulation, AppelsDistantsGardes) {
  TMotifsEssai e;
  const uint32_t greve = e.Creer("Grève", false);
  uint32_t cree = 0;
  const struct {
    const char* Nom;
    std::function<void(IServiceMotifAnnulation&)> Appel;
  } appels[] = {
      {"Creer", [&](IServiceMotifAnnulation& s) { s.Creer("Sortie", true, cree); }},
      {"ModifierLibelle", [&](IServiceMotifAnnulation& s) { s.ModifierLibelle(greve, "Grève des transports"); }},
      {"ModifierEstDefaut", [&](IServiceMotifAnnulation& s) { s.ModifierEstDefaut(greve); }},
      {"Supprimer", [&](IServiceMotifAnnulation& s) { s.Supprimer(greve); }},
      {"SupprimerTableau",
       [&](IServiceMotifAnnulation& s) { std::ignore = s.SupprimerTableau({greve}, OOT_AnnulerSiErreur); }},
  };
  for (const auto& a : appels) {
    SCOPED_TRACE(a.Nom);
    // The batch's element is refused for rights, so the batch cancelled on error reports its error.
    EXPECT_EQ(e.Distant<IServiceMotifAnnulation>(kIdentConsultation, a.Appel),
              &a == &appels[4] ? "Erreur(s) lors de la suppression d'un tableau d'articles" : "Droits insuffisants");
    EXPECT_EQ(e.Xi->XiMotifAnnulation->Numeros().Items().size(), 1u);
    EXPECT_EQ(e.Xi->XiMotifAnnulation->Contenu(greve)->Libelle, "Grève");
    EXPECT_TRUE(e.Defauts().empty());
  }
  EXPECT_EQ(e.Distant<IServiceMotifAnnulation>(kIdentModification, appels[0].Appel), "");
  EXPECT_EQ(e.Defauts(), std::vector<uint32_t>{cree});
  EXPECT_EQ(e.Distant<IServiceMotifAnnulation>(kIdentModification, appels[3].Appel), "");
  EXPECT_FALSE(e.Xi->XiMotifAnnulation->ArticleExiste(greve));
}

}  // namespace
}  // namespace korvo::tests
