#include "SerialisationEnregistrement.h"

#include "Exceptions.h"
#include "Formatter.h"
#include "GestionnairesValeurs.h"

namespace korvo {

TPlanEnregistrement::TPlanEnregistrement(const TInfoType* type) { Ajouter(type, 0); }

void TPlanEnregistrement::Ajouter(const TInfoType* type, size_t offset) {
  if (!type->AttrSerialiseur && type->Genre == TTypeKind::tkRecord && type->ChampsDecrits) {
    for (const TInfoChampType& champ : type->Champs) Ajouter(champ.Type(), offset + static_cast<size_t>(champ.Offset));
    return;
  }
  if (!type->AttrSerialiseur && type->Genre == TTypeKind::tkArray && type->TypeElement && type->NombreElements > 0) {
    const TInfoType* element = type->TypeElement();
    for (int32_t i = 0; i < type->NombreElements; ++i)
      Ajouter(element, offset + static_cast<size_t>(i) * static_cast<size_t>(element->Taille));
    return;
  }
  TSerialiseur_ serialiseur =
      type->Genre == TTypeKind::tkSet && !type->AttrSerialiseur ? nullptr
                                                                 : TInfosGlobalesSerialiseurs::GetSerialiseur(type, type->Taille);
  FEtapes.push_back({offset, serialiseur, type});
}

void TPlanEnregistrement::Executer(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* formateur) const {
  auto* octets = static_cast<uint8_t*>(valeur);
  for (const TEtape& e : FEtapes) {
    void* champ = octets + e.Offset;
    if (e.Serialiseur)
      e.Serialiseur(mode, champ, formateur);
    else if (e.Type->Genre == TTypeKind::tkSet)
      mode == mSerialise ? formateur->EcrireBuffer(champ, e.Type->Taille) : formateur->LireBuffer(champ, e.Type->Taille);
    else
      mode == mSerialise ? formateur->EcrireValeur(champ, e.Type) : formateur->LireValeur(champ, e.Type);
  }
}

void SerialiserEnregistrement(TypeModeSerialisation mode, void* valeur, const TInfoType* type,
                              IFormatterTypesSimples* formateur) {
  TPlanEnregistrement(type).Executer(mode, valeur, formateur);
}

}  // namespace korvo
