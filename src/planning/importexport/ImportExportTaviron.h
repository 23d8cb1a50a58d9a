// TExportZip: the grade-book tables zipped in memory for the hosted upload, on the archive builders' zip writer;
// TExportTaviron is the form the runs use. Entries are dated with the current time. Not shared between threads.
#pragma once

#include <cstdint>
#include <string>

#include "CommunProduits/ArchivagesEtSauvegardes/CompresseurAbZipper.h"
#include "Librairies/LibrairiesKorvo/Flux.h"

namespace korvo {

class TExportZip {
 public:
  TExportZip();
  virtual ~TExportZip() = default;
  TExportZip(const TExportZip&) = delete;
  TExportZip& operator=(const TExportZip&) = delete;

  // Adds an entry of that name with the whole stream (read from position 0). Raises Exception with the writer's
  // message; none may be added once the stream was taken.
  void AjouterDonnee(const std::string& ANom, TStream& AContenu);
  int32_t NombreEntrees() const { return static_cast<int32_t>(FZipper.Entrees().size()); }
  // The complete zip (the archive is closed on the first call); empty when nothing was added.
  TMemoryStream& Flux();

 private:
  TMemoryStream FStream;  // before the writer, which may still write into it when freed
  TKvAbZipper FZipper;
  bool FTermine = false;
};

class TExportTaviron : public TExportZip {};

}  // namespace korvo
