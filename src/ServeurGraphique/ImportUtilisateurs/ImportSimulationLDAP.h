// The settings of an LDAP import in the dialogs and saved formats: the simulation view of kind tsiLDAP with its LDAP
// source view. Its saved keys: in "GENERAL", "VERSION" (3), "URL", "RACINE", "LOGIN" (hexadecimal form),
// "MEMORISERMDP", "PWD" (present only when the password is remembered, sealed under the installation key) and
// "ANONYME"; in the root's "REQUETES", "OBJET_<table>_<n>" for the chosen classes and "FILTRE_<table>". Formats of
// versions 1 (clear login, password in the older cipher) and 2 (reversible forms) are read, and rewritten as
// version 3 at the next save.
// Threads: main thread only, like the rest of the engine.
#pragma once

#include <string>

#include "CommunProduits/ImportExport/ImportSimulation.h"
#include "ServeurGraphique/ImportUtilisateurs/ImportLDAP.h"

namespace korvo {

inline constexpr int32_t kVersionFormatLDAP = 3;

class TViewImportSimulationLDAP : public TViewImportSimulation {
  KORVO_CLASSE(TViewImportSimulationLDAP, TViewImportSimulation)
 public:
  TViewImportSimulationLDAP();
  TViewSourceImportLDAP* ViewSourceLDAP() const { return static_cast<TViewSourceImportLDAP*>(FViewSource.get()); }

  // The base options first, then the LDAP keys.
  void LireOptions(const TProprietes& AProprietes) override;
  // The LDAP keys, then the base options.
  void EcrireOptions(TProprietes& AProprietes) const override;
  // The chosen classes and the filter of the table; with a connected source, its chosen columns become the known
  // ones that the table's saved mapping names (in known order), or the first known one alone when it names none.
  void LireOptionsTable(const TProprietes& AProprietes, const std::string& ANomRefTable) override;
  void EcrireOptionsTable(TProprietes& AProprietes, const std::string& ANomRefTable) const override;
};

}  // namespace korvo
