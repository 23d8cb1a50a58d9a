// The data folder opened to the service's group, read back with getfacl.
#include "CommunProduits/ConfigAdmin/DroitsDossierService.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include "ConfigAdminEssai.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {
namespace {

std::string Getfacl(const std::filesystem::path& AChemin) {
  std::string sortie;
  if (FILE* f = ::popen(("getfacl -p '" + AChemin.string() + "' 2>&1").c_str(), "r")) {
    char tampon[512];
    while (size_t n = std::fread(tampon, 1, sizeof tampon, f)) sortie.append(tampon, n);
    ::pclose(f);
  }
  return sortie;
}

TEST(DroitsDossierService, LeGroupeDuServiceEtSonEntreeParDefaut) {
  if (geteuid() != 0) GTEST_SKIP() << "root needed";
  tests::DossierTemporaire dossier;
  tests::VariableEnvironnement compte("KORVO_COMPTE_SERVICE", "nobody");
  const passwd* p = getpwnam("nobody");
  ASSERT_NE(p, nullptr);
  const group* g = getgrgid(p->pw_gid);
  ASSERT_NE(g, nullptr);
  const std::string nomGroupe = g->gr_name;
  const std::filesystem::path donnees = dossier / "Plannings" / "{GUID}";
  OuvrirDossierAuGroupeService(donnees);
  // Twice: the group's entries replaced, not doubled.
  OuvrirDossierAuGroupeService(donnees);
  const std::string acl = Getfacl(donnees);
  EXPECT_NE(acl.find("# owner: nobody"), std::string::npos) << acl;
  EXPECT_NE(acl.find("\ngroup:" + nomGroupe + ":rwx"), std::string::npos) << acl;
  EXPECT_NE(acl.find("\ndefault:group:" + nomGroupe + ":rwx"), std::string::npos) << acl;
  EXPECT_EQ(acl.find("other::rwx"), std::string::npos) << acl;
  size_t entrees = 0;
  for (size_t i = acl.find("group:" + nomGroupe + ":"); i != std::string::npos;
       i = acl.find("group:" + nomGroupe + ":", i + 1))
    ++entrees;
  EXPECT_EQ(entrees, 2u) << acl;

  tests::VariableEnvironnement inconnu("KORVO_COMPTE_SERVICE", "compte-essai-absent");
  try {
    OuvrirDossierAuGroupeService(dossier / "autre");
    ADD_FAILURE() << "an unknown account";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.Message().starts_with("Échec de la modification des droits sur le dossier \"" +
                                        (dossier / "autre").string() + "\" (0x"))
        << e.Message();
  }
}

}  // namespace
}  // namespace korvo
