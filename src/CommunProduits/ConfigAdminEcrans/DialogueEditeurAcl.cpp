#include "CommunProduits/ConfigAdminEcrans/DialogueEditeurAcl.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace korvo {

TDialogueEditeurAcl::TDialogueEditeurAcl(QWidget* AOwner, const std::string& ANomObjet,
                                         const TypeDroitsEditablesAcl& ADroits, const std::string& AAcl)
    : QDialog(AOwner) {
  setObjectName(QStringLiteral("DialogueEditeurAcl"));
  setWindowTitle(QStringLiteral("Droits d'accès"));
  auto* disposition = new QVBoxLayout(this);
  disposition->addWidget(new QLabel(QStringLiteral("Droits de « %1 »").arg(QString::fromStdString(ANomObjet)), this));
  if (!ADroits.empty()) {
    QStringList offerts;
    for (const TypeDroitEditableAcl& droit : ADroits)
      offerts << QStringLiteral("%1 (%2)").arg(QString::fromStdString(droit.Nom),
                                               QString::fromStdString(droit.Permissions));
    auto* droits = new QLabel(QStringLiteral("Droits proposés : ") + offerts.join(QStringLiteral(", ")), this);
    droits->setWordWrap(true);
    disposition->addWidget(droits);
  }
  FSaisie = new QPlainTextEdit(QString::fromStdString(AAcl), this);
  FSaisie->setObjectName(QStringLiteral("Acl"));
  disposition->addWidget(FSaisie);
  auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  boutons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  boutons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
  connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  disposition->addWidget(boutons);
  resize(460, 300);
}

std::string TDialogueEditeurAcl::Acl() const { return FSaisie->toPlainText().toStdString(); }

bool EditerAclParDialogue(TObjet*, const std::string& ANomObjet, const TypeDroitsEditablesAcl& ADroits,
                          std::string& AAcl) {
  TDialogueEditeurAcl dialogue(QApplication::activeWindow(), ANomObjet, ADroits, AAcl);
  if (dialogue.exec() != QDialog::Accepted) return false;
  AAcl = dialogue.Acl();
  return true;
}

}  // namespace korvo
