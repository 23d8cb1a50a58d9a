// The dBASE export target: one character field per exported column, written straight to the caller's stream.
// Threads: main thread only, like the rest of the engine; the stream belongs to the caller.
#pragma once

#include <cstdint>
#include <vector>

#include "CommunProduits/ImportExport/FichierDBase.h"
#include "CommunProduits/ImportExport/ImportExport.h"
#include "CommunProduits/ImportExport/ViewImportExport.h"

namespace korvo {

class TCibleExportDBase : public TCibleExport {
  KORVO_CLASSE(TCibleExportDBase, TCibleExport)
 public:
  // AOptionsFormat is not owned (null: the target's own).
  TCibleExportDBase(TStream& AStream, TOptionsFormatImportExport* AOptionsFormat);
  ~TCibleExportDBase() override;
  void SetTableLongueur(TListeViewImportExportChampsComplet AValeur) { FTableLongueur = std::move(AValeur); }

  // Declares the fields and writes the header. Raises EExceptionImportExport when a column has no width, EDBError when
  // a width or the record cannot be stored.
  void InitialiserCible(TCorrespondanceExport& ACorresp) override;
  // One record, the values in code page 850.
  void ExporterTuple(TCorrespondanceExport& ACorresp) override;
  // The end byte and the header with the final count.
  void FinaliserCible() override;
  TOptionsFormatImportExport& GetOptionsFormat() override { return FOptions ? *FOptions : FOptionsPropres; }

  virtual int32_t GetGenreChampDBase(const TChampImportExport& AChamp) const;
  // The width of the field's entry, else of its nearest enclosing composite's; -1 when none has one.
  virtual int32_t GetLargeurChamp(const TChampImportExport& AChamp) const;

 private:
  TStream& FStream;
  TProprio<TFichierDBase_> FFichierDBase;
  std::vector<TChampDBaseChaine*> FChampsDBase;
  TOptionsFormatImportExport* FOptions;
  TOptionsFormatImportExport FOptionsPropres;
  TListeViewImportExportChampsComplet FTableLongueur;
};

}  // namespace korvo
