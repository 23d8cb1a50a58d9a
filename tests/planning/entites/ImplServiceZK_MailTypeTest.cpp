// The mail-template service: its contract, a label used once per category, the field changes, the whole change
// that makes the template this product's alone, the enumerations' range, the deletion and the remote guard.
#include "planning/entites/ImplServiceZK_MailType.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "planning/schema/TableZK_MailType.h"

namespace korvo::tests {
namespace {

class ServiceMailType : public EntitesServies {
 protected:
  uint32_t MailType(TypeCategorieModeleMail ACategorie, const std::string& ALibelle) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      std::ignore = Service->Creer(OCMT_Utilisateur, ACategorie, ALibelle, "Objet", "Corps",
                                   OptionVisibiliteMessage(OVM_Etudiants), n);
    });
    return n;
  }
  const TypeMailTypeCP& Contenu(uint32_t AMailType) { return *Xi->XiMailType->Contenu(AMailType); }

  TRef<IServiceMailType> Service{korvo::ServiceMailType(*Liste)};
};

TEST_F(ServiceMailType, ContratEtAccesseurs) {
  TXiMailType* xi = Xi->XiMailType;
  VerifierContrat<IServiceMailType>(
      "{B39AD632-1A0F-48D9-BC6D-C7F1D9CF3F73}",
      {"ModifierLibelle", "ModifierObjet", "ModifierTexte", "Supprimer", "Creer", "Modifier"},
      {{"ModifierLibelle", "ANumeroMailType", xi},
       {"ModifierObjet", "ANumeroMailType", xi},
       {"ModifierTexte", "ANumeroMailType", xi},
       {"Supprimer", "ANumeroMailType", xi},
       {"Creer", "ANumeroCree", xi},
       {"Modifier", "ANumeroMailType", xi}});
  EXPECT_EQ(IServiceMailTypeCP::IID.EnChaine(), "{154740FA-D5EC-432A-9C2C-03720BC61CDE}");
  EXPECT_EQ(InfoServiceInvocable<IServiceMailTypeCP>()->GetNombreMethodes(), 3 + 4);
  ASSERT_NE(dynamic_cast<TServiceMailType*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceMailType(*Xi).get(), Service.get());
  // Registered alone, for the planning client; the product-independent level is not.
  EXPECT_EQ(Liste->GetProxy(IServiceMailType::IID)->TypesClients(), MasqueClientsPlanning);
  EXPECT_FALSE(Liste->ProxyRecense(IServiceMailTypeCP::IID));
}

TEST_F(ServiceMailType, CreationEtLibelleParCategorie) {
  const uint32_t a = MailType(CMM_FicheCours, "Rappel");
  const TypeMailTypeCP& m = Contenu(a);
  EXPECT_EQ(m._Categorie, CMM_FicheCours);
  EXPECT_EQ(m._OrigineCreation, OCMT_Utilisateur);
  EXPECT_EQ(m.Libelle, "Rappel");
  EXPECT_EQ(m.Objet, "Objet");
  EXPECT_EQ(m.Texte, "Corps");
  EXPECT_EQ(m.ProduitsUtilisateurs, 16);
  EXPECT_EQ(m._OptionsVisibilite, OptionVisibiliteMessage(OVM_Etudiants));
  // The same label in another category: accepted; in the same one: refused.
  const uint32_t b = MailType(CMM_Annulation, "Rappel");
  EXPECT_NE(b, 0u);
  uint32_t n = 0;
  VerifierRefus(
      Xi->XiMailType,
      {{"même catégorie",
        [&] { std::ignore = Service->Creer(OCMT_Utilisateur, CMM_FicheCours, "Rappel", "", "", 0, n); },
        "Exception: Erreur : création de l'article impossible"},
       {"catégorie hors limites",
        [&] {
          std::ignore = Service->Creer(OCMT_Utilisateur, static_cast<TypeCategorieModeleMail>(4), "X", "", "", 0, n);
        },
        "Exception: Valeur hors limites"},
       {"origine hors limites",
        [&] {
          std::ignore = Service->Modifier(a, static_cast<TypeOrigineCreationMailType>(1), CMM_Divers, "X", "", "", 0);
        },
        "Exception: Valeur hors limites"},
       {"modification complète vers un libellé pris",
        [&] { std::ignore = Service->Modifier(b, OCMT_Utilisateur, CMM_FicheCours, "Rappel", "", "", 0); },
        "Exception: Erreur : modification de l'article impossible"},
       {"inexistant", [&] { std::ignore = Service->ModifierObjet(b + 50, "x"); }, "Exception: Article inexistant"}});
}

TEST_F(ServiceMailType, ModificationsEtSuppression) {
  const uint32_t a = MailType(CMM_Divers, "Info");
  EXPECT_EQ(Refus([&] { std::ignore = Service->ModifierLibelle(a, "Infos"); }), "");
  EXPECT_EQ(Refus([&] { std::ignore = Service->ModifierObjet(a, "Sujet"); }), "");
  EXPECT_EQ(Refus([&] { std::ignore = Service->ModifierTexte(a, "Bonjour"); }), "");
  EXPECT_EQ(Contenu(a).Libelle, "Infos");
  EXPECT_EQ(Contenu(a).Objet, "Sujet");
  EXPECT_EQ(Contenu(a).Texte, "Bonjour");
  // A row shared with other products: the whole change makes it this product's alone.
  AppelEnTransaction(*Xi, [&] {
    TypeMailTypeCP m = Contenu(a);
    m.ProduitsUtilisateurs = ProduitsMessage(1) | ProduitsMessage(2) | ProduitsMessage(4);
    Xi->XiMailType->ModifierArticle(a, m);
  });
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] {
    r = Service->Modifier(a, OCMT_Utilisateur, CMM_DemandeResa, "Résa", "O", "T", OptionVisibiliteMessage(OVM_Client));
  });
  EXPECT_FALSE(r);
  const TypeMailTypeCP& m = Contenu(a);
  EXPECT_EQ(m.ProduitsUtilisateurs, ProduitsMessage(ProduitMessageZK));
  EXPECT_EQ(m._Categorie, CMM_DemandeResa);
  EXPECT_EQ(m.Libelle, "Résa");
  EXPECT_EQ(m.Objet, "O");
  EXPECT_EQ(m.Texte, "T");
  EXPECT_EQ(m._OptionsVisibilite, OptionVisibiliteMessage(OVM_Client));
  EXPECT_EQ(Refus([&] { std::ignore = Service->Supprimer(a); }), "");
  EXPECT_FALSE(Xi->XiMailType->ArticleExiste(a));
  EXPECT_EQ(Refus([&] { std::ignore = Service->Supprimer(a); }), "Exception: Article inexistant");
}

TEST_F(ServiceMailType, GardeDistante) {
  const uint32_t a = MailType(CMM_Divers, "Info");
  const auto avant = Articles(Xi->XiMailType);
  uint32_t n = 0;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création",
       [&] { std::ignore = Distant<IServiceMailType>()->Creer(OCMT_Utilisateur, CMM_Divers, "B", "", "", 0, n); }},
      {"modification",
       [&] { std::ignore = Distant<IServiceMailType>()->Modifier(a, OCMT_Utilisateur, CMM_Divers, "B", "", "", 0); }},
      {"libellé", [&] { std::ignore = Distant<IServiceMailType>()->ModifierLibelle(a, "B"); }},
      {"suppression", [&] { std::ignore = Distant<IServiceMailType>()->Supprimer(a); }},
  };
  Connecter(Consultation);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
  }
  EXPECT_EQ(Articles(Xi->XiMailType), avant);
  Connecter(Modification);
  std::ignore = Distant<IServiceMailType>()->Creer(OCMT_Utilisateur, CMM_Annulation, "B", "S", "T", 0, n);
  EXPECT_EQ(Contenu(n).Libelle, "B");
  EXPECT_EQ(Contenu(n)._Categorie, CMM_Annulation);
}

}  // namespace
}  // namespace korvo::tests
