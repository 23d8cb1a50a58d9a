// The base of the staff service doubles: every operation raises, naming itself, until a double overrides the few its
// test uses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "planning/services/ServicesVoisinsRessource.h"

namespace korvo::tests {

class TPersonnelEssaiBase : public virtual IServicePersonnel {
 public:
  using V = std::vector<uint32_t>;
  using O = TypeOptionOperationTableau;
  using S = const std::string&;
  void Creer(S, S, uint32_t&) override { Imprevue("Creer"); }
  void Supprimer(uint32_t) override { Imprevue("Supprimer"); }
  TRef<IResultat> SupprimerTableau(const V&, O) override { Imprevue("SupprimerTableau"); }
  void ModifierCivilite(uint32_t, uint32_t) override { Imprevue("ModifierCivilite"); }
  void ModifierNom(uint32_t, S) override { Imprevue("ModifierNom"); }
  void ModifierPrenoms(uint32_t, S) override { Imprevue("ModifierPrenoms"); }
  void ModifierEmail(uint32_t, S) override { Imprevue("ModifierEmail"); }
  void ModifierTelephoneFixe(uint32_t, S) override { Imprevue("ModifierTelephoneFixe"); }
  void ModifierTelephonePortableIndicatif(uint32_t, S) override { Imprevue("ModifierTelephonePortableIndicatif"); }
  void ModifierTelephonePortableNumero(uint32_t, S) override { Imprevue("ModifierTelephonePortableNumero"); }
  void ModifierIdentifiantConnexion(uint32_t, const TypeLoginChiffre&) override {
    Imprevue("ModifierIdentifiantConnexion");
  }
  void ModifierMotDePasse(uint32_t, const TypeMotDePasseChiffre&, bool) override { Imprevue("ModifierMotDePasse"); }
  TRef<IResultat> ModifierMotDePasseDuTableau(const V&, const TypeMotDePasseChiffre&, bool, O) override {
    Imprevue("ModifierMotDePasseDuTableau");
  }
  void ModifierEspacePNet(uint32_t, TypeEspaceZadadAva) override { Imprevue("ModifierEspacePNet"); }
  TRef<IResultat> ModifierEspacePNetDuTableau(const V&, TypeEspaceZadadAva, O) override {
    Imprevue("ModifierEspacePNetDuTableau");
  }
  TRef<IResultat> GenererAutomatiquementMotDePasseTableau(const V&, int32_t, O) override {
    Imprevue("GenererAutomatiquementMotDePasseTableau");
  }
  void AssocierLesSalles(uint32_t, const V&) override { Imprevue("AssocierLesSalles"); }
  void AssocierLesSallesPourTableau(const V&, const V&, O) override { Imprevue("AssocierLesSallesPourTableau"); }
  void EnleverLesSallesAssociees(uint32_t, const V&) override { Imprevue("EnleverLesSallesAssociees"); }
  void EnleverLesSallesAssocieesPourTableau(const V&, const V&, O) override {
    Imprevue("EnleverLesSallesAssocieesPourTableau");
  }
  void ModifierIdentifiantCAS(uint32_t, const TypeLoginChiffre&) override { Imprevue("ModifierIdentifiantCAS"); }
  TRef<IResultat> EffacerIdentifiantCASTableau(const V&, O) override { Imprevue("EffacerIdentifiantCASTableau"); }

 protected:
  [[noreturn]] static void Imprevue(const std::string& AMethode) {
    throw Exception("IServicePersonnel." + AMethode + " : appel non prévu par ce double");
  }
};

}  // namespace korvo::tests
