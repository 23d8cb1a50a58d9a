// The kinship-link service: its contract (whole records), creations and modifications (the identifier kept), the
// labels the table keeps unique, the deletion that leaves the relations naming the link without one (all or nothing),
// its batch, failing writes that leave the base as it was, and the parents' rights of remote callers (the batch
// refused before its first element).
#include "planning/entites/ImplServiceZK_LienParente.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "DeclarationsEssai.h"
#include "ListesReferenceEssai.h"
#include "ResponsablesEssai.h"

namespace korvo::tests {
namespace {

class ServiceLienParente : public ResponsablesServis {
 protected:
  uint32_t LienDeParente(const std::string& ALibelle) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(ALibelle, n); });
    return n;
  }
  // Three relations of two students and two guardians named by the link, a fourth by another link.
  void Relations(uint32_t ALien, uint32_t AAutre) {
    const uint32_t hugo = Responsable("Hugo"), sand = Responsable("Sand");
    Nommees = {Lien(Eleve, hugo, 1), Lien(Eleve2, hugo, 1), Lien(Eleve, sand, 2)};
    Autre = Lien(Eleve2, sand, 2);
    AppelEnTransaction(*Xi, [&] {
      std::ignore =
          ServiceRelationEleveResponsable(*Liste)->ModifierLienParenteTableau(Nommees, ALien, OOT_AnnulerSiErreur);
      ServiceRelationEleveResponsable(*Liste)->ModifierLienParente(Autre, AAutre);
    });
  }
  // The kinship link of each relation of Nommees, then of Autre.
  std::vector<uint32_t> LiensDesRelations() {
    std::vector<uint32_t> r;
    for (uint32_t n : Nommees) r.push_back(LuLien(n).NumeroLienParente);
    r.push_back(LuLien(Autre).NumeroLienParente);
    return r;
  }
  auto Etat() {
    return std::make_tuple(EmpreintePlanning(*Xi), Articles(Xi->XiLienParente),
                           Articles(Xi->XiRelationEleveResponsable));
  }
  const TypeLienParente& Lu(uint32_t N) { return *Xi->XiLienParente->Contenu(N); }
  TRef<IServiceLienParente> Service{korvo::ServiceLienParente(*Liste)};
  std::vector<uint32_t> Nommees;
  uint32_t Autre = 0;
};

TEST_F(ServiceLienParente, ContratEtAccesseurs) {
  TXiLienParente* xi = Xi->XiLienParente;
  VerifierContrat<IServiceLienParente>(
      "{47AA8B82-B110-4DCE-BA9C-756445397080}",
      {"CreerSurModele", "Creer", "Modifier", "ModifierLibelle", "Supprimer", "SupprimerTableau"},
      {{"CreerSurModele", "ANumeroCree", xi},
       {"Creer", "ANumeroCree", xi},
       {"Modifier", "ANumeroLienParente", xi},
       {"ModifierLibelle", "ANumeroLienParente", xi},
       {"Supprimer", "ANumeroLienParente", xi},
       {"SupprimerTableau", "ATableauLiensParente.Elements", xi}});
  for (const char* m : {"CreerSurModele", "Modifier"}) VerifierArticleEntier<IServiceLienParente>(m, "ALienParente");
  ASSERT_NE(dynamic_cast<TServiceLienParente*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceLienParente(*Xi).get(), Service.get());
}

TEST_F(ServiceLienParente, CreationsEtModifications) {
  const uint32_t pere = LienDeParente("Père");
  TypeLienParente modele{12345, "Mère"};
  uint32_t mere = 0;
  EXPECT_EQ(Refus([&] { Service->CreerSurModele(modele, mere); }), "");
  EXPECT_EQ(Lu(mere).Libelle, "Mère");
  EXPECT_NE(Lu(mere).Ident, 12345u);
  // The record replaces the link, which keeps its identifier (handed back in the record).
  const uint32_t ident = Lu(pere).Ident;
  TypeLienParente remplacant{999, "Père biologique"};
  EXPECT_EQ(Refus([&] { Service->Modifier(pere, remplacant); }), "");
  EXPECT_EQ(Lu(pere), (TypeLienParente{ident, "Père biologique"}));
  EXPECT_EQ(remplacant.Ident, ident);
  EXPECT_EQ(Refus([&] { Service->ModifierLibelle(mere, "Mère biologique"); }), "");
  EXPECT_EQ(Lu(mere).Libelle, "Mère biologique");
  uint32_t cree = 0;
  TypeLienParente pris{0, "Oncle"};
  VerifierRefus(
      Xi->XiLienParente,
      {{"libellé pris", [&] { Service->Creer("Oncle", cree); }, "Exception: Erreur : création de l'article impossible"},
       {"libellé pris sur modèle", [&] { Service->CreerSurModele(pris, cree); },
        "Exception: Erreur : création de l'article impossible"},
       {"libellé pris en modification", [&] { Service->Modifier(pere, pris); },
        "Exception: Erreur : modification de l'article impossible"},
       {"libellé pris seul", [&] { Service->ModifierLibelle(mere, "Oncle"); },
        "Exception: Erreur : modification de l'article impossible"},
       {"absent", [&] { Service->Modifier(4242, remplacant); }, "Exception: Article inexistant"},
       {"zéro", [&] { Service->ModifierLibelle(0, "Tante"); }, "Exception: Article inexistant"}});
}

// The three relations naming the link are left without one and the link goes; the relation naming another link
// stays as it was.
TEST_F(ServiceLienParente, SuppressionLibereLesRelations) {
  const uint32_t tuteur = LienDeParente("Tuteur");
  Relations(tuteur, LienParente);
  ASSERT_EQ(LiensDesRelations(), (std::vector<uint32_t>{tuteur, tuteur, tuteur, LienParente}));
  const auto avant = Etat();
  VerifierRefus(Xi->XiLienParente, {{"zéro", [&] { Service->Supprimer(0); }, "Exception: Article inexistant"},
                                    {"absent", [&] { Service->Supprimer(4242); }, "Exception: Article inexistant"}});
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Refus([&] { Service->Supprimer(tuteur); }), "");
  EXPECT_FALSE(Xi->XiLienParente->ArticleExiste(tuteur));
  EXPECT_EQ(LiensDesRelations(), (std::vector<uint32_t>{0, 0, 0, LienParente}));
  // The batch: a missing link listed, the others deleted (the one in use with its relation freed).
  const uint32_t libre = LienDeParente("Parrain");
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Service->SupprimerTableau({libre, 4242, LienParente}, OOT_ContinuerSiErreur); });
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Succes, 2);
  EXPECT_EQ(bilan.Echecs, std::vector<uint32_t>{4242});
  EXPECT_EQ(Xi->XiLienParente->Nombre(), 0u);
  EXPECT_EQ(LiensDesRelations(), (std::vector<uint32_t>{0, 0, 0, 0}));
}

// A store refusing a write part way (the second relation, the link itself, a creation or a modification): the
// whole call undone.
TEST_F(ServiceLienParente, EcrituresEnEchec) {
  const uint32_t tuteur = LienDeParente("Tuteur");
  Relations(tuteur, LienParente);
  const auto avant = Etat();
  EXPECT_EQ(RefusEnPanne(
                *Xi, Xi->XiRelationEleveResponsable, [&] { Service->Supprimer(tuteur); }, 1),
            "TResultatBaseModificationTableauPartielle");
  EXPECT_EQ(RefusEnPanne(*Xi, Xi->XiLienParente, [&] { Service->Supprimer(tuteur); }), "Exception: écriture refusée");
  EXPECT_EQ(RefusEnPanne(
                *Xi, Xi->XiLienParente,
                [&] {
                  std::ignore = Service->SupprimerTableau({LienParente, tuteur}, OOT_AnnulerSiErreur);
                },
                1),
            "TResultatBaseSuppressionTableauPartielle");
  uint32_t cree = 0;
  TypeLienParente modele{0, "Tante"};
  for (const auto& [cas, appel] : std::vector<std::pair<const char*, std::function<void()>>>{
           {"création", [&] { Service->Creer("Tante", cree); }},
           {"création sur modèle", [&] { Service->CreerSurModele(modele, cree); }},
           {"modification", [&] { Service->Modifier(tuteur, modele); }},
           {"libellé", [&] { Service->ModifierLibelle(tuteur, "Tutrice"); }}}) {
    SCOPED_TRACE(cas);
    EXPECT_EQ(RefusEnPanne(*Xi, Xi->XiLienParente, appel), "Exception: écriture refusée");
  }
  EXPECT_EQ(Etat(), avant);
}

// A remote caller without the parents' rights: every operation refused ("Droits insuffisants"), the batch before its
// first element, nothing changed; with them, the same calls carried out.
TEST_F(ServiceLienParente, DroitsDesParents) {
  const uint32_t tuteur = LienDeParente("Tuteur");
  Relations(tuteur, LienParente);
  const auto avant = Etat();
  Connecter(SansParents);
  TRef<IServiceLienParente> d = Distant<IServiceLienParente>();
  uint32_t cree = 0;
  TypeLienParente modele{0, "Tante"};
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création", [&] { d->Creer("Tante", cree); }},
      {"création sur modèle", [&] { d->CreerSurModele(modele, cree); }},
      {"modification", [&] { d->Modifier(tuteur, modele); }},
      {"libellé", [&] { d->ModifierLibelle(tuteur, "Tutrice"); }},
      {"suppression", [&] { d->Supprimer(tuteur); }},
      {"suppression en tableau",
       [&] {
         std::ignore = d->SupprimerTableau({tuteur, LienParente}, OOT_ContinuerSiErreur);
       }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    try {
      c.Appel();
      ADD_FAILURE();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Droits insuffisants");
    }
    EXPECT_EQ(Etat(), avant);
  }
  EXPECT_EQ(cree, 0u);
  Connecter(Modification);
  d = Distant<IServiceLienParente>();
  d->CreerSurModele(modele, cree);
  EXPECT_EQ(Lu(cree).Libelle, "Tante");
  d->ModifierLibelle(cree, "Tatie");
  EXPECT_EQ(Lu(cree).Libelle, "Tatie");
  d->Supprimer(tuteur);
  EXPECT_FALSE(Xi->XiLienParente->ArticleExiste(tuteur));
  EXPECT_EQ(LiensDesRelations(), (std::vector<uint32_t>{0, 0, 0, LienParente}));
  EXPECT_FALSE(d->SupprimerTableau({cree, LienParente}, OOT_AnnulerSiErreur));
  EXPECT_EQ(Xi->XiLienParente->Nombre(), 0u);
}

}  // namespace
}  // namespace korvo::tests
