// TIHMGestionFichierADistance: the file-management front end of one operation the web console asked for. It shows
// nothing: no progress, an exception is left to the caller, an error raises a plain exception with its message so
// that a worker's error reaches the remote caller as the failure of its call; a file dialog answers the operation's
// file (cancelled when there is none). Main thread only, like the displayed-base workers.
#pragma once

#include <string>

#include "bases/I_GestionnaireNetBaseAffichee.h"

namespace korvo {

class TIHMGestionFichierADistance : public TObjetInterfacable, public virtual IIHMGestionFichier {
  KORVO_CLASSE(TIHMGestionFichierADistance, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IIHMGestionFichier)
 public:
  explicit TIHMGestionFichierADistance(std::string nomFichier)
      : TObjetInterfacable(true), FNomFichier(std::move(nomFichier)) {}

  TRef<IProgression> CreerProgression(const std::string&, uint32_t) override { return {}; }
  bool TraiterException(const std::exception&) override { return false; }
  // Raises the message as a plain exception.
  void AfficherErreur(const std::string& message, const std::string& titre) override;
  bool ChoisirFichier(TypeDialogueFichier& dialogue) override { return Choisir(dialogue); }
  bool ChoisirFichierPourSauvegarde(TypeDialogueFichier& dialogue) override { return Choisir(dialogue); }

  const std::string& NomFichier() const { return FNomFichier; }

 private:
  bool Choisir(TypeDialogueFichier& dialogue);
  std::string FNomFichier;
};

}  // namespace korvo
