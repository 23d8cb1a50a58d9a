// TAuxSWGestionFichierBaseZK: the planning product's hooks of the console's base-file worker: the displayed base of
// rank 0 closed with confirmation and read through the list's default instanciator, hosted and archived bases
// extracted through the registered archive extractor, identity cards (of the published base, or of a file read
// from its parameter blocks through an auxiliary instanciator, or read whole when they keep none; a zip's first
// ".zek" entry extracted to the private temporary folder).
// Main thread only.
#pragma once

#include <string>

#include "serveur/ImplAuxSWGestionFichierBase.h"

namespace korvo {

KORVO_RS(AuxSWGestionFichierBaseZK, NomExtraitRefuse, "Nom de base extraite refusé : %s");

class TAuxSWGestionFichierBaseZK : public TAuxSWGestionFichierBase {
  KORVO_CLASSE(TAuxSWGestionFichierBaseZK, TAuxSWGestionFichierBase)
 public:
  using TAuxSWGestionFichierBase::TAuxSWGestionFichierBase;

 protected:
  std::string CarteIdentiteBase(const std::string& fichier) override;
  std::string ExtraireBase(const std::string& fichier, const std::string& dossier) override;
  bool FermerBaseCourante() override;
  // Closes the displayed base with confirmation and reads the file; the front end given is not used.
  bool OuvrirBase(const std::string& fichier, IIHMGestionFichier* ihm) override;
  // Writes the published base when it is modified (a base read gets its initial articles); a write that fails
  // raises with its cause.
  bool EnregistrerBase() override;

 private:
  // The card of a base file read whole through an auxiliary instanciator; empty on any failure.
  std::string CarteDuFichier(const std::string& fichier);
  // The list's auxiliary-base instanciator, else a plain one.
  TRef<IInstanciateurBase> InstanciateurAuxiliaire();
};

}  // namespace korvo
