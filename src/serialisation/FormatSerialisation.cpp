#include "serialisation/FormatSerialisation.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"

namespace korvo {

void TFSTout::Serialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur) {
  if (TRef<IFSTout> fs = Supports<IFSTout>(objet)) fs->Serialiser(formateur, soi);
}

void TFSTout::Deserialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur) {
  if (TRef<IFSTout> fs = Supports<IFSTout>(objet)) fs->Deserialiser(formateur, soi);
}

void TFSPourTrace::Serialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur) {
  if (TRef<IFSPourTrace> fs = Supports<IFSPourTrace>(objet))
    fs->SerialiserPourTrace(formateur, soi);
  else
    TFSTout::Serialiser(soi, objet, formateur);
}

void TFSJustePourTailleMemoire::Serialiser(TypeClasseFormatSerialisation soi, IInterface* objet,
                                           IFormatter* formateur) {
  if (TRef<IFSJustePourTailleMemoire> fs = Supports<IFSJustePourTailleMemoire>(objet))
    fs->SerialiserTailleMemoire(formateur, soi);
  else
    TFSTout::Serialiser(soi, objet, formateur);
}

void TFSJustePourTailleMemoire::Deserialiser(TypeClasseFormatSerialisation soi, IInterface* objet,
                                             IFormatter* formateur) {
  if (TRef<IFSJustePourTailleMemoire> fs = Supports<IFSJustePourTailleMemoire>(objet))
    fs->DeserialiserTailleMemoire(formateur, soi);
  else
    TFSTout::Deserialiser(soi, objet, formateur);
}

void TFSElements::Serialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur) {
  if (TRef<IFSElements> fs = Supports<IFSElements>(objet))
    fs->SerialiserElements(formateur, soi);
  else
    TFSTout::Serialiser(soi, objet, formateur);
}

void TFSElements::Deserialiser(TypeClasseFormatSerialisation soi, IInterface* objet, IFormatter* formateur) {
  if (TRef<IFSElements> fs = Supports<IFSElements>(objet))
    fs->DeserialiserElements(formateur, soi);
  else
    TFSTout::Deserialiser(soi, objet, formateur);
}

void SerialiserObjetSelonFormat(TypeClasseFormatSerialisation format, TObjet* objet, IFormatter* formateur) {
  if (auto* interface = dynamic_cast<IInterface*>(objet)) format->Serialiser(interface, formateur);
}

void DeserialiserObjetSurPlace(TypeClasseFormatSerialisation format, TObjet* objet, IFormatter* formateur) {
  if (auto* interface = dynamic_cast<IInterface*>(objet)) format->Deserialiser(interface, formateur);
}

void InitialiserFormatSerialisation() {
  UneSeuleFois([] {
    RegistrerInterface<IFSPourTrace>();
    RegistrerInterface<IFSJustePourTailleMemoire>();
    RegistrerInterface<IFSTout>();
    RegistrerInterface<IFSElements>();
  });
}

}  // namespace korvo
