// The value reader of the binary formatter (LireValeur of enumerations, sets, dynamic arrays and simple values,
// LireFlux) inside sized sections, as base streams and user-base files are read. The input is a short program of
// reads followed by the bytes they read: byte 0 picks the formatter (plain or sized) and the raise flag, byte 1
// the number of reads (at most 32), then one byte per read. A malformed input raises, never crashes, never
// leaves a set or an enumeration outside its bounds, and never allocates beyond the bytes left.
#include <boost/describe.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "serialisation/BinaryFormatter.h"
#include "serialisation/EnsembleOrdinal.h"
#include "serialisation/InfoType.h"
#include "serialisation/Serialisation.h"

namespace {

enum class TJour : uint8_t { Aucun, Lundi, Mardi, Mercredi, Jeudi, Vendredi, Samedi, Dimanche };
BOOST_DESCRIBE_ENUM(TJour, Aucun, Lundi, Mardi, Mercredi, Jeudi, Vendredi, Samedi, Dimanche)
enum TGrand : uint32_t { G0, G1, G2 };
BOOST_DESCRIBE_ENUM(TGrand, G0, G1, G2)

using TJours = korvo::TEnsembleOrdinal<TJour, 1, 7>;
using T3a9 = korvo::TEnsembleOrdinal<uint8_t, 3, 9>;
using TOctets = korvo::TEnsembleOrdinal<uint8_t>;

// One variable of each kind read, with the check that holds after a read that did not raise.
struct TVariables {
  bool Booleen = false;
  TJour Jour = TJour::Aucun;
  TGrand Grand = G0;
  TJours Jours;
  T3a9 Ensemble;
  TOctets Octets;
  std::vector<int16_t> Entiers;
  std::vector<std::string> Textes;
  std::vector<TJour> Semaine;
  std::vector<T3a9> Ensembles;
  std::vector<std::vector<uint8_t>> Imbriques;
  double Reel = 0;
  korvo::TDateTime Date;
  korvo::TClasse Classe = nullptr;
  std::string Texte;
  int64_t Long = 0;
  uint8_t Octet = 0;
  long double Etendu = 0;
};

template <class T>
void LireValeur(korvo::TBinaryFormatter& f, T& valeur) {
  f.LireValeur(&valeur, korvo::InfoType<T>());
}

void Verifier(const TVariables& v) {
  const auto* jour = reinterpret_cast<const uint8_t*>(&v.Jour);
  if (*jour > 7 || static_cast<uint32_t>(v.Grand) > 2) __builtin_trap();
  if (v.Jours.Octets[0] & 0x01) __builtin_trap();
  if ((v.Ensemble.Octets[0] & 0x07) || (v.Ensemble.Octets[1] & 0xFC)) __builtin_trap();
  for (const T3a9& e : v.Ensembles)
    if ((e.Octets[0] & 0x07) || (e.Octets[1] & 0xFC)) __builtin_trap();
  for (TJour j : v.Semaine)
    if (static_cast<uint8_t>(j) > 7) __builtin_trap();
}

void Lire(korvo::TBinaryFormatter& f, uint8_t operation, TVariables& v) {
  switch (operation % 22) {
    case 0:
      f.EntrerSectionLecture("Section");
      break;
    case 1:
      f.SortirSectionLecture();
      break;
    case 2:
      LireValeur(f, v.Booleen);
      break;
    case 3:
      LireValeur(f, v.Jour);
      break;
    case 4:
      LireValeur(f, v.Grand);
      break;
    case 5:
      LireValeur(f, v.Jours);
      break;
    case 6:
      LireValeur(f, v.Ensemble);
      break;
    case 7:
      LireValeur(f, v.Octets);
      break;
    case 8:
      LireValeur(f, v.Entiers);
      break;
    case 9:
      LireValeur(f, v.Textes);
      break;
    case 10:
      LireValeur(f, v.Semaine);
      break;
    case 11:
      LireValeur(f, v.Ensembles);
      break;
    case 12:
      LireValeur(f, v.Imbriques);
      break;
    case 13:
      LireValeur(f, v.Reel);
      break;
    case 14:
      LireValeur(f, v.Date);
      break;
    case 15:
      LireValeur(f, v.Classe);
      break;
    case 16:
      LireValeur(f, v.Texte);
      break;
    case 17:
      LireValeur(f, v.Long);
      break;
    case 18:
      LireValeur(f, v.Octet);
      break;
    case 19:
      LireValeur(f, v.Etendu);
      break;
    case 20: {
      korvo::TMemoryStream cible;
      f.LireFlux(&cible);
      break;
    }
    default: {
      std::string s;
      f.LireString(s);
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserSerialisation();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  if (taille < 2) return 0;
  const uint8_t mode = donnees[0];
  const size_t nombre = std::min<size_t>(donnees[1] % 33, taille - 2);
  const uint8_t* operations = donnees + 2;
  korvo::TBytesStream flux(std::vector<uint8_t>(operations + nombre, donnees + taille));
  std::unique_ptr<korvo::TBinaryFormatter> f;
  if (mode & 1)
    f = std::make_unique<korvo::TBinaryFormatterWithSize>(nullptr, false, &flux);
  else
    f = std::make_unique<korvo::TBinaryFormatter>(nullptr, false, &flux);
  f->SetAvecExceptions((mode & 2) == 0);
  TVariables variables;
  for (size_t i = 0; i < nombre; ++i) {
    try {
      Lire(*f, operations[i], variables);
    } catch (const korvo::Exception&) {
      // A failed read leaves the formatter unusable: the program stops there.
      break;
    }
    Verifier(variables);
  }
  return 0;
}
