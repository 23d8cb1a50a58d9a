#include "planning/schema/TableCP_SMSEnvoye.h"

#include "planning/schema/TableZK_SMSType.h"

namespace korvo {

TXiSMSEnvoyeCP_Base::TXiSMSEnvoyeCP_Base(TXiSMSType* AXiSMSType) : XiSMSType(AXiSMSType) {}

void TXiSMSEnvoyeCP_Base::ApresConstruction() {
  TXiClientServeur<TypeSMSEnvoyeCP>::ApresConstruction();
  IndexPNSMID = CreerIndex({"PNSMID"}, true);
  IndexDateEnvoi = CreerIndex({"DateEnvoi"}, false);
  IndexStatutErreur = CreerIndex({"CodeStatut", "Erreur"}, false);
  IndexGenreDestinataireDate = CreerIndex({"_GenreDestinataire", "DateEnvoi"}, false);
  IndexGenreNumeroDestinataire = CreerIndex({"_GenreDestinataire", "NumeroDestinataire"}, false);
  IndexProduitDate = CreerIndex({"ProduitEnvoyeur", "DateEnvoi"}, false);
  IndexDestinataire = CreerIndex({"NumeroDestinataire", "_GenreDestinataire"}, false);
  IndexCible = CreerIndex({"NumeroCible", "_GenreCible"}, false);
  IndexSMSType = CreerIndex({"NumeroSMSType"}, false);
}

void TXiSMSEnvoyeCP_Base::DeclarerReferencements() {
  TXiClientServeur<TypeSMSEnvoyeCP>::DeclarerReferencements();
  DeclarerReference("NumeroSMSType", XiSMSType, true);
}

std::vector<uint32_t> TXiSMSEnvoyeCP::ChercherParNumeroSMSType(uint32_t ASMSType) {
  TypeSMSEnvoyeCP cle;
  cle.NumeroSMSType = ASMSType;
  return IndexSMSType->ChercherNumeros(cle).Items();
}

std::vector<uint32_t> TXiSMSEnvoyeCP::ChercherParDestinataire(uint32_t ADestinataire, int32_t AGenre) {
  TypeSMSEnvoyeCP cle;
  cle.NumeroDestinataire = ADestinataire;
  cle._GenreDestinataire = AGenre;
  return IndexDestinataire->ChercherNumeros(cle).Items();
}

std::vector<uint32_t> TXiSMSEnvoyeCP::ChercherParCible(uint32_t ACible, int32_t AGenre) {
  TypeSMSEnvoyeCP cle;
  cle.NumeroCible = ACible;
  cle._GenreCible = AGenre;
  return IndexCible->ChercherNumeros(cle).Items();
}

}  // namespace korvo
