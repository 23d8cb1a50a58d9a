// TServicePartition: the partition service. Every change to the partitions of a class recolours them. A copy of a
// class's partitions (with their parts and the links between those parts) is made whole or not at all.
// Operations entered from the network are held to the remote guard. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "planning/schema/I_ServicesCours.h"
#include "planning/services/GardeAppelsDistants.h"
#include "planning/services/ImplServiceZK_Donnee.h"

namespace korvo {

class TServicePartition : public TServiceDonnee, public virtual IServicePartition {
  KORVO_CLASSE(TServicePartition, TServiceDonnee)
  KORVO_INTERFACES(TServiceDonnee, IServicePartition)
 public:
  // AGarde: the remote guard (nil: none).
  TServicePartition(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                    TRef<TGardeAppelsDistants> AGarde = nullptr)
      : TServiceDonnee(AListeProxies, ANetBase, ABaseZK), FGarde(std::move(AGarde)) {}

  // The longest partition name a copy is given, and the number of names a copy tries before it fails.
  static constexpr int32_t kTailleNom = 30;
  static constexpr uint32_t kEssaisNom = 1000;

  void Creer(const std::string& ANom, uint32_t ANumeroClasse, uint32_t& ANumeroCree) override;
  // Under OOT_AnnulerSiErreur, one transaction for the whole batch.
  [[nodiscard]] TRef<IResultat> CreerPourTableauClasse(const std::string& ANom,
                                                       const std::vector<uint32_t>& ATableauClasse,
                                                       TypeOptionOperationTableau AOption) override;
  // TResultatBaseContexteIncorrect, nothing left, when no free name takes a partition of the copy within
  // kEssaisNom names.
  [[nodiscard]] TRef<IResultat> DupliquerDeLaPromotion(uint32_t ANumeroClasseADupliquer,
                                                       uint32_t ANumeroClasseDupliquee) override;
  void ModifierNom(uint32_t ANumeroPartition, const std::string& ANom) override;
  [[nodiscard]] TRef<IResultat> ModifierNomPourTableauClasses(const std::vector<uint32_t>& ATableauClasse,
                                                              const std::string& AAncienNom,
                                                              const std::string& ANouveauNom,
                                                              TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroPartition, bool ASurSuppressionPromotion) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauPartitions,
                                                 bool ASurSuppressionPromotion,
                                                 TypeOptionOperationTableau AOption) override;

  // The K-th name tried for a copy of a partition named ANom: the name itself for 1, else its first
  // kTailleNom - (digits of K) characters followed by K.
  static std::string NomCandidat(const std::string& ANom, uint32_t AK);

 protected:
  void DefinirProxies() override;

 private:
  // For a call entered from the network, the remote guard.
  void VerifierAppelant() const;
  uint32_t CreerPartition(const std::string& ANom, uint32_t AClasse);
  void RenommerPartition(uint32_t APartition, const std::string& ANom);
  // A class batch under the resource table; one transaction under OOT_AnnulerSiErreur.
  template <class F>
  [[nodiscard]] TRef<IResultat> TableauClasses(const std::vector<uint32_t>& ATableauClasse,
                                               TypeOptionOperationTableau AOption, F&& AOperation);

  TRef<TGardeAppelsDistants> FGarde;
  int32_t FAppelsDistants = 0;
};

}  // namespace korvo
