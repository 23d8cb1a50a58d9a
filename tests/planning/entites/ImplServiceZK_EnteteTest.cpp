// The letterhead service: its contract, a new letterhead's defaults, the single-field and per-line changes (an index
// out of range does nothing), the whole-record creation and change, the deletions around the principal letterhead,
// the storage converters' entry and the remote guard.
#include "planning/entites/ImplServiceZK_Entete.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/services/SerialisateurArticle.h"
#include "planning/stockage/NetTableZK_Lettres.h"

namespace korvo::tests {
namespace {

class ServiceEntete : public EntitesServies {
 protected:
  // The principal letterhead, made as the stored base makes it when it verifies its initial articles.
  ServiceEntete() {
    AppelEnTransaction(
        *Xi, [&] { korvo::Creer<TGestionnaireArticlesInitiauxEntete>(Xi.get())->VerifierArticlesParDefaut(false); });
  }
  uint32_t Entete(const std::string& ALibelle) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(ALibelle, n); });
    return n;
  }
  const TypeEnteteCP& Contenu(uint32_t AEntete) { return *Xi->XiEntete->Contenu(AEntete); }
  uint32_t Principal() const { return Xi->XiEntete->NumeroEntetePrincipal; }

  TRef<IServiceEntete> Service{korvo::ServiceEntete(*Liste)};
};

TEST_F(ServiceEntete, ContratEtAccesseurs) {
  TXiEntete* xi = Xi->XiEntete;
  const std::vector<const char*> cp = {"Creer",
                                       "ModifierLibelle",
                                       "ModifierAfficherLeLogo",
                                       "ModifierTailleR",
                                       "ModifierTailleB",
                                       "ModifierAfficherLeTexte",
                                       "ModifierProportions",
                                       "ModifierAffichageADroite",
                                       "ModifierAffichageCadre",
                                       "ModifierTexte",
                                       "ModifierAutorisationTexte",
                                       "ModifierPolice",
                                       "ModifierHeight",
                                       "ModifierStyle",
                                       "ModifierCouleur",
                                       "ModifierAlignementTexte",
                                       "ModifierLogo",
                                       "SupprimerLogo",
                                       "_Supprimer",
                                       "_SupprimerTableau",
                                       "CreerSurModele",
                                       "ModifierSurModele"};
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceEntete>();
  ASSERT_EQ(info->GetNombreMethodes(), 3 + 24);
  for (size_t i = 0; i < cp.size(); ++i)
    EXPECT_EQ(info->GetInfoMethodeDIndice(static_cast<int32_t>(3 + i))->FNom, cp[i]);
  EXPECT_EQ(info->GetInfoMethodeDIndice(25)->FNom, "Supprimer");
  EXPECT_EQ(info->GetInfoMethodeDIndice(26)->FNom, "SupprimerTableau");
  EXPECT_EQ(IServiceEntete::IID.EnChaine(), "{2B3E4AD7-6716-4BB4-910B-E07320A3D785}");
  EXPECT_EQ(IServiceEnteteCP::IID.EnChaine(), "{A96F5354-8DD4-426F-B87C-6CF60A337002}");
  EXPECT_EQ(InfoServiceInvocable<IServiceEnteteCP>()->GetNombreMethodes(), 3 + 22);
  VerifierDeclarationsNumeros(info.get(), {{"Creer", "ANumeroCree", xi},
                                           {"ModifierTexte", "ANumeroEntete", xi},
                                           {"SupprimerLogo", "ANumeroEntete", xi},
                                           {"_Supprimer", "ANumeroEntete", xi},
                                           {"ModifierSurModele", "ANumeroEntete", xi},
                                           {"Supprimer", "ANumeroEntete", xi},
                                           {"_SupprimerTableau", "ATableauEntetes.Elements", xi},
                                           {"SupprimerTableau", "ATableauEntetes.Elements", xi},
                                           {"CreerSurModele", "ANumeroCree", xi}});
  for (const char* m : {"CreerSurModele", "ModifierSurModele"}) {
    SCOPED_TRACE(m);
    TypeListeDescripteurs descripteurs;
    ASSERT_TRUE(info->GetInfoMethodeDeNom(m)->GetListeInfoParametreDeNom("AEntete", descripteurs));
    EXPECT_NE(dynamic_cast<TSerialisateurArticle*>(descripteurs.front()->FSerialisateur.get()), nullptr);
  }
  ASSERT_NE(dynamic_cast<TServiceEntete*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceEntete(*Xi).get(), Service.get());
  // Registered alone, for the planning client; the product-independent level is not.
  EXPECT_EQ(Liste->GetProxy(IServiceEntete::IID)->TypesClients(), MasqueClientsPlanning);
  EXPECT_FALSE(Liste->ProxyRecense(IServiceEnteteCP::IID));
  // The stored base changes older letterheads through it.
  EXPECT_EQ(Net->GetServiceEntete(), static_cast<IStockageEntete*>(dynamic_cast<TServiceEntete*>(Service.get())));
}

TEST_F(ServiceEntete, ValeursParDefautDUnNouvelEntete) {
  const uint32_t n = Entete("Lycée");
  const TypeEnteteCP& e = Contenu(n);
  EXPECT_EQ(e.Libelle, "Lycée");
  EXPECT_EQ(e.OrigineCreation, OCE_Utilisateur);
  EXPECT_EQ(e.Height, (std::array<uint16_t, 5>{9, 9, 8, 8, 8}));
  EXPECT_EQ(e.Style, (std::array<uint16_t, 5>{2, 2, 0, 1, 0}));
  EXPECT_EQ(e.TailleR, 84u);
  EXPECT_EQ(e.TailleB, 84u);
  EXPECT_EQ(e.AutorisationTexte, (std::array<bool, 5>{true, true, true, true, true}));
  EXPECT_TRUE(e.AfficherLeLogo && e.AfficherLeTexte && e.Proportions && e.AffichageADroite && e.AffichageCadre);
  EXPECT_EQ(e.Couleur, (std::array<TColor, 5>{}));
  EXPECT_EQ(e.AlignementTexte, at_Gauche);
  EXPECT_TRUE(e.Logo.empty());
  // The principal letterhead of the base.
  ASSERT_NE(Principal(), 0u);
  EXPECT_EQ(Contenu(Principal()).OrigineCreation, OCE_Pre_Principal);
  EXPECT_EQ(Contenu(Principal()).Libelle, "Principal");
  // A label already used: refused by the table.
  uint32_t cree = 0;
  EXPECT_EQ(Refus([&] { Service->Creer("Lycée", cree); }), "Exception: Erreur : création de l'article impossible");
}

TEST_F(ServiceEntete, ModificationsChampParChamp) {
  const uint32_t n = Entete("Lycée");
  const std::vector<uint8_t> logo = {0xFF, 0xD8, 0xFF, 0xD9};
  const struct {
    const char* Cas;
    std::function<void()> Appel;
    std::function<bool(const TypeEnteteCP&)> Attendu;
  } cas[] = {
      {"libellé", [&] { Service->ModifierLibelle(n, "Collège"); }, [](auto& e) { return e.Libelle == "Collège"; }},
      {"logo affiché", [&] { Service->ModifierAfficherLeLogo(n, false); }, [](auto& e) { return !e.AfficherLeLogo; }},
      {"taille R", [&] { Service->ModifierTailleR(n, 120); }, [](auto& e) { return e.TailleR == 120; }},
      {"taille B", [&] { Service->ModifierTailleB(n, 60); }, [](auto& e) { return e.TailleB == 60; }},
      {"texte affiché", [&] { Service->ModifierAfficherLeTexte(n, false); },
       [](auto& e) { return !e.AfficherLeTexte; }},
      {"proportions", [&] { Service->ModifierProportions(n, false); }, [](auto& e) { return !e.Proportions; }},
      {"à droite", [&] { Service->ModifierAffichageADroite(n, false); }, [](auto& e) { return !e.AffichageADroite; }},
      {"cadre", [&] { Service->ModifierAffichageCadre(n, false); }, [](auto& e) { return !e.AffichageCadre; }},
      {"texte 5", [&] { Service->ModifierTexte(n, 5, "69000 Lyon"); },
       [](auto& e) { return e.Texte[4] == "69000 Lyon"; }},
      {"autorisation 1", [&] { Service->ModifierAutorisationTexte(n, 1, false); },
       [](auto& e) { return !e.AutorisationTexte[0]; }},
      {"police 2", [&] { Service->ModifierPolice(n, 2, "Arial"); }, [](auto& e) { return e.Police[1] == "Arial"; }},
      {"hauteur 3", [&] { Service->ModifierHeight(n, 3, 14); }, [](auto& e) { return e.Height[2] == 14; }},
      {"style 4", [&] { Service->ModifierStyle(n, 4, 3); }, [](auto& e) { return e.Style[3] == 3; }},
      {"couleur 2", [&] { Service->ModifierCouleur(n, 2, 0xFF0000); },
       [](auto& e) { return e.Couleur[1] == 0xFF0000; }},
      {"alignement", [&] { Service->ModifierAlignementTexte(n, at_Droit); },
       [](auto& e) { return e.AlignementTexte == at_Droit; }},
      {"logo", [&] { Service->ModifierLogo(n, logo); }, [&](auto& e) { return e.Logo == logo; }},
      {"logo retiré", [&] { Service->SupprimerLogo(n); }, [](auto& e) { return e.Logo.empty(); }},
      {"logo vide",
       [&] {
         Service->ModifierLogo(n, logo);
         Service->ModifierLogo(n, {});
       },
       [](auto& e) { return e.Logo.empty(); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    TypeEnteteCP avant = Contenu(n);
    EXPECT_EQ(Refus(c.Appel), "");
    const TypeEnteteCP& apres = Contenu(n);
    EXPECT_TRUE(c.Attendu(apres));
    EXPECT_EQ(apres.Ident, avant.Ident);
  }
  // A missing letterhead: "Article inexistant", for a field and for a line in range.
  EXPECT_EQ(Refus([&] { Service->ModifierTailleR(n + 50, 1); }), "Exception: Article inexistant");
  EXPECT_EQ(Refus([&] { Service->ModifierTexte(n + 50, 1, "x"); }), "Exception: Article inexistant");
}

// An index out of range does nothing and reports nothing, even for a letterhead that does not exist.
TEST_F(ServiceEntete, IndexHorsLimitesSansEffet) {
  const uint32_t n = Entete("Lycée");
  const struct {
    const char* Cas;
    std::function<void(uint32_t)> Appel;
  } cas[] = {
      {"texte 0", [&](uint32_t e) { Service->ModifierTexte(e, 0, "x"); }},
      {"texte 6", [&](uint32_t e) { Service->ModifierTexte(e, 6, "x"); }},
      {"autorisation 6", [&](uint32_t e) { Service->ModifierAutorisationTexte(e, 6, false); }},
      {"police 3", [&](uint32_t e) { Service->ModifierPolice(e, 3, "Arial"); }},
      {"police 0", [&](uint32_t e) { Service->ModifierPolice(e, 0, "Arial"); }},
      {"hauteur 6", [&](uint32_t e) { Service->ModifierHeight(e, 6, 1); }},
      {"style 0", [&](uint32_t e) { Service->ModifierStyle(e, 0, 1); }},
      {"couleur 6", [&](uint32_t e) { Service->ModifierCouleur(e, 6, 1); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    VerifierRefus(Xi->XiEntete, {{"existant", [&] { c.Appel(n); }, ""}, {"inexistant", [&] { c.Appel(n + 50); }, ""}});
  }
}

TEST_F(ServiceEntete, CreationEtModificationSurModele) {
  TypeEnteteCP modele;
  Xi->XiEntete->InitialiserArticle(modele);
  modele.Libelle = "Modèle";
  modele.Texte = {"a", "b", "c", "d", "e"};
  modele.Logo = {1, 2, 3};
  modele.TailleR = 7;
  uint32_t n = 0;
  AppelEnTransaction(*Xi, [&] { Service->CreerSurModele(modele, n); });
  EXPECT_EQ(Contenu(n).Texte, modele.Texte);
  EXPECT_EQ(Contenu(n).Logo, modele.Logo);
  EXPECT_EQ(Contenu(n).TailleR, 7u);
  const uint32_t ident = Contenu(n).Ident;
  // The caller's identifier is replaced by the stored one.
  TypeEnteteCP autre = Contenu(n);
  autre.Ident = ident + 1000;
  autre.Libelle = "Autre";
  autre.Style = {1, 1, 1, 1, 1};
  AppelEnTransaction(*Xi, [&] { Service->ModifierSurModele(n, autre); });
  EXPECT_EQ(autre.Ident, ident);
  EXPECT_EQ(Contenu(n).Ident, ident);
  EXPECT_EQ(Contenu(n).Libelle, "Autre");
  EXPECT_EQ(Contenu(n).Style, autre.Style);
  EXPECT_EQ(Refus([&] { Service->ModifierSurModele(n + 50, autre); }), "Exception: Article inexistant");
  // Through the network, the record crosses in its stored form.
  Connecter(Modification);
  TypeEnteteCP distant = Contenu(n);
  distant.Libelle = "Distant";
  distant.Ident = 0;
  Distant<IServiceEntete>()->ModifierSurModele(n, distant);
  EXPECT_EQ(Contenu(n).Libelle, "Distant");
  EXPECT_EQ(Contenu(n).Ident, ident);
  distant.Libelle = "Distant 2";
  uint32_t cree = 0;
  Distant<IServiceEntete>()->CreerSurModele(distant, cree);
  EXPECT_EQ(Contenu(cree).Libelle, "Distant 2");
  EXPECT_EQ(Contenu(cree).Texte, modele.Texte);
}

TEST_F(ServiceEntete, SuppressionsEtEntetePrincipal) {
  const uint32_t a = Entete("A"), b = Entete("B"), c = Entete("C");
  // The principal letterhead is refused by every deletion.
  VerifierRefus(Xi->XiEntete,
                {{"_Supprimer", [&] { Service->_Supprimer(Principal()); }, "TResultatBaseArticleParDefaut"},
                 {"Supprimer", [&] { Service->Supprimer(Principal()); }, "TResultatBaseArticleParDefaut"},
                 {"inexistant", [&] { Service->_Supprimer(c + 50); }, "Exception: Article inexistant"}});
  // The principal letterhead and another in one batch: one deleted, one failure, for either level.
  const struct {
    const char* Niveau;
    std::function<TRef<IResultat>(uint32_t)> Supprimer;
  } niveaux[] = {
      {"_SupprimerTableau",
       [&](uint32_t n) {
         return Service->_SupprimerTableau({Principal(), n}, OOT_ContinuerSiErreur);
       }},
      {"SupprimerTableau",
       [&](uint32_t n) {
         return Service->SupprimerTableau({Principal(), n}, OOT_ContinuerSiErreur);
       }},
  };
  for (const auto& v : niveaux) {
    SCOPED_TRACE(v.Niveau);
    const uint32_t n = std::string(v.Niveau) == "SupprimerTableau" ? b : a;
    TRef<IResultat> r;
    AppelEnTransaction(*Xi, [&] { r = v.Supprimer(n); });
    const TBilanTableau bilan(r);
    EXPECT_EQ(bilan.Succes, 1);
    EXPECT_EQ(bilan.Echecs, std::vector<uint32_t>{Principal()});
    EXPECT_TRUE(bilan.Erreur);
    EXPECT_FALSE(Xi->XiEntete->ArticleExiste(n));
    EXPECT_TRUE(Xi->XiEntete->ArticleExiste(Principal()));
  }
  // The two single deletions do the same.
  EXPECT_EQ(Refus([&] { Service->Supprimer(c); }), "");
  EXPECT_FALSE(Xi->XiEntete->ArticleExiste(c));
  // The principal letterhead is modified like another.
  EXPECT_EQ(Refus([&] { Service->ModifierTexte(Principal(), 1, "Lycée Jean Moulin"); }), "");
  EXPECT_EQ(Contenu(Principal()).Texte[0], "Lycée Jean Moulin");
}

// The storage converters' change: in a transaction of its own, the stored identifier kept, a refusal answered.
TEST_F(ServiceEntete, ModificationDesConvertisseurs) {
  const uint32_t a = Entete("A"), b = Entete("B");
  IStockageEntete* stockage = Net->GetServiceEntete();
  ASSERT_NE(stockage, nullptr);
  TypeEnteteCP modele = Contenu(a);
  modele.Logo = {9, 9};
  modele.Ident = 0;
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = stockage->ModifierSurModele(a, modele); });
  EXPECT_FALSE(r);
  EXPECT_EQ(Contenu(a).Logo, modele.Logo);
  EXPECT_NE(Contenu(a).Ident, 0u);
  // A label taken: the table refuses it as an exception, which goes on.
  modele.Libelle = "B";
  EXPECT_NE(Refus([&] { r = stockage->ModifierSurModele(a, modele); }), "");
  EXPECT_EQ(Contenu(a).Libelle, "A");
  EXPECT_EQ(Contenu(b).Libelle, "B");
}

TEST_F(ServiceEntete, GardeDistante) {
  const uint32_t a = Entete("A");
  const auto avant = Articles(Xi->XiEntete);
  uint32_t n = 0;
  TypeEnteteCP modele = Contenu(a);
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création", [&] { Distant<IServiceEntete>()->Creer("B", n); }},
      {"libellé", [&] { Distant<IServiceEntete>()->ModifierLibelle(a, "B"); }},
      {"ligne", [&] { Distant<IServiceEntete>()->ModifierTexte(a, 1, "x"); }},
      {"modèle", [&] { Distant<IServiceEntete>()->ModifierSurModele(a, modele); }},
      {"suppression", [&] { Distant<IServiceEntete>()->_Supprimer(a); }},
      {"suppression ZK", [&] { Distant<IServiceEntete>()->Supprimer(a); }},
  };
  Connecter(Consultation);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
  }
  VerifierTousRefuses(Distant<IServiceEntete>()->SupprimerTableau({a}, OOT_ContinuerSiErreur), {a});
  EXPECT_EQ(Articles(Xi->XiEntete), avant);
  Connecter(Modification);
  Distant<IServiceEntete>()->ModifierLibelle(a, "B");
  EXPECT_EQ(Contenu(a).Libelle, "B");
}

}  // namespace
}  // namespace korvo::tests
