// TKvAbZipper, the zip writer of the archive builders (libarchive), and TCompresseurAbZipper, the stored base's zip
// writer contract over it. Entry names use "/" ("\" given by a caller is written as "/"). An archive into a file is
// written to a temporary file beside it (mode 0600: archives carry the user base's password verifiers) and renamed
// over it by Sauver, so a failed or interrupted build leaves an earlier archive of that name whole. One caller at a
// time; not shared between threads.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/Fichiers/IProgression.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "bases/CompresseurZip.h"

namespace korvo {

class TKvAbZipper {
 public:
  TKvAbZipper();
  // An archive not saved is abandoned: its temporary file is removed.
  ~TKvAbZipper();
  TKvAbZipper(const TKvAbZipper&) = delete;
  TKvAbZipper& operator=(const TKvAbZipper&) = delete;

  // The target file (opened at the first entry); or a stream that receives the archive's bytes.
  void SetFichier(const std::string& fichier);
  void SetFlux(TStream* flux);
  const std::string& Fichier() const { return FFichier; }
  // Deflate level, 0 to 9 (6 by default).
  void SetNiveau(int niveau) { FNiveau = niveau; }

  // Raise Exception with the system's or the writer's message.
  void AjouterDepuisFichier(const std::string& chemin, const std::string& nomEntree);
  void AjouterDepuisOctets(std::string_view octets, const std::string& nomEntree, std::time_t date);
  // Completes the archive; a file is synced and renamed over its target.
  void Sauver();
  // The names of the entries written, in order.
  const std::vector<std::string>& Entrees() const { return FEntrees; }

 private:
  struct TEtat;
  void Ouvrir();
  void EcrireEntete(const std::string& nomEntree, int64_t taille, std::time_t date);
  std::string FFichier;
  TStream* FFlux = nullptr;
  int FNiveau = 6;
  std::unique_ptr<TEtat> FEtat;
  std::vector<std::string> FEntrees;
};

// Create with Creer<>. The zipper is not owned.
class TCompresseurAbZipper : public TCompresseurZip {
  KORVO_CLASSE(TCompresseurAbZipper, TCompresseurZip)
 public:
  TCompresseurAbZipper(TKvAbZipper* zipper, std::string fichier = {}, bool forcerZip = false)
      : TCompresseurZip(std::move(fichier), forcerZip), FZipper(zipper) {}

  // Without the force flag: ".zip" appended to a name without extension.
  void SetFichier(const std::string& fichier) override;
  // The disk file under the name (kept as given); false when the file does not exist. Counted.
  bool AjouterFichier(const std::string& chemin, const std::string& nomDansArchive) override;
  // The stream's content from its start; not counted.
  bool AjouterFichierDepuisStream(TStream* flux, const std::string& nomDansArchive) override;

  // The disk file (the entry name when `nomDisque` is empty); with `avecBase`, the entry name loses the length of
  // the base folder and its delimiter.
  bool AjouterFichierDisque(const std::string& nomEntree, bool avecBase, const std::string& nomDisque = {});
  // The files of the folder (joined to the base folder unless it holds it) and of its sub-folders not beginning with
  // "." nor named in `aSauter`, in name order; links are not followed. Answers the number of files added.
  int32_t AjouterFichiersAvecFiltre(const std::string& dossier, bool avecBase,
                                    const std::vector<std::string>& aSauter = {});

  void SetBaseDirectory(const std::string& dossier) { FBaseDirectory = dossier; }
  const std::string& GetBaseDirectory() const { return FBaseDirectory; }
  int32_t GetNombreFichiersArchives() const { return FNombreFichiersArchives; }
  void SetProgression(IProgression* progression) { FProgression = progression; }
  const std::string& GetFichier() const { return FZipper->Fichier(); }

 private:
  std::string NomAvecBase(const std::string& nom, bool avecBase) const;
  TKvAbZipper* FZipper;
  std::string FBaseDirectory;
  int32_t FNombreFichiersArchives = 0;
  TRef<IProgression> FProgression;
};

}  // namespace korvo
