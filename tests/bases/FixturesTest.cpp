// Byte-exact fixtures of the base file (tests/bases/fixtures, also the seeds of the fuzz target).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "BaseEssai.h"
#include "DossierTemporaire.h"
#include "FichiersEssai.h"
#include "ResultatsEssai.h"
#include "TablesEssai.h"

namespace korvo::tests {
namespace {

const std::string kDossierFixtures = std::string(KORVO_DOSSIER_TESTS) + "/fixtures";
const char* const kIdentifiant = "{5A0E1F2B-3C4D-4E5F-8A9B-0C1D2E3F4A5B}";

void RemplirEcole(TBaseEcole& base) {
  base.SetIdentifiantBase(kIdentifiant);
  uint32_t a = base.Classes->Creer(TClasseEcole{0, "6ème A"});
  uint32_t b = base.Classes->Creer(TClasseEcole{0, "6ème B"});
  base.Eleves->Creer(TEleveEcole{0, "Anaïs", a});
  base.Eleves->Creer(TEleveEcole{0, "Noé", b});
}

// The fixtures built afresh are the checked-in bytes. With KORVO_ECRIRE_FIXTURES=<folder> they are written
// there (to refresh the checked-in files after a deliberate format change).
TEST(Fixtures, RefaitesALOctetPres) {
  DossierTemporaire temporaire;
  const char* demande = std::getenv("KORVO_ECRIRE_FIXTURES");
  const std::string dossier = demande ? std::string(demande) : temporaire.Chemin().string();
  {
    TBaseEcole base;
    RemplirEcole(base);
    EXPECT_TRUE(SansErreur(base.Creer(dossier + "/ecole.zek")));
  }
  {
    TBaseCompteurs base;
    base.SetIdentifiantBase(kIdentifiant);
    base.Un->Valeurs = {1, 2};
    EXPECT_TRUE(SansErreur(base.Creer(dossier + "/compteurs_commandes.zek")));
    base.Ajouter(base.Un, 3);
    base.Ajouter(base.Deux, 4);
  }
  if (demande) return;
  for (const char* nom : {"ecole.zek", "compteurs_commandes.zek"})
    EXPECT_EQ(OctetsFichier(dossier + "/" + nom), OctetsFichier(kDossierFixtures + "/" + nom)) << nom;
}

TEST(Fixtures, EcoleRelueEtReecriteALOctetPres) {
  const std::vector<uint8_t> fixture = OctetsFichier(kDossierFixtures + "/ecole.zek");
  ASSERT_FALSE(fixture.empty());
  TBaseEcole base;
  EXPECT_FALSE(base.LireBaseDepuisOctets(fixture));
  ASSERT_EQ(base.Eleves->Nombre(), 2u);
  const TEleveEcole* anais = base.Eleves->Contenu(base.Eleves->NumeroDIdent(1));
  EXPECT_EQ(anais->Nom, "Anaïs");
  EXPECT_EQ(base.Classes->Contenu(anais->Classe)->Nom, "6ème A");
  TRef<IResultat> erreurs;
  EXPECT_EQ(base.EcrireDansOctets(erreurs), fixture);
  // The same content built afresh gives the same bytes.
  TBaseEcole neuve;
  RemplirEcole(neuve);
  EXPECT_EQ(neuve.EcrireDansOctets(erreurs), fixture);
}

TEST(Fixtures, CommandesDeLaFixtureRejouees) {
  for (const char* nom : {"compteurs_commandes.zek", "compteurs_commandes_sous_version_2.zek"}) {
    SCOPED_TRACE(nom);
    TBaseCompteurs base;
    EXPECT_FALSE(base.LireBaseDepuisOctets(OctetsFichier(kDossierFixtures + "/" + nom)));
    EXPECT_EQ(base.Un->Valeurs, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(base.Deux->Valeurs, std::vector<int32_t>{4});
  }
}

// Files written before transaction records (sub-version 2): read as they are, written back in the current
// sub-version, which differs from them by that byte alone when they hold no command.
TEST(Fixtures, SousVersion2LueEtReecrite) {
  const std::vector<uint8_t> ancienne = OctetsFichier(kDossierFixtures + "/ecole_sous_version_2.zek");
  ASSERT_FALSE(ancienne.empty());
  EXPECT_EQ(ancienne[3], 2);
  TBaseEcole base;
  EXPECT_FALSE(base.LireBaseDepuisOctets(ancienne));
  EXPECT_EQ(base.Eleves->Nombre(), 2u);
  TRef<IResultat> erreurs;
  std::vector<uint8_t> reecrite = base.EcrireDansOctets(erreurs);
  EXPECT_EQ(reecrite[3], 3);
  reecrite[3] = 2;
  EXPECT_EQ(reecrite, ancienne);
}

}  // namespace
}  // namespace korvo::tests
