// Extraction of archives written by the archive builders (zip, tar or gzip): TExtracteurArchive opens the archive,
// loads and checks its descriptor "ContenuArchive.xml" and lets each location extract, tag or test-extract its own
// entries; TExtracteurArchiveBaseComplete restores a base under a new name (archives without descriptor entry by
// entry); DecompacterArchive is the routine of the screens. Every entry is confined below the destination (see
// TKvAbUnZipper). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/ArchivagesEtSauvegardes/EmplacementAArchiver.h"

namespace korvo {

KORVO_RS(ExtracteurArchive, ArchiveInvalide, "Ce fichier n'est pas un fichier archive valide.");
KORVO_RS(ExtracteurArchive, Patientez, "Patientez...");
KORVO_RS(ExtracteurArchive, TitreEchecDecompactage, "Impossible de décompacter !");
KORVO_RS(ExtracteurArchive, EchecDecompactage,
         "Au moins un fichier de l'archive ne peut être décompacté dans le répertoire %s");

// A builder of a descriptor for an archive that has none (none is defined here).
class TConstructeurDescriptif {
 public:
  virtual ~TConstructeurDescriptif() = default;
  virtual bool Construire(TKvAbUnZipper& unzipper, TDocumentXml& descriptif) = 0;
};

class TExtracteurArchive {
 public:
  // Without an unzipper, makes its own and counts (and journals the failures of) the entries it extracts.
  explicit TExtracteurArchive(TKvAbUnZipper* unzipper = nullptr, TConstructeurDescriptif* constructeur = nullptr);
  virtual ~TExtracteurArchive();
  TExtracteurArchive(const TExtracteurArchive&) = delete;
  TExtracteurArchive& operator=(const TExtracteurArchive&) = delete;

  static std::unique_ptr<TKvAbUnZipper> InstancierZipperParDefaut();
  void AjouterEmplacement(std::unique_ptr<TEmplacementAArchiver> emplacement);

  // An analysis-only pass opens the archive and checks its descriptor.
  void Extraire(TStream& flux, bool analyseSeule = false);
  void Extraire(const std::string& fichier, bool analyseSeule = false);
  // Tries every target file (created and removed; existing files untouched); raises at the first that fails.
  void SimulerExtraction(const std::string& fichier);
  // Tags the entries of the archive already open (an analysis-only pass with the flag).
  void MiseTags(bool analyseSeule = false);

  int32_t GetNombreExtraits() const { return FNombreExtraits; }
  bool GetDescriptifValide() const { return FDescriptifValide; }
  TKvAbUnZipper& GetUnZipper() { return *FAbUnZipper; }
  const std::vector<std::unique_ptr<TEmplacementAArchiver>>& GetEmplacements() const { return FListeEmplacements; }

 protected:
  virtual void TraiterDescriptif(TNoeudXml racine) = 0;
  // Raises "Ce fichier n'est pas un fichier archive valide.".
  virtual void TraiterArchiveSansDescriptif(bool simulation);

  std::unique_ptr<TDocumentXml> FDescriptif;
  bool FDescriptifValide = false;
  // The entries of the last archive opened (kept once it is closed).
  std::vector<TEntreeArchiveConfinee> FEntrees;

 private:
  void Passe(TypeParcoursExtraction parcours, const std::function<void()>& ouvrir);
  std::unique_ptr<TKvAbUnZipper> FProprietaire;
  TKvAbUnZipper* FAbUnZipper;
  int32_t FNombreExtraits = 0;
  TConstructeurDescriptif* FConstructeurDescriptifAbsent;
  std::vector<std::unique_ptr<TEmplacementAArchiver>> FListeEmplacements;
};

class TExtracteurArchiveBaseComplete : public TExtracteurArchive {
 public:
  // The base location, then the photos, letter templates, attached documents and archived letters locations as
  // chosen, each extracting below `destination` with the base renamed `nouveauNomBase` (empty: kept).
  TExtracteurArchiveBaseComplete(bool baseChargee, const std::string& nouveauNomBase,
                                 const TypeChoixRecuperation& choix, const std::string& destination);

  // The base file's name in the archive (with the extension), empty when none.
  std::string NomBaseExtraite() const;
  void SetExtensionBase(const std::string& extension) { FExtensionBase = extension; }
  bool GetBaseChargee() const { return FBaseChargee; }

 protected:
  void TraiterDescriptif(TNoeudXml) override {}
  // Every entry, the base's stem in its name replaced by the new name.
  void TraiterArchiveSansDescriptif(bool simulation) override;

 private:
  bool FBaseChargee;
  std::string FNouveauNomBase;
  std::string FExtensionBase = ".zek";
  std::string FDestinationBaseExtraite;
};

// Simulates then extracts the archive below the folder. An empty `nouveauNomBase` becomes the base file's name in
// the archive. False on any failure, with "Au moins un fichier de l'archive ne peut être décompacté dans le
// répertoire %s" in `message` and in the journal (a headless server shows no window).
bool DecompacterArchive(const std::string& archive, const std::string& destination, bool baseChargee,
                        std::string& nouveauNomBase, const std::string& extensionBase = ".zek",
                        bool fenetreAttente = false, std::string* message = nullptr);

// Registers the factory of complete-base extractors (IFabriqueExtracteurArchiveBase) in the extension registry.
void EnregistrerFabriqueExtracteurArchiveBase();

}  // namespace korvo
