#include "Librairies/LibrairiesKorvo/Parametres/PersistanceParametresApplicatif.h"

#include <gtest/gtest.h>

#include <fstream>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "platform/Dossiers.h"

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

// The file an argument names: beside the program, in a folder, or the file itself; the version at each save is
// the registered application's.
TEST(PersistanceParametresApplicatif, FichierNommeParSonArgument) {
  tests::DossierTemporaire dossier;
  const std::string programme = TCmdLine::ParamStr(0);
  TCmdLine::DefinirArguments({"/opt/korvo/ZkServeur", "-svc"});
  const std::string d = dossier.Chemin().string();
  const struct {
    std::string Argument, Attendu;
  } cas[] = {
      {"", (plateforme::DossierProgramme() / "ZkServeur.xcfg").string()},
      {d + "/sous/", d + "/sous/ZkServeur.xcfg"},
      {d + "/reglages.ini", d + "/reglages.ini"},
  };
  for (const auto& c : cas) {
    TRef<TPersistanceParametresApplicatif> p(CreerRef<TPersistanceParametresApplicatif>(c.Argument, nullptr));
    EXPECT_EQ(p->NomFichier(), c.Attendu) << c.Argument;
    EXPECT_EQ(p->Racine().Nom(), "ROOT");
  }
  TRef<TInformationApplication> information(
      CreerRef<TInformationApplication>(TypeVersion::Create({9, 2, 0}, "Zk"), "ZK"));
  information->SetRepertoireDonnees(d + "/donnees");
  {
    // Without a registered application the root has no version; with one, its version.
    TRef<TPersistanceParametresApplicatif> p(CreerRef<TPersistanceParametresApplicatif>(d + "/sous/", nullptr));
    ASSERT_TRUE(p->EnregistrerParametres());
    EXPECT_FALSE(p->Racine().Attribut("VERSION"));
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, information.get());
    ASSERT_TRUE(p->EnregistrerParametres());
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    EXPECT_EQ(p->Racine().Attribut("VERSION").value_or(""), "9.2.0");
  }
  TRef<TPersistanceParametresApplicatif> p(CreerRef<TPersistanceParametresApplicatif>(*information, nullptr));
  EXPECT_EQ(p->NomFichier(), d + "/donnees/ZkServeur.xcfg");
  TNoeudXml s;
  p->EcrireSectionParametres("A", 1, s, false);
  ASSERT_TRUE(p->EnregistrerParametres());
  TRef<TPersistanceParametresApplicatif> relu(CreerRef<TPersistanceParametresApplicatif>(d + "/donnees/", nullptr));
  EXPECT_EQ(relu->Racine().Attribut("VERSION").value_or(""), "9.2.0");
  int32_t version = 0;
  bool modele = true;
  EXPECT_TRUE(relu->LireSectionParametres("A", s, version, modele));
  TCmdLine::DefinirArguments({programme});
}

}  // namespace
}  // namespace korvo
