#include "Librairies/LibrairiesKorvo/Parametres/PersistanceParametresApplicatif.h"

#include <gtest/gtest.h>

#include <fstream>

#include "DossierTemporaire.h"

namespace korvo {
namespace {

TEST(PersistanceParametresApplicatif, SectionsVersionsEtEnregistrement) {
  tests::DossierTemporaire dossier;
  const std::string rep = (dossier / "sous/dossier").string();
  {
    TRef<TPersistanceParametresApplicatif> p(CreerRef<TPersistanceParametresApplicatif>(
        rep, nullptr, TypeVersion::Create({8, 1, 5}, "Zk"), "ZkServeur.xcfg"));
    TNoeudXml s;
    p->EcrireSectionParametres("A", 2, s, false);
    s.SetTexte("un");
    p->EcrireSectionParametres("B", 0, s, false);
    TNoeudXml s2;
    p->EcrireSectionParametres("A", 0, s2, false);
    EXPECT_EQ(s2.Texte(), "un");  // found, kept
    p->EcrireSectionParametres("A", 5, s2, true);
    EXPECT_EQ(s2.Texte(), "");  // recreated, at the end
    ASSERT_TRUE(p->EnregistrerParametres());
  }
  std::ifstream f(rep + "/ZkServeur.xcfg");
  std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_NE(texte.find("<ROOT VERSION=\"8.1.5\"><B/><A VERSION=\"5\"/></ROOT>"), std::string::npos) << texte;

  TRef<TPersistanceParametresApplicatif> relu(
      CreerRef<TPersistanceParametresApplicatif>(rep, nullptr, TypeVersion::Create({8, 1, 5}, "Zk"), "ZkServeur.xcfg"));
  TNoeudXml s;
  int32_t version = 0;
  bool modele = true;
  ASSERT_TRUE(relu->LireSectionParametres("A", s, version, modele));
  EXPECT_EQ(version, 5);
  EXPECT_FALSE(modele);
}

TEST(PersistanceParametresApplicatif, FichierIllisibleEtEchecDEnregistrement) {
  tests::DossierTemporaire dossier;
  std::ofstream(dossier / "Zk.xcfg") << "<ROOT><pas fermé";
  TRef<TPersistanceParametresApplicatif> p(CreerRef<TPersistanceParametresApplicatif>(
      dossier.Chemin().string(), nullptr, TypeVersion::Create({1, 0}, ""), "Zk.xcfg"));
  EXPECT_EQ(p->Racine().Nom(), "ROOT");
  TRef<TPersistanceParametresApplicatif> q(CreerRef<TPersistanceParametresApplicatif>(
      "/proc/interdit", nullptr, TypeVersion::Create({1, 0}, ""), "Zk.xcfg"));
  EXPECT_FALSE(q->EnregistrerParametres());
}

}  // namespace
}  // namespace korvo
