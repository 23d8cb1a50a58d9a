// The profession service: its contract (the whole record of a creation after a model), creations and a new label,
// the deletion that leaves the guardians without the profession (all or nothing), a profession the table keeps
// refused (not passed over as a success), batches, refused writes, and the remote guard.
#include "planning/entites/ImplServiceZK_Profession.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/services/SerialisateurArticle.h"
#include "tables/Referencement.h"

namespace korvo::tests {
namespace {

// A rule of another table that names the professions of Numeros: what the guardian service does not clear, so the
// profession table keeps them. It outlives every base it is registered with.
class TAutreReferenceEssai : public TReferencement {
 public:
  TAutreReferenceEssai() : TReferencement(nullptr, nullptr) {}
  bool EstValide(const void*) const override { return true; }
  TXiClientServeur_* TableDest(const void*) const override { return nullptr; }
  uint32_t NumeroReference(const void*) const override { return 0; }
  void Transformer(void*, TTransformationReference, void*) const override {}
  std::vector<TXiClientServeur_*> TablesDest() const override { return {}; }
  void ListeNumerosReferencant(TXiClientServeur_*, uint32_t numero, TypeListeCardinal& liste, bool) override {
    liste.Clear();
    if (Numeros.contains(numero)) liste.Append(1);
  }
  std::set<uint32_t> Numeros;
};

TAutreReferenceEssai& AutreReference() {
  static TAutreReferenceEssai regle;
  return regle;
}

class ServiceProfession : public EntitesServies {
 protected:
  ServiceProfession() {
    AutreReference().Numeros.clear();
    Xi->XiProfession->AjouterReferencant(&AutreReference());
  }
  uint32_t Profession(const std::string& ALibelle) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(ALibelle, n); });
    return n;
  }
  // A guardian of that profession.
  uint32_t Responsable(const std::string& ANom, uint32_t AProfession) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      TypeResponsable r;
      Xi->XiResponsable->InitialiserArticle(r);
      r.Nom = ANom;
      r.EMail = ANom + "@exemple.fr";
      r.NumeroProfession = AProfession;
      n = Xi->XiResponsable->CreerArticle(r);
    });
    return n;
  }
  uint32_t ProfessionDe(uint32_t AResponsable) { return Xi->XiResponsable->Contenu(AResponsable)->NumeroProfession; }
  bool Existe(uint32_t AProfession) { return Xi->XiProfession->ArticleExiste(AProfession); }
  auto Etat() { return std::make_tuple(EmpreintePlanning(*Xi), Articles(Xi->XiProfession)); }
  TRef<IServiceProfession> Service{korvo::ServiceProfession(*Liste)};
};

TEST_F(ServiceProfession, ContratEtAccesseurs) {
  TXiProfession* xi = Xi->XiProfession;
  VerifierContrat<IServiceProfession>(guids::IServiceProfession,
                                      {"CreerSurModele", "Creer", "ModifierLibelle", "Supprimer", "SupprimerTableau"},
                                      {{"CreerSurModele", "ANumeroCree", xi},
                                       {"Creer", "ANumeroCree", xi},
                                       {"ModifierLibelle", "ANumeroProfession", xi},
                                       {"Supprimer", "ANumeroProfession", xi},
                                       {"SupprimerTableau", "ATableauProfessions.Elements", xi}});
  TypeListeDescripteurs d;
  ASSERT_TRUE(InfoServiceInvocable<IServiceProfession>()
                  ->GetInfoMethodeDeNom("CreerSurModele")
                  ->GetListeInfoParametreDeNom("AProfession", d));
  EXPECT_NE(dynamic_cast<TSerialisateurArticle*>(d.front()->FSerialisateur.get()), nullptr);
  ASSERT_NE(dynamic_cast<TServiceProfession*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceProfession(*Xi).get(), Service.get());
}

TEST_F(ServiceProfession, CreationsEtLibelle) {
  const uint32_t medecin = Profession("Médecin");
  TypeProfession modele{12345, "Boulanger"};
  uint32_t boulanger = 0;
  EXPECT_EQ(Refus([&] { Service->CreerSurModele(modele, boulanger); }), "");
  ASSERT_TRUE(Existe(boulanger));
  EXPECT_EQ(Xi->XiProfession->Contenu(boulanger)->Libelle, "Boulanger");
  EXPECT_EQ(Refus([&] { Service->ModifierLibelle(medecin, "Infirmier"); }), "");
  EXPECT_EQ(Xi->XiProfession->Contenu(medecin)->Libelle, "Infirmier");
  uint32_t cree = 0;
  VerifierRefus(
      Xi->XiProfession,
      {{"libellé pris", [&] { Service->Creer("Boulanger", cree); },
        "Exception: Erreur : création de l'article impossible"},
       {"absente", [&] { Service->ModifierLibelle(0, "Notaire"); }, "Exception: Article inexistant"},
       {"absente, suppression", [&] { Service->Supprimer(boulanger + 10); }, "Exception: Article inexistant"}});
}

// The guardians of the profession are left without one, their other fields and the other guardians as they were;
// then the profession goes.
TEST_F(ServiceProfession, ResponsablesSansLaProfessionPuisSuppression) {
  const uint32_t medecin = Profession("Médecin"), notaire = Profession("Notaire");
  const uint32_t sand = Responsable("Sand", medecin), hugo = Responsable("Hugo", medecin),
                 zola = Responsable("Zola", notaire);
  TypeResponsable attendu = *Xi->XiResponsable->Contenu(sand);
  attendu.NumeroProfession = 0;
  EXPECT_EQ(Refus([&] { Service->Supprimer(medecin); }), "");
  EXPECT_FALSE(Existe(medecin));
  EXPECT_EQ(*Xi->XiResponsable->Contenu(sand), attendu);
  EXPECT_EQ(ProfessionDe(hugo), 0u);
  EXPECT_EQ(ProfessionDe(zola), notaire);
  // A profession no one names goes as well.
  EXPECT_EQ(Refus([&] { Service->Supprimer(Profession("Marin")); }), "");
  EXPECT_EQ(Articles(Xi->XiProfession).size(), 1u);
}

// A profession the table keeps (another article names it) is refused; its guardians keep it.
TEST_F(ServiceProfession, ProfessionGardeeParLaTableRefusee) {
  const uint32_t medecin = Profession("Médecin"), notaire = Profession("Notaire"), marin = Profession("Marin");
  const uint32_t sand = Responsable("Sand", medecin);
  AutreReference().Numeros = {medecin};
  const auto avant = Etat();
  EXPECT_EQ(Refus([&] { Service->Supprimer(medecin); }), "TResultatBaseSuppressionElementImpossible");
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(ProfessionDe(sand), medecin);
  EXPECT_EQ(Refus([&] {
              std::ignore = Service->SupprimerTableau({notaire, medecin}, OOT_AnnulerSiErreur);
            }),
            "TResultatBaseSuppressionTableauPartielle");
  EXPECT_EQ(Etat(), avant);
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Service->SupprimerTableau({notaire, medecin, marin}, OOT_ContinuerSiErreur); });
  const TBilanTableau bilan(r);
  ASSERT_TRUE(bilan.Present);
  EXPECT_EQ(bilan.Succes, 2);
  EXPECT_EQ(bilan.Echecs, std::vector<uint32_t>{medecin});
  EXPECT_TRUE(bilan.Erreur);
  EXPECT_TRUE(Existe(medecin));
  EXPECT_FALSE(Existe(notaire));
  EXPECT_FALSE(Existe(marin));
  EXPECT_EQ(ProfessionDe(sand), medecin);
}

// A write refused at any step: the call refused, the guardians and the professions as they were.
TEST_F(ServiceProfession, EcrituresRefuseesLaissentLaBaseIntacte) {
  const uint32_t medecin = Profession("Médecin");
  Responsable("Sand", medecin);
  Responsable("Hugo", medecin);
  TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
  uint32_t cree = 0;
  TypeProfession modele{0, "Marin"};
  const struct {
    const char* Cas;
    TXiClientServeur_* Table;
    int Acceptees;
    std::function<void()> Appel;
  } cas[] = {
      {"création", Xi->XiProfession, 0, [&] { Service->Creer("Notaire", cree); }},
      {"création sur modèle", Xi->XiProfession, 0, [&] { Service->CreerSurModele(modele, cree); }},
      {"libellé", Xi->XiProfession, 0, [&] { Service->ModifierLibelle(medecin, "Infirmier"); }},
      {"suppression, le second responsable", Xi->XiResponsable, 1, [&] { Service->Supprimer(medecin); }},
      {"suppression, la profession après ses responsables", Xi->XiProfession, 0, [&] { Service->Supprimer(medecin); }},
      {"lot", Xi->XiProfession, 0, [&] { std::ignore = Service->SupprimerTableau({medecin}, OOT_AnnulerSiErreur); }},
  };
  const auto avant = Etat();
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    refus->Acceptees = c.Acceptees;
    c.Table->SetDelegue(refus.get());
    EXPECT_NE(Refus(c.Appel), "");
    c.Table->SetDelegue(nullptr);
    EXPECT_EQ(Etat(), avant);
  }
}

TEST_F(ServiceProfession, GardeDistante) {
  const uint32_t medecin = Profession("Médecin");
  Responsable("Sand", medecin);
  uint32_t cree = 0;
  TypeProfession modele{0, "Marin"};
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création sur modèle", [&] { Distant<IServiceProfession>()->CreerSurModele(modele, cree); }},
      {"création", [&] { Distant<IServiceProfession>()->Creer("Notaire", cree); }},
      {"libellé", [&] { Distant<IServiceProfession>()->ModifierLibelle(medecin, "Infirmier"); }},
      {"suppression", [&] { Distant<IServiceProfession>()->Supprimer(medecin); }},
  };
  const auto avant = Etat();
  Connecter(Consultation);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
    EXPECT_EQ(Etat(), avant);
  }
  TRef<IResultat> r;
  AppelEnTransaction(*Xi,
                     [&] { r = Distant<IServiceProfession>()->SupprimerTableau({medecin}, OOT_ContinuerSiErreur); });
  VerifierTousRefuses(r, {medecin});
  EXPECT_EQ(Etat(), avant);
  Connecter(Modification);
  for (const auto& c : cas) EXPECT_EQ(TexteRefus(*Xi, c.Appel), "") << c.Cas;
  EXPECT_FALSE(Existe(medecin));
  EXPECT_EQ(Xi->XiProfession->Contenu(cree)->Libelle, "Notaire");
}

}  // namespace
}  // namespace korvo::tests
