// The student-guardian link service: its contract, the rank and references checked on creation and modification,
// the identifier kept, the single-field changes and their batches, and the parents' rights for remote callers.
#include "planning/entites/ImplServiceZK_RelationEleveResponsable.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "DeclarationsEssai.h"
#include "ResponsablesEssai.h"
#include "planning/services/SerialisateurArticle.h"

namespace korvo::tests {
namespace {

class ServiceRelationEleveResponsable : public ResponsablesServis {
 protected:
  TRef<IServiceRelationEleveResponsable> Service{korvo::ServiceRelationEleveResponsable(*Liste)};
};

TEST_F(ServiceRelationEleveResponsable, ContratEtAccesseurs) {
  TXiRelationEleveResponsable* xi = Xi->XiRelationEleveResponsable;
  VerifierContrat<IServiceRelationEleveResponsable>(
      guids::IServiceRelationEleveResponsable,
      {"CreerSurModele", "Modifier", "ModifierDestinataireBulletin", "ModifierDestinataireBulletinTableau",
       "ModifierDestinataireCourrier", "ModifierDestinataireCourrierTableau", "ModifierLienParente",
       "ModifierLienParenteTableau", "Supprimer", "SupprimerTableau"},
      {{"CreerSurModele", "ANumeroCree", xi},
       {"Modifier", "ANumeroRelationEleveResponsable", xi},
       {"ModifierDestinataireBulletin", "ANumeroRelationEleveResponsable", xi},
       {"ModifierDestinataireBulletinTableau", "ATableauRelationsEleveResponsable.Elements", xi},
       {"ModifierDestinataireCourrier", "ANumeroRelationEleveResponsable", xi},
       {"ModifierDestinataireCourrierTableau", "ATableauRelationsEleveResponsable.Elements", xi},
       {"ModifierLienParente", "ANumeroRelationEleveResponsable", xi},
       {"ModifierLienParente", "ANumeroLienParente", Xi->XiLienParente},
       {"ModifierLienParenteTableau", "ATableauRelationsEleveResponsable.Elements", xi},
       {"ModifierLienParenteTableau", "ANumeroLienParente", Xi->XiLienParente},
       {"Supprimer", "ANumeroRelationEleveResponsable", xi},
       {"SupprimerTableau", "ATableauRelationsEleveResponsable.Elements", xi}});
  ASSERT_NE(dynamic_cast<TServiceRelationEleveResponsable*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceRelationEleveResponsable(*Xi).get(), Service.get());
  for (const char* m : {"CreerSurModele", "Modifier"}) {
    SCOPED_TRACE(m);
    TypeListeDescripteurs record;
    ASSERT_TRUE(
        InfoServiceInvocable<IServiceRelationEleveResponsable>()->GetInfoMethodeDeNom(m)->GetListeInfoParametreDeNom(
            "ARelationEleveResponsable", record));
    EXPECT_NE(dynamic_cast<TSerialisateurArticle*>(record.front()->FSerialisateur.get()), nullptr);
  }
}

// Ranks 1 and 2 accepted, 0 and 3 refused; the student and the guardian required, the kinship optional; Modifier
// replaces the link whole and keeps its identifier.
TEST_F(ServiceRelationEleveResponsable, RangEtReferences) {
  const uint32_t hugo = Responsable("Hugo"), sand = Responsable("Sand");
  const uint32_t l1 = Lien(Eleve, hugo, 1), l2 = Lien(Eleve, sand, 2);
  ASSERT_NE(l1, 0u);
  ASSERT_NE(l2, 0u);
  EXPECT_EQ(LuLien(l2).Niveau, 2u);
  const auto lien = [&](uint32_t AEleve, uint32_t AResponsable, uint32_t ANiveau, uint32_t ALienParente) {
    return TypeRelationEleveResponsable{777, AEleve, AResponsable, ANiveau, ALienParente, true, false};
  };
  uint32_t cree = 0;
  TypeRelationEleveResponsable niveau0 = lien(Eleve2, hugo, 0, 0), niveau3 = lien(Eleve2, hugo, 3, 0),
                               sansEleve = lien(0, hugo, 1, 0), sansResponsable = lien(Eleve2, 0, 1, 0),
                               eleveAbsent = lien(4242, hugo, 1, 0), lienAbsent = lien(Eleve2, hugo, 1, 4242),
                               parente = lien(Eleve2, hugo, 1, LienParente);
  VerifierRefus(
      Xi->XiRelationEleveResponsable,
      {{"niveau 0", [&] { Service->CreerSurModele(niveau0, cree); }, "TResultatBaseContexteIncorrect"},
       {"niveau 3", [&] { Service->CreerSurModele(niveau3, cree); }, "TResultatBaseContexteIncorrect"},
       {"niveau 3 en modification", [&] { Service->Modifier(l1, niveau3); }, "TResultatBaseContexteIncorrect"},
       {"sans élève", [&] { Service->CreerSurModele(sansEleve, cree); }, "Exception: Article inexistant"},
       {"sans responsable", [&] { Service->CreerSurModele(sansResponsable, cree); }, "Exception: Article inexistant"},
       {"élève absent", [&] { Service->Modifier(l1, eleveAbsent); }, "Exception: Article inexistant"},
       {"lien de parenté absent", [&] { Service->CreerSurModele(lienAbsent, cree); }, "Exception: Article inexistant"},
       {"lien absent", [&] { Service->Modifier(4242, parente); }, "Exception: Article inexistant"}});
  AppelEnTransaction(*Xi, [&] { Service->CreerSurModele(parente, cree); });
  EXPECT_NE(LuLien(cree).Ident, 777u);
  EXPECT_EQ(LuLien(cree).NumeroLienParente, LienParente);
  EXPECT_TRUE(LuLien(cree).DestinataireBulletin);
  const uint32_t ident = LuLien(l1).Ident;
  TypeRelationEleveResponsable m = lien(Eleve, hugo, 1, LienParente);
  m.DestinataireCourrier = true;
  AppelEnTransaction(*Xi, [&] { Service->Modifier(l1, m); });
  m.Ident = ident;
  EXPECT_EQ(LuLien(l1), m);
  // From the network the record crosses in its stored form.
  Connecter(Modification);
  TypeRelationEleveResponsable distant = lien(Eleve2, sand, 2, 0);
  Distant<IServiceRelationEleveResponsable>()->CreerSurModele(distant, cree);
  EXPECT_EQ(LuLien(cree).NumeroResponsable, sand);
  EXPECT_EQ(LuLien(cree).NumeroEleve, Eleve2);
}

TEST_F(ServiceRelationEleveResponsable, ModificationsEtSuppressions) {
  const uint32_t hugo = Responsable("Hugo");
  const uint32_t l1 = Lien(Eleve, hugo, 1), l2 = Lien(Eleve2, hugo, 1);
  AppelEnTransaction(*Xi, [&] {
    Service->ModifierDestinataireBulletin(l1, true);
    Service->ModifierDestinataireCourrier(l2, true);
    Service->ModifierLienParente(l1, LienParente);
  });
  EXPECT_TRUE(LuLien(l1).DestinataireBulletin);
  EXPECT_TRUE(LuLien(l2).DestinataireCourrier);
  EXPECT_EQ(LuLien(l1).NumeroLienParente, LienParente);
  VerifierRefus(
      Xi->XiRelationEleveResponsable,
      {{"lien de parenté absent", [&] { Service->ModifierLienParente(l1, 4242); }, "Exception: Article inexistant"},
       {"lien absent", [&] { Service->ModifierDestinataireCourrier(4242, true); }, "Exception: Article inexistant"}});
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] {
    EXPECT_FALSE(Service->ModifierDestinataireBulletinTableau({l1, l2}, false, OOT_AnnulerSiErreur));
    EXPECT_FALSE(Service->ModifierDestinataireCourrierTableau({l1, l2}, true, OOT_AnnulerSiErreur));
    r = Service->ModifierLienParenteTableau({l1, 4242, l2}, 0, OOT_ContinuerSiErreur);
  });
  EXPECT_EQ(TBilanTableau(r).Echecs, std::vector<uint32_t>{4242});
  for (uint32_t l : {l1, l2}) {
    EXPECT_FALSE(LuLien(l).DestinataireBulletin);
    EXPECT_TRUE(LuLien(l).DestinataireCourrier);
    EXPECT_EQ(LuLien(l).NumeroLienParente, 0u);
  }
  EXPECT_EQ(Refus([&] { Service->Supprimer(l1); }), "");
  EXPECT_EQ(Refus([&] { Service->Supprimer(l1); }), "Exception: Article inexistant");
  AppelEnTransaction(*Xi, [&] { r = Service->SupprimerTableau({l2}, OOT_AnnulerSiErreur); });
  EXPECT_FALSE(r);
  EXPECT_EQ(Xi->XiRelationEleveResponsable->Nombre(), 0u);
}

TEST_F(ServiceRelationEleveResponsable, DroitsDesParents) {
  const uint32_t hugo = Responsable("Hugo");
  const uint32_t l1 = Lien(Eleve, hugo, 1);
  const auto avant = Articles(Xi->XiRelationEleveResponsable);
  Connecter(SansParents);
  TRef<IServiceRelationEleveResponsable> d = Distant<IServiceRelationEleveResponsable>();
  TypeRelationEleveResponsable nouveau{0, Eleve2, hugo, 1, 0, false, false};
  uint32_t cree = 0;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création", [&] { d->CreerSurModele(nouveau, cree); }},
      {"modification", [&] { d->Modifier(l1, nouveau); }},
      {"bulletin", [&] { d->ModifierDestinataireBulletin(l1, true); }},
      {"courrier", [&] { d->ModifierDestinataireCourrier(l1, true); }},
      {"parenté", [&] { d->ModifierLienParente(l1, LienParente); }},
      {"suppression", [&] { d->Supprimer(l1); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    try {
      c.Appel();
      ADD_FAILURE();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Droits insuffisants");
    }
  }
  VerifierTousRefuses(d->SupprimerTableau({l1}, OOT_ContinuerSiErreur), {l1});
  EXPECT_EQ(Articles(Xi->XiRelationEleveResponsable), avant);
  Connecter(Modification);
  d = Distant<IServiceRelationEleveResponsable>();
  d->CreerSurModele(nouveau, cree);
  d->ModifierLienParente(cree, LienParente);
  EXPECT_EQ(LuLien(cree).NumeroLienParente, LienParente);
  d->Supprimer(cree);
  EXPECT_FALSE(Xi->XiRelationEleveResponsable->ArticleExiste(cree));
}

}  // namespace
}  // namespace korvo::tests
