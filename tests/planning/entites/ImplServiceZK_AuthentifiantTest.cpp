// The credentials service: its contract, the fingerprint cleared only by a whole write, passwords stored sealed
// whatever form they are sent in, the date of a password change, the storage adapters' creation going through it,
// and remote callers held to an administrator.
#include "planning/entites/ImplServiceZK_Authentifiant.h"

#include <gtest/gtest.h>

#include <string>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/services/ResultatDebug.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo::tests {
namespace {

TypeMotDePasseChiffre Reversible(const std::string& AClair) {
  TypeMotDePasseChiffre m;
  m.Affecter(AClair);
  return m;
}

class ServiceAuthentifiant : public EntitesServies {
 protected:
  ServiceAuthentifiant() {
    AppelEnTransaction(*Xi, [&] { Eleve = P->Eleve("Sand"); });
  }
  uint32_t Creer(const std::string& ALogin, const TypeMotDePasseChiffre& AMotDePasse,
                 TypeGenreAuthentifiant AGenre = GAut_CAS) {
    uint32_t n = 0;
    AppelEnTransaction(
        *Xi, [&] { Service->Creer(Eleve, GConnex_Eleve, AGenre, TypeLoginChiffre::De(ALogin), AMotDePasse, n); });
    return n;
  }
  const TypeAuthentifiant& Lu(uint32_t ANumero) { return *Xi->XiAuthentifiant->Contenu(ANumero); }
  // A fingerprint written straight into the table, as an older base may hold one.
  void Empreinte(uint32_t ANumero) {
    AppelEnTransaction(*Xi, [&] {
      TypeAuthentifiant a = Lu(ANumero);
      a.MD5MotDePasse.Valeur.fill(0xAB);
      Xi->XiAuthentifiant->ModifierArticle(ANumero, a);
    });
  }
  TRef<IServiceAuthentifiant> Service{korvo::ServiceAuthentifiant(*Liste)};
  uint32_t Eleve = 0;
};

TEST_F(ServiceAuthentifiant, ContratEtAccesseurs) {
  TXiAuthentifiant* xi = Xi->XiAuthentifiant;
  VerifierContrat<IServiceAuthentifiant>(
      "{1159119B-235C-44B1-9089-8697D7037947}",
      {"Creer", "Modifier", "ModifierLogin", "ModifierMotDePasse", "ModifierMasquerMotDePasse", "ModifierDateModifMDP",
       "FaireSurChangement", "Supprimer", "SupprimerTableau"},
      {{"Creer", "ANumeroCree", xi},
       {"Modifier", "ANumeroAuthentifiant", xi},
       {"ModifierLogin", "ANumeroAuthentifiant", xi},
       {"ModifierMotDePasse", "ANumeroAuthentifiant", xi},
       {"ModifierMasquerMotDePasse", "ANumeroAuthentifiant", xi},
       {"ModifierDateModifMDP", "ANumeroAuthentifiant", xi},
       {"FaireSurChangement", "ANumeroOldAuthentifiant", xi},
       {"FaireSurChangement", "ANumeroNewAuthentifiant", xi},
       {"Supprimer", "ANumeroAuthentifiant", xi},
       {"SupprimerTableau", "ATableauAuthentifiant.Elements", xi}});
  ASSERT_NE(dynamic_cast<TServiceAuthentifiant*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceAuthentifiant(*Xi).get(), Service.get());
  // The storage adapters' service of the base is this one.
  EXPECT_EQ(dynamic_cast<TServiceAuthentifiant*>(&TServicesStockageZK::DeLaBase(Xi.get()).ServiceAuthentifiant()),
            dynamic_cast<TServiceAuthentifiant*>(Service.get()));
}

TEST_F(ServiceAuthentifiant, CreationEtModificationsChampParChamp) {
  const uint32_t n = Creer("sand", Reversible("Secret1"));
  ASSERT_NE(n, 0u);
  EXPECT_EQ(Lu(n).NumeroIndividu, Eleve);
  EXPECT_EQ(Lu(n).GenreConnexion, GConnex_Eleve);
  EXPECT_EQ(Lu(n).GenreAuthentifiant, GAut_CAS);
  EXPECT_EQ(Lu(n).Login.ValeurEnClair(), "sand");
  EXPECT_EQ(Lu(n).MD5MotDePasse, TypeEmpreinteMD5());
  EXPECT_EQ(Refus([&] { Service->ModifierMasquerMotDePasse(n, true); }), "");
  EXPECT_TRUE(Lu(n).MasquerMDP);
  EXPECT_EQ(Refus([&] { Service->ModifierDateModifMDP(n, TDateTime(45000.5)); }), "");
  EXPECT_EQ(Lu(n).DateModifMDP, TDateTime(45000.5));
  EXPECT_EQ(Refus([&] { Service->ModifierMotDePasse(n, Reversible("Autre2"), false); }), "");
  EXPECT_EQ(Lu(n).MotDePasse.ValeurEnClair(), "Autre2");
  EXPECT_FALSE(Lu(n).MasquerMDP);
  // Nothing changes for FaireSurChangement.
  const TypeAuthentifiant avant = Lu(n);
  EXPECT_EQ(Refus([&] { Service->FaireSurChangement(n, n); }), "");
  EXPECT_EQ(Lu(n), avant);
  EXPECT_EQ(Refus([&] { Service->Supprimer(n); }), "");
  EXPECT_FALSE(Xi->XiAuthentifiant->ArticleExiste(n));
  for (uint32_t absent : {0u, n}) {
    SCOPED_TRACE(absent);
    EXPECT_EQ(Refus([&] { Service->ModifierLogin(absent, TypeLoginChiffre::De("x")); }),
              "Exception: Article inexistant");
    EXPECT_EQ(Refus([&] { Service->Supprimer(absent); }), "Exception: Article inexistant");
  }
}

// The login or the password alone keep the fingerprint; Creer and Modifier clear it.
TEST_F(ServiceAuthentifiant, EmpreinteGardeeOuEffacee) {
  const uint32_t n = Creer("sand", Reversible("Secret1"));
  Empreinte(n);
  const TypeEmpreinteMD5 empreinte = Lu(n).MD5MotDePasse;
  ASSERT_NE(empreinte, TypeEmpreinteMD5());
  AppelEnTransaction(*Xi, [&] { Service->ModifierLogin(n, TypeLoginChiffre::De("george")); });
  EXPECT_EQ(Lu(n).Login.ValeurEnClair(), "george");
  EXPECT_EQ(Lu(n).MD5MotDePasse, empreinte);
  AppelEnTransaction(*Xi, [&] { Service->ModifierMotDePasse(n, Reversible("Nouveau3"), true); });
  EXPECT_EQ(Lu(n).MD5MotDePasse, empreinte);
  AppelEnTransaction(*Xi, [&] {
    Service->Modifier(n, Eleve, GConnex_Eleve, GAut_CAS, TypeLoginChiffre::De("aurore"), Reversible("Dernier4"), false);
  });
  EXPECT_EQ(Lu(n).Login.ValeurEnClair(), "aurore");
  EXPECT_EQ(Lu(n).MotDePasse.ValeurEnClair(), "Dernier4");
  EXPECT_EQ(Lu(n).MD5MotDePasse, TypeEmpreinteMD5());
}

// Whatever the way in (in the process, from the network, through the storage adapters' service), a reversible
// password is stored sealed and opens to the same text; a sealed one or a verifier is kept; bytes of no form are
// refused.
TEST_F(ServiceAuthentifiant, MotDePasseScelle) {
  const uint32_t local = Creer("a", Reversible("Secret1"));
  Connecter(Utilisateur(base.Groupes()->NumeroGroupeAdministration()));
  uint32_t distant = 0;
  Distant<IServiceAuthentifiant>()->Creer(Eleve, GConnex_Eleve, GAut_Net, TypeLoginChiffre::De("b"),
                                          Reversible("Secret2"), distant);
  uint32_t stockage = 0;
  AppelEnTransaction(*Xi, [&] {
    stockage = TServicesStockageZK::DeLaBase(Xi.get()).ServiceAuthentifiant().Creer(
        P->Eleve("Colette"), GConnex_Eleve, GAut_Net, "c", Reversible("Secret3"));
  });
  const struct {
    uint32_t Numero;
    const char* Clair;
  } cas[] = {{local, "Secret1"}, {distant, "Secret2"}, {stockage, "Secret3"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Clair);
    ASSERT_NE(c.Numero, 0u);
    EXPECT_EQ(Lu(c.Numero).MotDePasse.Forme(), FMP_Scelle);
    EXPECT_EQ(Lu(c.Numero).MotDePasse.ValeurEnClair(), c.Clair);
  }
  Distant<IServiceAuthentifiant>()->ModifierMotDePasse(distant, Reversible("Secret4"), false);
  EXPECT_EQ(Lu(distant).MotDePasse.Forme(), FMP_Scelle);
  EXPECT_EQ(Lu(distant).MotDePasse.ValeurEnClair(), "Secret4");
  TypeMotDePasseChiffre verificateur;
  verificateur.AffecterVerificateur("Secret5");
  AppelEnTransaction(*Xi, [&] { Service->ModifierMotDePasse(local, verificateur, false); });
  EXPECT_EQ(Lu(local).MotDePasse, verificateur);
  // An empty password stays empty.
  AppelEnTransaction(*Xi, [&] { Service->ModifierMotDePasse(local, TypeMotDePasseChiffre(), false); });
  EXPECT_TRUE(Lu(local).MotDePasse.EstVide());
  TypeMotDePasseChiffre inconnu;
  inconnu.FValeurChiffree = {7, 1, 2, 3};
  uint32_t cree = 0;
  VerifierRefus(
      Xi->XiAuthentifiant,
      {{"forme inconnue", [&] { Service->ModifierMotDePasse(local, inconnu, false); },
        "TResultatBaseContexteIncorrect"},
       {"création, forme inconnue",
        [&] { Service->Creer(Eleve, GConnex_Eleve, GAut_Net, TypeLoginChiffre::De("d"), inconnu, cree); },
        "TResultatBaseContexteIncorrect"},
       {"modification, forme inconnue",
        [&] { Service->Modifier(local, Eleve, GConnex_Eleve, GAut_CAS, TypeLoginChiffre::De("a"), inconnu, true); },
        "TResultatBaseContexteIncorrect"}});
}

TEST_F(ServiceAuthentifiant, DateDuMotDePasseActualisee) {
  const uint32_t n = Creer("sand", Reversible("Secret1"));
  AppelEnTransaction(*Xi, [&] { Service->ModifierDateModifMDP(n, TDateTime(100.0)); });
  AppelEnTransaction(*Xi, [&] {
    Service->Modifier(n, Eleve, GConnex_Eleve, GAut_CAS, TypeLoginChiffre::De("sand"), Reversible("Secret2"), false);
  });
  EXPECT_EQ(Lu(n).DateModifMDP, TDateTime(100.0));
  const TDateTime avant = Maintenant();
  AppelEnTransaction(*Xi, [&] {
    Service->Modifier(n, Eleve, GConnex_Eleve, GAut_CAS, TypeLoginChiffre::De("sand"), Reversible("Secret3"), true);
  });
  EXPECT_GE(Lu(n).DateModifMDP - avant, 0.0);
  EXPECT_LE(Lu(n).DateModifMDP - Maintenant(), 0.0);
}

// From the network: a user who may modify the base is refused every operation, an administrator is not; numbers
// that are no credentials fail while the arguments are read.
TEST_F(ServiceAuthentifiant, DistantAdministrateurSeulement) {
  const uint32_t n = Creer("sand", Reversible("Secret1"));
  const uint32_t m = Creer("george", Reversible("Secret2"), GAut_Net);
  const auto avant = Articles(Xi->XiAuthentifiant);
  Connecter(Modification);
  TRef<IServiceAuthentifiant> modif = Distant<IServiceAuthentifiant>();
  uint32_t cree = 0;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"Creer",
       [&] { modif->Creer(Eleve, GConnex_Personnel, GAut_Net, TypeLoginChiffre::De("x"), Reversible("y"), cree); }},
      {"Modifier",
       [&] { modif->Modifier(n, Eleve, GConnex_Eleve, GAut_CAS, TypeLoginChiffre::De("x"), Reversible("y"), true); }},
      {"ModifierLogin", [&] { modif->ModifierLogin(n, TypeLoginChiffre::De("x")); }},
      {"ModifierMotDePasse", [&] { modif->ModifierMotDePasse(n, Reversible("y"), true); }},
      {"ModifierMasquerMotDePasse", [&] { modif->ModifierMasquerMotDePasse(n, true); }},
      {"ModifierDateModifMDP", [&] { modif->ModifierDateModifMDP(n, TDateTime(1.0)); }},
      {"FaireSurChangement", [&] { modif->FaireSurChangement(n, m); }},
      {"Supprimer", [&] { modif->Supprimer(n); }},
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
  VerifierTousRefuses(modif->SupprimerTableau({n, m}, OOT_ContinuerSiErreur), {n, m});
  EXPECT_EQ(Articles(Xi->XiAuthentifiant), avant);

  Connecter(Utilisateur(base.Groupes()->NumeroGroupeAdministration()));
  TRef<IServiceAuthentifiant> admin = Distant<IServiceAuthentifiant>();
  admin->FaireSurChangement(n, m);
  EXPECT_EQ(Articles(Xi->XiAuthentifiant), avant);
  EXPECT_THROW(admin->FaireSurChangement(4242, 4243), Exception);
  EXPECT_THROW(admin->FaireSurChangement(n, 4243), Exception);
  admin->ModifierLogin(n, TypeLoginChiffre::De("aurore"));
  EXPECT_EQ(Lu(n).Login.ValeurEnClair(), "aurore");
  EXPECT_FALSE(admin->SupprimerTableau({n, m}, OOT_AnnulerSiErreur));
  EXPECT_FALSE(Xi->XiAuthentifiant->ArticleExiste(n));
  EXPECT_FALSE(Xi->XiAuthentifiant->ArticleExiste(m));
}

}  // namespace
}  // namespace korvo::tests
