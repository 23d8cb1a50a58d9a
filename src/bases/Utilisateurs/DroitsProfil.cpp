#include "bases/Utilisateurs/DroitsProfil.h"

#include <algorithm>

namespace korvo {

void TypeEnsembleDroits::AjouterIntervalle(uint8_t premier, uint8_t dernier) {
  for (unsigned e = premier; e <= dernier; ++e) Ajouter(static_cast<uint8_t>(e));
}

TypeEnsembleDroits TypeEnsembleDroits::Intersection(const TypeEnsembleDroits& autre) const {
  TypeEnsembleDroits r;
  for (size_t i = 0; i < Octets.size(); ++i) r.Octets[i] = Octets[i] & autre.Octets[i];
  return r;
}

TypeEnsembleDroits TypeEnsembleDroits::De(std::initializer_list<std::pair<uint8_t, uint8_t>> intervalles) {
  TypeEnsembleDroits r;
  for (const auto& [premier, dernier] : intervalles) r.AjouterIntervalle(premier, dernier);
  return r;
}

const TypeEnsembleDroits& TousLesDroits() {
  static const TypeEnsembleDroits droits = TypeEnsembleDroits::De({{1, 255}});
  return droits;
}

const TypeEnsembleDroits& MasqueAdministrateur() {
  static const TypeEnsembleDroits droits = TypeEnsembleDroits::De({{1, 73}, {150, 152}});
  return droits;
}

const TypeEnsembleDroits& MasqueRestreint() {
  static const TypeEnsembleDroits droits = TypeEnsembleDroits::De({{50, 73}, {100, 103}});
  return droits;
}

const TypeEnsembleDroits& DroitsVersionAnterieure() {
  static const TypeEnsembleDroits droits = TypeEnsembleDroits::De({{6, 23}, {26, 26}, {30, 32}, {54, 54}, {103, 103}});
  return droits;
}

TypeEnsembleDroits DroitsParDefautAutorisation(TypeGenreAutorisation autorisation) {
  switch (autorisation) {
    case GA_Admin:
      return MasqueAdministrateur();
    case GA_Modif:
      return TypeEnsembleDroits::De({{1, 33}, {38, 40}, {42, 65}, {67, 71}, {73, 73}, {150, 152}});
    default:
      return TypeEnsembleDroits::De({{50, 55}, {62, 65}, {67, 71}, {100, 103}});
  }
}

std::vector<uint8_t> DroitsEnTableauOctets(const TypeEnsembleDroits& droits) {
  return std::vector<uint8_t>(droits.Octets.begin(), droits.Octets.end());
}

TypeEnsembleDroits TableauOctetsEnDroits(const std::vector<uint8_t>& octets) {
  TypeEnsembleDroits r;
  std::copy_n(octets.begin(), std::min(octets.size(), r.Octets.size()), r.Octets.begin());
  return r;
}

TypeEnsembleDroits AppliquerRegleVersionAnterieure(const TypeEnsembleDroits& droits) {
  if (droits.Contient(kDroitMarqueurFormat)) return droits;
  TypeEnsembleDroits r = droits;
  for (size_t i = 0; i < r.Octets.size(); ++i) r.Octets[i] |= DroitsVersionAnterieure().Octets[i];
  if (r.Contient(1)) r.Ajouter(27), r.Ajouter(33);
  if (r.Contient(2)) r.Ajouter(24), r.Ajouter(25);
  return r;
}

}  // namespace korvo
