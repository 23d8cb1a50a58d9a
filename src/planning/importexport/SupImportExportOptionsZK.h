// The product's export and import format options, persisted in saved formats and in the settings of automatic
// imports and exports, and the option kinds a catalogue table allows.
// Threads: main thread only.
#pragma once

#include <cstdint>

#include "CommunProduits/ImportExport/ImportExport.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

enum class TypeOptionsExport : uint8_t {
  toeAvecListe,
  toeFamilles,
  toeDureeEnDecimal,
  toeDeployerRessource,
  toeNomCompletTDOptions,
  toeUniquementPromotion,
  toeDetailParSeance,
  toeChampsCapValey,
  toePersonnaliserEnseignant,
  toeDomaine,
  toeAvecNomGroupeSalle,
  toeAvecCumulDetail
};
// A set of export options, one bit per value.
using TypeEnsembleOptionsExport = uint16_t;

enum class TypeOptionsImport : uint8_t { toiModeCreation, toiAvecListe, toiDureeEnDecimal, toiAffectationEtudiant };
using TypeEnsembleOptionsImport = uint8_t;

template <class E>
constexpr auto BitOption(E AOption) {
  return static_cast<uint32_t>(1u << static_cast<uint8_t>(AOption));
}

enum class TypeModeCreationImport : uint8_t { mciAjout, mciRemplacementPartiel, mciRemplacementTotal };

class TOptionsFormatExportZK : public TOptionsFormatImportExport {
  KORVO_CLASSE(TOptionsFormatExportZK, TOptionsFormatImportExport)
 public:
  TOptionsFormatExportZK();

  bool DeployerLesRessources = false;
  bool NomCompletTDOptions = false;
  bool AvecNomGroupeSalle = false;
  bool UniquementPromotion = true;
  bool DetailParSeance = false;
  bool ExportCapValley = false;
  bool ProfPersoAvecCivilite = false;
  bool ProfPersoAvecNom = true;
  bool ProfPersoAvecPrenom = false;
  bool ConserverDuree = true;
  uint32_t DureeSequenceEnMn = 60;
  bool AvecCumul = true;
  bool AvecDetail = true;
  // Not persisted: the bounds of the exported dates and the weeks.
  TDateTime JourDebut;
  TDateTime JourFin;
  TypeDomaine Domaine;

  // Every option first takes its value for an absent key; an enumeration out of its range keeps that value.
  void LireOptions(const TProprietes& AProps) override;
  // Every key, in its fixed order, once: a key already present is replaced.
  void EcrireOptions(TProprietes& AProps) const override;
};

class TOptionsFormatImportZK : public TOptionsFormatImportExport {
  KORVO_CLASSE(TOptionsFormatImportZK, TOptionsFormatImportExport)
 public:
  TOptionsFormatImportZK();

  TypeModeCreationImport ModeCreationImport = TypeModeCreationImport::mciAjout;
  // Imported student assignments replace the existing ones instead of being added.
  bool DetruireAffectationEtudiant = false;

  void LireOptions(const TProprietes& AProps) override;
  void EcrireOptions(TProprietes& AProps) const override;
};

}  // namespace korvo
