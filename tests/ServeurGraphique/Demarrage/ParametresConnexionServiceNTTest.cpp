// The service's connection block "PARAMETRESSERVICENT" in a real parameters file: the options' refusals, the round
// trip (login text form, password sealed), a missing block, an old reversible password read once and rewritten sealed,
// the file's mode.
#include "ServeurGraphique/Demarrage/ImplParametresConnexionServiceNTClient.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Parametres/PersistanceParametresApplicatif.h"
#include "Librairies/ReseauKorvo/KvClient.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

class ParametresConnexionServiceNT : public testing::Test {
 protected:
  TRef<TPersistanceParametresApplicatif> Parametres() {
    return CreerRef<TPersistanceParametresApplicatif>(FDossier.Chemin().string(), nullptr, TypeVersion(), "essai.xcfg");
  }
  fs::path Fichier() const { return FDossier / "essai.xcfg"; }
  std::string Texte() const {
    std::ifstream f(Fichier());
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  tests::DossierTemporaire FDossier;
  tests::TCleInstallationEssai FCle{FDossier.Chemin()};
};

TEST_F(ParametresConnexionServiceNT, LesOptionsRefusentCeQuiNEstPasGere) {
  TRef<TPersistanceParametresApplicatif> parametres = Parametres();
  TRef<TParametresConnexionServiceNTClient> p(CreerRef<TParametresConnexionServiceNTClient>(parametres.get(), 0));
  for (auto lire : {+[](TParametresConnexionServiceNTClient& c) { c.GetAdresseServeur(); },
                    +[](TParametresConnexionServiceNTClient& c) { c.GetPortTcpServeur(); }}) {
    try {
      lire(*p);
      ADD_FAILURE() << "lu";
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), "On gère l'adresse du serveur ou pas !!");
    }
  }
  p->SetAdresseServeur("10.0.0.1");
  EXPECT_FALSE(fs::exists(Fichier()));

  TRef<TParametresConnexionServiceNTClient> fixe(
      CreerRef<TParametresConnexionServiceNTClient>(parametres.get(), OptionLoginFixe | OptionAdresseGeree));
  EXPECT_THROW(
      {
        try {
          fixe->GetLogin();
        } catch (const Exception& e) {
          EXPECT_STREQ(e.what(), "Il est fixe ou pas fixe ?");
          throw;
        }
      },
      Exception);
  fixe->SetAdresseServeur("10.0.0.1");
  fixe->SetLogin(TypeLoginChiffre::De("ignoré"));
  EXPECT_EQ(fixe->GetAdresseServeur(), "10.0.0.1");
  EXPECT_EQ(Texte().find("<LOGIN"), std::string::npos) << Texte();
}

TEST_F(ParametresConnexionServiceNT, AllerRetourLoginEnClairChiffreEtMotDePasseScelle) {
  {
    TRef<TPersistanceParametresApplicatif> parametres = Parametres();
    TRef<TParametresConnexionServiceNTClient> p(
        CreerRef<TParametresConnexionServiceNTClient>(parametres.get(), OptionAdresseGeree));
    p->SetAdresseServeur("192.168.1.20");
    p->SetPortTcpServeur("49301");
    p->SetLogin(TypeLoginChiffre::De("service-lycee"));
    TypeMotDePasseChiffre clair;
    clair.Affecter("Mot-de-passe 1");
    p->SetMotDePasse(clair);
    EXPECT_EQ(p->GetMotDePasse().Forme(), FMP_Scelle);
  }
  struct stat st {};
  ASSERT_EQ(::stat(Fichier().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const std::string texte = Texte();
  EXPECT_NE(texte.find("<PARAMETRESSERVICENT>"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("Mot-de-passe"), std::string::npos) << texte;
  EXPECT_NE(texte.find("<LOGIN>"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("service-lycee"), std::string::npos) << texte;

  TRef<TPersistanceParametresApplicatif> relus = Parametres();
  TRef<TParametresConnexionServiceNTClient> p(
      CreerRef<TParametresConnexionServiceNTClient>(relus.get(), OptionAdresseGeree));
  EXPECT_EQ(p->GetAdresseServeur(), "192.168.1.20");
  EXPECT_EQ(p->GetPortTcpServeur(), "49301");
  EXPECT_EQ(p->GetLogin().ValeurEnClair(), "service-lycee");
  EXPECT_EQ(p->GetMotDePasse().Forme(), FMP_Scelle);
  EXPECT_EQ(p->GetMotDePasse().ValeurEnClair(), "Mot-de-passe 1");
  // Without bit 1 the address is neither read nor written back.
  TRef<TParametresConnexionServiceNTClient> sansAdresse(CreerRef<TParametresConnexionServiceNTClient>(relus.get(), 0));
  sansAdresse->SetLogin(TypeLoginChiffre::De("autre"));
  EXPECT_EQ(Texte().find("ADRESSEIPSERVEUR"), std::string::npos) << Texte();
}

TEST_F(ParametresConnexionServiceNT, UnBlocAbsentLaisseToutVide) {
  std::ofstream(Fichier()) << "<?xml version=\"1.0\"?><ROOT><AUTRE/></ROOT>";
  TRef<TPersistanceParametresApplicatif> parametres = Parametres();
  TRef<TParametresConnexionServiceNTClient> p(
      CreerRef<TParametresConnexionServiceNTClient>(parametres.get(), OptionAdresseGeree));
  EXPECT_EQ(p->GetAdresseServeur(), "");
  EXPECT_EQ(p->GetPortTcpServeur(), "");
  EXPECT_TRUE(p->GetLogin().EstVide());
  EXPECT_TRUE(p->GetMotDePasse().EstVide());
  TRef<TParametresConnexionServiceNTClient> sansFichier(
      CreerRef<TParametresConnexionServiceNTClient>(nullptr, OptionAdresseGeree));
  EXPECT_TRUE(sansFichier->GetMotDePasse().EstVide());
}

TEST_F(ParametresConnexionServiceNT, UnAncienMotDePasseReversibleEstReecritScelleUneFois) {
  TypeMotDePasseChiffre ancien;
  ancien.Affecter("Ancien secret");
  const std::string hexa = ancien.VersChaine();
  std::ofstream(Fichier()) << "<?xml version=\"1.0\"?><ROOT><PARAMETRESSERVICENT><LOGIN>"
                           << TypeLoginChiffre::De("svc").VersChaine() << "</LOGIN><MOTDEPASSE>" << hexa
                           << "</MOTDEPASSE></PARAMETRESSERVICENT></ROOT>";
  {
    TRef<TPersistanceParametresApplicatif> parametres = Parametres();
    TRef<TParametresConnexionServiceNTClient> p(CreerRef<TParametresConnexionServiceNTClient>(parametres.get(), 0));
    EXPECT_EQ(p->GetMotDePasse().Forme(), FMP_Scelle);
    EXPECT_EQ(p->GetMotDePasse().ValeurEnClair(), "Ancien secret");
    EXPECT_EQ(p->GetLogin().ValeurEnClair(), "svc");
  }
  const std::string converti = Texte();
  EXPECT_EQ(converti.find(hexa), std::string::npos) << converti;
  // Read again: already sealed, the file is not written a second time.
  const auto avant = fs::last_write_time(Fichier());
  const std::string octetsAvant = Texte();
  TRef<TPersistanceParametresApplicatif> parametres = Parametres();
  TRef<TParametresConnexionServiceNTClient> p(CreerRef<TParametresConnexionServiceNTClient>(parametres.get(), 0));
  EXPECT_EQ(p->GetMotDePasse().ValeurEnClair(), "Ancien secret");
  EXPECT_EQ(fs::last_write_time(Fichier()), avant);
  EXPECT_EQ(Texte(), octetsAvant);
}

TEST_F(ParametresConnexionServiceNT, UnMotDePasseIllisibleEstIgnore) {
  std::ofstream(Fichier()) << "<?xml version=\"1.0\"?><ROOT><PARAMETRESSERVICENT><MOTDEPASSE>zz"
                              "</MOTDEPASSE></PARAMETRESSERVICENT></ROOT>";
  TRef<TPersistanceParametresApplicatif> parametres = Parametres();
  TRef<TParametresConnexionServiceNTClient> p(CreerRef<TParametresConnexionServiceNTClient>(parametres.get(), 0));
  EXPECT_TRUE(p->GetMotDePasse().EstVide());
  EXPECT_NE(Texte().find("zz"), std::string::npos);
}

}  // namespace
}  // namespace korvo
