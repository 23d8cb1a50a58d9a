// TServiceAbsenceEleve: the student-absence service. A period entered is merged with the student's absences of the
// same reason that it touches or overlaps and cuts those of other reasons; a period removed cuts every absence it
// overlaps; neither covers a locked week (TMergeHandler). Operations entered from the network are held to the remote
// guard; each element of a batch runs in its own nested transaction, so that a failed one is undone whole. Main
// thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "planning/entites/ServicesEntites.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/services/ServicesVoisinsParametresTemps.h"
#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/Type_SemaineEtPlace.h"

namespace korvo {

class TServiceAbsenceEleve : public TServiceEntite, public virtual IServiceAbsenceEleve {
  KORVO_CLASSE(TServiceAbsenceEleve, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceAbsenceEleve)
 public:
  using TServiceEntite::TServiceEntite;

  // A week outside 1 to 52 or a place outside the week: TResultatBaseContexteIncorrect, nothing changed.
  void AjouterPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, int32_t APlaceDebut, uint32_t ASemaineFin,
                      int32_t APlaceFin, bool AReglee, uint32_t ANumeroMotif) override;
  void SupprimerPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, int32_t APlaceDebut, uint32_t ASemaineFin,
                        int32_t APlaceFin) override;
  void ModifierReglement(uint32_t ANumeroAbsenceEleve, bool AReglee) override;
  [[nodiscard]] TRef<IResultat> ModifierReglementTableau(const std::vector<uint32_t>& ATableauAbsences, bool AReglee,
                                                         TypeOptionOperationTableau AOption) override;
  void ModifierMotif(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroMotifAbsence) override;
  [[nodiscard]] TRef<IResultat> ModifierMotifAbsenceTableau(const std::vector<uint32_t>& ATableauAbsences,
                                                            uint32_t ANumeroMotifAbsence,
                                                            TypeOptionOperationTableau AOption) override;
  void ModifierLettreTypeEleve(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreTypeEleve) override;
  [[nodiscard]] TRef<IResultat> ModifierLettreTypeEleveTableau(const std::vector<uint32_t>& ATableauAbsences,
                                                               uint32_t ANumeroLettreTypeEleve,
                                                               TypeOptionOperationTableau AOption) override;
  void ModifierLettreTypeResponsable(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreTypeResponsable) override;
  [[nodiscard]] TRef<IResultat> ModifierLettreTypeResponsableTableau(const std::vector<uint32_t>& ATableauAbsences,
                                                                     uint32_t ANumeroLettreTypeResponsable,
                                                                     TypeOptionOperationTableau AOption) override;
  void ModifierSMSTypeEleve(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroSMSTypeEleve) override;
  [[nodiscard]] TRef<IResultat> ModifierSMSTypeEleveTableau(const std::vector<uint32_t>& ATableauAbsences,
                                                            uint32_t ANumeroSMSTypeEleve,
                                                            TypeOptionOperationTableau AOption) override;
  void ModifierSMSTypeResponsable(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroSMSTypeResponsable) override;
  [[nodiscard]] TRef<IResultat> ModifierSMSTypeResponsableTableau(const std::vector<uint32_t>& ATableauAbsences,
                                                                  uint32_t ANumeroSMSTypeResponsable,
                                                                  TypeOptionOperationTableau AOption) override;
  void ModifierCompteurLettresEnvoyees(uint32_t ANumeroAbsenceEleve, int32_t ANombreLettresEnvoyees) override;
  void ModifierCompteurSMSEnvoyes(uint32_t ANumeroAbsenceEleve, int32_t ANombreSMSEnvoyes) override;
  void Supprimer(uint32_t ANumeroAbsenceEleve) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAbsences,
                                                 TypeOptionOperationTableau AOption) override;

  // ANouvelle's references checked, then written over the existing absence ANumero (keeping its identifier) unless
  // its start is after its end.
  void ModifierIntervalle(uint32_t ANumero, TypeAbsenceEleve ANouvelle);
  // EExceptionArticleInexistant unless the student exists and each template is 0 or exists.
  void VerifierReferences(const TypeAbsenceEleve& AAbsence) const;

 protected:
  void DefinirProxies() override;

 private:
  void EntrerPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, int32_t APlaceDebut, uint32_t ASemaineFin,
                     int32_t APlaceFin, bool ASuppression, bool AReglee, uint32_t ANoMotif);
  // The modification batch: AOperation for each number, each in its own nested transaction.
  template <class F>
  [[nodiscard]] TRef<IResultat> ModifierTableau(const std::vector<uint32_t>& ANumeros,
                                                TypeOptionOperationTableau AOption, F&& AOperation);
};

// One period operation of the absence service over one student: the period cut around the locked weeks, then
// each piece merged in turn with the student's absences.
class TMergeHandler {
 public:
  explicit TMergeHandler(TServiceAbsenceEleve* AServiceAbsenceEleve) : FServiceAbsenceEleve(AServiceAbsenceEleve) {}

  void HandleMerge(uint32_t ANumeroEleve, const TypeIntervalSemaineEtPlace& AInterval, bool ASuppression, bool AReglee,
                   uint32_t ANoMotif);
  // The pieces of AInterval outside the locked weeks, in order (weeks outside 1 to 52 are not locked).
  static std::vector<TypeIntervalSemaineEtPlace> SplitOnLockedWeeks(const TypeIntervalSemaineEtPlace& AInterval,
                                                                    const TypeDomaine& ADomaineVerrouillage);
  // One piece against the student's absences: the deletions, cuts and the new absence when adding.
  void MergeInterval(uint32_t ANumeroEleve, TypeIntervalSemaineEtPlace AInterval, bool ASuppression, bool AReglee,
                     uint32_t ANoMotif);

 private:
  TServiceAbsenceEleve* FServiceAbsenceEleve;
};

}  // namespace korvo
