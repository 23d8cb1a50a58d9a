#include "bases/SerialisationEnregistrement.h"

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "serialisation/Formatter.h"
#include "serialisation/GestionnairesValeurs.h"

namespace korvo {

namespace {
// The scalars a binary formatter stores as their raw little-endian bytes.
int32_t TailleBrute(TSerialiseur_ s) {
  using S = TBaseSerialiseur;
  if (s == &S::SerialiserShortInt || s == &S::SerialiserByte) return 1;
  if (s == &S::SerialiserSmallInt || s == &S::SerialiserWord) return 2;
  if (s == &S::SerialiserLongInt || s == &S::SerialiserInteger || s == &S::SerialiserCardinal ||
      s == &S::SerialiserSingle)
    return 4;
  if (s == &S::SerialiserInt64 || s == &S::SerialiserReal) return 8;
  return 0;
}

}  // namespace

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
  TSerialiseur_ serialiseur = type->Genre == TTypeKind::tkSet && !type->AttrSerialiseur
                                  ? nullptr
                                  : TInfosGlobalesSerialiseurs::GetSerialiseur(type, type->Taille);
  FEtapes.push_back({offset, serialiseur, type, TailleBrute(serialiseur)});
}

void TPlanEnregistrement::Executer(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* formateur) const {
  auto* octets = static_cast<uint8_t*>(valeur);
  for (const TEtape& e : FEtapes) {
    void* champ = octets + e.Offset;
    if (e.Serialiseur)
      e.Serialiseur(mode, champ, formateur);
    else if (e.Type->Genre == TTypeKind::tkSet)
      mode == mSerialise ? formateur->EcrireBuffer(champ, e.Type->Taille)
                         : formateur->LireBuffer(champ, e.Type->Taille);
    else
      mode == mSerialise ? formateur->EcrireValeur(champ, e.Type) : formateur->LireValeur(champ, e.Type);
  }
}

void TPlanEnregistrement::Lire(void* valeur, IFormatterTypesSimples* formateur, TMemoryStream* memoire) const {
  if (!memoire) return Executer(mDeserialise, valeur, formateur);
  auto* octets = static_cast<uint8_t*>(valeur);
  for (const TEtape& e : FEtapes) {
    void* champ = octets + e.Offset;
    // A short stream falls back to the formatter, which reports it.
    if (e.Brut && memoire->LireTout(champ, e.Brut)) continue;
    if (e.Serialiseur)
      e.Serialiseur(mDeserialise, champ, formateur);
    else if (e.Type->Genre == TTypeKind::tkSet)
      formateur->LireBuffer(champ, e.Type->Taille);
    else
      formateur->LireValeur(champ, e.Type);
  }
}

void SerialiserEnregistrement(TypeModeSerialisation mode, void* valeur, const TInfoType* type,
                              IFormatterTypesSimples* formateur) {
  TPlanEnregistrement(type).Executer(mode, valeur, formateur);
}

}  // namespace korvo
