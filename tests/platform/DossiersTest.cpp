#include "platform/Dossiers.h"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace korvo::plateforme {
namespace {

TEST(Dossiers, SurchargeParVariableEtXdg) {
  setenv("KORVO_DOSSIER_CONFIGURATION", "/tmp/essai-config", 1);
  EXPECT_EQ(DossierConfigurationUtilisateur(), "/tmp/essai-config");
  unsetenv("KORVO_DOSSIER_CONFIGURATION");
  setenv("XDG_CONFIG_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(DossierConfigurationUtilisateur(), "/tmp/xdg/korvo");
  unsetenv("XDG_CONFIG_HOME");
  setenv("HOME", "/home/essai", 1);
  EXPECT_EQ(DossierConfigurationUtilisateur(), "/home/essai/.config/korvo");
  EXPECT_EQ(DossierDonneesUtilisateur(), "/home/essai/.local/share/korvo");
  EXPECT_FALSE(DossierProgramme().empty());
}

}  // namespace
}  // namespace korvo::plateforme
