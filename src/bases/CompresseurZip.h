// TCompresseurZip: what a stored base asks of a zip writer to put its files into an archive (the zip writer
// itself belongs to the backups).
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Objet.h"

namespace korvo {

// Create with Creer<>: a zip file name given to the constructor reaches SetFichier once the object is built
// (through NomFichierZip with the force flag).
class TCompresseurZip : public TObjet {
  KORVO_CLASSE(TCompresseurZip, TObjet)
 public:
  explicit TCompresseurZip(std::string fichier = {}, bool forcerZip = false)
      : FFichierInitial(std::move(fichier)), FForcerZip(forcerZip) {}
  void ApresConstruction() override;

  // The zip file's name: ".zip" appended to a name without extension, and with `forcer` to a name whose extension
  // is not ".zip" in any case (a.bak gives a.bak.zip, a.ZIP and a.arch.zip stay).
  static std::string NomFichierZip(const std::string& fichier, bool forcer);

  virtual void SetFichier(const std::string& fichier) = 0;
  // Adds the file at the path under the name; false when it could not be added.
  virtual bool AjouterFichier(const std::string& chemin, const std::string& nomDansArchive) = 0;
  // Adds the stream's content (from its start) under the name; false by default (not supported).
  virtual bool AjouterFichierDepuisStream(TStream* flux, const std::string& nomDansArchive) { return false; }

 private:
  std::string FFichierInitial;
  bool FForcerZip;
};

}  // namespace korvo
