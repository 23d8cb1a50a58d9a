// A double of the changing side of the exclusive-mode state: the lock changes written down in order, the validation
// of the changes kept; the other operations do nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "bases/I_ManipulationEtatModeExclusif.h"

namespace korvo::tests {

class TManipulationModeExclusifEssai : public TObjetInterfacable, public virtual IManipulationEtatModeExclusif {
  KORVO_CLASSE(TManipulationModeExclusifEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IManipulationEtatModeExclusif)
 public:
  TManipulationModeExclusifEssai() : TObjetInterfacable(false) {}
  bool ChangerModeExclusif(bool, TypeGenreProcess, int32_t) override { return false; }
  bool ChangerVerrouModeExclusif(bool valeur, TypeGenreProcess genre, int32_t connexion) override {
    Appels.push_back({valeur, genre, static_cast<uint32_t>(connexion)});
    return true;
  }
  void SetAction(TypeActionExclusive) override {}
  void SetModificationsValidees(bool valeur) override { Validees = valeur; }
  void SetIdentClientDemandeur(int32_t) override {}
  void SetIdentUtilisateurDemandeur(uint32_t) override {}
  void AjouterDetenteurVerrouLocal(const void*) override {}
  void RetirerDetenteurVerrouLocal(const void*) override {}

  struct TAppel {
    bool Valeur;
    TypeGenreProcess Genre;
    uint32_t Connexion;
    bool operator==(const TAppel&) const = default;
  };
  std::vector<TAppel> Appels;
  std::optional<bool> Validees;
};

}  // namespace korvo::tests
