// Rights sets of user groups: up to 256 rights (elements 0 to 255) in 32 bytes, element e in byte e / 8, bit
// e % 8; the masks of the profiles and the default set of a new group of each authorisation kind.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "bases/Utilisateurs/TypesBaseUtilisateurs.h"

namespace korvo {

struct TypeEnsembleDroits {
  std::array<uint8_t, 32> Octets{};

  bool Contient(uint8_t element) const { return (Octets[element / 8] >> (element % 8)) & 1; }
  void Ajouter(uint8_t element) { Octets[element / 8] |= static_cast<uint8_t>(1u << (element % 8)); }
  void Retirer(uint8_t element) { Octets[element / 8] &= static_cast<uint8_t>(~(1u << (element % 8))); }
  // Elements from premier to dernier, both included.
  void AjouterIntervalle(uint8_t premier, uint8_t dernier);
  TypeEnsembleDroits Intersection(const TypeEnsembleDroits& autre) const;
  friend bool operator==(const TypeEnsembleDroits&, const TypeEnsembleDroits&) = default;

  // A set of intervals (pairs first, last).
  static TypeEnsembleDroits De(std::initializer_list<std::pair<uint8_t, uint8_t>> intervalles);
};

// Every element from 1 to 255.
const TypeEnsembleDroits& TousLesDroits();
// Elements 1 to 73 and 150 to 152.
const TypeEnsembleDroits& MasqueAdministrateur();
// Elements 50 to 73 and 100 to 103.
const TypeEnsembleDroits& MasqueRestreint();
// The set added to a set written by an older version (without element 54): 6 to 23, 26, 30 to 32, 54, 103.
const TypeEnsembleDroits& DroitsVersionAnterieure();
// The element whose presence marks a set written by this version.
inline constexpr uint8_t kDroitMarqueurFormat = 54;

// The default set of a new group of that kind.
TypeEnsembleDroits DroitsParDefautAutorisation(TypeGenreAutorisation autorisation);
// The set as an array of 32 bytes, and the first 32 bytes of an array as a set (missing bytes are empty).
std::vector<uint8_t> DroitsEnTableauOctets(const TypeEnsembleDroits& droits);
TypeEnsembleDroits TableauOctetsEnDroits(const std::vector<uint8_t>& octets);
// A set read from a group: an older version's set (without element 54) gains the older-version set, and, then,
// 27 and 33 with element 1, 24 and 25 with element 2.
TypeEnsembleDroits AppliquerRegleVersionAnterieure(const TypeEnsembleDroits& droits);

}  // namespace korvo
