#include "SerialisationEnregistrement.h"

#include "Exceptions.h"
#include "Formatter.h"
#include "GestionnairesValeurs.h"

namespace korvo {

void SerialiserEnregistrement(TypeModeSerialisation mode, void* valeur, const TInfoType* type,
                              IFormatterTypesSimples* formateur) {
  auto* octets = static_cast<uint8_t*>(valeur);
  if (!type->AttrSerialiseur && type->Genre == TTypeKind::tkRecord && type->ChampsDecrits) {
    for (const TInfoChampType& champ : type->Champs) SerialiserEnregistrement(mode, octets + champ.Offset, champ.Type(), formateur);
    return;
  }
  if (!type->AttrSerialiseur && type->Genre == TTypeKind::tkArray && type->TypeElement && type->NombreElements > 0) {
    const TInfoType* element = type->TypeElement();
    for (int32_t i = 0; i < type->NombreElements; ++i)
      SerialiserEnregistrement(mode, octets + static_cast<size_t>(i) * static_cast<size_t>(element->Taille), element, formateur);
    return;
  }
  if (!type->AttrSerialiseur && type->Genre == TTypeKind::tkSet) {
    if (mode == mSerialise)
      formateur->EcrireBuffer(valeur, type->Taille);
    else
      formateur->LireBuffer(valeur, type->Taille);
    return;
  }
  if (TSerialiseur_ s = TInfosGlobalesSerialiseurs::GetSerialiseur(type, type->Taille)) {
    s(mode, valeur, formateur);
    return;
  }
  if (mode == mSerialise)
    formateur->EcrireValeur(valeur, type);
  else
    formateur->LireValeur(valeur, type);
}

}  // namespace korvo
