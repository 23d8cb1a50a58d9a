// TServicePeriodeNotation: the grading-period service. The periods need the right to modify grading calendars and
// periods; attaching and detaching a class and the closing of the past periods hold remote callers to the remote
// guard. Attaching or detaching a class keeps the grading services of the class (and of its TDs and options) and its
// grading modules in step. The automatic closing compares dates (not times) with today, read from the clock.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "planning/entites/ServicesEntites.h"
#include "planning/services/ServicesVoisinsRessource.h"

namespace korvo {

class TRequetesNotation;

class TServicePeriodeNotation : public TServiceEntite, public virtual IServicePeriodeNotation {
  KORVO_CLASSE(TServicePeriodeNotation, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServicePeriodeNotation)
 public:
  using TServiceEntite::TServiceEntite;

  // The clock today is read from (nil: the system's).
  void SetHorloge(std::function<TDateTime()> AHorloge) { FHorloge = std::move(AHorloge); }

  void Creer(const std::string& ALibelle, uint32_t ANumeroCalendrierNotation, TDateTime ADateDebut, TDateTime ADateFin,
             uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroPeriodeNotation, const std::string& ALibelle) override;
  void ModifierDateDebut(uint32_t ANumeroPeriodeNotation, TDateTime ADateDebut) override;
  void ModifierDateFin(uint32_t ANumeroPeriodeNotation, TDateTime ADateFin) override;
  void ModifierAbreviation(uint32_t ANumeroPeriodeNotation, const std::string& AAbreviation) override;
  void ModifierProprio(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroCopieUtilisateur) override;
  [[nodiscard]] TRef<IResultat> ModifierProprioTableau(const std::vector<uint32_t>& ATableauPeriodesNotation,
                                                       uint32_t ANumeroCopieUtilisateur,
                                                       TypeOptionOperationTableau AOption) override;
  void AjouterRessource(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroRessource, TDateTime ADateDebut,
                        TDateTime ADateFin, uint32_t& ANumeroCree) override;
  [[nodiscard]] TRef<IResultat> AjouterRessourcesTableau(const std::vector<uint32_t>& ANumerosPeriodesNotation,
                                                         const std::vector<uint32_t>& ANumerosRessources,
                                                         TDateTime ADateDebut, TDateTime ADateFin,
                                                         TypeOptionOperationTableau AOption) override;
  void EnleverRessource(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroRessource) override;
  [[nodiscard]] TRef<IResultat> EnleverRessourcesTableau(const std::vector<uint32_t>& ANumerosPeriodesNotation,
                                                         const std::vector<uint32_t>& ANumerosRessources,
                                                         TypeOptionOperationTableau AOption) override;
  void ModifierDateDebutDeRessource(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroRessource,
                                    TDateTime ADateDebut) override;
  [[nodiscard]] TRef<IResultat> ModifierDateDebutDeRessources(uint32_t ANumeroPeriodeNotation,
                                                              const std::vector<uint32_t>& ANumerosRessources,
                                                              TDateTime ADateDebut,
                                                              TypeOptionOperationTableau AOption) override;
  void ModifierDateFinDeRessource(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroRessource,
                                  TDateTime ADateFin) override;
  [[nodiscard]] TRef<IResultat> ModifierDateFinDeRessources(uint32_t ANumeroPeriodeNotation,
                                                            const std::vector<uint32_t>& ANumerosRessources,
                                                            TDateTime ADateFin,
                                                            TypeOptionOperationTableau AOption) override;
  void ModifierDatePublicationReleveDeRessource(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroRessource,
                                                TDateTime ADatePublicationReleve) override;
  [[nodiscard]] TRef<IResultat> ModifierDatePublicationReleveDeRessources(
      uint32_t ANumeroPeriodeNotation, const std::vector<uint32_t>& ANumerosRessources,
      TDateTime ADatePublicationReleve, TypeOptionOperationTableau AOption) override;
  void ModifierDatePublicationBulletinDeRessource(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroRessource,
                                                  TDateTime ADatePublicationBulletin) override;
  [[nodiscard]] TRef<IResultat> ModifierDatePublicationBulletinDeRessources(
      uint32_t ANumeroPeriodeNotation, const std::vector<uint32_t>& ANumerosRessources,
      TDateTime ADatePublicationBulletin, TypeOptionOperationTableau AOption) override;
  void ModifierCoefficientDeRessource(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroRessource,
                                      uint16_t ACoefficient) override;
  [[nodiscard]] TRef<IResultat> ModifierCoefficientDeRessources(uint32_t ANumeroPeriodeNotation,
                                                                const std::vector<uint32_t>& ANumerosRessources,
                                                                uint16_t ACoefficient,
                                                                TypeOptionOperationTableau AOption) override;
  void ModifierArrondiDeRessource(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroRessource,
                                  TypeArrondi AArrondi) override;
  void ModifierClotureDeRessource(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroRessource, bool ACloture) override;
  [[nodiscard]] TRef<IResultat> ModifierClotureDeRessources(uint32_t ANumeroPeriodeNotation,
                                                            const std::vector<uint32_t>& ANumerosRessources,
                                                            bool ACloture, TypeOptionOperationTableau AOption) override;
  void ModifierCouleur(uint32_t ANumeroPeriodeNotation, TColor ACouleur) override;
  [[nodiscard]] TRef<IResultat> ModifierCouleurTableau(const std::vector<uint32_t>& ATableauPeriodesNotation,
                                                       TColor ACouleur, TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroPeriodeNotation, bool AAvecSupprRelRess) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauPeriodes, bool AAvecSupprRelRess,
                                                 TypeOptionOperationTableau AOption) override;
  void CloturerPeriodesEcoulees() override;

 protected:
  void DefinirProxies() override;

 private:
  TRequetesNotation& Requetes();
  TDateTime Aujourdhui() const;
  // The closing step (a relation marked for it whose end has passed is closed) and the arming step (a relation
  // whose end is to come is marked for it), each writing the relation when it changes it.
  void EtapeCloture(uint32_t ARelation);
  void EtapeArmement(uint32_t ARelation);
  // The relation of the resource in the period, read, changed, written (right and existence checked first).
  template <class F>
  void ModifierRelation(uint32_t APeriode, uint32_t ARessource, F&& AModification);
  // The batch of a per-resource setter: each resource recorded under the resource table.
  template <class F>
  TRef<IResultat> ModifierRessources(const std::vector<uint32_t>& ARessources, TypeOptionOperationTableau AOption,
                                     F&& AOperation);
  template <class F>
  TRef<IResultat> ModifierPeriodes(const std::vector<uint32_t>& APeriodes, TypeOptionOperationTableau AOption,
                                   F&& AOperation);

  std::function<TDateTime()> FHorloge;
};

}  // namespace korvo
