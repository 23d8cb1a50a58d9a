#include "planning/schema/TableCP_SMSType.h"

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

KORVO_RS(TableCP_SMSType, HorsLimites, "Valeur hors limites");

int32_t OrigineCreationSMSTypeVersEntier(TypeOrigineCreationSMSType AOrigine) {
  if (AOrigine > OCSMST_Expl_MotDePasse) throw ERangeError(LireChaine(TableCP_SMSType_RS_HorsLimites));
  return static_cast<int32_t>(AOrigine);
}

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
