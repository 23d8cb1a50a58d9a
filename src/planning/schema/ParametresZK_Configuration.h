// TParametresConfiguration: the options of a planning base (apprenticeship centre, students managed one by one,
// links of parts, modules and curricula, internships, head counts, the course-operation journal and how long it is
// kept, the web page followed, the default prefix of mobile numbers, the currency of hourly costs, the
// establishment's name, the labels of the grid).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/Reglages/PaysEdition.h"
#include "planning/schema/ParametresEnregistrement.h"
#include "planning/schema/Type_Devise.h"

namespace korvo {

struct TypeParametresConfiguration {
  bool CFAActive = false;
  bool GestionParEleves = false;
  bool LienSelonElevesAutresClasses = false;
  bool ModulesEtCursusActives = false;
  bool GestionDesStages = false;
  bool GestionEffectif = false;
  bool SuiviModificationPageHTML = false;
  std::string NomFichierHTML;
  bool ConserverTrace = false;
  uint32_t JoursConservationJournaux = 0;
  std::string IndicatifSMSDefaut;
  uint8_t GenreLibelleGrille = 0;
  TypeDevise DeviseCoutHoraire = DCH_Euro;
  std::string NomEtablissementSPR;
  friend bool operator==(const TypeParametresConfiguration&, const TypeParametresConfiguration&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeParametresConfiguration, (),
                      (CFAActive, GestionParEleves, LienSelonElevesAutresClasses, ModulesEtCursusActives,
                       GestionDesStages, GestionEffectif, SuiviModificationPageHTML, NomFichierHTML, ConserverTrace,
                       JoursConservationJournaux, IndicatifSMSDefaut, GenreLibelleGrille, DeviseCoutHoraire,
                       NomEtablissementSPR))

// The default international prefix of mobile numbers of a distribution country: "+39" for ITALIE, "+44" for
// ANGLETERRE, "+33" otherwise.
std::string IndicatifSMSParDefaut(TypePaysDistribution APays);
// The text trimmed and one leading "+" removed.
std::string NormaliserIndicatifTelephone(std::string_view ATexte);

class TParametresConfiguration : public TParametresEnregistrement<TypeParametresConfiguration> {
  using TEnregistrement = TParametresEnregistrement<TypeParametresConfiguration>;
  KORVO_CLASSE(TParametresConfiguration, TEnregistrement)
 public:
  TParametresConfiguration();

  bool GetCFAActive() const { return FValeurs.CFAActive; }
  bool GetGestionParEleves() const { return FValeurs.GestionParEleves; }
  bool GetLienSelonElevesAutresClasses() const { return FValeurs.LienSelonElevesAutresClasses; }
  bool GetModulesEtCursusActives() const { return FValeurs.ModulesEtCursusActives; }
  bool GetGestionDesStages() const { return FValeurs.GestionDesStages; }
  bool GetGestionEffectif() const { return FValeurs.GestionEffectif; }
  bool GetSuiviModificationPageHTML() const { return FValeurs.SuiviModificationPageHTML; }
  const std::string& GetNomFichierHTML() const { return FValeurs.NomFichierHTML; }
  bool GetConserverTrace() const { return FValeurs.ConserverTrace; }
  uint32_t GetJoursConservationJournaux() const { return FValeurs.JoursConservationJournaux; }
  const std::string& GetIndicatifSMSDefaut() const { return FValeurs.IndicatifSMSDefaut; }
  uint8_t GetGenreLibelleGrille() const { return FValeurs.GenreLibelleGrille; }
  TypeDevise GetDeviseCoutHoraire() const { return FValeurs.DeviseCoutHoraire; }
  const std::string& GetNomEtablissementSPR() const { return FValeurs.NomEtablissementSPR; }

  void SetCFAActive(bool AValeur) { Changer(FValeurs.CFAActive, AValeur, "ACFAActive"); }
  void SetGestionParEleves(bool AValeur) { Changer(FValeurs.GestionParEleves, AValeur, "AGestionParEleves"); }
  void SetLienSelonElevesAutresClasses(bool AValeur) {
    Changer(FValeurs.LienSelonElevesAutresClasses, AValeur, "ALienSelonElevesAutresClasses");
  }
  void SetModulesEtCursusActives(bool AValeur) {
    Changer(FValeurs.ModulesEtCursusActives, AValeur, "AModulesEtCursusActives");
  }
  void SetGestionDesStages(bool AValeur) { Changer(FValeurs.GestionDesStages, AValeur, "AGestionDesStages"); }
  void SetGestionEffectif(bool AValeur) { Changer(FValeurs.GestionEffectif, AValeur, "AGestionEffectif"); }
  void SetSuiviModificationPageHTML(bool AValeur) {
    Changer(FValeurs.SuiviModificationPageHTML, AValeur, "ASuiviModificationPageHTML");
  }
  void SetNomFichierHTML(const std::string& AValeur) { Changer(FValeurs.NomFichierHTML, AValeur, "ANomFichierHTML"); }
  void SetConserverTrace(bool AValeur) { Changer(FValeurs.ConserverTrace, AValeur, "AConserverTrace"); }
  void SetJoursConservationJournaux(uint32_t AValeur) {
    Changer(FValeurs.JoursConservationJournaux, AValeur, "AJoursConservationJournaux");
  }
  void SetIndicatifSMSDefaut(const std::string& AValeur) {
    Changer(FValeurs.IndicatifSMSDefaut, AValeur, "AIndicatifSMSDefaut");
  }
  void SetGenreLibelleGrille(uint8_t AValeur) { Changer(FValeurs.GenreLibelleGrille, AValeur, "AGenreLibelleGrille"); }
  void SetDeviseCoutHoraire(TypeDevise AValeur) { Changer(FValeurs.DeviseCoutHoraire, AValeur, "ADeviseCoutHoraire"); }
  void SetNomEtablissementSPR(const std::string& AValeur) {
    Changer(FValeurs.NomEtablissementSPR, AValeur, "ANomEtablissementSPR");
  }

  // Every option off, journals kept 30 days, the default prefix of the distribution country (GetPaysEdition),
  // hourly costs in euros, no names.
  void Reinitialiser() override;
};

}  // namespace korvo
