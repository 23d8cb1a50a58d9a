// TParametresServiceNT: a system service's description as IParametresServicesNT (name, description, command-line
// arguments kept one by one, load-order group, dependencies; the display name is the descendant's);
// TParametresServicesNTMultiServeur: that of one data server among several, named after its planning key.
#pragma once

#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/I_ParametresServicesNT.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"

namespace korvo {

// The arguments as one command line that DecouperArguments splits back into them: separated by blanks, an
// argument that is empty or holds a blank in double quotes. Raises EArgumentException for an argument holding a
// double quote or a control character.
std::string JoindreArgumentsService(const std::vector<std::string>& AArguments);

class TParametresServiceNT : public TObjetInterfacable, public virtual IParametresServicesNT {
  KORVO_CLASSE(TParametresServiceNT, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IParametresServicesNT)
 public:
  std::string GetNomService() override { return FNomService; }
  std::string GetDescriptionService() override { return FDescription; }
  // JoindreArgumentsService of GetArguments.
  std::string GetLigneDeCommande() override;
  std::string GetGroupe() override { return FGroupe; }
  std::vector<std::string> GetDependances() override { return FDependances; }
  // The command-line parameters, one argv element each.
  const std::vector<std::string>& GetArguments() const { return FArguments; }

 protected:
  TParametresServiceNT() : TObjetInterfacable(true) {}
  std::string FNomService;
  std::string FDescription;
  std::vector<std::string> FArguments;
  std::string FGroupe;
  std::vector<std::string> FDependances;
};

class TParametresServicesNTMultiServeur : public TParametresServiceNT {
  KORVO_CLASSE(TParametresServicesNTMultiServeur, TParametresServiceNT)
 public:
  // The key is empty or a braced GUID (EArgumentException otherwise). Name: the name prefix, the first two version
  // numbers, the CRC-32 of the key (UTF-16, initial value 0, no final inversion) in upper-case hexadecimal without
  // leading zeros, and "Service"; arguments "-Serveur" and the key.
  TParametresServicesNTMultiServeur(IInformationApplication* AInformation, const std::string& APrefixeNom,
                                    std::string APrefixeAffichage, std::string ACle, std::string ADescription,
                                    std::string AGroupe, std::vector<std::string> ADependances = {});

  // The display prefix, the first two version numbers, a blank and the server name.
  std::string GetTitreService() override;
  const std::string& GetCle() const { return FCle; }

 protected:
  virtual std::string GetNomServeur() = 0;
  TRef<IInformationApplication> FInformation;
  std::string FPrefixeAffichage;
  std::string FCle;
};

}  // namespace korvo
