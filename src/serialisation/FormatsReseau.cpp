#include "serialisation/FormatsReseau.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"

namespace korvo {

void TFSModeRequete::Serialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur) {
  detail::SelonInterface<IFSModeRequete, &IFSModeRequete::SerialiserRequete, true>(soi, objet, formateur);
}
void TFSModeRequete::Deserialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur) {
  detail::SelonInterface<IFSModeRequete, &IFSModeRequete::DeserialiserRequete, false>(soi, objet, formateur);
}
void TFSModeReponse::Serialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur) {
  detail::SelonInterface<IFSModeReponse, &IFSModeReponse::SerialiserReponse, true>(soi, objet, formateur);
}
void TFSModeReponse::Deserialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur) {
  detail::SelonInterface<IFSModeReponse, &IFSModeReponse::DeserialiserReponse, false>(soi, objet, formateur);
}
void InitialiserFormatsReseau() {
  UneSeuleFois([] {
    RegistrerInterface<IFSModeRequete>();
    RegistrerInterface<IFSModeReponse>();
  });
}

}  // namespace korvo
