#include "http/clientweb/ResultatSaisieHttp.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "serialisation/Formatter.h"

namespace korvo {

void TResultatSaisieHttp::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TResultat::Serialiser(formateur, format);
  formateur->EcrireString(FTexte);
}

void TResultatSaisieHttp::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TResultat::Deserialiser(formateur, format);
  formateur->LireString(FTexte);
}

void InitialiserResultatSaisieHttp() {
  UneSeuleFois([] {
    InitialiserResultat();
    DeclarerMetaInfoClasse<TResultatSaisieHttp>();
  });
}

}  // namespace korvo
