// TServiceGroupe: the group service, the resource service with the creation of a group and the moves of its
// components; it registers only IServiceGroupe. Each move is whole or undone. The group operations entered from
// the network are held to the remote guard. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "planning/services/GardeAppelsDistants.h"
#include "planning/services/ImplServiceZK_Ressource.h"
#include "planning/services/ServiceZK_Groupe.h"

namespace korvo {

class TServiceGroupe : public TServiceRessource, public virtual IServiceGroupe {
  KORVO_CLASSE(TServiceGroupe, TServiceRessource)
  KORVO_INTERFACES(TServiceRessource, IServiceGroupe)
 public:
  // AGarde: the remote guard of the group operations (nil: none).
  TServiceGroupe(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                 TRef<TGardeAppelsDistants> AGarde = nullptr)
      : TServiceRessource(AListeProxies, ANetBase, ABaseZK), FGarde(std::move(AGarde)) {}

  void Creer(const std::string& ACode, const std::string& ANom, uint32_t AEffectif, TColor ACouleur,
             uint32_t& ANumeroCree) override;
  void AjouterComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) override;
  // Protected courses of the group keep the component.
  void SoustraireComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) override;
  void TransfererComposante(uint32_t ANumeroGroupeOrigine, uint32_t ANumeroComposante,
                            uint32_t ANumeroGroupeDestinataire) override;

  // Whether the component may join the group: another resource, of a class-like genre, the group a group, none of
  // the component and the resources tied to it already a component, no course conflict nor course in an
  // unavailable place, and grading periods for the component's parent when the group has grading services.
  bool ComposanteCompatible(uint32_t AComposante, uint32_t AGroupe);

 protected:
  void DefinirProxies() override;

 private:
  void VerifierAppelant() const;
  // The two records, TResultatBaseContexteIncorrect when either genre is wrong.
  void LireComposanteEtGroupe(uint32_t AComposante, uint32_t AGroupe);

  TRef<TGardeAppelsDistants> FGarde;
};

}  // namespace korvo
