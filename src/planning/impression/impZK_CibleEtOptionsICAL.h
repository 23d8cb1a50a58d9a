// TOptionsCibleICALZK: the options of an iCalendar export of the planning (the target's folder, time zone, empty
// calendars and file names, two course renderings, the course filter, TDs and options with a class or group export),
// saved in and read from a property tree. Main thread only.
#pragma once

#include "planning/impression/ImpressionOptions.h"
#include "planning/impression/SupImpressionUtilCommun.h"

namespace korvo {

// The set bit of a course filter element.
constexpr TypeOptionsFiltreCours BitFiltre(TypeOptionFiltreCours AElement) {
  return TypeOptionsFiltreCours{1} << static_cast<uint8_t>(AElement);
}
constexpr bool FiltreContient(TypeOptionsFiltreCours AFiltre, TypeOptionFiltreCours AElement) {
  return (AFiltre & BitFiltre(AElement)) != 0;
}

// Whether the planning base in use manages sites (the options' trees then offer them).
bool GestionSitesActiveEnCours();

class TOptionsCibleICALZK : public TOptionsCibleICAL {
 public:
  // The filter a new object starts with.
  static constexpr TypeOptionsFiltreCours FiltreParDefaut = BitFiltre(TypeOptionFiltreCours::impAvecClassePourClasse) |
                                                            BitFiltre(TypeOptionFiltreCours::impAvecTDPourPartition);

  // "RenduCours" and "RenduEvenement" sub-trees, "FiltreCours" a 4-byte set, "AvecTDOptions". A tree without
  // "FiltreCours" gives {impAvecClassePourClasse}. A value of another type raises the property tree's type error.
  void LireProps(const TProprietes& AProprietes) override;
  void EcrireProps(TProprietes& AProprietes) const override;

  // Of the event's DESCRIPTION.
  TRenduCoursZK FRenduCours;
  // Of the event's SUMMARY and LOCATION.
  TRenduCoursZK FRenduEvenement;
  TypeOptionsFiltreCours FFiltreCours = FiltreParDefaut;
  // A class export also exports every TD and option, a group export the components of every group.
  bool FAvecTDOptions = false;
};

}  // namespace korvo
