// The archive builders: TConstructeurArchive runs its locations in order into one zip and adds last the descriptor
// "ContenuArchive.xml"; the base builders add the locations of a base for a choice of contents. A builder serves
// for one archive; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/ArchivagesEtSauvegardes/EmplacementAArchiver.h"

namespace korvo {

KORVO_RS(EmplacementAArchiver_Profils, NomFichier, "BaseUtilisateurs");

class TConstructeurArchive {
 public:
  TConstructeurArchive() = default;
  virtual ~TConstructeurArchive() = default;
  TConstructeurArchive(const TConstructeurArchive&) = delete;
  TConstructeurArchive& operator=(const TConstructeurArchive&) = delete;

  void AjouterEmplacement(std::unique_ptr<TEmplacementAArchiver> emplacement);
  // Builds the archive into the file: written beside it and renamed over it once complete, so that on any failure
  // (raised to the caller) an earlier file of that name stays whole.
  void LancerConstruction(const std::string& fichier, IProgression* progression = nullptr);
  // Builds the archive into the stream.
  void LancerConstruction(TStream& flux, IProgression* progression = nullptr);

  // Files taken from the disk by the last construction (streams not counted).
  int32_t GetNombreFichiersArchives() const { return FNombreFichiersArchives; }
  // The entries of the last construction, in order, and its descriptor's text.
  const std::vector<std::string>& GetEntrees() const { return FEntrees; }
  const std::string& GetDescriptif() const { return FDescriptif; }
  const std::vector<std::unique_ptr<TEmplacementAArchiver>>& GetEmplacements() const { return FListeAArchiver; }

 protected:
  virtual std::unique_ptr<TCompresseurAbZipper> CreerCompresseurFlux(TKvAbZipper& zipper);
  // Forces the ".zip" extension.
  virtual std::unique_ptr<TCompresseurAbZipper> CreerCompresseurFichier(const std::string& fichier,
                                                                        TKvAbZipper& zipper);

 private:
  void Construire(TCompresseurAbZipper& compresseur, IProgression* progression);
  TKvAbZipper FAbZipper;
  int32_t FNombreFichiersArchives = 0;
  std::vector<std::unique_ptr<TEmplacementAArchiver>> FListeAArchiver;
  std::vector<std::string> FEntrees;
  std::string FDescriptif;
};

class TConstructeurArchiveBaseZK : public TConstructeurArchive {
 public:
  explicit TConstructeurArchiveBaseZK(std::string nomBase) : FNomBase(std::move(nomBase)) {}
  // The stored base's companion extensions, then ".sauv", ".zip", ".HZEK", ".HPhotos", ".HCourriers", ".HDocJoints",
  // ".HDocJointEtablissement" (compared ignoring case).
  virtual void ExtensionsIgnorees(std::vector<std::string>& extensions) const;
  const std::string& GetNomBase() const { return FNomBase; }

 protected:
  // Keeps the name as given (".zip" only appended to a name without extension).
  std::unique_ptr<TCompresseurAbZipper> CreerCompresseurFichier(const std::string& fichier,
                                                                TKvAbZipper& zipper) override;

 private:
  std::string FNomBase;
};

class TConstructeurArchiveBaseSansProfils : public TConstructeurArchiveBaseZK {
 public:
  // The base location with the users' files, then the photos, letter templates, attached documents, archived
  // letters and journal locations as chosen. `fichierJournal` empty: the registered journals' first one.
  TConstructeurArchiveBaseSansProfils(const std::string& nomBase, const TypeChoixRecuperation& choix,
                                      const std::string& fichierJournal = {});
};

class TConstructeurArchiveBaseComplete : public TConstructeurArchiveBaseSansProfils {
 public:
  // The same, then the profiles location when chosen (`profils` empty: the registered user base's file).
  TConstructeurArchiveBaseComplete(const std::string& nomBase, const TypeChoixRecuperation& choix,
                                   const std::string& fichierJournal = {},
                                   TEmplacementAArchiver_Profils::TSourceProfils profils = {},
                                   const std::string& nomFichierProfils = {});
};

}  // namespace korvo
