#include "planning/schema/TableCP_LettreEnvoyee.h"

#include "planning/schema/TableZK_Entete.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_LettreType.h"

namespace korvo {

TXiLettreEnvoyeeCP_Base::TXiLettreEnvoyeeCP_Base(TXiEntete* AXiEntete, TXiFichierExterne* AXiFichierExterne,
                                                 TXiLettreType* AXiLettreType)
    : XiEntete(AXiEntete), XiFichierExterne(AXiFichierExterne), XiLettreType(AXiLettreType) {}

void TXiLettreEnvoyeeCP_Base::ApresConstruction() {
  TXiClientServeur<TypeLettreEnvoyeeCP>::ApresConstruction();
  IndexLettreType = CreerIndex({"NumeroLettreType"}, false);
  IndexGenreDestinataireDate = CreerIndex({"_GenreDestinataire", "DateEnvoi"}, false);
  IndexGenreNumeroDestinataire = CreerIndex({"_GenreDestinataire", "NumeroDestinataire"}, false);
  IndexProduitDate = CreerIndex({"ProduitEnvoyeur", "DateEnvoi"}, false);
  IndexDestinataire = CreerIndex({"NumeroDestinataire", "_GenreDestinataire"}, false);
  IndexCible = CreerIndex({"NumeroCible", "_GenreCible"}, false);
  IndexEntete = CreerIndex({"NumeroEntete"}, false);
  IndexFichierExterne = CreerIndex({"NumeroFichierExterne"}, false);
}

void TXiLettreEnvoyeeCP_Base::DeclarerReferencements() {
  TXiClientServeur<TypeLettreEnvoyeeCP>::DeclarerReferencements();
  DeclarerReference("NumeroEntete", XiEntete, true);
  DeclarerReference("NumeroFichierExterne", XiFichierExterne, true);
  DeclarerReference("NumeroLettreType", XiLettreType, true);
}

std::vector<uint32_t> TXiLettreEnvoyeeCP::ChercherParNumeroLettreType(uint32_t ALettreType) {
  TypeLettreEnvoyeeCP cle;
  cle.NumeroLettreType = ALettreType;
  return IndexLettreType->ChercherNumeros(cle).Items();
}

std::vector<uint32_t> TXiLettreEnvoyeeCP::ChercherParDestinataire(uint32_t ADestinataire, int32_t AGenre) {
  TypeLettreEnvoyeeCP cle;
  cle.NumeroDestinataire = ADestinataire;
  cle._GenreDestinataire = AGenre;
  return IndexDestinataire->ChercherNumeros(cle).Items();
}

std::vector<uint32_t> TXiLettreEnvoyeeCP::ChercherParCible(uint32_t ACible, int32_t AGenre) {
  TypeLettreEnvoyeeCP cle;
  cle.NumeroCible = ACible;
  cle._GenreCible = AGenre;
  return IndexCible->ChercherNumeros(cle).Items();
}

}  // namespace korvo
