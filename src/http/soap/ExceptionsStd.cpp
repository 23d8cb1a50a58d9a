#include "http/soap/ExceptionsStd.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "serialisation/Formatter.h"

namespace korvo {

void TExceptionFichierExistant::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  EExceptionSerialisable::Serialiser(formateur, format);
  formateur->EcrireDouble(DateFichier.Valeur());
}

void TExceptionFichierExistant::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  EExceptionSerialisable::Deserialiser(formateur, format);
  double date = 0;
  formateur->LireDouble(date);
  DateFichier = TDateTime(date);
}

void InitialiserExceptionsStd() {
  UneSeuleFois([] {
    InitialiserExceptionSerialisable();
    DeclarerMetaInfoClasse<TExceptionFichierExistant>();
  });
}

namespace {
// Declared when the program starts.
const bool kDeclarees = (InitialiserExceptionsStd(), true);
}  // namespace

}  // namespace korvo
