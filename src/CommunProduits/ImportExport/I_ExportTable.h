// The interfaces of a table written field by field (the dBASE writer), of its fields' values, of a finished file
// and of a collection of finished files.
// Threads: main thread only, like the rest of the engine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IChampExportDate : public virtual IInterface {
  KORVO_INTERFACE(IChampExportDate, "{51316834-642E-4CDC-AA76-B69B78A1B2BC}")
 public:
  // A date of 0 or below writes blanks.
  virtual void SetDate(TDateTime ADate) = 0;
  virtual void SetDateHeure(TDateTime ADateHeure) = 0;
};

class IChampExportBool : public virtual IInterface {
  KORVO_INTERFACE(IChampExportBool, "{B1F1694F-D5D5-4A67-9C9B-8F5C54143E82}")
 public:
  virtual void SetBooleen(bool AValeur) = 0;
};

class IChampExportChaine : public virtual IInterface {
  KORVO_INTERFACE(IChampExportChaine, "{1CE35640-9ABF-4168-8431-BBC3ACA0230F}")
 public:
  // A UTF-8 text, written in code page 850 when AOem, else in the ANSI code page.
  virtual void SetChaine(const std::string& AValeur, bool AOem) = 0;
};

class IChampExportNum : public virtual IInterface {
  KORVO_INTERFACE(IChampExportNum, "{AE2AA131-3D33-47E3-AA21-C153F9587867}")
 public:
  virtual void SetNombre(double AValeur) = 0;
};

// A finished file: its name, its bytes and the description of its fields.
class IFluxImportExport : public virtual IInterface {
  KORVO_INTERFACE(IFluxImportExport, "{20B0EF4F-0CE4-48C9-AE9A-1E212FDAAD56}")
 public:
  virtual std::string GetDescription() = 0;
  virtual std::string GetNomFichier() = 0;
  // The file's bytes (owned by the file); null before writing started.
  virtual TStream* GetFlux() = 0;
  virtual double GetReel() = 0;
};

class IExportTable : public virtual IInterface {
  KORVO_INTERFACE(IExportTable, "{B7E59B4F-F040-439D-9798-F72BE86A715F}")
 public:
  // Each declared field comes after the previous ones in the record; the answer sets its value.
  virtual TRef<IChampExportDate> AjouterChampDate(const std::string& ANom, int32_t ALongueur,
                                                  const std::string& ADescription) = 0;
  virtual TRef<IChampExportBool> AjouterChampBool(const std::string& ANom, int32_t ALongueur,
                                                  const std::string& ADescription) = 0;
  virtual TRef<IChampExportChaine> AjouterChampChaine(const std::string& ANom, int32_t ALongueur,
                                                      const std::string& ADescription) = 0;
  virtual TRef<IChampExportNum> AjouterChampNum(const std::string& ANom, int32_t ALongueur,
                                                const std::string& ADescription, int32_t ADecimales) = 0;
  virtual void DebuterEcriture() = 0;
  virtual void NouvelEnregistrement() = 0;
  virtual void EcrireEnregistrement() = 0;
  // Finishes the file and hands it over; the table no longer holds it.
  virtual TRef<IFluxImportExport> TerminerEcriture() = 0;
};

// Finished files in order of addition, found again by name without regard to the case of ASCII letters.
class ICollectionFluxImportExport : public virtual IInterface {
  KORVO_INTERFACE(ICollectionFluxImportExport, "{4B5356DC-E3A4-47B0-9576-2A629B028BDA}")
 public:
  virtual int32_t GetNombre() = 0;
  virtual const std::vector<TRef<IFluxImportExport>>& GetEnumerateur() = 0;
  // Null beyond the end or when absent.
  virtual TRef<IFluxImportExport> GetFluxParPosition(int32_t APosition) = 0;
  virtual TRef<IFluxImportExport> GetFluxParNom(const std::string& ANom) = 0;
  // False, and nothing added, when a file of the same name is there.
  virtual bool AjouterFlux(IFluxImportExport* AFlux) = 0;
  virtual bool ContientFlux(const std::string& ANom) = 0;
};

}  // namespace korvo
