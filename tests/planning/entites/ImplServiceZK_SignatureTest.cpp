// The signature service: its contract, creation with a label used once, the changes of label and logo, the two
// deletions, a signature a layout names, and the remote guard.
#include "planning/entites/ImplServiceZK_Signature.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "planning/schema/TableZK_MaquetteBulletin.h"
#include "planning/schema/TableZK_Signature.h"

namespace korvo::tests {
namespace {

class ServiceSignature : public EntitesServies {
 protected:
  uint32_t Signature(const std::string& ALibelle, const std::vector<uint8_t>& ALogo = {1, 2}) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(ALibelle, ALogo, n); });
    return n;
  }
  const TypeSignatureCP& Contenu(uint32_t ASignature) { return *Xi->XiSignature->Contenu(ASignature); }
  bool Existe(uint32_t ASignature) { return Xi->XiSignature->ArticleExiste(ASignature); }

  TRef<IServiceSignature> Service{korvo::ServiceSignature(*Liste)};
};

TEST_F(ServiceSignature, ContratEtAccesseurs) {
  TXiSignature* xi = Xi->XiSignature;
  VerifierContrat<IServiceSignature>("{A8BD93B6-EC24-4E6A-B8A6-F41C84F3F7BD}",
                                     {"Creer", "ModifierLibelle", "ModifierLogo", "_Supprimer", "Supprimer"},
                                     {{"Creer", "ANumeroCree", xi},
                                      {"ModifierLibelle", "ANumeroSignature", xi},
                                      {"ModifierLogo", "ANumeroSignature", xi},
                                      {"_Supprimer", "ANumeroSignature", xi},
                                      {"Supprimer", "ANumeroSignature", xi}});
  EXPECT_EQ(IServiceSignatureCP::IID.EnChaine(), "{7D3302D2-743E-4F98-B0D7-FDF59A6C17DF}");
  EXPECT_EQ(InfoServiceInvocable<IServiceSignatureCP>()->GetNombreMethodes(), 3 + 4);
  ASSERT_NE(dynamic_cast<TServiceSignature*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceSignature(*Xi).get(), Service.get());
  // Registered alone, for the planning client; the product-independent level is not.
  EXPECT_EQ(Liste->GetProxy(IServiceSignature::IID)->TypesClients(), MasqueClientsPlanning);
  EXPECT_FALSE(Liste->ProxyRecense(IServiceSignatureCP::IID));
}

TEST_F(ServiceSignature, CreationEtModifications) {
  const uint32_t a = Signature("Proviseur", {0xFF, 0xD8});
  EXPECT_EQ(Contenu(a).Libelle, "Proviseur");
  EXPECT_EQ(Contenu(a).Logo, (std::vector<uint8_t>{0xFF, 0xD8}));
  EXPECT_EQ(Contenu(a).OrigineCreation, OCE_Utilisateur);
  const uint32_t b = Signature("CPE");
  EXPECT_EQ(Refus([&] { Service->ModifierLibelle(a, "Directeur"); }), "");
  EXPECT_EQ(Contenu(a).Libelle, "Directeur");
  EXPECT_EQ(Refus([&] { Service->ModifierLogo(a, {}); }), "");
  EXPECT_TRUE(Contenu(a).Logo.empty());
  uint32_t n = 0;
  VerifierRefus(Xi->XiSignature,
                {{"libellé pris à la création", [&] { Service->Creer("CPE", {}, n); },
                  "Exception: Erreur : création de l'article impossible"},
                 {"libellé pris", [&] { Service->ModifierLibelle(a, "CPE"); },
                  "Exception: Erreur : modification de l'article impossible"},
                 {"inexistante", [&] { Service->ModifierLogo(b + 50, {1}); }, "Exception: Article inexistant"}});
}

TEST_F(ServiceSignature, Suppressions) {
  const uint32_t a = Signature("A"), b = Signature("B"), c = Signature("C");
  // Either deletion, the second call of either on the same number: "Article inexistant".
  const struct {
    const char* Cas;
    std::function<void(uint32_t)> Supprimer;
  } cas[] = {{"_Supprimer", [&](uint32_t n) { Service->_Supprimer(n); }},
             {"Supprimer", [&](uint32_t n) { Service->Supprimer(n); }}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    const uint32_t n = std::string(c.Cas) == "Supprimer" ? b : a;
    EXPECT_EQ(Refus([&] { c.Supprimer(n); }), "");
    EXPECT_FALSE(Existe(n));
    EXPECT_EQ(Refus([&] { Service->_Supprimer(n); }), "Exception: Article inexistant");
    EXPECT_EQ(Refus([&] { Service->Supprimer(n); }), "Exception: Article inexistant");
  }
  // A signature a report-card layout names stays.
  AppelEnTransaction(*Xi, [&] {
    TypeMaquetteBulletin m;
    Xi->XiMaquetteBulletin->InitialiserArticle(m);
    m.Libelle = "Trimestre";
    m.NumeroSignature = c;
    std::ignore = Xi->XiMaquetteBulletin->CreerArticle(m);
  });
  EXPECT_NE(Refus([&] { Service->Supprimer(c); }), "");
  EXPECT_TRUE(Existe(c));
}

TEST_F(ServiceSignature, GardeDistante) {
  const uint32_t a = Signature("A");
  const auto avant = Articles(Xi->XiSignature);
  uint32_t n = 0;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création", [&] { Distant<IServiceSignature>()->Creer("B", {}, n); }},
      {"libellé", [&] { Distant<IServiceSignature>()->ModifierLibelle(a, "B"); }},
      {"logo", [&] { Distant<IServiceSignature>()->ModifierLogo(a, {}); }},
      {"_Supprimer", [&] { Distant<IServiceSignature>()->_Supprimer(a); }},
      {"Supprimer", [&] { Distant<IServiceSignature>()->Supprimer(a); }},
  };
  Connecter(Consultation);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
  }
  EXPECT_EQ(Articles(Xi->XiSignature), avant);
  Connecter(Modification);
  Distant<IServiceSignature>()->Creer("B", {7}, n);
  EXPECT_EQ(Contenu(n).Logo, std::vector<uint8_t>{7});
  Distant<IServiceSignature>()->Supprimer(a);
  EXPECT_FALSE(Existe(a));
}

}  // namespace
}  // namespace korvo::tests
