#include "ServeurGraphique/Demarrage/ImplParametresServiceNT.h"

#include "CommunProduits/ConfigAdmin/ContexteExecution.h"
#include "Librairies/Conteneurs/MethodesMathematique.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

std::string JoindreArgumentsService(const std::vector<std::string>& AArguments) {
  std::string ligne;
  for (const std::string& argument : AArguments) {
    bool blanc = argument.empty();
    for (const char c : argument) {
      if (c == '"' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
        throw EArgumentException("Argument de service invalide : " + argument);
      if (c == ' ') blanc = true;
    }
    if (!ligne.empty()) ligne += ' ';
    ligne += blanc ? "\"" + argument + "\"" : argument;
  }
  return ligne;
}

std::string TParametresServiceNT::GetLigneDeCommande() { return JoindreArgumentsService(FArguments); }

namespace {
std::string DeuxPremiersNumeros(IInformationApplication& AInformation) {
  const TypeVersion version = TypeVersion::Create(AInformation.GetVersion(), 2);
  return std::to_string(version.Numeros[0]) + std::to_string(version.Numeros[1]);
}
}  // namespace

TParametresServicesNTMultiServeur::TParametresServicesNTMultiServeur(IInformationApplication* AInformation,
                                                                     const std::string& APrefixeNom,
                                                                     std::string APrefixeAffichage, std::string ACle,
                                                                     std::string ADescription, std::string AGroupe,
                                                                     std::vector<std::string> ADependances)
    : FInformation(AInformation), FPrefixeAffichage(std::move(APrefixeAffichage)), FCle(std::move(ACle)) {
  if (!EstCleServeurValide(FCle))
    throw EArgumentException(Format(LireChaine(ContexteExecution_RS_CleInvalide), {FCle}));
  FNomService =
      APrefixeNom + DeuxPremiersNumeros(*FInformation) + Format("%X", {TMethodesMathematique::Crc32(FCle)}) + "Service";
  FDescription = std::move(ADescription);
  FArguments = {"-Serveur", FCle};
  FGroupe = std::move(AGroupe);
  FDependances = std::move(ADependances);
}

std::string TParametresServicesNTMultiServeur::GetTitreService() {
  return FPrefixeAffichage + DeuxPremiersNumeros(*FInformation) + " " + GetNomServeur();
}

}  // namespace korvo
