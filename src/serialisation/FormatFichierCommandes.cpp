#include "serialisation/FormatFichierCommandes.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"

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
  UneSeuleFois([] { RegistrerInterface<IFSFichierCommandes>(); });
}

}  // namespace korvo
