#include "bases/SerialisationEnregistrement.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "serialisation/Formatter.h"
#include "serialisation/GestionnairesValeurs.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

namespace {
// The scalars a binary formatter stores as their raw little-endian bytes.
int32_t TailleBrute(TSerialiseur_ s) {
  using S = TBaseSerialiseur;
  if (s == &S::SerialiserShortInt || s == &S::SerialiserByte) return 1;
  if (s == &S::SerialiserSmallInt || s == &S::SerialiserWord) return 2;
  if (s == &S::SerialiserLongInt || s == &S::SerialiserInteger || s == &S::SerialiserCardinal ||
      s == &S::SerialiserLongWord || s == &S::SerialiserSingle)
    return 4;
  if (s == &S::SerialiserInt64 || s == &S::SerialiserReal || s == &S::SerialiserDouble) return 8;
  // A date is stored as its Double.
  static_assert(sizeof(TDateTime) == 8 && std::is_trivially_copyable_v<TDateTime>);
  if (s == &S::SerialiserTDateTime) return 8;
  // A week set is stored as its 8 bytes.
  static_assert(sizeof(TypeDomaine) == 8 && offsetof(TypeDomaine, FEmpty) == 7);
  if (s == &TSerializerDomaine::SerialiserDomaine) return 8;
  return 0;
}

// A UTF-8 text read from the memory stream as the binary formatter reads it; false, with nothing read, when the
// stream is too short (the formatter then reports it).
bool LireTexte(TMemoryStream& memoire, std::string& texte) {
  int32_t n;
  if (!memoire.LireTout(&n, 4)) return false;
  if (n <= 0) {
    texte.clear();
    return true;
  }
  const uint8_t* octets = memoire.Avancer(n);
  if (!octets) {
    memoire.Seek(-4, TOrigineFlux::Courant);
    return false;
  }
  if (EstUTF8Valide(octets, static_cast<size_t>(n)))
    texte.assign(reinterpret_cast<const char*>(octets), static_cast<size_t>(n));
  else
    texte = TEncodage::UTF8().Decoder(octets, static_cast<size_t>(n));
  return true;
}

}  // namespace

TPlanEnregistrement::TPlanEnregistrement(const TInfoType* type) {
  Ajouter(type, 0);
  FBlocsLecture = Blocs(FEtapes, &TEtape::Brut);
  FBlocsEcriture = Blocs(FEtapes, &TEtape::BrutEcriture);
}

std::vector<TPlanEnregistrement::TBloc> TPlanEnregistrement::Blocs(const std::vector<TEtape>& etapes,
                                                                   int32_t TEtape::*brut) {
  std::vector<TBloc> blocs;
  for (uint32_t i = 0; i < etapes.size(); ++i) {
    const TEtape& e = etapes[i];
    const int32_t taille = e.*brut;
    if (taille > 0 && !blocs.empty() && blocs.back().Taille > 0 &&
        blocs.back().Offset + static_cast<size_t>(blocs.back().Taille) == e.Offset) {
      blocs.back().Taille += taille;
      blocs.back().Fin = i + 1;
    } else {
      blocs.push_back({e.Offset, taille, i, i + 1});
    }
  }
  return blocs;
}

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
  const bool ensemble = type->Genre == TTypeKind::tkSet && !type->AttrSerialiseur;
  TSerialiseur_ serialiseur = ensemble ? nullptr : TInfosGlobalesSerialiseurs::GetSerialiseur(type, type->Taille);
  const int32_t brut = ensemble ? type->Taille : TailleBrute(serialiseur);
  FEtapes.push_back(
      {offset, serialiseur, type, brut, serialiseur == &TBaseSerialiseur::SerialiserBool ? int32_t{1} : brut});
}

void TPlanEnregistrement::ExecuterEtape(const TEtape& e, TypeModeSerialisation mode, uint8_t* octets,
                                        IFormatterTypesSimples* formateur) const {
  void* champ = octets + e.Offset;
  if (e.Serialiseur)
    e.Serialiseur(mode, champ, formateur);
  else if (e.Type->Genre == TTypeKind::tkSet)
    mode == mSerialise ? formateur->EcrireBuffer(champ, e.Type->Taille) : formateur->LireBuffer(champ, e.Type->Taille);
  else
    mode == mSerialise ? formateur->EcrireValeur(champ, e.Type) : formateur->LireValeur(champ, e.Type);
}

void TPlanEnregistrement::Executer(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* formateur) const {
  auto* octets = static_cast<uint8_t*>(valeur);
  for (const TEtape& e : FEtapes) ExecuterEtape(e, mode, octets, formateur);
}

void TPlanEnregistrement::Lire(void* valeur, IFormatterTypesSimples* formateur, TMemoryStream* memoire) const {
  if (!memoire) return Executer(mDeserialise, valeur, formateur);
  auto* octets = static_cast<uint8_t*>(valeur);
  const bool utf8 = formateur->GetEncodage() == &TEncodage::UTF8();
  for (const TBloc& b : FBlocsLecture) {
    // A short stream falls back to the formatter, step by step, which reports it.
    if (b.Taille > 0 && memoire->LireTout(octets + b.Offset, b.Taille)) continue;
    for (uint32_t i = b.Premiere; i < b.Fin; ++i) {
      const TEtape& e = FEtapes[i];
      if (utf8 && e.Serialiseur == &TBaseSerialiseur::SerialiserString &&
          LireTexte(*memoire, *reinterpret_cast<std::string*>(octets + e.Offset)))
        continue;
      // A Boolean's byte: any value but 0 reads true, as the formatter reads it.
      uint8_t octet;
      if (e.Serialiseur == &TBaseSerialiseur::SerialiserBool && memoire->LireTout(&octet, 1)) {
        *reinterpret_cast<bool*>(octets + e.Offset) = octet != 0;
        continue;
      }
      ExecuterEtape(e, mDeserialise, octets, formateur);
    }
  }
}

void TPlanEnregistrement::Ecrire(void* valeur, IFormatterTypesSimples* formateur, TMemoryStream* memoire) const {
  if (!memoire) return Executer(mSerialise, valeur, formateur);
  auto* octets = static_cast<uint8_t*>(valeur);
  // Texts in UTF-8 go as the binary formatter writes them: their byte count, then their bytes.
  const bool utf8 = formateur->GetEncodage() == &TEncodage::UTF8();
  for (const TBloc& b : FBlocsEcriture) {
    if (b.Taille > 0 && memoire->EcrireTout(octets + b.Offset, b.Taille)) continue;
    for (uint32_t i = b.Premiere; i < b.Fin; ++i) {
      const TEtape& e = FEtapes[i];
      if (utf8 && e.Serialiseur == &TBaseSerialiseur::SerialiserString) {
        const auto& texte = *reinterpret_cast<const std::string*>(octets + e.Offset);
        const auto n = static_cast<int32_t>(texte.size());
        if (texte.size() <= INT32_MAX && memoire->EcrireTout(&n, 4) && memoire->EcrireTout(texte.data(), n)) continue;
      }
      ExecuterEtape(e, mSerialise, octets, formateur);
    }
  }
}

void SerialiserEnregistrement(TypeModeSerialisation mode, void* valeur, const TInfoType* type,
                              IFormatterTypesSimples* formateur) {
  TPlanEnregistrement(type).Executer(mode, valeur, formateur);
}

}  // namespace korvo
