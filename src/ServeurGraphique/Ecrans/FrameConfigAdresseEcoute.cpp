#include "ServeurGraphique/Ecrans/FrameConfigAdresseEcoute.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"

namespace korvo {

TFrameConfigAdresseEcoute::TFrameConfigAdresseEcoute(QWidget* AOwner, const std::string& AExplication,
                                                     const std::vector<std::string>& AAdresses)
    : QFrame(AOwner) {
  setObjectName(QStringLiteral("FrameConfigAdresseEcoute"));
  auto* fiche = new QVBoxLayout(this);
  fiche->setContentsMargins(8, 8, 8, 8);
  fiche->setSpacing(6);
  FExplication = new QLabel(QString::fromStdString(AExplication), this);
  FExplication->setWordWrap(true);
  fiche->addWidget(FExplication);
  FToutes = new QRadioButton(QString::fromStdString(LireChaine(FrameConfigAdresseEcoute_RS_Toutes)), this);
  FToutes->setObjectName(QStringLiteral("RadioToutes"));
  fiche->addWidget(FToutes);
  auto* ligne = new QHBoxLayout;
  FUniquement = new QRadioButton(QString::fromStdString(LireChaine(FrameConfigAdresseEcoute_RS_Uniquement)), this);
  FUniquement->setObjectName(QStringLiteral("RadioUniquement"));
  FCombo = new TKvbsSkinComboBox(this);
  FCombo->setObjectName(QStringLiteral("ComboAdresses"));
  FCombo->setMinimumWidth(140);
  FCombo->ViderSansEvenement();
  for (const std::string& adresse : AAdresses) FCombo->AjouterSansEvenement(QString::fromStdString(adresse));
  if (!AAdresses.empty()) FCombo->SelectionnerSansEvenement(0);
  ligne->addWidget(FUniquement);
  ligne->addWidget(FCombo);
  ligne->addStretch(1);
  fiche->addLayout(ligne);
  FQuestion = new QLabel(QString::fromStdString(LireChaine(FrameConfigAdresseEcoute_RS_Question)), this);
  FQuestion->setWordWrap(true);
  fiche->addWidget(FQuestion);
  FToutes->setChecked(true);
  FCombo->setEnabled(false);
  connect(FToutes, &QRadioButton::clicked, this, [this] { ChoixChange(); });
  connect(FUniquement, &QRadioButton::clicked, this, [this] { ChoixChange(); });
}

void TFrameConfigAdresseEcoute::ChoixChange() {
  const bool une = FUniquement->isChecked();
  FCombo->setEnabled(une);
  if (une) FCombo->setFocus();
}

std::string TFrameConfigAdresseEcoute::AdresseChoisie() const {
  return FUniquement->isChecked() ? FCombo->currentText().toStdString() : std::string();
}

}  // namespace korvo
