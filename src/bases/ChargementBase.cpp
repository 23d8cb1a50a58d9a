#include "bases/ChargementBase.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"

namespace korvo {

void TCommandeModificationChargementBase::SerialiserRequete(IFormatter* formateur,
                                                            TypeClasseFormatSerialisation format) {
  TCommandeReseau::SerialiserRequete(formateur, format);
  formateur->EcrireLongWord(FConnexion);
  formateur->EcrireString(FNomBase);
  formateur->EcrireLongWord(FGenre);
}

void TCommandeModificationChargementBase::DeserialiserRequete(IFormatter* formateur,
                                                              TypeClasseFormatSerialisation format) {
  TCommandeReseau::DeserialiserRequete(formateur, format);
  formateur->LireLongWord(FConnexion);
  formateur->LireString(FNomBase);
  uint32_t genre = 0;
  formateur->LireLongWord(genre);
  FGenre = static_cast<uint8_t>(genre & 0xFF);
}

void TCommandeModificationChargementBase::Executer() {
  // Received from the network, the request is the sender's own: a connection cannot speak for another.
  const uint32_t connexion = GetIdentifiantConnexion() ? GetIdentifiantConnexion() : FConnexion;
  if (TRef<IServeur> serveur = GetInterfaceServeur()) serveur->SignalerDemandeBase(connexion, FGenre, FNomBase);
}

void TCommandeSignalerDechargementBase::Executer() {
  if (TRef<IServeur> serveur = GetInterfaceServeur()) serveur->SignalerDemandeBase(GetIdentifiantConnexion(), 0, {});
}

void InitialiserChargementBase() {
  UneSeuleFois([] {
    InitialiserFormatsReseau();
    DeclarerMetaInfoClasse<TCommandeModificationChargementBase>();
    DeclarerMetaInfoClasse<TCommandeSignalerDechargementBase>();
  });
}

}  // namespace korvo
