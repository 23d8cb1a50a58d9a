// The logins' view of a real user base: users by login and identifier, rights and assignment on the served data
// server as stored, the password check against the stored verifier (and what is refused as a received password),
// checks that run on another thread while the main loop changes the base, and a data server's logins over the network
// against the registered user base.
#include <gtest/gtest.h>

#include <thread>

#include "BancReseau.h"
#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/ReseauKorvo/SourceUtilisateursBaseUTI.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"

namespace korvo::tests {
namespace {

constexpr const char* kMotDePasse = "Juste-1";

TypeMotDePasseChiffre Reversible(std::string_view clair) {
  TypeMotDePasseChiffre m;
  m.Affecter(clair);
  return m;
}

TypeCredentiel Credentiel(const TypeMotDePasseChiffre& m) { return {m.FValeurChiffree, m.FModeComparaison}; }

// The initial articles of a user base, a second data server, and users in each kind of group: "adupont"
// (modification, the only one with a password), "bconsult" (consultation), "crestreint" (restricted modification),
// "ddirection" (administration), "eailleurs" (assigned on the other data server only), "ffermee" (a group that may
// not connect with the planning client).
class SourceUtilisateursBase : public ::testing::Test {
 protected:
  SourceUtilisateursBase() {
    base->CreerArticlesInitiaux(false);
    Serveur = base.Serveurs()->NumeroServeurNonSupprimable();
    base.Serveurs()->SetMonoServeur(false);
    base.Service<IServiceServeurDonnees>()->Creer("Autre", Autre);
    base.Serveurs()->SetMonoServeur(true);
    TypeConnexionAutoriseeGenreClientMetier fermee, ouverte;
    ouverte[GCM_VESK] = true;
    TypeDroitsGenreClientMetier droits;
    uint32_t restreint = 0, ferme = 0;
    base.Service<IServiceGroupeUtilisateurs>()->Creer(GA_ModifRestreinte, "Restreint", ouverte, droits, restreint);
    base.Service<IServiceGroupeUtilisateurs>()->Creer(GA_Modif, "Fermé", fermee, droits, ferme);
    TXiGroupeUtilisateurs* groupes = base.Groupes();
    Ajouter("adupont", Serveur, groupes->NumeroDeNom("Modification"));
    Ajouter("bconsult", Serveur, groupes->NumeroDeNom("Consultation"));
    Ajouter("crestreint", Serveur, restreint);
    Ajouter("ddirection", Serveur, groupes->NumeroGroupeAdministration());
    Ajouter("eailleurs", Autre, groupes->NumeroDeNom("Modification"));
    Ajouter("ffermee", Serveur, ferme);
    base.Service<IServiceUtilisateur>()->ModifierMotDePasse(Numero("adupont"), Reversible(kMotDePasse));
  }
  void Ajouter(const std::string& login, uint32_t serveur, uint32_t groupe) {
    uint32_t numero = 0, affectation = 0;
    base.Service<IServiceUtilisateur>()->Creer("", login, "", TypeLoginChiffre::De(login), GU_Standard, numero);
    ASSERT_NE(numero, 0u) << login;
    base.Service<IServiceAffectationUtilisateur>()->Creer(serveur, numero, groupe, affectation);
    ASSERT_NE(affectation, 0u) << login;
  }
  uint32_t Numero(const std::string& login) { return base.Utilisateurs()->NumeroDeLogin(TypeLoginChiffre::De(login)); }
  // The check prepared for `numero` with that received value, run here; nullopt when none was prepared (refused).
  std::optional<bool> Verifier(uint32_t numero, const TypeCredentiel& recu) {
    std::function<bool()> verification = source->PreparerVerification(numero, recu);
    if (!verification) return std::nullopt;
    return verification();
  }

  DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  TBaseUTIEssai base;
  uint32_t Serveur = 0, Autre = 0;
  TRef<TSourceUtilisateursBaseUTI> source{CreerRef<TSourceUtilisateursBaseUTI>(base.Xi.get())};
};

TEST_F(SourceUtilisateursBase, UtilisateursParLoginEtParIdent) {
  const uint32_t dupont = Numero("adupont");
  ASSERT_NE(dupont, 0u);
  // Case and accents are ignored, as the login index does.
  EXPECT_EQ(source->NumeroDeLogin("adupont"), dupont);
  EXPECT_EQ(source->NumeroDeLogin("ADupont"), dupont);
  EXPECT_EQ(source->NumeroDeLogin("inconnu"), 0u);
  EXPECT_EQ(source->NumeroDeLogin(""), 0u);
  TypeUtilisateurConnexion fiche;
  ASSERT_TRUE(source->LireUtilisateur(dupont, fiche));
  EXPECT_EQ(fiche.Login, "adupont");
  EXPECT_EQ(fiche.GenreUtilisateur, GUC_Standard);
  EXPECT_EQ(fiche.Ident, base.Utilisateurs()->Contenu(dupont)->Ident);
  EXPECT_EQ(source->NumeroDIdent(fiche.Ident), dupont);
  EXPECT_EQ(source->NumeroDIdent(0), 0u);
  EXPECT_FALSE(source->LireUtilisateur(0, fiche));
  EXPECT_FALSE(source->LireUtilisateur(9999, fiche));
  ASSERT_TRUE(source->LireUtilisateur(source->NumeroSuperUtilisateur(), fiche));
  EXPECT_EQ(fiche.Login, "SPR");
  EXPECT_EQ(fiche.GenreUtilisateur, GUC_SuperUtilisateur);
  ASSERT_TRUE(source->LireUtilisateur(source->NumeroInvite(), fiche));
  EXPECT_EQ(fiche.Login, "INV");
  EXPECT_EQ(fiche.GenreUtilisateur, GUC_Invite);
}

TEST_F(SourceUtilisateursBase, DroitsEtAffectationCommeEnregistres) {
  struct TCas {
    const char* Login;
    TypeStatutConnection Statut;
    bool Administrateur, Affecte, Connexion;
  };
  const std::vector<TCas> cas{
      {"SPR", AutoriseModif, true, true, true},
      {"adupont", AutoriseModif, false, true, true},
      {"bconsult", AutoriseConsult, false, true, true},
      {"crestreint", AutoriseModifRestreinte, false, true, true},
      {"ddirection", AutoriseModif, true, true, true},
      // Assigned on another data server only: nothing here.
      {"eailleurs", AutoriseConsult, false, false, true},
      {"ffermee", AutoriseModif, false, true, false},
  };
  for (const TCas& c : cas) {
    const uint32_t n = Numero(c.Login);
    ASSERT_NE(n, 0u) << c.Login;
    EXPECT_EQ(source->StatutAutorise(n), c.Statut) << c.Login;
    EXPECT_EQ(source->EstAdministrateur(n), c.Administrateur) << c.Login;
    EXPECT_EQ(source->EstAffecte(n), c.Affecte) << c.Login;
    EXPECT_EQ(source->ConnexionAutorisee(n), c.Connexion) << c.Login;
  }
  // An unknown number has nothing.
  EXPECT_EQ(source->StatutAutorise(9999), AutoriseConsult);
  EXPECT_FALSE(source->EstAdministrateur(9999) || source->EstAffecte(9999) || source->ConnexionAutorisee(9999));
  // Rights follow the base: the assignment moved to the administration group.
  const uint32_t dupont = Numero("adupont");
  base.Service<IServiceAffectationUtilisateur>()->ModifierGroupe(base.Affectations()->AffectationDe(dupont, Serveur),
                                                                 base.Groupes()->NumeroGroupeAdministration());
  EXPECT_TRUE(source->EstAdministrateur(dupont));
}

TEST_F(SourceUtilisateursBase, MotDePasseVerifieContreLeVerificateur) {
  const uint32_t dupont = Numero("adupont");
  const TypeMotDePasseChiffre& stocke = base.Utilisateurs()->Contenu(dupont)->MotDePasse;
  ASSERT_TRUE(stocke.EstVerificateur());
  TypeMotDePasseChiffre scelle;
  scelle.AffecterScelle(kMotDePasse);
  struct TCas {
    const char* Nom;
    uint32_t Numero;
    TypeCredentiel Recu;
    std::optional<bool> Attendu;
  };
  const std::vector<TCas> cas{
      {"bon mot de passe", dupont, CredentielMotDePasse(kMotDePasse), true},
      {"mauvais mot de passe", dupont, CredentielMotDePasse("Faux-1"), false},
      {"casse différente", dupont, CredentielMotDePasse("juste-1"), false},
      {"mot de passe vide", dupont, {}, std::nullopt},
      // The verifier of a copy of the user base, or a sealed value, sent as the password.
      {"vérificateur envoyé tel quel", dupont, Credentiel(stocke), std::nullopt},
      {"valeur scellée", dupont, Credentiel(scelle), std::nullopt},
      {"octets illisibles", dupont, {{0, 1, 2, 3}, 0}, std::nullopt},
      // The super user as created has no password: no password-less login.
      {"utilisateur sans mot de passe", Numero("SPR"), CredentielMotDePasse("quelconque"), std::nullopt},
      // An unknown user gets a check that costs a derivation and refuses.
      {"utilisateur inconnu", 0, CredentielMotDePasse(kMotDePasse), false},
  };
  for (const TCas& c : cas) EXPECT_EQ(Verifier(c.Numero, c.Recu), c.Attendu) << c.Nom;
}

TEST_F(SourceUtilisateursBase, LaVerificationTourneAilleursPendantQueLaBoucleChangeLaBase) {
  const uint32_t dupont = Numero("adupont");
  std::function<bool()> bonne = source->PreparerVerification(dupont, CredentielMotDePasse(kMotDePasse));
  std::function<bool()> mauvaise = source->PreparerVerification(dupont, CredentielMotDePasse("Faux-1"));
  ASSERT_TRUE(bonne && mauvaise);
  bool resultatBonne = false, resultatMauvaise = true;
  std::thread travailleur([&] {
    resultatBonne = bonne();
    resultatMauvaise = mauvaise();
  });
  // Meanwhile the main loop deletes the user: the checks work on their copies.
  base.Service<IServiceUtilisateur>()->Supprimer(dupont);
  travailleur.join();
  EXPECT_TRUE(resultatBonne);
  EXPECT_FALSE(resultatMauvaise);
  // The user is gone for every later login.
  EXPECT_EQ(source->NumeroDeLogin("adupont"), 0u);
}

TEST_F(SourceUtilisateursBase, SansBaseEnregistreePersonneNEstConnu) {
  TRef<TSourceUtilisateursBaseUTI> registree{CreerRef<TSourceUtilisateursBaseUTI>()};
  EXPECT_EQ(registree->NumeroDeLogin("SPR"), 0u);
  EXPECT_EQ(registree->NumeroSuperUtilisateur(), 0u);
  TypeUtilisateurConnexion fiche;
  EXPECT_FALSE(registree->LireUtilisateur(1, fiche));
  EXPECT_FALSE(registree->EstAffecte(1));
  std::function<bool()> verification = registree->PreparerVerification(0, CredentielMotDePasse(kMotDePasse));
  ASSERT_TRUE(verification);
  EXPECT_FALSE(verification());
}

TEST_F(SourceUtilisateursBase, LoginsDuServeurDeDonneesContreLaBaseEnregistree) {
  TRef<TBaseEnregistree> enregistree{CreerRef<TBaseEnregistree>(base.Xi.get())};
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionBaseUtilisateurs::IID},
                                                      static_cast<IGestionBaseUtilisateurs*>(enregistree.get()));
  struct TRetrait {
    ~TRetrait() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID); }
  } retrait;
  TServeurBanc banc;
  // What a data server reads by default: the registered user base.
  TProprio<TKvServeurDonnees> neuf(Creer<TKvServeurDonnees>());
  ASSERT_TRUE(neuf->Login().GetSourceUtilisateurs());
  banc.Serveur->Login().SetSourceUtilisateurs(neuf->Login().GetSourceUtilisateurs());
  struct TCas {
    const char* Login;
    const char* MotDePasse;
    TypeResultatReponseLogin Code;
  };
  const std::vector<TCas> cas{
      {"adupont", kMotDePasse, LoginOk},
      {"adupont", "Faux-1", MotDePasseIncorrect},
      {"inconnu", kMotDePasse, MotDePasseIncorrect},
      {"SPR", "", MotDePasseIncorrect},
  };
  for (const TCas& c : cas) {
    TClientBanc client(banc.Port(), banc.Empreinte(), std::chrono::seconds(60), false);
    ASSERT_TRUE(client.AttendrePret()) << c.Login;
    EXPECT_EQ(client.Loguer(ML_Modification, c.Login, c.MotDePasse), c.Code) << c.Login;
    if (c.Code != LoginOk) continue;
    const TypeReponseLogin& reponse = client.Logins.back();
    EXPECT_EQ(reponse.Statut, AutoriseModif);
    EXPECT_EQ(reponse.IdentUtilisateur, base.Utilisateurs()->Contenu(Numero(c.Login))->Ident);
    EXPECT_EQ(reponse.GenreUtilisateur, GUC_Standard);
  }
}

}  // namespace
}  // namespace korvo::tests
