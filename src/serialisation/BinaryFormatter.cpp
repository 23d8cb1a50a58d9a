#include "serialisation/BinaryFormatter.h"

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <utility>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "serialisation/InfoType.h"

namespace korvo {

static_assert(std::endian::native == std::endian::little, "the binary form is little-endian, as the host");
static_assert(LDBL_MANT_DIG == 64, "long double must be the x87 extended format");

// ---- Extended ----

std::array<uint8_t, 10> EncoderExtended(long double valeur) {
  uint64_t mantisse = 0;
  uint16_t exposant = 0;
  const bool negatif = std::signbit(valeur);
  const long double absolue = std::fabs(valeur);
  if (std::isnan(valeur)) {
    exposant = 0x7FFF;
    mantisse = 0xC000000000000000ull;
  } else if (std::isinf(valeur)) {
    exposant = 0x7FFF;
    mantisse = 0x8000000000000000ull;
  } else if (absolue != 0) {
    int e;
    const long double m = std::frexp(absolue, &e);  // absolue = m * 2^e, m in [0.5, 1)
    const int biaise = e - 1 + 16383;
    if (biaise > 0) {
      exposant = static_cast<uint16_t>(biaise);
      mantisse = static_cast<uint64_t>(std::ldexp(m, 64));
    } else {
      // Denormal: value = mantisse * 2^(-16382 - 63).
      mantisse = static_cast<uint64_t>(std::ldexp(absolue, 16382 + 63));
    }
  }
  std::array<uint8_t, 10> octets;
  for (int i = 0; i < 8; ++i) octets[i] = static_cast<uint8_t>(mantisse >> (8 * i));
  const uint16_t haut = static_cast<uint16_t>(exposant | (negatif ? 0x8000 : 0));
  octets[8] = static_cast<uint8_t>(haut);
  octets[9] = static_cast<uint8_t>(haut >> 8);
  return octets;
}

long double DecoderExtended(const uint8_t* octets) {
  uint64_t mantisse = 0;
  for (int i = 0; i < 8; ++i) mantisse |= uint64_t{octets[i]} << (8 * i);
  const uint16_t haut = static_cast<uint16_t>(octets[8] | (octets[9] << 8));
  const bool negatif = (haut & 0x8000) != 0;
  const int exposant = haut & 0x7FFF;
  long double valeur;
  if (exposant == 0x7FFF) {
    valeur = (mantisse << 1) == 0 ? HUGE_VALL : std::nanl("");
  } else if (exposant == 0) {
    valeur = std::ldexp(static_cast<long double>(mantisse), -16382 - 63);
  } else {
    valeur = std::ldexp(static_cast<long double>(mantisse), exposant - 16383 - 63);
  }
  return negatif ? -valeur : valeur;
}

// ---- TBinaryFormatter ----

TBinaryFormatter::TBinaryFormatter(const TEncodage* encodage, bool possedeFlux, TStream* flux, bool libererAZero)
    : TCustomFormateur(encodage, possedeFlux, flux, libererAZero),
      FAccesDirect(TCustomFormateur::GetFlux()->CommeMemoire()) {}

int32_t TBinaryFormatter::EcrireOctets(const void* tampon, int32_t count) {
  if (count < 0) return EchecEcriture();
  TStream* flux = GetFlux();
  if (TMemoryStream* memoire = flux->CommeMemoire()) {
    if (memoire->EcrireTout(tampon, count)) return count;
  } else if (flux->Write(tampon, count) == count) {
    return count;
  }
  return EchecEcriture();
}

int32_t TBinaryFormatter::LireOctets(void* tampon, int32_t count) {
  if (count < 0) return EchecLecture();
  TStream* flux = GetFlux();
  if (TMemoryStream* memoire = flux->CommeMemoire()) {
    if (memoire->LireTout(tampon, count)) return count;
    return EchecLecture();
  }
  // Another stream: read into a work buffer, so that a short read leaves the caller's variable unchanged.
  if (count > flux->Restant()) return EchecLecture();
  std::vector<uint8_t> travail(static_cast<size_t>(count));
  if (flux->Read(travail.data(), count) != count) return EchecLecture();
  if (count) std::memcpy(tampon, travail.data(), static_cast<size_t>(count));
  return count;
}

int32_t TBinaryFormatter::EcrireFlux(TStream* source) {
  const int64_t taille = source->GetSize();
  if (taille > INT32_MAX) return EchecEcriture();
  const int32_t n = static_cast<int32_t>(taille);
  const int32_t resultat = EcrireOctets(&n, 4);
  if (resultat == -1 || n < 1) return resultat;
  if (TMemoryStream* memoire = source->CommeMemoire()) {
    const int32_t ecrit = EcrireOctets(std::as_const(*memoire).Memory(), n);
    source->SetPosition(n);
    return ecrit == -1 ? -1 : 4 + n;
  }
  source->SetPosition(0);
  uint8_t tampon[16 * 1024];
  for (int32_t reste = n; reste > 0;) {
    const int32_t morceau = std::min<int32_t>(reste, sizeof tampon);
    if (source->Read(tampon, morceau) != morceau) return EchecEcriture();
    if (EcrireOctets(tampon, morceau) == -1) return -1;
    reste -= morceau;
  }
  return 4 + n;
}

int32_t TBinaryFormatter::LireFlux(TStream* cible) {
  int32_t n;
  const int32_t resultat = LireOctets(&n, 4);
  if (resultat == -1) return -1;
  if (n <= 0) return resultat;
  TStream* flux = GetFlux();
  // The size is checked against the bytes left before anything is copied: a short block is a read error
  // whatever the flag.
  if (n > flux->Restant()) ErreurLecture();
  if (TMemoryStream* memoire = flux->CommeMemoire()) {
    cible->WriteBuffer(memoire->Avancer(n), n);
  } else {
    cible->CopyFrom(*flux, n);
  }
  return 4 + n;
}

int32_t TBinaryFormatter::EcrireBoolean(bool valeur) {
  const uint8_t octet = valeur ? 1 : 0;
  return EcrireBuffer(&octet, 1);
}

int32_t TBinaryFormatter::LireBoolean(bool& valeur) {
  uint8_t octet;
  const int32_t resultat = LireBuffer(&octet, 1);
  if (resultat != -1) valeur = octet != 0;
  return resultat;
}

int32_t TBinaryFormatter::EcrireExtended(long double valeur) {
  const std::array<uint8_t, 10> octets = EncoderExtended(valeur);
  return EcrireBuffer(octets.data(), 10);
}

int32_t TBinaryFormatter::LireExtended(long double& valeur) {
  uint8_t octets[10];
  const int32_t resultat = LireBuffer(octets, 10);
  if (resultat != -1) valeur = DecoderExtended(octets);
  return resultat;
}

int32_t TBinaryFormatter::EcrireGuid(const TGUID& valeur) {
  const std::array<uint8_t, 16> octets = valeur.Octets();
  return EcrireBuffer(octets.data(), 16);
}

int32_t TBinaryFormatter::LireGuid(TGUID& valeur) {
  uint8_t octets[16];
  const int32_t resultat = LireBuffer(octets, 16);
  if (resultat != -1) valeur = TGUID::DepuisOctets(octets);
  return resultat;
}

int32_t TBinaryFormatter::EcrireOctetsTexte(const char* octets, size_t taille) {
  if (taille > INT32_MAX) return EchecEcriture();
  const int32_t n = static_cast<int32_t>(taille);
  if (FAccesDirect && FAccesDirect->EcrireTout(&n, 4) && FAccesDirect->EcrireTout(octets, n)) return 4 + n;
  const int32_t resultat = EcrireOctets(&n, 4);
  if (resultat == -1 || n == 0) return resultat;
  return EcrireOctets(octets, n) == -1 ? -1 : 4 + n;
}

int32_t TBinaryFormatter::EcrireString(std::string_view valeur) {
  const TEncodage* encodage = GetEncodage();
  if (encodage == &TEncodage::UTF8()) return EcrireOctetsTexte(valeur.data(), valeur.size());
  std::string octets;
  encodage->Encoder(valeur, octets);
  return EcrireOctetsTexte(octets.data(), octets.size());
}

int32_t TBinaryFormatter::LireString(std::string& valeur) {
  valeur.clear();
  int32_t n;
  if (!(FAccesDirect && FAccesDirect->LireTout(&n, 4)) && LireOctets(&n, 4) == -1) return -1;
  if (n <= 0) return 4;
  TStream* flux = FAccesDirect ? FAccesDirect : GetFlux();
  const TEncodage* encodage = GetEncodage();
  if (TMemoryStream* memoire = flux->CommeMemoire()) {
    const uint8_t* octets = memoire->Avancer(n);
    if (!octets) ErreurLecture();
    if (encodage == &TEncodage::UTF8() && EstUTF8Valide(octets, static_cast<size_t>(n)))
      valeur.assign(reinterpret_cast<const char*>(octets), static_cast<size_t>(n));
    else
      valeur = encodage->Decoder(octets, static_cast<size_t>(n));
  } else {
    if (n > flux->Restant()) ErreurLecture();
    std::vector<uint8_t> octets(static_cast<size_t>(n));
    flux->ReadBuffer(octets.data(), n);
    valeur = encodage->Decoder(octets.data(), octets.size());
  }
  return 4 + n;
}

namespace {
KORVO_RS(BinaryFormatter, ElementsSansInfoType,
         "Les éléments d'un tableau de type %s n'ont pas d'informations de type à l'exécution");

// The elements of a byte array: one byte each, stored as they are.
bool EstOctet(const TInfoType* element) { return element->Genre == TTypeKind::tkInteger && element->Taille == 1; }

uint32_t OrdinalDe(const void* valeur, int32_t taille) {
  switch (taille) {
    case 1:
      return *static_cast<const uint8_t*>(valeur);
    case 2:
      return *static_cast<const uint16_t*>(valeur);
    default:
      return *static_cast<const uint32_t*>(valeur);
  }
}
void AffecterOrdinal(void* valeur, int32_t taille, uint32_t ordinal) {
  switch (taille) {
    case 1:
      *static_cast<uint8_t*>(valeur) = static_cast<uint8_t>(ordinal);
      break;
    case 2:
      *static_cast<uint16_t*>(valeur) = static_cast<uint16_t>(ordinal);
      break;
    default:
      *static_cast<uint32_t*>(valeur) = ordinal;
      break;
  }
}
// An ordinal, compared unsigned, within its type's bounds.
bool DansBornes(const TInfoType* type, uint32_t ordinal) {
  return ordinal >= type->OrdinalMin && ordinal <= type->OrdinalMax;
}

// A set of Min..Max takes (Haut - Bas) / 8 + 1 bytes, Bas and Haut being Min and Max rounded down to a multiple
// of 8.
struct TFormeEnsemble {
  int32_t Taille;
  uint8_t HorsBornesPremier;  // bits of the first byte below Min
  uint8_t HorsBornesDernier;  // bits of the last byte above Max
};
TFormeEnsemble FormeEnsemble(const TInfoType* type) {
  const uint32_t bas = type->OrdinalMin / 8 * 8, haut = type->OrdinalMax / 8 * 8;
  if (type->OrdinalMin > type->OrdinalMax || type->OrdinalMax > 255 ||
      static_cast<int32_t>((haut - bas) / 8 + 1) > type->Taille)
    throw Exception(Format(CustomFormateur_RS_EcritureValeurImpossible, {"TBinaryFormatter", type->Nom}));
  return {static_cast<int32_t>((haut - bas) / 8 + 1), static_cast<uint8_t>((1u << (type->OrdinalMin - bas)) - 1),
          static_cast<uint8_t>(0xFFu << (type->OrdinalMax - haut + 1))};
}
bool BitsHorsBornes(const TFormeEnsemble& forme, const uint8_t* octets) {
  return (octets[0] & forme.HorsBornesPremier) || (octets[forme.Taille - 1] & forme.HorsBornesDernier);
}
}  // namespace

int32_t TBinaryFormatter::EcrireValeur(const void* valeur, const TInfoType* type) {
  if (type->Genre == TTypeKind::tkEnumeration) {
    // bool is held as one byte whose only values are 0 and 1.
    const uint32_t ordinal = OrdinalDe(valeur, type->Taille);
    if (GetDeclencherExceptions() && !DansBornes(type, ordinal))
      throw ERangeError(CustomFormateur_RS_ErreurEcritureFlux);
    return EcrireCardinal(ordinal);
  }
  if (type->Genre == TTypeKind::tkSet) {
    const TFormeEnsemble forme = FormeEnsemble(type);
    if (GetDeclencherExceptions() && BitsHorsBornes(forme, static_cast<const uint8_t*>(valeur)))
      throw ERangeError(CustomFormateur_RS_ErreurEcritureFlux);
    return EcrireBuffer(valeur, forme.Taille);
  }
  if (type->Genre == TTypeKind::tkDynArray) {
    if (!type->TypeElement || !type->NombreVecteur)
      throw Exception(Format(BinaryFormatter_RS_ElementsSansInfoType, {type->Nom}));
    const TInfoType* element = type->TypeElement();
    auto* tableau = const_cast<void*>(valeur);
    const int64_t longueur = static_cast<int64_t>(type->NombreVecteur(tableau));
    if (longueur > INT32_MAX) return EchecEcriture();
    int32_t total = EcrireInteger(static_cast<int32_t>(longueur));
    if (total != -1 && longueur > 0 && FAccesDirect && EstOctet(element) &&
        FAccesDirect->EcrireTout(type->ElementVecteur(tableau, 0), static_cast<size_t>(longueur)))
      return CumulerResultat(total, static_cast<int32_t>(longueur));
    for (int64_t i = 0; i < longueur; ++i)
      total = CumulerResultat(total, EcrireValeur(type->ElementVecteur(tableau, static_cast<size_t>(i)), element));
    return total;
  }
  return TCustomFormateur::EcrireValeur(valeur, type);
}

int32_t TBinaryFormatter::LireValeur(void* valeur, const TInfoType* type) {
  if (type->Genre == TTypeKind::tkEnumeration) {
    uint32_t ordinal;
    const int32_t resultat = LireCardinal(ordinal);
    if (resultat > 0) {
      const uint32_t limiteStockage = type->Taille == 1 ? 0xFFu : type->Taille == 2 ? 0xFFFFu : 0xFFFFFFFFu;
      if (!DansBornes(type, ordinal) || ordinal > limiteStockage)
        throw ERangeError(CustomFormateur_RS_ErreurLectureFlux);
      AffecterOrdinal(valeur, type->Taille, ordinal);
    }
    return resultat;
  }
  if (type->Genre == TTypeKind::tkSet) {
    // Read aside, so that the variable never holds a set with stray bits.
    const TFormeEnsemble forme = FormeEnsemble(type);
    std::array<uint8_t, 32> octets{};
    const int32_t resultat = LireBuffer(octets.data(), forme.Taille);
    if (resultat > 0) {
      if (BitsHorsBornes(forme, octets.data())) throw ERangeError(CustomFormateur_RS_ErreurLectureFlux);
      std::memcpy(valeur, octets.data(), static_cast<size_t>(forme.Taille));
    }
    return resultat;
  }
  if (type->Genre == TTypeKind::tkDynArray) {
    if (!type->TypeElement || !type->RedimensionnerVecteur)
      throw Exception(Format(BinaryFormatter_RS_ElementsSansInfoType, {type->Nom}));
    const TInfoType* element = type->TypeElement();
    int32_t longueur = 0;
    int32_t total = LireInteger(longueur);
    if (total == -1) {
      type->RedimensionnerVecteur(valeur, 0);
      return -1;
    }
    if (longueur < 0) throw ERangeError(CustomFormateur_RS_ErreurLectureFlux);
    // Every element takes at least one byte: a count beyond the bytes left is refused before allocating.
    if (longueur > GetFlux()->Restant()) ErreurLecture();
    type->RedimensionnerVecteur(valeur, static_cast<size_t>(longueur));
    // Bytes straight from the memory stream in one copy, as LireByte would read them one by one.
    if (longueur > 0 && FAccesDirect && EstOctet(element) &&
        FAccesDirect->LireTout(type->ElementVecteur(valeur, 0), static_cast<size_t>(longueur)))
      return CumulerResultat(total, longueur);
    for (int32_t i = 0; i < longueur; ++i)
      total = CumulerResultat(total, LireValeur(type->ElementVecteur(valeur, static_cast<size_t>(i)), element));
    return total;
  }
  return TCustomFormateur::LireValeur(valeur, type);
}

// ---- TBinaryFormatterWithSize ----

TBinaryFormatterWithSize::TBinaryFormatterWithSize(const TEncodage* encodage, bool possedeFlux, TStream* flux,
                                                   bool libererAZero)
    : TBinaryFormatter(encodage, possedeFlux, flux, libererAZero) {
  DesactiverAccesDirect();
  SetSansSectionsObjet(true);
}

int32_t TBinaryFormatterWithSize::EcrireBuffer(const void* tampon, int32_t taille) {
  const int32_t resultat = EcrireOctets(&taille, 4);
  if (resultat == -1) return -1;
  return CumulerResultat(resultat, EcrireOctets(tampon, taille));
}

int32_t TBinaryFormatterWithSize::LireBuffer(void* tampon, int32_t taille) {
  int32_t stockee;
  if (LireOctets(&stockee, 4) == -1) return -1;
  if (stockee == taille) return CumulerResultat(4, LireOctets(tampon, taille));
  if (GetDeclencherExceptions()) ErreurLecture();
  TStream* flux = GetFlux();
  if (stockee < 0 || stockee > flux->Restant()) ErreurLecture();  // nothing sound to skip
  flux->Seek(stockee, TOrigineFlux::Courant);
  return -1;
}

TMemoryStream& TBinaryFormatterWithSize::BufferDeProfondeur(int32_t profondeur) {
  if (static_cast<size_t>(profondeur) >= FBuffersSections.size())
    FBuffersSections.push_back(std::make_unique<TMemoryStream>());
  TMemoryStream& buffer = *FBuffersSections[static_cast<size_t>(profondeur)];
  buffer.Clear();
  return buffer;
}

int32_t TBinaryFormatterWithSize::EntrerSectionEcriture(std::string_view) {
  BufferDeProfondeur(FProfondeurSection);
  ++FProfondeurSection;
  return 0;
}

int32_t TBinaryFormatterWithSize::SortirSectionEcriture() {
  if (FProfondeurSection == 0) return -1;
  TMemoryStream* buffer = FBuffersSections[static_cast<size_t>(FProfondeurSection - 1)].get();
  --FProfondeurSection;
  return EcrireFlux(buffer);
}

int32_t TBinaryFormatterWithSize::EntrerSectionLecture(std::string_view) {
  if (static_cast<size_t>(FProfondeurSection) >= FBuffersSections.size())
    FBuffersSections.push_back(std::make_unique<TMemoryStream>());
  TMemoryStream* buffer = FBuffersSections[static_cast<size_t>(FProfondeurSection)].get();
  buffer->Clear();
  const int32_t resultat = LireFlux(buffer);  // from the stream current before the section opens
  if (resultat != -1) {
    ++FProfondeurSection;
    buffer->SetPosition(0);
  }
  return resultat;
}

int32_t TBinaryFormatterWithSize::SortirSectionLecture() {
  if (FProfondeurSection == 0) return -1;
  --FProfondeurSection;
  return 0;
}

TRef<IBinaryFormatter> FormateurBinaire(IFormatter* formateur) {
  TRef<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(static_cast<IInterface*>(formateur));
  if (!binaire) throw EIntfCastError(DictionnaireExtensions_RS_InterfaceNonSupportee);
  return binaire;
}

TRef<IFormatter> CreerFormateurAvecTaille(const TEncodage* encodage, TStream* flux, bool possedeFlux) {
  return TRef<IFormatter>(CreerRef<TBinaryFormatterWithSize>(encodage, possedeFlux, flux, true));
}

}  // namespace korvo
