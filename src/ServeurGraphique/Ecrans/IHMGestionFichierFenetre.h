// TIHMGestionFichierFenetre: the file-management front end of a data server with windows: the displayed-base
// operations' file dialogs on the shared dialogs (a target the caller gives is answered at once), their messages and
// exceptions in the skinned messages, no progress display. Main thread only.
#pragma once

#include <exception>
#include <string>

#include "bases/I_GestionnaireNetBaseAffichee.h"

class QWidget;

namespace korvo {

class TIHMGestionFichierFenetre : public TObjetInterfacable, public virtual IIHMGestionFichier {
  KORVO_CLASSE(TIHMGestionFichierFenetre, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IIHMGestionFichier)
 public:
  // `AParent`: the dialogs' owner (may be nil; not owned).
  explicit TIHMGestionFichierFenetre(QWidget* AParent = nullptr) : TObjetInterfacable(true), FParent(AParent) {}

  TRef<IProgression> CreerProgression(const std::string&, uint32_t) override { return {}; }
  bool TraiterException(const std::exception& e) override;
  void AfficherErreur(const std::string& message, const std::string& titre) override;
  bool ChoisirFichier(TypeDialogueFichier& dialogue) override;
  bool ChoisirFichierPourSauvegarde(TypeDialogueFichier& dialogue) override;

 private:
  QWidget* FParent;
};

}  // namespace korvo
