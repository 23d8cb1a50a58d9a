// The locations of a base archive: each adds one group of files to the zip and its element to the descriptor
// "ContenuArchive.xml", and later extracts, tags or test-extracts the entries its element lists (renamed for a new
// base name). Entry names use "/"; the descriptor's values keep the "\" form; both are read. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CommunProduits/ArchivagesEtSauvegardes/CompresseurAbZipper.h"
#include "CommunProduits/ArchivagesEtSauvegardes/KvAbUnZipper.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"

namespace korvo {

KORVO_RS(SimulateurExtracteur, RepertoireNonCree, "Le répertoire d'extraction n'a pu être créé");

inline constexpr const char* NomDescriptifArchive = "ContenuArchive.xml";
inline constexpr const char* DestinationStream = "DESTINATIONSTREAM";

enum class TypeParcoursExtraction : uint8_t {
  TPE_PourAnalyseCoherence,
  TPE_PourExtraction,
  TPE_PourMiseTags,
  TPE_PourSimulation
};

struct TypeChoixRecuperation {
  bool AvecPhotos = true;
  bool AvecLettresType = true;
  bool AvecCourriersArchives = true;
  bool AvecDocumentsJoints = true;
  bool AvecInternetCategorie = true;
  bool AvecJournalEvt = true;
  bool AvecFichierProfils = true;
};

// Every occurrence of `ancien` replaced by `nouveau`, ASCII case ignored (names inside archives).
std::string RemplacerSansCasse(const std::string& texte, const std::string& ancien, const std::string& nouveau);

class TSimulateurExtraction {
 public:
  // Checks that the file can be created below the destination: its folder found or created (else
  // "Le répertoire d'extraction n'a pu être créé"), then a new file created and removed. An existing file is left
  // untouched (its folder must be writable). Raises the system's error otherwise. With `dossiersEssayes` (the
  // folders of one pass), a folder in which a file was already created is not tried again.
  static void SimulerExtractionFichier(const std::string& destination, const std::string& nomEntree,
                                       std::set<std::string>* dossiersEssayes = nullptr);
};

class TEmplacementAArchiver {
 public:
  explicit TEmplacementAArchiver(std::string destination = {}) : FDestinationExtraction(std::move(destination)) {}
  virtual ~TEmplacementAArchiver() = default;

  virtual std::string GetNomElement() const = 0;
  virtual void Initialiser(TCompresseurAbZipper& compresseur) = 0;
  virtual void AjouterALArchive(TCompresseurAbZipper& compresseur) = 0;
  // Appends the element named by GetNomElement and answers it (null when the location writes none).
  virtual TNoeudXml AjouterAuDescriptif(TNoeudXml parent);

  // One pass over the location's element below the descriptor's root (nothing when it is absent).
  void ExecuteExtraction(TKvAbUnZipper& unzipper, TNoeudXml racine, TypeParcoursExtraction parcours);

  const std::string& GetDestinationExtraction() const { return FDestinationExtraction; }
  void SetDestinationExtraction(const std::string& destination) { FDestinationExtraction = destination; }
  // The entry extracted into memory (destination "DESTINATIONSTREAM"); null for a folder destination.
  TMemoryStream* GetStreamExtrait() const { return FStreamExtrait.get(); }
  const std::string& GetNomFichierExtrait() const { return FNomFichierExtrait; }

 protected:
  virtual void ExtraireNoeud(TKvAbUnZipper& unzipper, const std::string& emplacement,
                             TypeParcoursExtraction parcours) = 0;
  virtual void MiseTagsNoeud(TKvAbUnZipper&, const std::string&) {}
  virtual void FinParcours(TypeParcoursExtraction, TNoeudXml) {}
  // Tags the entries prefix + mask and, unless tagging, extracts or simulates them, every occurrence of `ancien`
  // in their names replaced by `nouveau` (ignoring case) for a folder destination.
  void ExtraireEntrees(TKvAbUnZipper& unzipper, const std::string& prefixe, const std::vector<std::string>& masques,
                       TypeParcoursExtraction parcours, const std::string& ancien, const std::string& nouveau);

  std::string FDestinationExtraction;
  std::unique_ptr<TMemoryStream> FStreamExtrait;
  std::string FNomFichierExtrait;
};

// The base file with its companions (extensions not ignored) and, with FAvecFichiersUtilisateurs, its users' files.
class TEmplacementAArchiver_Base : public TEmplacementAArchiver {
 public:
  TEmplacementAArchiver_Base(std::string nomBase, std::vector<std::string> extensionsIgnorees,
                             bool avecFichiersUtilisateurs = true, std::string nouveauNomBase = {},
                             std::string destination = {});
  std::string GetNomElement() const override { return "Base"; }
  void Initialiser(TCompresseurAbZipper& compresseur) override;
  void AjouterALArchive(TCompresseurAbZipper& compresseur) override;
  TNoeudXml AjouterAuDescriptif(TNoeudXml parent) override;

 protected:
  void ExtraireNoeud(TKvAbUnZipper& unzipper, const std::string& emplacement, TypeParcoursExtraction parcours) override;

 private:
  std::string FNomBase, FNouveauNomBase;
  std::vector<std::string> FExtensionsIgnorees;
  bool FAvecFichiersUtilisateurs;
};

// A genre folder of the base's associated folder (photos, letter templates, attached documents, archived letters).
class TEmplacementAArchiver_FichierAssocie : public TEmplacementAArchiver {
 public:
  // For a build: the base file; for an extraction: the new base name (empty: kept) and the destination.
  TEmplacementAArchiver_FichierAssocie(uint32_t genre, const std::string& nomBase, std::string nouveauNomBase = {},
                                       std::string destination = {});
  void Initialiser(TCompresseurAbZipper& compresseur) override;
  void AjouterALArchive(TCompresseurAbZipper& compresseur) override;
  TNoeudXml AjouterAuDescriptif(TNoeudXml parent) override;
  bool ElementsDansArchive() const { return FElementsDansArchive; }

 protected:
  void ExtraireNoeud(TKvAbUnZipper& unzipper, const std::string& emplacement, TypeParcoursExtraction parcours) override;
  void MiseTagsNoeud(TKvAbUnZipper& unzipper, const std::string& emplacement) override;

 private:
  std::string FRacineFichierAssocie;  // the folder holding the base's associated folder
  bool FElementsDansArchive = false;
  std::string FNouveauNomBase;
  std::string FNomRepertoireSpecifique;   // the genre's folder
  std::string FRepertoireFichierDansZip;  // stem\genre folder
};

#define KORVO_EMPLACEMENT_GENRE(Classe, Element, Genre)                                                              \
  class Classe : public TEmplacementAArchiver_FichierAssocie {                                                       \
   public:                                                                                                           \
    explicit Classe(const std::string& nomBase, std::string nouveauNomBase = {}, std::string destination = {})       \
        : TEmplacementAArchiver_FichierAssocie(Genre, nomBase, std::move(nouveauNomBase), std::move(destination)) {} \
    std::string GetNomElement() const override { return Element; }                                                   \
  };
KORVO_EMPLACEMENT_GENRE(TEmplacementAArchiver_Photos, "Photos", 10)
KORVO_EMPLACEMENT_GENRE(TEmplacementAArchiver_Courriers, "Courriers", 2)
KORVO_EMPLACEMENT_GENRE(TEmplacementAArchiver_DocJoints, "DocJoints", 1)
KORVO_EMPLACEMENT_GENRE(TEmplacementAArchiver_Archives, "Archives", 3)
#undef KORVO_EMPLACEMENT_GENRE

// The event journal's file (read from the disk, not through the journal's own stream whose position is the
// writer's). Empty file name: the registered journals' first one.
class TEmplacementAArchiver_JournalEvenement : public TEmplacementAArchiver {
 public:
  explicit TEmplacementAArchiver_JournalEvenement(std::string fichierJournal = {}, std::string destination = {});
  std::string GetNomElement() const override { return "JournalEvenement"; }
  void Initialiser(TCompresseurAbZipper& compresseur) override;
  void AjouterALArchive(TCompresseurAbZipper& compresseur) override;
  TNoeudXml AjouterAuDescriptif(TNoeudXml parent) override;

 protected:
  void ExtraireNoeud(TKvAbUnZipper& unzipper, const std::string& emplacement, TypeParcoursExtraction parcours) override;

 private:
  std::string FFichierJournal;
  bool FElementsDansArchive = false;
};

// The user-profiles base, taken as bytes from `source` (by default the registered user base's file); no bytes or
// any exception leave it out.
class TEmplacementAArchiver_Profils : public TEmplacementAArchiver {
 public:
  using TSourceProfils = std::function<std::string()>;
  explicit TEmplacementAArchiver_Profils(std::string nomFichierProfil = {}, TSourceProfils source = {},
                                         std::string destination = {});
  std::string GetNomElement() const override { return "Profils"; }
  void Initialiser(TCompresseurAbZipper& compresseur) override;
  void AjouterALArchive(TCompresseurAbZipper& compresseur) override;
  TNoeudXml AjouterAuDescriptif(TNoeudXml parent) override;

 protected:
  void ExtraireNoeud(TKvAbUnZipper& unzipper, const std::string& emplacement, TypeParcoursExtraction parcours) override;

 private:
  std::string FNomFichierProfil;
  TSourceProfils FSource;
  bool FElementsDansArchive = false;
};

}  // namespace korvo
