// TypeParametresAffichage: the 23 display flags that choose what a resource's or a person's text shows (code, name,
// long name, its class or partition, brackets, capitals, ...); TypeNomEtCouleurPromo: the combined label of a class
// or group, partition and part. Values, safe from any thread.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "serialisation/HttpChaine.h"

namespace korvo {

enum TypeParametreAffichage : uint8_t {
  PAI_Couleur,
  PAI_Civilite,
  PAI_Code,
  PAI_LibelleLong,
  PAI_Nom,
  PAI_Prenom,
  PAI_Site,
  PAI_Partition,
  PAI_Diplome,
  PAI_CodeTDOpt,
  PAI_NomTDOpt,
  PAI_LibelleLongTDOpt,
  PAI_CouleurTDOpt,
  PAI_CouleurDiplome,
  PAI_CodeDiplome,
  PAI_NomDiplome,
  PAI_LibelleLongDiplome,
  PAI_InitialeDuPrenom,
  PAI_PrenomComplet,
  PAI_EnMajuscule,
  PAI_GroupeSalle,
  PAI_SansChevrons,
  PAI_SansValeurParDefaut,
};

inline constexpr int NombreParametresAffichage = 23;

// A set of display flags (bit i: flag i).
class TypeParametresAffichage {
 public:
  constexpr TypeParametresAffichage() = default;
  constexpr TypeParametresAffichage(std::initializer_list<TypeParametreAffichage> AParametres) {
    for (TypeParametreAffichage p : AParametres) FBits |= Bit(p);
  }
  constexpr bool Contient(TypeParametreAffichage AParametre) const { return (FBits & Bit(AParametre)) != 0; }
  constexpr TypeParametresAffichage Avec(TypeParametreAffichage AParametre) const {
    return TypeParametresAffichage(FBits | Bit(AParametre));
  }
  constexpr TypeParametresAffichage Sans(TypeParametreAffichage AParametre) const {
    return TypeParametresAffichage(FBits & ~Bit(AParametre));
  }
  constexpr uint32_t Bits() const { return FBits; }
  static constexpr TypeParametresAffichage DepuisBits(uint32_t ABits) {
    return TypeParametresAffichage(ABits & ((1u << NombreParametresAffichage) - 1));
  }
  friend constexpr bool operator==(TypeParametresAffichage, TypeParametresAffichage) = default;

 private:
  constexpr explicit TypeParametresAffichage(uint32_t ABits) : FBits(ABits) {}
  static constexpr uint32_t Bit(TypeParametreAffichage AParametre) { return 1u << AParametre; }
  uint32_t FBits = 0;
};

// The label of a resource as its class or group, its partition and its part.
struct TypeNomEtCouleurPromo {
  TypeGenreRessource GenreRessource = Professeur;
  std::string NomClasseOuGroupe;  // the class (for a part, its class) or the group
  TColor CouleurPromo = 0;        // of the class or group
  TColor CouleurTD = 0;           // of the part
  std::string NomPartition;       // "<" partition name "> " for a part, or empty
  std::string NomTDOption;        // the part
};

}  // namespace korvo
