// TApplicationInstallationHebergee: the hosted-installation role ("INSTALLATION_HB <CIHB1 line>"), without window:
// as root it writes the web console's port of a data server into that data server's own parameters file, then
// installs or removes its service; without root it writes nothing and its exit code is 50000.
#pragma once

#include <cstdint>
#include <string>

#include "CommunProduits/ConfigAdmin/ParamInstallationHebergee.h"
#include "Librairies/LibrairiesKorvo/ApplicationKorvo.h"
#include "Librairies/LibrairiesKorvo/I_ParametresServicesNT.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"

namespace korvo {

KORVO_RS(ApplicationInstallationHebergee, AdministrateurRequis,
         "Vous devez être un administrateur pour lancer l'application en mode installation hébergée");
KORVO_RS(ApplicationInstallationHebergee, AppelIncorrect, "appel incorrect");

inline constexpr int32_t CodeSortieInstallationSansDroits = 50000;

class TApplicationInstallationHebergee : public TApplicationKorvo {
  KORVO_CLASSE(TApplicationInstallationHebergee, TApplicationKorvo)
 public:
  // Without a line: installation, empty key, "localhost", "8081". ARepertoire is the data server's folder, which
  // becomes the information object's data folder (the parameters file is written there).
  TApplicationInstallationHebergee(const std::string& ALigne, std::string ARepertoire,
                                   IParametresServicesNT* AParametresServicesNT,
                                   IInformationApplication* AInformationApplication);

  TRef<IInterface> CreerInformationApplication() override;
  void Initialiser() override;
  // Root check (exit code 50000 and the French message raised), the port when given, the service action, end.
  void Demarrer() override;
  void Terminer() override;

  const TypeParamInstallationHebergee& Param() const { return FParam; }
  // 0, or 50000 when the rights were missing.
  int32_t CodeSortie() const { return FCodeSortie; }

 private:
  TypeParamInstallationHebergee FParam;
  std::string FRepertoire;
  TRef<IParametresServicesNT> FParametresServicesNT;
  TRef<IInformationApplication> FInformation;
  int32_t FCodeSortie = 0;
  bool FServicesEnregistres = false;
  bool FParametresEnregistres = false;
};

}  // namespace korvo
