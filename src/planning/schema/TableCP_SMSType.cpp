#include "planning/schema/TableCP_SMSType.h"

namespace korvo {

void TXiSMSTypeCP_Base::ApresConstruction() {
  TXiClientServeur<TypeSMSTypeCP>::ApresConstruction();
  IndexGenreLibelleCategorie = CreerIndex({"_GenreDestinataire", "Libelle", "_Categorie"}, true);
}

uint32_t TXiSMSTypeCP::TrouverParGenreLibelleEtCategorie(int32_t AGenreDestinataire, const std::string& ALibelle,
                                                         int32_t ACategorie) {
  TypeSMSTypeCP cle;
  cle._GenreDestinataire = AGenreDestinataire;
  cle.Libelle = ALibelle;
  cle._Categorie = ACategorie;
  return IndexGenreLibelleCategorie->ChercherPremier(cle);
}

void TXiSMSTypeCP::AjouterNumeroIntegre(uint32_t ANumero) {
  if (ANumero != 0) FNumerosIntegres.insert(ANumero);
}

}  // namespace korvo
