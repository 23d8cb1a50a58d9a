// The course service's property batches: a value already held, treated weeks that miss a course, a child's value
// and its parent, the duration (0 refused, from the top), the memo (removal and its right), the typology's
// attendance rule, a batch that fails on its second course (cancelled or continued), and a read-only user.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CoursEssai.h"
#include "DroitsProfilEssai.h"
#include "bases/ResultatOperationTableau.h"
#include "planning/schema/TableZK_MemoCours.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ResultatBaseZK.h"
#include "serialisation/Erreur.h"
#include "tables/ProxyServiceInvocable.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

struct TProprietesEssai : TCoursEssai {
  TProprietesEssai() {
    AppelEnTransaction(*Xi, [&] {
      // Before the default 1/1 in the table's order: a parent shows it once a child holds it.
      TypePonderation p;
      p.Numerateur = 1;
      p.Denominateur = 2;
      Ponderation = Xi->XiPonderation->CreerArticle(p);
      TypeTypologieCours t;
      t.Nom = "TP";
      t.AppelObligatoire = aotcNon;
      Typologie = Xi->XiTypologieCours->CreerArticle(t);
      TypeSite s;
      s.Nom = "Annexe";
      Site = Xi->XiSite->CreerArticle(s);
    });
    AutreMatiere = NouvelleMatiere("Autre");
  }
  // The batch in a call transaction: its result, or the class of what it raised in ARefus.
  template <class F>
  TRef<IResultat> Lot(F&& AAppel, std::string* ARefus = nullptr) {
    TRef<IResultat> r;
    const std::string refus = Refus([&] { r = AAppel(); });
    if (ARefus) *ARefus = refus;
    return r;
  }
  static std::string Classe(const TRef<IResultat>& AResultat) {
    return AResultat ? std::string(dynamic_cast<TObjet*>(AResultat.get())->NomClasse()) : std::string();
  }
  // The class of the only sub-result of a batch result.
  static std::string SousResultat(const TRef<IResultat>& AResultat) {
    const std::vector<TRef<IResultat>> sous = AResultat ? AResultat->GetResultats() : std::vector<TRef<IResultat>>();
    return sous.size() == 1 ? Classe(sous[0]) : "(" + std::to_string(sous.size()) + ")";
  }
  uint32_t Ponderation = 0, Typologie = 0, Site = 0, AutreMatiere = 0;
};

TEST(CoursProprietes, ValeurDejaTenueEtSemainesManquees) {
  TProprietesEssai e;
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {}, {});
  // The default pondération: a success that changes nothing.
  const uint64_t avant = e.Empreinte();
  std::vector<uint32_t> dest;
  TRef<IResultat> r = e.Lot([&] {
    return e.Service->ModifierPonderationTableau({n}, e.Lire(n).NumeroPonderation, S::Intervalle(3, 4), dest,
                                                 OOT_ContinuerSiErreur);
  });
  EXPECT_TRUE(r == nullptr || !r->EstErreur());
  EXPECT_EQ(dest, (std::vector<uint32_t>{n}));
  EXPECT_EQ(e.Empreinte(), avant);
  // Treated weeks outside the course: each family's refusal, nothing written.
  const S dehors = S::Intervalle(20, 22);
  const std::vector<std::pair<std::string, std::function<TRef<IResultat>()>>> cas = {
      {"TResultatBaseModificationImpossible",
       [&] { return e.Service->ModifierPonderationTableau({n}, e.Ponderation, dehors, dest, OOT_AnnulerSiErreur); }},
      {"TResultatBaseModificationImpossible",
       [&] { return e.Service->ModifierTypologieTableau({n}, e.Typologie, dehors, dest, OOT_AnnulerSiErreur); }},
      {"TResultatBaseModificationImpossible",
       [&] { return e.Service->ModifierSiteTableau({n}, e.Site, dehors, dest, OOT_AnnulerSiErreur); }},
      {"TResultatBaseModificationImpossible",
       [&] { return e.Service->ModifierMemoTableau({n}, "texte", dehors, dest, OOT_AnnulerSiErreur); }},
      {"TResultatBaseModificationHorsDomaine",
       [&] { return e.Service->ModifierMatiereTableau({n}, e.AutreMatiere, dehors, dest, OOT_AnnulerSiErreur); }},
      {"TResultatBaseModificationHorsDomaine",
       [&] { return e.Service->ModifierDureeTableau({n}, 3, false, true, dehors, dest, OOT_AnnulerSiErreur); }},
      {"TResultatBaseModificationHorsDomaine",
       [&] {
         return e.Service->ModifierDureeTableau({n}, 0, false, true, S::Intervalle(1, 10), dest, OOT_AnnulerSiErreur);
       }},
  };
  for (const auto& item : cas) {
    const std::string& attendu = item.first;
    TRef<IResultat> resultat;
    try {
      AppelEnTransaction(*e.Xi, [&] { resultat = item.second(); });
    } catch (const EResultat& x) {
      resultat = x.Resultat();
    }
    ASSERT_TRUE(resultat != nullptr) << attendu;
    EXPECT_EQ(TProprietesEssai::SousResultat(resultat), attendu);
    EXPECT_EQ(e.Empreinte(), avant) << attendu;
  }
}

TEST(CoursProprietes, UnePartieDesSemainesPuisLeParentDUnFils) {
  TProprietesEssai e;
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {}, {});
  std::vector<uint32_t> dest;
  ASSERT_EQ(e.Refus([&] {
    std::ignore =
        e.Service->ModifierPonderationTableau({n}, e.Ponderation, S::Intervalle(3, 4), dest, OOT_AnnulerSiErreur);
  }),
            "");
  ASSERT_EQ(dest.size(), 1u);
  EXPECT_EQ(e.Lire(dest[0]).NumeroPonderation, e.Ponderation);
  EXPECT_EQ(e.Lire(dest[0]).DomaineCours.ToString(), S::Intervalle(3, 4).ToString());
  EXPECT_EQ(e.Lire(n).ParenteCours, CoursPere);
  EXPECT_EQ(e.Lire(n).NumeroPonderation, e.Ponderation);  // the value last written into a child
  // The subject of one child stays off the parent until every child is in the batch.
  const std::vector<uint32_t> f = e.Famille();
  e.Ecrire(f[2], [](TypeCours& c) { c.Duree = 3; });  // the children stay apart
  ASSERT_EQ(e.Refus([&] {
    std::ignore =
        e.Service->ModifierMatiereTableau({f[1]}, e.AutreMatiere, S::Intervalle(1, 10), dest, OOT_AnnulerSiErreur);
  }),
            "");
  EXPECT_EQ(e.Lire(f[1]).NumeroMatiere, e.AutreMatiere);
  EXPECT_EQ(e.Lire(f[0]).NumeroMatiere, e.Matiere);
  // A child's pondération reaches its parent at once.
  ASSERT_EQ(e.Refus([&] {
    std::ignore =
        e.Service->ModifierPonderationTableau({f[1]}, e.Ponderation, S::Intervalle(1, 10), dest, OOT_AnnulerSiErreur);
  }),
            "");
  EXPECT_EQ(e.Lire(f[1]).NumeroPonderation, e.Ponderation);
  EXPECT_EQ(e.Lire(f[0]).NumeroPonderation, e.Ponderation);
  ASSERT_EQ(e.Refus([&] {
    std::ignore = e.Service->ModifierMatiereTableau({f[1], f[2]}, e.AutreMatiere, S::Intervalle(1, 10), dest,
                                                    OOT_AnnulerSiErreur);
  }),
            "");
  EXPECT_EQ(e.Lire(f[0]).NumeroMatiere, e.AutreMatiere);
  EXPECT_EQ(dest, (std::vector<uint32_t>{f[1], f[2]}));
}

// Refuses the subject on every parent, as a failure answered.
class TServiceCoursPereRefuse : public TServiceCours {
  KORVO_CLASSE(TServiceCoursPereRefuse, TServiceCours)
 public:
  using TServiceCours::TServiceCours;
  TRef<IResultat> ModifierMatiereTableauPere(const TTableau& ATableauCours, uint32_t,
                                             TypeOptionOperationTableau AOption) override {
    TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
    for (uint32_t n : ATableauCours)
      r->AjouterResultatElement(TRef<IResultat>(korvo::CreerRef<TErreur>("matière refusée")).get(), n, AOption);
    return r->Terminer(AOption);
  }
};

// A parent that cannot take the subject fails the batch, which goes on: the children keep the new subject.
TEST(CoursProprietes, MatiereRefuseeAuPereEchoueLeLot) {
  TProprietesEssai e;
  TRef<TServiceCoursPereRefuse> service{
      TServiceInvocable::CreerService<TServiceCoursPereRefuse>(&e.Liste, nullptr, e.Xi.get())};
  const std::vector<uint32_t> f = e.Famille();
  e.Ecrire(f[2], [](TypeCours& c) { c.Duree = 3; });  // the children stay apart
  std::vector<uint32_t> dest;
  const TRef<IResultat> r = e.Lot([&] {
    return service->ModifierMatiereTableau({f[1], f[2]}, e.AutreMatiere, S::Intervalle(1, 10), dest,
                                           OOT_ContinuerSiErreur);
  });
  auto* lot = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(lot, nullptr);
  EXPECT_TRUE(lot->EstErreur());
  EXPECT_EQ(lot->GetEchecs(), (std::vector<uint32_t>{f[0]}));
  EXPECT_NE(TexteComplet(r.get()).find("matière refusée"), std::string::npos);
  EXPECT_EQ(e.Lire(f[1]).NumeroMatiere, e.AutreMatiere);
  EXPECT_EQ(dest, (std::vector<uint32_t>{f[1], f[2]}));
}

TEST(CoursProprietes, DureeParLeHautEtMemo) {
  TProprietesEssai e;
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {}, {});
  e.Ecrire(n, [](TypeCours& c) {
    c.Etat = Pose;
    c.Place = 12;
    c.Duree = 4;
  });
  std::vector<uint32_t> dest;
  ASSERT_EQ(e.Refus([&] {
    std::ignore = e.Service->ModifierDureeTableau({n}, 3, true, true, S::Intervalle(1, 10), dest, OOT_AnnulerSiErreur);
  }),
            "");
  EXPECT_EQ(e.Lire(n).Duree, 3);
  EXPECT_EQ(e.Lire(n).Place, 13);
  EXPECT_EQ(dest, (std::vector<uint32_t>{n}));
  // A memo set, then taken away by an empty text.
  ASSERT_EQ(e.Refus([&] {
    std::ignore = e.Service->ModifierMemoTableau({n}, "Labo", S::Intervalle(1, 10), dest, OOT_AnnulerSiErreur);
  }),
            "");
  const uint32_t memo = e.Lire(n).NumeroMemo;
  ASSERT_NE(memo, 0u);
  EXPECT_EQ(e.Xi->XiMemoCours->Contenu(memo)->Texte, "Labo");
  ASSERT_EQ(e.Refus([&] {
    std::ignore = e.Service->ModifierMemoTableau({n}, "", S::Intervalle(1, 10), dest, OOT_AnnulerSiErreur);
  }),
            "");
  EXPECT_EQ(e.Lire(n).NumeroMemo, 0u);
  EXPECT_FALSE(e.Xi->XiMemoCours->ArticleExiste(memo));
}

TEST(CoursProprietes, TypologieSansAppelObligatoire) {
  TProprietesEssai e;
  const uint32_t a = e.Cours(S::Intervalle(1, 10), {}, {}), b = e.Cours(S::Intervalle(1, 4), {}, {});
  for (uint32_t n : {a, b}) e.Ecrire(n, [](TypeCours& c) { c.AppelOblig = true; });
  std::vector<uint32_t> dest;
  ASSERT_EQ(e.Refus([&] {
    std::ignore =
        e.Service->ModifierTypologieTableau({a, b}, e.Typologie, S::Intervalle(1, 10), dest, OOT_AnnulerSiErreur);
  }),
            "");
  for (uint32_t n : {a, b}) {
    EXPECT_FALSE(e.Lire(n).AppelOblig) << n;
    EXPECT_EQ(e.Lire(n).NumeroTypologie, e.Typologie) << n;
  }
}

TEST(CoursProprietes, LotDeTroisDontLeSecondEstManque) {
  TProprietesEssai e;
  const uint32_t a = e.Cours(S::Intervalle(1, 10), {}, {}), b = e.Cours(S::Intervalle(20, 30), {}, {}),
                 c = e.Cours(S::Intervalle(1, 10), {}, {});
  const S semaines = S::Intervalle(3, 4);
  const uint64_t avant = e.Empreinte();
  std::vector<uint32_t> dest;
  std::string refus;
  TRef<IResultat> leve;
  try {
    AppelEnTransaction(*e.Xi, [&] {
      std::ignore =
          e.Service->ModifierPonderationTableau({a, b, c}, e.Ponderation, semaines, dest, OOT_AnnulerSiErreur);
    });
  } catch (const EResultat& x) {
    leve = x.Resultat();
  }
  ASSERT_TRUE(leve != nullptr);
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(leve.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->NombreSucces(), 1);
  EXPECT_EQ(tableau->GetEchecs(), (std::vector<uint32_t>{b}));
  EXPECT_EQ(TProprietesEssai::SousResultat(leve), "TResultatBaseModificationImpossible");
  EXPECT_EQ(e.Empreinte(), avant);

  TRef<IResultat> r = e.Lot([&] {
    return e.Service->ModifierPonderationTableau({a, b, c}, e.Ponderation, semaines, dest, OOT_ContinuerSiErreur);
  });
  ASSERT_EQ(dest.size(), 3u);
  EXPECT_EQ(dest[1], b);
  for (size_t i : {0u, 2u}) {
    EXPECT_EQ(e.Lire(dest[i]).NumeroPonderation, e.Ponderation);
    EXPECT_EQ(e.Lire(dest[i]).DomaineCours.ToString(), semaines.ToString());
    EXPECT_EQ(e.Lire(dest[i]).ParenteCours, CoursFils);
  }
  EXPECT_NE(e.Lire(b).NumeroPonderation, e.Ponderation);
}

class CoursProprietesDroits : public DroitsProfil {
 protected:
  CoursProprietesDroits() {
    e.Xi->XiCopieUtilisateur->GestionUtilisateurConnecte = TRef<IGestionUtilisateurConnecte>(Connecte.get());
  }
  ~CoursProprietesDroits() override { e.Xi->XiCopieUtilisateur->GestionUtilisateurConnecte = nullptr; }
  TProprietesEssai e;
};

TEST_F(CoursProprietesDroits, LecteurRefuseEtMemoSansDroitDeSuppression) {
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {}, {});
  const uint32_t lecteur = UtilisateurTousDroits(GA_Consult);
  std::ignore = CopieUtilisateurEssai(*e.Xi, lecteur);
  Connecter(lecteur);
  const uint64_t avant = e.Empreinte();
  std::vector<uint32_t> dest;
  TRef<IResultat> leve;
  try {
    AppelEnTransaction(*e.Xi, [&] {
      std::ignore =
          e.Service->ModifierTypologieTableau({n}, e.Typologie, S::Intervalle(1, 10), dest, OOT_AnnulerSiErreur);
    });
  } catch (const EResultat& x) {
    leve = x.Resultat();
  }
  ASSERT_TRUE(leve != nullptr);
  EXPECT_EQ(TProprietesEssai::SousResultat(leve), "TResultatBaseDroitsInsuffisants");
  EXPECT_EQ(leve->GetResultats()[0]->GetTexte(), "Droits insuffisants");
  EXPECT_EQ(e.Empreinte(), avant);
}

TEST_F(CoursProprietesDroits, UnMemoVideDemandeLeDroitDeSuppression) {
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {}, {});
  TypeEnsembleDroits droits = TousLesDroits();
  droits.Retirer(25);  // the course-deletion right
  const uint32_t redacteur = Utilisateur(Groupe(GA_Modif, DroitsEnTableauOctets(droits)));
  std::ignore = CopieUtilisateurEssai(*e.Xi, redacteur);
  Connecter(redacteur);
  std::vector<uint32_t> dest;
  ASSERT_EQ(e.Refus([&] {
    std::ignore = e.Service->ModifierMemoTableau({n}, "Labo", S::Intervalle(1, 10), dest, OOT_AnnulerSiErreur);
  }),
            "");
  ASSERT_NE(e.Lire(n).NumeroMemo, 0u);
  TRef<IResultat> leve;
  try {
    AppelEnTransaction(*e.Xi, [&] {
      std::ignore = e.Service->ModifierMemoTableau({n}, "", S::Intervalle(1, 10), dest, OOT_AnnulerSiErreur);
    });
  } catch (const EResultat& x) {
    leve = x.Resultat();
  }
  EXPECT_EQ(TProprietesEssai::SousResultat(leve), "TResultatBaseDroitsInsuffisants");
  EXPECT_NE(e.Lire(n).NumeroMemo, 0u);
}

}  // namespace
}  // namespace korvo::tests
