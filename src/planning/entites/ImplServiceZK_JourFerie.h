// TServiceJourFerie: the public-holiday service. Its interval operations keep the holidays a set of separate
// intervals: an added one absorbs those it overlaps or touches within a day, a removed period cuts or splits them,
// and the year's dates trim them; each runs in one transaction, undone whole when the table refuses a change. An
// interval whose start is after its end is refused (TResultatBaseContexteIncorrect). Operations entered from the
// network are held to the remote guard. Main thread only.
#pragma once

#include <cstdint>

#include "planning/entites/ServicesEntites.h"
#include "planning/services/ServicesVoisinsParametresTemps.h"

namespace korvo {

class TServiceJourFerie : public TServiceEntite, public virtual IServiceJourFerie {
  KORVO_CLASSE(TServiceJourFerie, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceJourFerie)
 public:
  using TServiceEntite::TServiceEntite;

  void Ajouter(TDateTime ADebut, TDateTime AFin, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroJourFerie) override;
  void SupprimerPeriode(TDateTime ADebut, TDateTime AFin) override;
  void SupprimerHorsDates(TDateTime ADebut, TDateTime AFin) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
