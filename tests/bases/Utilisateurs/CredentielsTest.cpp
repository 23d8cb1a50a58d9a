// Credentials: logins in their reversible form, passwords as readable transport values, sealed secrets and
// verifiers; their text forms; no clear password in the user-base file, its commands or its broadcast.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "BaseTransEssai.h"
#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "FichiersEssai.h"
#include "bases/Utilisateurs/GestionNetTableSorelo.h"

namespace korvo::tests {
namespace {

bool ContientCredentiels(const std::vector<uint8_t>& octets, std::string_view texte) {
  return std::search(octets.begin(), octets.end(), texte.begin(), texte.end()) != octets.end();
}

class Credentiels : public ::testing::Test {
 protected:
  DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
};

TEST_F(Credentiels, LesTroisFormesDeMotDePasse) {
  TypeMotDePasseChiffre reversible, scelle, verificateur;
  reversible.Affecter("Sécret-1");
  scelle.AffecterScelle("Sécret-1");
  verificateur.AffecterVerificateur("Sécret-1");
  struct TCas {
    const char* Nom;
    const TypeMotDePasseChiffre& Valeur;
    TypeFormeMotDePasse Forme;
    std::string Clair;
  };
  for (const TCas& c :
       {TCas{"réversible", reversible, FMP_Reversible, "Sécret-1"}, TCas{"scellé", scelle, FMP_Scelle, "Sécret-1"},
        TCas{"vérificateur", verificateur, FMP_Verificateur, ""}}) {
    EXPECT_EQ(c.Valeur.Forme(), c.Forme) << c.Nom;
    EXPECT_TRUE(c.Valeur.FormeValide()) << c.Nom;
    EXPECT_EQ(c.Valeur.ValeurEnClair(), c.Clair) << c.Nom;
    EXPECT_TRUE(c.Valeur.Verifier("Sécret-1")) << c.Nom;
    EXPECT_FALSE(c.Valeur.Verifier("sécret-1")) << c.Nom;
    EXPECT_TRUE(c.Valeur.MemeValeurQue(reversible)) << c.Nom;
    TypeMotDePasseChiffre lu;
    ASSERT_TRUE(lu.DepuisChaine(c.Valeur.VersChaine())) << c.Nom;
    EXPECT_EQ(lu, c.Valeur) << c.Nom;
  }
  EXPECT_EQ(verificateur.FValeurChiffree.size(), kTailleVerificateur);
  // A verifier and a readable value of another password differ; two verifiers compare by their bytes.
  TypeMotDePasseChiffre autre;
  autre.Affecter("autre");
  EXPECT_FALSE(verificateur.MemeValeurQue(autre));
  EXPECT_TRUE(verificateur.MemeValeurQue(verificateur));
  EXPECT_TRUE(reversible.VersVerificateur().Verifier("Sécret-1"));
  // No password: only the empty text matches.
  TypeMotDePasseChiffre vide;
  vide.Affecter("");
  EXPECT_TRUE(vide.EstVide());
  EXPECT_TRUE(vide.Verifier(""));
  EXPECT_FALSE(vide.Verifier("x"));
  EXPECT_FALSE(vide.MemeValeurQue(reversible));
  // Its text form in traces and dumps.
  EXPECT_EQ(InfoType<TypeMotDePasseChiffre>()->AttrStringRepr->ToStringRepr(&scelle), "***");
}

TEST_F(Credentiels, UnSecretScelleNeSOuvrePasSousUneAutreCle) {
  TypeMotDePasseChiffre scelle;
  scelle.AffecterScelle("smtp");
  TCleInstallation::DefinirChemin(dossier / "autre-cle");
  EXPECT_THROW(scelle.ValeurEnClair(), Exception);
  EXPECT_FALSE(scelle.Verifier("smtp"));
  TCleInstallation::DefinirChemin(dossier / "cle-installation");
  EXPECT_EQ(scelle.ValeurEnClair(), "smtp");
  // A sealed byte changed is refused.
  scelle.FValeurChiffree.back() ^= 1;
  EXPECT_THROW(scelle.ValeurEnClair(), Exception);
}

TEST_F(Credentiels, LaCleDInstallationEstPriveeEtJamaisRemplacee) {
  TCleInstallation::Cle();
  const auto chemin = dossier / "cle-installation";
  EXPECT_EQ(std::filesystem::status(chemin).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(std::filesystem::file_size(chemin), 32u);
  std::filesystem::permissions(chemin, std::filesystem::perms::group_read, std::filesystem::perm_options::add);
  TCleInstallation::DefinirChemin(chemin);
  EXPECT_THROW(TCleInstallation::Cle(), Exception);
  std::filesystem::resize_file(chemin, 31);
  std::filesystem::permissions(chemin, std::filesystem::perms::group_read, std::filesystem::perm_options::remove);
  EXPECT_THROW(TCleInstallation::Cle(), Exception);
  EXPECT_EQ(std::filesystem::file_size(chemin), 31u);
}

TEST_F(Credentiels, FormesTextesEtHexadecimalIncorrect) {
  const TypeLoginChiffre login = TypeLoginChiffre::De("  Jean.Dupont\t");
  EXPECT_EQ(login.ValeurEnClair(), "Jean.Dupont");
  EXPECT_EQ(login.ModeComparaison(), 1u);
  EXPECT_TRUE(login.MemeValeurQue(TypeLoginChiffre::De("JEAN.DUPONT")));
  EXPECT_FALSE(login.MemeValeurQue(TypeLoginChiffre::De("Jean.Dupond")));
  // Enciphered anew each time, compared by the clear text.
  EXPECT_NE(TypeLoginChiffre::De("a").ValeurChiffree(), TypeLoginChiffre::De("a").ValeurChiffree());
  TypeLoginChiffre lu;
  ASSERT_TRUE(lu.DepuisChaine(login.VersChaine()));
  EXPECT_EQ(lu, login);
  EXPECT_EQ(lu.ValeurEnClair(), "Jean.Dupont");
  for (const char* mauvais : {"", "0", "ZZ00000000", "AB0100000", "ab01000000", "0G01000000"}) {
    TypeLoginChiffre l = login;
    EXPECT_FALSE(l.DepuisChaine(mauvais)) << mauvais;
    EXPECT_EQ(l, login) << mauvais;
    TypeMotDePasseChiffre m;
    m.Affecter("x");
    const TypeMotDePasseChiffre avant = m;
    EXPECT_FALSE(m.DepuisChaine(mauvais)) << mauvais;
    EXPECT_EQ(m, avant) << mauvais;
  }
  // Bytes that do not decipher give an empty clear login, a password in no known form is not valid.
  TypeLoginChiffre casse;
  casse.DepuisOctets({1, 2, 3}, 1);
  EXPECT_EQ(casse.ValeurEnClair(), "");
  TypeMotDePasseChiffre inconnu;
  inconnu.FValeurChiffree = {7, 1, 2};
  EXPECT_FALSE(inconnu.FormeValide());
  EXPECT_FALSE(inconnu.Verifier(""));
}

// An online-service account: its password goes to the stored record sealed, and comes back readable.
TEST_F(Credentiels, LeMotDePasseDUnCompteEnLigneEstStockeScelle) {
  struct TCompte {
    uint32_t Ident = 7;
    std::string Email = "compte@exemple.fr";
    TypeMotDePasseChiffre MotDePasse;
    std::string Guid = "{G}";
    uint8_t Etat = 2;
    std::string Details = "d";
  } compte, relu;
  compte.MotDePasse.Affecter("en-ligne");
  TypeNetSorelo net;
  TGestionNetTableSorelo::SerialiserArticle(compte, net);
  EXPECT_EQ(net.MotDePasse.Forme(), FMP_Scelle);
  TGestionNetTableSorelo::DeserialiserArticle(net, relu);
  EXPECT_EQ(relu.MotDePasse.ValeurEnClair(), "en-ligne");
  EXPECT_EQ(relu.Email, compte.Email);
  EXPECT_EQ(relu.Etat, 2);
  // Already sealed: kept as it is.
  TypeNetSorelo encore;
  TGestionNetTableSorelo::SerialiserArticle(relu, encore);
  EXPECT_EQ(encore.MotDePasse, net.MotDePasse);
}

class MotsDePasseDeLaBase : public Credentiels {
 protected:
  MotsDePasseDeLaBase() {
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                       static_cast<IGestionnaireInterlocuteurs*>(reseau.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                       static_cast<IJournauxEvenements*>(journaux.get()));
    base->CreerArticlesInitiaux(false);
    EXPECT_FALSE(base->Creer(chemin.string()));
    base->SetEstClientServeur(true);
    base->CreerNotifiantReseau(0);
    spr = base.Utilisateurs()->NumeroSuperviseur();
  }
  ~MotsDePasseDeLaBase() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
  }
  TProprio<TInterlocuteurEssai> reseau{korvo::Creer<TInterlocuteurEssai>()};
  TProprio<TJournauxEssai> journaux{korvo::Creer<TJournauxEssai>()};
  std::filesystem::path chemin = dossier / "Base.profils";
  TBaseUTIEssai base;
  uint32_t spr = 0;
};

TEST_F(MotsDePasseDeLaBase, LeMotDePasseRecuEstGardeEnVerificateurNulleParEnClair) {
  TypeMotDePasseChiffre recu;
  recu.Affecter("Clair-Secret-42");
  base.Service<IServiceUtilisateur>()->ModifierMotDePasse(spr, recu);
  const TypeUtilisateur& u = *base.Utilisateurs()->Contenu(spr);
  EXPECT_TRUE(u.MotDePasse.EstVerificateur());
  EXPECT_EQ(u.MotDePasse.ValeurEnClair(), "");
  EXPECT_TRUE(u.MotDePasse.MemeValeurQue(recu));
  // The file with its appended command, the broadcast and the journals hold neither the text nor its readable form.
  const std::vector<uint8_t> fichier = OctetsFichier(chemin);
  EXPECT_FALSE(ContientCredentiels(fichier, "Clair-Secret-42"));
  const std::string forme(recu.FValeurChiffree.begin() + 1, recu.FValeurChiffree.end());
  EXPECT_FALSE(ContientCredentiels(fichier, forme));
  ASSERT_EQ(reseau->Envois.size(), 1u);
  EXPECT_FALSE(ContientCredentiels(reseau->Envois[0], "Clair-Secret-42"));
  EXPECT_FALSE(ContientCredentiels(reseau->Envois[0], forme));
  for (const TEvenementJournal& e : journaux->Evenements)
    EXPECT_EQ(e.Detail.find("Clair-Secret-42"), std::string::npos);
  // Read back: the verifier still checks the password.
  TBaseUTIEssai relue(kGenreBaseUTICopie, false);
  ASSERT_FALSE(relue->LireFichier(chemin.string(), GOF_LectureSeule));
  EXPECT_TRUE(
      relue.Utilisateurs()->Contenu(relue.Utilisateurs()->NumeroSuperviseur())->MotDePasse.Verifier("Clair-Secret-42"));
  // A value in no known form is refused.
  TypeMotDePasseChiffre illisible;
  illisible.FValeurChiffree = {9, 9};
  EXPECT_THROW(base.Service<IServiceUtilisateur>()->ModifierMotDePasse(spr, illisible), EResultat);
}

TEST_F(MotsDePasseDeLaBase, UnMotDePasseLisibleEstReecritEnVerificateur) {
  // A readable password in memory (as an older base held it) is written as a verifier.
  TypeUtilisateur u = *base.Utilisateurs()->Contenu(spr);
  u.MotDePasse.Affecter("ancien");
  ASSERT_TRUE(base.Utilisateurs()->EcrireArticle(spr, u));
  TRef<IResultat> erreurs;
  const std::vector<uint8_t> octets = base->EcrireDansOctets(erreurs);
  EXPECT_FALSE(ContientCredentiels(
      octets, std::string(u.MotDePasse.FValeurChiffree.begin() + 1, u.MotDePasse.FValeurChiffree.end())));
  TBaseUTIEssai lue(kGenreBaseUTICopie, false);
  ASSERT_FALSE(lue->LireBaseDepuisOctets(octets));
  const TypeMotDePasseChiffre& relu = lue.Utilisateurs()->Contenu(lue.Utilisateurs()->NumeroSuperviseur())->MotDePasse;
  EXPECT_TRUE(relu.EstVerificateur());
  EXPECT_TRUE(relu.Verifier("ancien"));
  // A readable password received as a stored record becomes a verifier as it is read, and the base must be
  // written again.
  TypeNetUtilisateur net;
  TRef<IResultat> e2;
  lue->NetUtilisateurs()->ConvertirArticle(lue.Utilisateurs()->NumeroSuperviseur(), &net, e2);
  net.MotDePasse.Affecter("ancien-2");
  EXPECT_FALSE(lue->NetUtilisateurs()->AppliquerArticleRecu(&net, MA_Modification, net.Ident));
  const TypeMotDePasseChiffre& converti =
      lue.Utilisateurs()->Contenu(lue.Utilisateurs()->NumeroSuperviseur())->MotDePasse;
  EXPECT_TRUE(converti.EstVerificateur());
  EXPECT_TRUE(converti.Verifier("ancien-2"));
}

}  // namespace
}  // namespace korvo::tests
