// IServicePeriode: the periods of the calendars (named week sets ordered inside their calendar), and its accessors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

class IServicePeriode : public virtual IInterface {
  KORVO_INTERFACE(IServicePeriode, "{DFBD3C77-6E34-42F0-B697-93549DC3332C}")
 public:
  // In calendar ANumeroCalendrier (0: none) at position AOrdre; a calendar of 50 periods takes no more
  // (TResultatBaseCreationImpossible).
  virtual void Creer(const std::string& ALibelle, uint32_t ANumeroCalendrier, const TypeDomaine& ADomaine,
                     uint32_t AOrdre, uint32_t& ANumeroCree) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroPeriode, const std::string& ALibelle) = 0;
  virtual void ModifierDomaine(uint32_t ANumeroPeriode, const TypeDomaine& ADomaine) = 0;
  // Swaps positions with the period of the calendar at AOrdre; nothing when none is there.
  virtual void ModifierOrdre(uint32_t ANumeroPeriode, uint32_t AOrdre) = 0;
  virtual void ModifierCouleur(uint32_t ANumeroPeriode, TColor ACouleur) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierCouleurTableau(const std::vector<uint32_t>& ATableauPeriodes,
                                                               TColor ACouleur, TypeOptionOperationTableau AOption) = 0;
  // The later periods of the calendar move up by one.
  virtual void Supprimer(uint32_t ANumeroPeriode) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauPeriodes,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServicePeriode() = default;
};
KORVO_INVOCABLE(IServicePeriode, (Creer, ALibelle, ANumeroCalendrier, ADomaine, AOrdre, out ANumeroCree),
                (ModifierLibelle, ANumeroPeriode, ALibelle), (ModifierDomaine, ANumeroPeriode, ADomaine),
                (ModifierOrdre, ANumeroPeriode, AOrdre), (ModifierCouleur, ANumeroPeriode, ACouleur),
                (ModifierCouleurTableau, ATableauPeriodes, ACouleur, AOption), (Supprimer, ANumeroPeriode),
                (SupprimerTableau, ATableauPeriodes, AOption));

inline TRef<IServicePeriode> ServicePeriode(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServicePeriode>();
}
inline TRef<IServicePeriode> ServicePeriode(TBaseXi& ABase) { return ServiceDeBase<IServicePeriode>(ABase); }

}  // namespace korvo
