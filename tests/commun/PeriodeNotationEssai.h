// The base of the grading-period service doubles: every operation raises, naming itself, until a double overrides
// the few its test uses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "planning/services/ServicesVoisinsRessource.h"

namespace korvo::tests {

class TPeriodeNotationEssaiBase : public virtual IServicePeriodeNotation {
 public:
  using V = std::vector<uint32_t>;
  using O = TypeOptionOperationTableau;
  void Creer(const std::string&, uint32_t, TDateTime, TDateTime, uint32_t&) override { Imprevue("Creer"); }
  void ModifierLibelle(uint32_t, const std::string&) override { Imprevue("ModifierLibelle"); }
  void ModifierDateDebut(uint32_t, TDateTime) override { Imprevue("ModifierDateDebut"); }
  void ModifierDateFin(uint32_t, TDateTime) override { Imprevue("ModifierDateFin"); }
  void ModifierAbreviation(uint32_t, const std::string&) override { Imprevue("ModifierAbreviation"); }
  void ModifierProprio(uint32_t, uint32_t) override { Imprevue("ModifierProprio"); }
  TRef<IResultat> ModifierProprioTableau(const V&, uint32_t, O) override { Imprevue("ModifierProprioTableau"); }
  void AjouterRessource(uint32_t, uint32_t, TDateTime, TDateTime, uint32_t&) override { Imprevue("AjouterRessource"); }
  TRef<IResultat> AjouterRessourcesTableau(const V&, const V&, TDateTime, TDateTime, O) override {
    Imprevue("AjouterRessourcesTableau");
  }
  void EnleverRessource(uint32_t, uint32_t) override { Imprevue("EnleverRessource"); }
  TRef<IResultat> EnleverRessourcesTableau(const V&, const V&, O) override { Imprevue("EnleverRessourcesTableau"); }
  void ModifierDateDebutDeRessource(uint32_t, uint32_t, TDateTime) override {
    Imprevue("ModifierDateDebutDeRessource");
  }
  TRef<IResultat> ModifierDateDebutDeRessources(uint32_t, const V&, TDateTime, O) override {
    Imprevue("ModifierDateDebutDeRessources");
  }
  void ModifierDateFinDeRessource(uint32_t, uint32_t, TDateTime) override { Imprevue("ModifierDateFinDeRessource"); }
  TRef<IResultat> ModifierDateFinDeRessources(uint32_t, const V&, TDateTime, O) override {
    Imprevue("ModifierDateFinDeRessources");
  }
  void ModifierDatePublicationReleveDeRessource(uint32_t, uint32_t, TDateTime) override {
    Imprevue("ModifierDatePublicationReleveDeRessource");
  }
  TRef<IResultat> ModifierDatePublicationReleveDeRessources(uint32_t, const V&, TDateTime, O) override {
    Imprevue("ModifierDatePublicationReleveDeRessources");
  }
  void ModifierDatePublicationBulletinDeRessource(uint32_t, uint32_t, TDateTime) override {
    Imprevue("ModifierDatePublicationBulletinDeRessource");
  }
  TRef<IResultat> ModifierDatePublicationBulletinDeRessources(uint32_t, const V&, TDateTime, O) override {
    Imprevue("ModifierDatePublicationBulletinDeRessources");
  }
  void ModifierCoefficientDeRessource(uint32_t, uint32_t, uint16_t) override {
    Imprevue("ModifierCoefficientDeRessource");
  }
  TRef<IResultat> ModifierCoefficientDeRessources(uint32_t, const V&, uint16_t, O) override {
    Imprevue("ModifierCoefficientDeRessources");
  }
  void ModifierArrondiDeRessource(uint32_t, uint32_t, TypeArrondi) override { Imprevue("ModifierArrondiDeRessource"); }
  void ModifierClotureDeRessource(uint32_t, uint32_t, bool) override { Imprevue("ModifierClotureDeRessource"); }
  TRef<IResultat> ModifierClotureDeRessources(uint32_t, const V&, bool, O) override {
    Imprevue("ModifierClotureDeRessources");
  }
  void ModifierCouleur(uint32_t, TColor) override { Imprevue("ModifierCouleur"); }
  TRef<IResultat> ModifierCouleurTableau(const V&, TColor, O) override { Imprevue("ModifierCouleurTableau"); }
  void Supprimer(uint32_t, bool) override { Imprevue("Supprimer"); }
  TRef<IResultat> SupprimerTableau(const V&, bool, O) override { Imprevue("SupprimerTableau"); }
  void CloturerPeriodesEcoulees() override { Imprevue("CloturerPeriodesEcoulees"); }

 protected:
  [[noreturn]] static void Imprevue(const std::string& AMethode) {
    throw Exception("IServicePeriodeNotation." + AMethode + " : appel non prévu par ce double");
  }
};

}  // namespace korvo::tests
