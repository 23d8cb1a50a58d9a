// The extraction of a complete base archive (a hosted or archived base with its optional contents) into a folder, as
// the backups subsystem provides it: a factory registered in the extension registry makes one extractor per archive.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

// The optional contents restored with the base.
using TypeOptionsExtractionArchive = uint8_t;
inline constexpr TypeOptionsExtractionArchive OEA_Photos = 1u << 0;
inline constexpr TypeOptionsExtractionArchive OEA_LettresTypes = 1u << 1;
inline constexpr TypeOptionsExtractionArchive OEA_CourriersArchives = 1u << 2;
inline constexpr TypeOptionsExtractionArchive OEA_DocumentsJoints = 1u << 3;
inline constexpr TypeOptionsExtractionArchive OEA_Internet = 1u << 4;
inline constexpr TypeOptionsExtractionArchive OEA_Tout =
    OEA_Photos | OEA_LettresTypes | OEA_CourriersArchives | OEA_DocumentsJoints | OEA_Internet;

class IExtracteurArchiveBaseComplete : public virtual IInterface {
  KORVO_INTERFACE(IExtracteurArchiveBaseComplete, "{0D4F2C97-6B18-4E3A-A5C1-82E9B7F43D60}")
 public:
  // Extracts the archive into the extractor's folder; raises when it cannot.
  virtual void Extraire(const std::string& archive) = 0;
  // The file name of the base extracted (empty before).
  virtual std::string NomBaseExtraite() = 0;

 protected:
  ~IExtracteurArchiveBaseComplete() = default;
};

class IFabriqueExtracteurArchiveBase : public virtual IInterface {
  KORVO_INTERFACE(IFabriqueExtracteurArchiveBase, "{7A93E15C-2F40-4B6D-9C08-D1E6F5A2B874}")
 public:
  virtual TRef<IExtracteurArchiveBaseComplete> CreerExtracteur(TypeOptionsExtractionArchive options,
                                                               const std::string& dossierCible) = 0;

 protected:
  ~IFabriqueExtracteurArchiveBase() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetFabriqueExtracteurArchiveBase, IFabriqueExtracteurArchiveBase)

}  // namespace korvo
