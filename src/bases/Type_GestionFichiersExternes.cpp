#include "bases/Type_GestionFichiersExternes.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "Librairies/LibrairiesKorvo/MetaInfo.h"

namespace korvo {

void TResultatFichierExterne::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TErreur::Serialiser(formateur, format);
  formateur->EcrireCardinal(FCompteRendu);
}

void TResultatFichierExterne::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TErreur::Deserialiser(formateur, format);
  uint32_t code = CRFEX_ErreurIndetermine;
  formateur->LireCardinal(code);
  FCompteRendu = code <= CRFEX_ErreurSuppressionFichierPhysique ? static_cast<TypeCompteRenduActionFichierExterne>(code)
                                                                : CRFEX_ErreurIndetermine;
}

void InitialiserGestionFichiersExternes() {
  UneSeuleFois([] {
    RegistrerInterface<IResultatFichierExterne>();
    DeclarerMetaInfoClasse<TResultatFichierExterne>();
  });
}

}  // namespace korvo
