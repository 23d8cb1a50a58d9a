// The kinds of the web client's data entries (TypeHttpSaisieClientLeger) and the states of the items it sends back
// (TypeXmlEtatNoeud, the "E" of an item), with sets of states.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace korvo {

enum TypeHttpSaisieClientLeger : uint8_t {
  HttpSaisieClientLeger_MotDePasse,
  HttpSaisieClientLeger_Indisponibilite,
  HttpSaisieClientLeger_ReservationDeSalle,
  HttpSaisieClientLeger_Programme,
  HttpSaisieClientLeger_IdentifiantCAS,
  HttpSaisieClientLeger_Absence,
  HttpSaisieClientLeger_Cours,
  HttpSaisieClientLeger_InfosPerso,
  HttpSaisieClientLeger_IndisponibiliteEnGrille,
  HttpSaisieClientLeger_DemandeParametreUtilisateur,
  HttpSaisieClientLeger_ServicesDeNotation,
  HttpSaisieClientLeger_Notes,
  HttpSaisieClientLeger_Appreciations,
  HttpSaisieClientLeger_Resultat
};
inline constexpr TypeHttpSaisieClientLeger DernierHttpSaisieClientLeger = HttpSaisieClientLeger_Resultat;

enum TypeXmlEtatNoeud : uint8_t {
  XmlEtatNoeud_Aucun,
  XmlEtatNoeud_Creation,
  XmlEtatNoeud_Modification,
  XmlEtatNoeud_Suppression,
  XmlEtatNoeud_FilsModification
};
inline constexpr TypeXmlEtatNoeud DernierXmlEtatNoeud = XmlEtatNoeud_FilsModification;

// A set of item states: state n at bit n.
using TypeXmlEtatsNoeud = uint8_t;
constexpr TypeXmlEtatsNoeud EtatsNoeud(std::initializer_list<TypeXmlEtatNoeud> AEtats) {
  TypeXmlEtatsNoeud r = 0;
  for (TypeXmlEtatNoeud e : AEtats) r = static_cast<TypeXmlEtatsNoeud>(r | (1u << e));
  return r;
}
constexpr bool EtatDans(TypeXmlEtatNoeud AEtat, TypeXmlEtatsNoeud AEtats) { return (AEtats >> AEtat) & 1u; }

}  // namespace korvo
