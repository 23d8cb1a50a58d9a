// The access-list editor on a temporary folder, read back with getfacl; the administrator check.
#include "CommunProduits/ConfigAdmin/EditeurAcl.h"

#include <gtest/gtest.h>

#include "CommunProduits/ConfigAdmin/AdministrateurWindows.h"
#include "CommunProduits/ConfigAdmin/ExecutionProgramme.h"
#include "ConfigAdminEssai.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

std::string AclLue(const fs::path& chemin) {
  const TResultatProgramme r = ExecuterProgramme({"getfacl", "--omit-header", "--", chemin.string()});
  EXPECT_TRUE(r.Lance) << "getfacl is missing (scripts/install-deps)";
  EXPECT_EQ(r.CodeSortie, 0);
  return r.Sortie;
}

class EditeurAclDossier : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(FDossier / "donnees");
    fs::permissions(FDossier / "donnees", fs::perms(0750));
  }
  void TearDown() override { TEditeurAcl::InstallerDialogue({}); }
  fs::path Chemin() const { return FDossier / "donnees"; }
  tests::DossierTemporaire FDossier;
};

TEST_F(EditeurAclDossier, UneEntreeDeGroupeEtSonEntreeParDefautSontAjoutees) {
  std::string vu, nomVu;
  TEditeurAcl::InstallerDialogue(
      [&](TObjet*, const std::string& nom, const TypeDroitsEditablesAcl& droits, std::string& acl) {
        nomVu = nom;
        vu = acl;
        EXPECT_EQ(droits.size(), 1u);
        acl +=
            "group:nogroup:rwx\ndefault:user::rwx\ndefault:group::r-x\ndefault:other::---\n"
            "default:group:nogroup:rwx\n";
        return true;
      });
  auto editeur = CreerRef<TEditeurAcl>();
  EXPECT_TRUE(editeur->EditerChemin(nullptr, Chemin(), {{"Écrire", "rwx"}}));
  EXPECT_EQ(nomVu, Chemin().string());
  EXPECT_EQ(vu, "user::rwx\ngroup::r-x\nother::---\n");
  const std::string lu = AclLue(Chemin());
  EXPECT_NE(lu.find("\ngroup:nogroup:rwx\n"), std::string::npos) << lu;
  EXPECT_NE(lu.find("\nmask::rwx\n"), std::string::npos) << lu;
  EXPECT_NE(lu.find("\ndefault:group:nogroup:rwx\n"), std::string::npos) << lu;
  EXPECT_EQ(TEditeurAcl::LireAcl(Chemin()), TEditeurAcl::NormaliserAcl(lu));
}

TEST_F(EditeurAclDossier, AnnulerOuNeRienChangerLaisseLaListe) {
  const std::string avant = AclLue(Chemin());
  TEditeurAcl::InstallerDialogue([](TObjet*, const std::string&, const TypeDroitsEditablesAcl&, std::string& acl) {
    acl = "user::---\n";
    return false;
  });
  auto editeur = CreerRef<TEditeurAcl>();
  std::string acl = TEditeurAcl::LireAcl(Chemin());
  const std::string donne = acl;
  EXPECT_FALSE(editeur->Editer(nullptr, "x", {}, acl));
  EXPECT_EQ(acl, donne);
  EXPECT_FALSE(editeur->EditerChemin(nullptr, Chemin(), {}));
  // Validated unchanged (only reordered): no change either.
  TEditeurAcl::InstallerDialogue([](TObjet*, const std::string&, const TypeDroitsEditablesAcl&, std::string& acl) {
    acl = "other::---\n# commentaire\n\ngroup::r-x\nuser::rwx\n";
    return true;
  });
  EXPECT_FALSE(editeur->EditerChemin(nullptr, Chemin(), {}));
  EXPECT_EQ(AclLue(Chemin()), avant);
}

TEST_F(EditeurAclDossier, UnTexteInvalideEstRefuseSansRienEcrire) {
  const std::string avant = AclLue(Chemin());
  auto editeur = CreerRef<TEditeurAcl>();
  for (const char* texte : {"user::rwz\n", "group:groupe-qui-n-existe-pas:rwx\n", "user::rwx\n"}) {
    TEditeurAcl::InstallerDialogue(
        [texte](TObjet*, const std::string&, const TypeDroitsEditablesAcl&, std::string& acl) {
          acl = texte;
          return true;
        });
    EXPECT_THROW(editeur->EditerChemin(nullptr, Chemin(), {}), EConvertError) << texte;
  }
  EXPECT_EQ(AclLue(Chemin()), avant);
  TEditeurAcl::InstallerDialogue({});
  std::string acl;
  EXPECT_THROW(editeur->Editer(nullptr, "x", {}, acl), Exception);
  EXPECT_THROW(TEditeurAcl::LireAcl(FDossier / "absent"), EOSError);
}

TEST(AdministrateurWindows, RootSeulementEstAdministrateur) {
  if (geteuid() == 0) EXPECT_TRUE(EstAdministrateurWindows());
  tests::ExecuterSansDroits([](const fs::path&) { EXPECT_FALSE(EstAdministrateurWindows()); });
}

}  // namespace
}  // namespace korvo
