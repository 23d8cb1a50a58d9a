// IServiceCoutHoraire: the hourly costs teachers are paid at (each value once), and its accessors.
#pragma once

#include <cstdint>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceCoutHoraire : public virtual IInterface {
  KORVO_INTERFACE(IServiceCoutHoraire, "{135B17E9-9BFB-40AD-826B-4BAA1E41E567}")
 public:
  virtual void Creer(double AValeur, uint32_t& ANumeroCree) = 0;
  virtual void Modifier(uint32_t ANumeroCoutHoraire, double AValeur) = 0;
  virtual void Supprimer(uint32_t ANumeroCoutHoraire) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauCoutsHoraires,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceCoutHoraire() = default;
};
KORVO_INVOCABLE(IServiceCoutHoraire, (Creer, AValeur, out ANumeroCree), (Modifier, ANumeroCoutHoraire, AValeur),
                (Supprimer, ANumeroCoutHoraire), (SupprimerTableau, ATableauCoutsHoraires, AOption));

inline TRef<IServiceCoutHoraire> ServiceCoutHoraire(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceCoutHoraire>();
}
inline TRef<IServiceCoutHoraire> ServiceCoutHoraire(TBaseXi& ABase) {
  return ServiceDeBase<IServiceCoutHoraire>(ABase);
}

}  // namespace korvo
