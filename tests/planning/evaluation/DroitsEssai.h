// A test double of the connected user's profile rights, registered in the extension registry while it lives.
#pragma once

#include <initializer_list>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "planning/schema/I_DroitsUtilisateur.h"

namespace korvo::tests {

class TDroitsEssai : public TObjetInterfacable, public virtual IDroitsUtilisateur {
  KORVO_CLASSE(TDroitsEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IDroitsUtilisateur)
 public:
  explicit TDroitsEssai(std::initializer_list<TypeDroitProfil> ADroits) : TObjetInterfacable(false) {
    for (TypeDroitProfil d : ADroits) FDroits |= 1u << d;
    TSingletonDictionnaireExtensions::AjouterExtension(IDroitsUtilisateur::IID, static_cast<IDroitsUtilisateur*>(this));
  }
  ~TDroitsEssai() override { TSingletonDictionnaireExtensions::SupprimerExtension(IDroitsUtilisateur::IID); }
  TDroitsEssai(const TDroitsEssai&) = delete;
  TDroitsEssai& operator=(const TDroitsEssai&) = delete;
  bool ADroit(TypeDroitProfil ADroit) override { return (FDroits >> ADroit) & 1u; }

 private:
  uint32_t FDroits = 0;
};

}  // namespace korvo::tests
