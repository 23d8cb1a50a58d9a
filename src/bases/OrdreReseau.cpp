#include "bases/OrdreReseau.h"

namespace korvo {

void TOrdreReseau::Envoyer(bool asynchrone, int32_t autorisationsSpeciales) {
  if (FInterlocuteur) FInterlocuteur->Envoyer(this, asynchrone, autorisationsSpeciales);
}

void TOrdreReseau::SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation) {
  formateur->EcrireBoolean(FSynchrone);
}

void TOrdreReseau::DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation) {
  formateur->LireBoolean(FSynchrone);
}

}  // namespace korvo
