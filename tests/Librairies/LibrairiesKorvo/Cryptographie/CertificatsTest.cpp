#include "Librairies/LibrairiesKorvo/Cryptographie/Certificats.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "CertificatDeTest.h"
#include "DossierTemporaire.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

// Certificates are slow to generate: one set for the whole suite.
class Certificats : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    gAvecUsages = new tests::TCertificatDeTest(tests::CreerCertificatDeTest("serveur.korvo.test", true, "secret"));
    gSansUsages = new tests::TCertificatDeTest(tests::CreerCertificatDeTest("nu.korvo.test", false, ""));
  }
  static void TearDownTestSuite() {
    delete gAvecUsages;
    delete gSansUsages;
  }
  void SetUp() override { setenv("KORVO_DOSSIER_CONFIGURATION", FDossier.Chemin().c_str(), 1); }
  void TearDown() override { unsetenv("KORVO_DOSSIER_CONFIGURATION"); }

  static inline tests::TCertificatDeTest* gAvecUsages = nullptr;
  static inline tests::TCertificatDeTest* gSansUsages = nullptr;
  tests::DossierTemporaire FDossier;
};

TEST_F(Certificats, PfxImporteTrouveParEmpreinteEtSigne) {
  // The PKCS#12 file goes through a file of the temporary folder, as an administrator would hand it over.
  const fs::path fichier = FDossier / "serveur.p12";
  {
    std::ofstream(fichier, std::ios::binary)
        .write(reinterpret_cast<const char*>(gAvecUsages->Pfx.data()),
               static_cast<std::streamsize>(gAvecUsages->Pfx.size()));
  }
  std::ifstream lecture(fichier, std::ios::binary);
  const TOctets pfx(std::istreambuf_iterator<char>(lecture), {});
  ASSERT_TRUE(EstUnPfx(pfx));
  EXPECT_FALSE(EstUnPfx(gAvecUsages->Der));

  EXPECT_THROW(ImporterPfx(pfx, "faux"), Exception);
  auto temporaire = ImporterPfx(pfx, "secret");
  auto importes = temporaire->Certificats();
  ASSERT_EQ(importes.size(), 1u);

  auto magasin = OuvrirMagasinSysteme("MY", false);
  const fs::path dossierMagasin = FDossier / "Certificats" / "MY";
  EXPECT_TRUE(fs::is_directory(dossierMagasin));
  auto stocke = magasin->Ajouter(importes[0].get(), "");
  const TypeEmpreinteSha1 empreinte = stocke->Empreinte();
  EXPECT_EQ(empreinte, importes[0]->Empreinte());

  // The key has its own file, readable by its owner only.
  const fs::path fichierCle = dossierMagasin / (EmpreinteSha1EnHexa(empreinte) + ".key");
  struct stat etat {};
  ASSERT_EQ(stat(fichierCle.c_str(), &etat), 0);
  EXPECT_EQ(etat.st_mode & 0777, 0600u);

  // A store opened afresh finds it by its thumbprint, with its key, and signs.
  auto trouve = OuvrirMagasinSysteme("MY", false)->ChercherParEmpreinte(empreinte.Valeur);
  ASSERT_TRUE(trouve);
  bool present = false;
  EXPECT_TRUE(trouve->PossedeClePrivee(present));
  EXPECT_TRUE(present);
  const TOctets donnees = {'Z', 'e', 'k', 'o', 'r', 'a'};
  const TOctets signature = trouve->Signer(donnees);
  EXPECT_EQ(signature.size(), 256u);
  EXPECT_TRUE(tests::VerifierSignature(gAvecUsages->PemCertificat, donnees, signature));
  EXPECT_FALSE(tests::VerifierSignature(gAvecUsages->PemCertificat, {'x'}, signature));

  // Added again: replaced, not doubled.
  magasin->Ajouter(trouve.get(), "");
  EXPECT_EQ(magasin->Certificats().size(), 1u);
  TValeurEmpreinteSha1 inconnue{};
  EXPECT_FALSE(magasin->ChercherParEmpreinte(inconnue));
  EXPECT_TRUE(magasin->ChercherParSujet("SERVEUR.korvo"));
  EXPECT_FALSE(magasin->ChercherParSujet("absent"));
}

// Links planted at the temporary names of the key and certificate files (their former fixed ".tmp" names) are
// never followed: the store writes its files and the files the links point at are unchanged.
TEST_F(Certificats, LiensPlantesAuxNomsTemporairesIgnores) {
  auto importes = ImporterPfx(gAvecUsages->Pfx, "secret")->Certificats();
  ASSERT_EQ(importes.size(), 1u);
  const std::string nom = EmpreinteSha1EnHexa(importes[0]->Empreinte());
  const fs::path dossierMagasin = FDossier / "Certificats" / "MY";
  auto magasin = OuvrirMagasinSysteme("MY", false);
  const fs::path victime = FDossier / "victime";
  std::ofstream(victime) << "intact";
  for (const char* extension : {".key.tmp", ".pem.tmp"})
    fs::create_symlink(victime, dossierMagasin / (nom + extension));
  auto stocke = magasin->Ajouter(importes[0].get(), "");
  bool present = false;
  EXPECT_TRUE(
      OuvrirMagasinSysteme("MY", false)->ChercherParEmpreinte(stocke->Empreinte().Valeur)->PossedeClePrivee(present));
  EXPECT_TRUE(present);
  std::ifstream lecture(victime);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lecture), {}), "intact");
  for (const auto& entree : fs::directory_iterator(dossierMagasin)) {
    const std::string n = entree.path().filename().string();
    EXPECT_TRUE(n == nom + ".key" || n == nom + ".pem" || fs::is_symlink(entree.path())) << n << " left behind";
  }
}

TEST_F(Certificats, ProprietesDuCertificat) {
  auto avec = ChargerCertificat(gAvecUsages->Der);
  EXPECT_EQ(avec->Usages(), UsageAuthentificationClient | UsageAuthentificationServeur);
  EXPECT_EQ(avec->NomSujet(CERT_X500_NAME_STR), "CN=serveur.korvo.test, O=Korvo Éducation, C=FR");
  EXPECT_EQ(avec->NomSujet(CERT_SIMPLE_NAME_STR), "serveur.korvo.test, Korvo Éducation, FR");

  auto sans = ChargerCertificat(TOctets(gSansUsages->PemCertificat.begin(), gSansUsages->PemCertificat.end()));
  EXPECT_EQ(sans->Usages(), 0u);
  bool present = true;
  EXPECT_TRUE(sans->PossedeClePrivee(present));
  EXPECT_FALSE(present);
  EXPECT_THROW(sans->Signer({1, 2, 3}), Exception);

  // Valid from yesterday for 30 days (local dates, whole days since 1899-12-30).
  const double aujourdhui = std::floor(static_cast<double>(std::time(nullptr)) / 86400.0) + 25569;
  const double debut = avec->DateDebutValidite().Valeur(), fin = avec->DateFinValidite().Valeur();
  EXPECT_EQ(debut, std::floor(debut));
  EXPECT_NEAR(debut, aujourdhui - 1, 1.0);
  EXPECT_NEAR(fin, aujourdhui + 30, 1.0);

  // Serialised form round trip.
  auto copie = NouveauCertificat();
  copie->Deserialiser(avec->Serialiser());
  EXPECT_EQ(copie->Empreinte(), avec->Empreinte());
}

TEST_F(Certificats, ErreursDeChargementEtDeMagasin) {
  try {
    ChargerCertificat({1, 2, 3});
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message().rfind("Impossible de charger le certificat [0x", 0), 0u) << e.Message();
  }
  for (const char* nom : {"", "..", "a/b"}) EXPECT_THROW(OuvrirMagasinSysteme(nom, false), Exception) << nom;
  EXPECT_THROW(NouveauCertificat()->Empreinte(), Exception);
  // The private key's rights of a certificate without a key file.
  EXPECT_THROW(ChargerCertificat(gAvecUsages->Der)->DefinirDroitsClePrivee(""), Exception);
}

TEST_F(Certificats, MagasinTemporaireEtPemAvecCle) {
  const std::string pem = gSansUsages->PemCertificat + gSansUsages->PemCle;
  auto certificat = ChargerCertificat(TOctets(pem.begin(), pem.end()));
  bool present = false;
  EXPECT_TRUE(certificat->PossedeClePrivee(present));
  EXPECT_TRUE(present);
  EXPECT_EQ(PemClePrivee(certificat->GetContexte()).empty(), false);

  // A store without handle answers nothing and refuses additions.
  auto magasin = NouveauMagasinCertificats();
  EXPECT_TRUE(magasin->Certificats().empty());
  EXPECT_FALSE(magasin->ChercherParSujet("nu"));
  EXPECT_THROW(magasin->Ajouter(certificat.get(), ""), Exception);
}

}  // namespace
}  // namespace korvo
