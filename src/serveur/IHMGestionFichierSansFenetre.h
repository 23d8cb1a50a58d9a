// TIHMGestionFichierSansFenetre: the file-management front end of a data server without windows: no progress display,
// every message and exception to the event journals (category "Base"), file dialogs that answer the caller's own
// target and otherwise the answers queued for them (an empty answer cancels), cancelling when none is queued.
// Main thread only.
#pragma once

#include <deque>
#include <string>

#include "bases/I_GestionnaireNetBaseAffichee.h"

namespace korvo {

class TIHMGestionFichierSansFenetre : public TObjetInterfacable, public virtual IIHMGestionFichier {
  KORVO_CLASSE(TIHMGestionFichierSansFenetre, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IIHMGestionFichier)
 public:
  TIHMGestionFichierSansFenetre() : TObjetInterfacable(true) {}

  TRef<IProgression> CreerProgression(const std::string&, uint32_t) override { return {}; }
  bool TraiterException(const std::exception& e) override;
  void AfficherErreur(const std::string& message, const std::string& titre) override;
  bool ChoisirFichier(TypeDialogueFichier& dialogue) override { return Repondre(dialogue); }
  bool ChoisirFichierPourSauvegarde(TypeDialogueFichier& dialogue) override { return Repondre(dialogue); }

  // The answer of the next dialog that has no target of its own (empty: cancel).
  void AjouterReponseDialogue(std::string chemin) { FReponses.push_back(std::move(chemin)); }
  // The titles of the dialogs shown, in order.
  const std::deque<std::string>& DialoguesOuverts() const { return FDialogues; }

 private:
  bool Repondre(TypeDialogueFichier& dialogue);
  std::deque<std::string> FReponses;
  std::deque<std::string> FDialogues;
};

}  // namespace korvo
