// The logistics staff's export and import: the appariteurs of the personnel table with their contact data,
// connection data and rooms.
// Threads: main thread only (the planning base in use).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/importexport/SupImportExportTableZK.h"

namespace korvo {

class TChampExportListeSimple;
class TChampExportString;
class TChampImportListe;
class TChampImportString;
class TChampImportTelephone;

// Every appariteur in article order: civility, names, CAS and connection identifiers in clear, contact data and
// rooms ("<group>room" for a room of a group).
class TExportLogisticien : public TExportZK {
  KORVO_CLASSE(TExportLogisticien, TExportZK)
 public:
  TExportLogisticien() { Construire(); }
  void DeclarerChamps() override;
  void InitialiserExport(TCibleExport& ACible) override;
  bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorresp) override;
  std::vector<std::string> GetNomRefChampsParNomColonneAffichage(const std::string& ANomAffichage) override;

 private:
  std::vector<uint32_t> FListePersonnes;

  TChampExportString* FNumero = nullptr;
  TChampExportString* FCivilite = nullptr;
  TChampExportString* FNom = nullptr;
  TChampExportString* FPrenom = nullptr;
  TChampExportString* FCAS = nullptr;
  TChampExportString* FEmail = nullptr;
  TChampExportString* FFixe = nullptr;
  TChampExportString* FMobile = nullptr;
  TChampExportListeSimple* FSalles = nullptr;
  TChampExportString* FIdCnx = nullptr;
};

// One appariteur per line, found by CAS identifier (unless the line's name or first name differs), else by name
// and first name among the appariteurs (created when there is none or more than one), then brought to the line's
// values; a person of another genre is never taken. A CAS identifier another person holds leaves the person's own
// and is counted under "ErrIdCAS"; the password is compared through its stored form and never kept reversible. The
// rooms of the line are found or created and given to the person. A simulation accepts every line.
class TImportLogisticien : public TImportZK {
  KORVO_CLASSE(TImportLogisticien, TImportZK)
 public:
  TImportLogisticien() { Construire(); }
  void DeclarerChamps() override;
  void InitialiserImport(TCorrespondanceImport& ACorresp) override;
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}

 protected:
  bool ValiderLigne(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;

 private:
  uint32_t TrouverOuCreerPersonne(const TCorrespondanceImport& ACorresp, bool& ACree);
  // Whether the person changed; AErreurCAS tells a CAS identifier held by another person.
  bool MettreAJour(uint32_t APersonne, const TCorrespondanceImport& ACorresp, bool& AErreurCAS);
  void AffecterSalles(uint32_t APersonne);

  TChampImportString* FCivil = nullptr;
  TChampImportString* FNom = nullptr;
  TChampImportString* FPrenom = nullptr;
  TChampImportString* FEmail = nullptr;
  TChampImportString* FNewCAS = nullptr;
  TChampImportString* FCAS = nullptr;
  TChampImportString* FIdCnx = nullptr;
  TChampImportString* FMdp = nullptr;
  TChampImportTelephone* FFixe = nullptr;
  TChampImportTelephone* FMobile = nullptr;
  TChampImportListe* FSalles = nullptr;
};

}  // namespace korvo
