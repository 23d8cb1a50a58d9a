// TServiceParametresTemps: the time-parameters service of a planning base (IServiceParametresTemps). Moving the
// school year sets the new first date and, in one nested transaction of the call's, either shifts every week-based
// datum of the base by whole weeks (then every course passes the per-course check of the base verification, a
// failure undoing the whole change) or starts a new year by purging the dated data. The entity services it calls
// (public holidays, students, absences, roll calls, booking requests, homework, appraisals, grading periods and
// services, courses) are reached through the base's proxy list. A call from the network needs a user whose group
// may modify the base (GA_Admin or GA_Modif), and, for a new year, the course-modification right to unplace the
// courses and the course-deletion right to delete them. Main thread only.
#pragma once

#include <cstdint>

#include "planning/services/I_ServiceParametresTemps.h"
#include "planning/services/ServiceZK.h"

namespace korvo {

KORVO_RS(ParametresTemps, AbsencesFusionnees,
         "L'absence %s, arrêtée à la dernière semaine de l'année, est fusionnée dans l'absence %s de l'élève %s "
         "qui finit au même moment");

class TServiceParametresTemps : public TServiceZK, public virtual IServiceParametresTemps {
  KORVO_CLASSE(TServiceParametresTemps, TServiceZK)
  KORVO_INTERFACES(TServiceZK, IServiceParametresTemps)
 public:
  // The largest shift taken, in weeks either way.
  static constexpr int32_t DecalageMaximal = 52;

  TServiceParametresTemps(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                          TRef<TGardeAppelsDistants> AGarde);

  // A shift outside -52..52 weeks: TResultatBaseContexteIncorrect, nothing changed.
  void ModifierPremiereDate(TDateTime APremiereDate, int32_t ANombreSemainesDecalage, bool ADepositionnerCours,
                            bool ASupprimerCoursEtService) override;
  void ModifierDomaineVerrouillage(const TypeDomaine& ADomaine) override;
  void ModifierClotureAutomatique(bool AClotureAutomatique) override;
  // Today's week counted in steps of seven days from the first date: the weeks before it (at most 52) added to the
  // locked weeks; nothing on or before the first date's week.
  void CloturerLesSemainesEcoulees() override;

  // The weeks w - d of the weeks w of the set (1 to 55 read) that fall within 1..52: a positive shift moves them
  // earlier.
  static TypeDomaine DecalerDomaine(const TypeDomaine& ADomaine, int32_t ADecalage);
  // The interval (0: not set) brought within the year; true when it lies outside it.
  bool RestreindreALAnnee(TDateTime& ADebut, TDateTime& AFin) const;
  // The parent's weeks, potential weeks and week count from its children's, written directly; with ANotifier its
  // relations rebuilt by the course service.
  void RecalculerCoursPere(uint32_t APere, bool ANotifier);

 protected:
  void DefinirProxies() override;

 private:
  void DecalerAnnee(int32_t d, const TypeDomaine& AVerrouillage);
  void DecalerAbsences(int32_t d);
  void DecalerCours(int32_t d);
  void SupprimerCoursVides();
  void NettoyerHorsAnnee();
  void NouvelleAnnee(bool ADepositionner, bool ASupprimer);

  TRef<TGardeAppelsDistants> FGarde;
  int32_t FAppelsDistants = 0;
};

}  // namespace korvo
