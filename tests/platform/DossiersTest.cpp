#include "platform/Dossiers.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <string>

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

TEST(Dossiers, DossierExecution) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string avant = runtime ? runtime : "";
  setenv("KORVO_DOSSIER_EXECUTION", "/tmp/essai-execution", 1);
  EXPECT_EQ(DossierExecution(), "/tmp/essai-execution");
  unsetenv("KORVO_DOSSIER_EXECUTION");
  setenv("XDG_RUNTIME_DIR", "/run/user/1000", 1);
  EXPECT_EQ(DossierExecution(), "/run/user/1000/korvo");
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(DossierExecution(), "/run/korvo");
  if (!avant.empty()) setenv("XDG_RUNTIME_DIR", avant.c_str(), 1);
}

}  // namespace
}  // namespace korvo::plateforme
