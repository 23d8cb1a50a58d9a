#include "FormatsReseau.h"

namespace korvo {

namespace {
// The object's own serialisation for the format when it has the interface, TFSTout's otherwise.
template <class I, void (I::*Methode)(IFormatter*, TypeClasseFormatSerialisation), bool Ecriture>
void SelonInterface(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur) {
  if (TRef<I> propre = Supports<I>(objet))
    (propre.get()->*Methode)(formateur, soi);
  else if constexpr (Ecriture)
    TFSTout::Serialiser(soi, objet, formateur);
  else
    TFSTout::Deserialiser(soi, objet, formateur);
}
}  // namespace

void TFSModeRequete::Serialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur) {
  SelonInterface<IFSModeRequete, &IFSModeRequete::SerialiserRequete, true>(soi, objet, formateur);
}
void TFSModeRequete::Deserialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur) {
  SelonInterface<IFSModeRequete, &IFSModeRequete::DeserialiserRequete, false>(soi, objet, formateur);
}
void TFSModeReponse::Serialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur) {
  SelonInterface<IFSModeReponse, &IFSModeReponse::SerialiserReponse, true>(soi, objet, formateur);
}
void TFSModeReponse::Deserialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur) {
  SelonInterface<IFSModeReponse, &IFSModeReponse::DeserialiserReponse, false>(soi, objet, formateur);
}
void TFSFichierCommandes::Serialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur) {
  SelonInterface<IFSFichierCommandes, &IFSFichierCommandes::SerialiserFichierCommandes, true>(soi, objet, formateur);
}
void TFSFichierCommandes::Deserialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur) {
  SelonInterface<IFSFichierCommandes, &IFSFichierCommandes::DeserialiserFichierCommandes, false>(soi, objet,
                                                                                                  formateur);
}

void InitialiserFormatsReseau() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  RegistrerInterface<IFSModeRequete>();
  RegistrerInterface<IFSModeReponse>();
  RegistrerInterface<IFSFichierCommandes>();
}

}  // namespace korvo
