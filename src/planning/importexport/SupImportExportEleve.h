// The student table's export and import, with two guardians per student.
// Threads: main thread only (the planning base in use).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ViewImportExport.h"
#include "planning/importexport/SupImportExportTableZK.h"

namespace korvo {

class TChampExportAdmissionZK;
class TChampExportBoolean;
class TChampExportDate;
class TChampExportEtudiants;
class TChampExportFamillesZK;
class TChampExportParenteZK;
class TChampExportPortableZK;
class TChampExportProfessionZK;
class TChampExportPromotionsDEleve;
class TChampExportProvinceZK;
class TChampExportSexe;
class TChampExportSituationZK;
class TChampExportString;
class TChampImportBoolean;
class TChampImportDate;
class TChampImportExport;
class TChampImportFamillesZK;
class TChampImportListe;
class TChampImportListeDate;
class TChampImportPromotionsZK;
class TChampImportSexe;
class TChampImportString;
class TChampImportTelephone;
struct TypeEleve;
struct TypeResponsable;

// Refusal codes of a student line, given to the error handler.
inline constexpr TypeCodeValidationImportExport CVIE_EleveIntrouvable = 180;
inline constexpr TypeCodeValidationImportExport CVIE_EleveNonModifie = 181;
inline constexpr TypeCodeValidationImportExport CVIE_NumeroNationalDejaAttribue = 182;

// The students with their promotions and the first two of their guardians (by guardian number); with families one
// per line, one line per family of the student, numbered n.001, n.002, ... The Italian edition adds the provinces.
class TExportEleve : public TExportZK {
  KORVO_CLASSE(TExportEleve, TExportZK)
 public:
  TExportEleve() { Construire(); }
  void DeclarerChamps() override;
  // Every student in the order of the identifier key, unless a selection was handed over (SetListeEtudiants).
  void InitialiserExport(TCibleExport& ACible) override;
  bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorresp) override;
  std::vector<std::string> GetNomRefChampsParNomColonneAffichage(const std::string& ANomAffichage) override;
  // The 82 rows of the field chooser, the student and promotion roots rewritten by their field kinds.
  static TListeViewImportExportChamps ConstruireListeViewChamps();

  // The students an interactive export writes, in order (the export screens' selection).
  void SetListeEtudiants(std::vector<uint32_t> AEleves);
  const std::vector<uint32_t>& ListeEtudiants() const { return FListeEtudiants; }

 private:
  struct TChampsResponsable {
    TChampExportString* Civilite = nullptr;
    TChampExportString* Nom = nullptr;
    TChampExportString* Prenom = nullptr;
    TChampExportParenteZK* Parente = nullptr;
    TChampExportProfessionZK* Profession = nullptr;
    TChampExportSituationZK* Situation = nullptr;
    TChampExportString* Adresse[4] = {};
    TChampExportString* CodePostal = nullptr;
    TChampExportString* Ville = nullptr;
    TChampExportProvinceZK* Province = nullptr;
    TChampExportString* Pays = nullptr;
    TChampExportString* Email = nullptr;
    TChampExportString* Fixe = nullptr;
    TChampExportPortableZK* Portable = nullptr;
    TChampExportPortableZK* IndPort = nullptr;
    TChampExportString* Bureau = nullptr;
    TChampExportBoolean* SMS = nullptr;
    TChampExportBoolean* Courrier = nullptr;
  };
  void DeclarerResponsable(TChampsResponsable& AChamps, const std::string& APrefixe);
  void RemplirEleve(TCibleExport& ACible, uint32_t AEleve);
  // A null relation empties the text columns and sets both Booleans false.
  void RemplirResponsable(TChampsResponsable& AChamps, uint32_t ARelation);

  std::vector<uint32_t> FListeEtudiants;
  bool FSelectionDonnee = false;
  int32_t FCptSsLigne = 1;

  TChampExportString* FNumero = nullptr;
  TChampExportEtudiants* FEleve = nullptr;
  TChampExportString* FNomJF = nullptr;
  TChampExportDate* FDateNaiss = nullptr;
  TChampExportString* FLieuNaiss = nullptr;
  TChampExportString* FNation = nullptr;
  TChampExportSexe* FSexe = nullptr;
  TChampExportString* FEmail = nullptr;
  TChampExportString* FAdresse[4] = {};
  TChampExportString* FCodePostal = nullptr;
  TChampExportString* FVille = nullptr;
  TChampExportProvinceZK* FProvince = nullptr;
  TChampExportString* FPays = nullptr;
  TChampExportString* FFixe = nullptr;
  TChampExportPortableZK* FPortable = nullptr;
  TChampExportPortableZK* FPortIndic = nullptr;
  TChampExportBoolean* FAvecSMS = nullptr;
  TChampExportString* FNumNation = nullptr;
  TChampExportPromotionsDEleve* FPromotions = nullptr;
  TChampExportBoolean* FRedouble = nullptr;
  TChampExportString* FCursus = nullptr;
  TChampExportAdmissionZK* FAdmission = nullptr;
  TChampExportString* FIdCnx = nullptr;
  TChampExportFamillesZK* FFamille = nullptr;
  TChampsResponsable FResp1;
  TChampsResponsable FResp2;
};

// One student per line: found by CAS identifier, UID, or name, first name and birth date (created when absent, as a
// namesake when the name is taken), brought to the line's values field by field through the student service,
// assigned to its promotions, TDs and options with entry and exit dates, then its guardians 1 and 2 found, created or
// updated with their relation. A line whose student is neither found nor created is refused with 180, a failed
// change with 181, a national number held by another student with 182 (counted "Mauvais NNI"). A simulation accepts
// every line.
class TImportEleve : public TImportZK {
  KORVO_CLASSE(TImportEleve, TImportZK)
 public:
  // The import fields of one guardian (columns R1_... or R2_...).
  struct TImportResponsable {
    TChampImportString* Nom = nullptr;
    TChampImportString* Civilite = nullptr;
    TChampImportString* Prenom = nullptr;
    TChampImportString* Parente = nullptr;
    TChampImportString* Profession = nullptr;
    TChampImportString* Situation = nullptr;
    TChampImportString* Adresse1 = nullptr;
    TChampImportString* Adresse2 = nullptr;
    TChampImportString* Adresse3 = nullptr;
    TChampImportString* Adresse4 = nullptr;
    TChampImportString* CodePostal = nullptr;
    TChampImportString* Ville = nullptr;
    TChampImportString* Province = nullptr;
    TChampImportString* Pays = nullptr;
    TChampImportString* Email = nullptr;
    TChampImportTelephone* TelFixe = nullptr;
    TChampImportTelephone* Portable = nullptr;
    TChampImportTelephone* Bureau = nullptr;
    TChampImportBoolean* SMS = nullptr;
    TChampImportBoolean* Courrier = nullptr;
  };

  TImportEleve() { Construire(); }
  void DeclarerChamps() override;
  // The families and sub-families the run created go to the report.
  void ValiderEtTransfererImport(const TypeHandlerImportExport& AHandlerErreur,
                                 TCorrespondanceImport& ACorresp) override;
  void InitialiserImport(TCorrespondanceImport& ACorresp) override;
  // Takes the option that removes a found student from its promotions, TDs and options first.
  void PreparerImport(TOptionsFormatImportExport& AOptions) override;

 protected:
  bool ValiderLigne(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;

 private:
  uint32_t TrouverEleve(const TCorrespondanceImport& ACorresp, bool& ACree, bool& AHomonyme);
  uint32_t TrouverOuCreerParNom(bool& ACree, bool& AHomonyme);
  bool Admis(const TypeEleve& AEleve) const;
  void RetirerAffectations(uint32_t AEleve);
  // False when a change failed; AModifie tells whether one that marks the student changed was applied, AErreurCAS
  // whether a CAS identifier could not be set.
  bool MettreAJour(uint32_t AEleve, const TCorrespondanceImport& ACorresp, bool& AModifie, bool& AErreurCAS);
  // Whether a new assignment was made.
  bool AffecterPromotions(uint32_t AEleve, const TCorrespondanceImport& ACorresp);
  void ImporterResponsable(uint32_t AEleve, const TImportResponsable& AResp, const TCorrespondanceImport& ACorresp);

  TChampImportString* FCAS = nullptr;
  TChampImportString* FIdent = nullptr;
  TChampImportString* FNom = nullptr;
  TChampImportString* FNewId = nullptr;
  TChampImportString* FNewCAS = nullptr;
  TChampImportString* FIdCnx = nullptr;
  TChampImportString* FMdp = nullptr;
  TChampImportString* FCivilite = nullptr;
  TChampImportString* FNomJF = nullptr;
  TChampImportString* FPrenom = nullptr;
  TChampImportDate* FDateNaiss = nullptr;
  TChampImportString* FLieuNaiss = nullptr;
  TChampImportString* FNation = nullptr;
  TChampImportSexe* FSexe = nullptr;
  TChampImportString* FEmail = nullptr;
  TChampImportString* FAdresse1 = nullptr;
  TChampImportString* FAdresse2 = nullptr;
  TChampImportString* FAdresse3 = nullptr;
  TChampImportString* FAdresse4 = nullptr;
  TChampImportString* FCodePostal = nullptr;
  TChampImportString* FVille = nullptr;
  TChampImportString* FProvince = nullptr;
  TChampImportString* FPays = nullptr;
  TChampImportTelephone* FTelFixe = nullptr;
  TChampImportTelephone* FPortable = nullptr;
  TChampImportBoolean* FAvecSMS = nullptr;
  TChampImportString* FNumNation = nullptr;
  TChampImportPromotionsZK* FDiplomeNom = nullptr;
  TChampImportListe* FDiplomeID = nullptr;
  TChampImportPromotionsZK* FDiplomeCode = nullptr;
  TChampImportListeDate* FDiplomeDtDeb = nullptr;
  TChampImportListeDate* FDiplomeDtFin = nullptr;
  TChampImportBoolean* FRedouble = nullptr;
  TChampImportString* FCursus = nullptr;
  TChampImportString* FAdmission = nullptr;
  TChampImportFamillesZK* FFamille = nullptr;
  TImportResponsable Resp1;
  TImportResponsable Resp2;
  bool FDetruireAffectationEtudiant = false;
};

// The guardian fields, named APrefixe followed by "Nom", "Prenom", ...: for a student's guardian (prefix "R1_" or
// "R2_") the name, civility, first names and relationship kind first; for the parents' table (no prefix) the name,
// first names and civility, without relationship kind. The Italian edition adds the province.
std::vector<std::unique_ptr<TChampImportExport>> ChampsImportResponsable(TImportEleve::TImportResponsable& AChamps,
                                                                         const std::string& APrefixe, bool AParent);
// The guardian's record given every filled column (its civility, profession, situation, city, province and country
// found or created, counted in AImport's report), the two Booleans when mapped, and written in one change when one
// differs (AModifie). False when the change failed.
bool MettreAJourResponsable(TImportZK& AImport, uint32_t AResponsable, const TImportEleve::TImportResponsable& AChamps,
                            const TCorrespondanceImport& ACorresp, bool& AModifie);

}  // namespace korvo
