// TDialogueEditeurAcl: the ACL editor's window: the object's name, the rights offered, the list in libacl's text
// form (one entry a line, default entries prefixed "default:"), OK and Annuler. EditerAclParDialogue is the dialog
// TEditeurAcl calls. Main thread only.
#pragma once

#include <QtWidgets/QDialog>
#include <string>

#include "CommunProduits/ConfigAdmin/EditeurAcl.h"

class QPlainTextEdit;

namespace korvo {

class TDialogueEditeurAcl : public QDialog {
 public:
  TDialogueEditeurAcl(QWidget* AOwner, const std::string& ANomObjet, const TypeDroitsEditablesAcl& ADroits,
                      const std::string& AAcl);

  QPlainTextEdit* Saisie() const { return FSaisie; }
  std::string Acl() const;

 private:
  QPlainTextEdit* FSaisie = nullptr;
};

// Shown modally: True with the edited text in AAcl when validated, False (AAcl unchanged) on Annuler.
bool EditerAclParDialogue(TObjet* AFenetre, const std::string& ANomObjet, const TypeDroitsEditablesAcl& ADroits,
                          std::string& AAcl);

}  // namespace korvo
