#include "serialisation/FormatFichierCommandes.h"

namespace korvo {

void TFSFichierCommandes::Serialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur) {
  detail::SelonInterface<IFSFichierCommandes, &IFSFichierCommandes::SerialiserFichierCommandes, true>(soi, objet,
                                                                                                      formateur);
}
void TFSFichierCommandes::Deserialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur) {
  detail::SelonInterface<IFSFichierCommandes, &IFSFichierCommandes::DeserialiserFichierCommandes, false>(soi, objet,
                                                                                                         formateur);
}

void InitialiserFormatFichierCommandes() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  RegistrerInterface<IFSFichierCommandes>();
}

}  // namespace korvo
