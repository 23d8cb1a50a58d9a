#include "CommunProduits/CommunProduitsEcrans/FrameParametresMessagerie.h"

#include <algorithm>
#include <charconv>

#include "CommunProduits/SMTP/ClientSmtp.h"
#include "Librairies/DialoguesKorvo/KvGroupBox.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"

namespace korvo {

namespace {

constexpr int kLargeur = 440;
constexpr int kColonne = 250;
constexpr int kHauteurLigne = 26;
constexpr int kDelaiMinimum = 10, kDelaiMaximum = 60;

QString Q(const TChaineRessource& AChaine) { return QString::fromStdString(LireChaine(AChaine)); }

QLabel* Libelle(QWidget* AParent, const QString& ATexte, int AX, int AY, int ALargeur) {
  auto* l = new QLabel(ATexte, AParent);
  l->setGeometry(AX, AY + 3, ALargeur, 18);
  return l;
}

std::string SansBlancs(std::string s) {
  const auto blanc = [](unsigned char c) { return c <= ' '; };
  while (!s.empty() && blanc(static_cast<unsigned char>(s.back()))) s.pop_back();
  size_t debut = 0;
  while (debut < s.size() && blanc(static_cast<unsigned char>(s[debut]))) ++debut;
  return s.substr(debut);
}

}  // namespace

bool TFrameParametresMessagerie::ConstruireFiche() {
  int y = 0;
  Libelle(this, Q(FrameParametresMessagerie_RS_CourrierSortant), 0, y, kColonne);
  FServeur = new TKvbsSkinEdit(this);
  FServeur->setGeometry(kColonne, y, kLargeur - kColonne, 22);
  y += kHauteurLigne;
  Libelle(this, Q(FrameParametresMessagerie_RS_NumeroPort), 0, y, kColonne);
  FPort = new TKvbsSkinEdit(this);
  FPort->setGeometry(kColonne, y, 60, 22);
  y += kHauteurLigne;
  Libelle(this, Q(FrameParametresMessagerie_RS_DelaiAttente), 0, y, kColonne);
  FDelai = new TKvbsSkinSlider(this);
  FDelai->setOrientation(Qt::Horizontal);
  FDelai->setRange(kDelaiMinimum, kDelaiMaximum);
  FDelai->setGeometry(kColonne, y, 110, 22);
  FLibelleDelai = Libelle(this, {}, kColonne + 116, y, kLargeur - kColonne - 116);
  QObject::connect(FDelai, &QSlider::valueChanged, this, [this](int) { MAJLibelleDelai(); });
  y += kHauteurLigne + 4;
  FAuthentification = new TKvSkinCheckBox(this);
  FAuthentification->SetCaption(Q(FrameParametresMessagerie_RS_AvecAuthentification));
  FAuthentification->setGeometry(0, y, kLargeur, 20);
  FAuthentification->OnClick = [this](QWidget*) { MAJAuthentification(); };
  y += kHauteurLigne;
  FPanneauCompte = new QWidget(this);
  FPanneauCompte->setGeometry(20, y, kLargeur - 20, 2 * kHauteurLigne);
  Libelle(FPanneauCompte, Q(FrameParametresMessagerie_RS_NomCompte), 0, 0, kColonne - 20);
  FCompte = new TKvbsSkinEdit(FPanneauCompte);
  FCompte->setGeometry(kColonne - 20, 0, kLargeur - kColonne, 22);
  Libelle(FPanneauCompte, Q(FrameParametresMessagerie_RS_MotDePasse), 0, kHauteurLigne, kColonne - 20);
  FMotDePasse = new TKvbsSkinEdit(FPanneauCompte);
  FMotDePasse->setEchoMode(QLineEdit::Password);
  FMotDePasse->setGeometry(kColonne - 20, kHauteurLigne, kLargeur - kColonne, 22);
  y += 2 * kHauteurLigne + 4;
  FGroupeTls = new TKvSkinGroupBox(this);
  FGroupeTls->SetCaption(Q(FrameParametresMessagerie_RS_Chiffrement));
  FGroupeTls->setGeometry(0, y, kLargeur, 96);
  const auto choix = [this](const TChaineRessource& ATexte, int AY) {
    auto* r = new TKvSkinRadioButton(FGroupeTls);
    r->SetCaption(Q(ATexte));
    r->setGeometry(12, AY, kLargeur - 24, 20);
    return r;
  };
  FTlsImplicite = choix(FrameParametresMessagerie_RS_TlsImplicite, 22);
  FStartTls = choix(FrameParametresMessagerie_RS_StartTls, 46);
  FSansTls = choix(FrameParametresMessagerie_RS_SansTls, 70);
  y += 100;
  resize(kLargeur, y);
  FStartTls->SetChecked(true);
  FDelai->setValue(kDelaiMinimum);
  MAJLibelleDelai();
  MAJAuthentification();
  return true;
}

void TFrameParametresMessagerie::MAJAuthentification() { FPanneauCompte->setEnabled(FAuthentification->Checked()); }

void TFrameParametresMessagerie::MAJLibelleDelai() {
  FLibelleDelai->setText(QString::fromStdString(Format(FrameParametresMessagerie_RS_Secondes, {FDelai->value()})));
}

void TFrameParametresMessagerie::Afficher(const TypeParametresSmtp& AParametres) {
  FServeur->setText(QString::fromStdString(AParametres.NomServeur));
  FPort->setText(QString::number(AParametres.PortTcpServeur));
  FDelai->setValue(std::clamp(static_cast<int>(AParametres.TimeOut / 1000), kDelaiMinimum, kDelaiMaximum));
  MAJLibelleDelai();
  FAuthentification->SetChecked(AParametres.AvecAuthentification);
  try {
    const std::string compte = AParametres.Identifiant.ValeurEnClair();
    const std::string motDePasse = AParametres.MotDePasse.ValeurEnClair();
    FCompte->setText(QString::fromStdString(compte));
    FMotDePasse->setText(QString::fromStdString(motDePasse));
  } catch (const Exception& e) {
    IgnorerException(e, "identifiant ou mot de passe SMTP illisible : champs vides");
    FCompte->clear();
    FMotDePasse->clear();
  }
  if (AParametres.IgnorerStartTls)
    FSansTls->SetChecked(true);
  else if (AParametres.TLSImplicite)
    FTlsImplicite->SetChecked(true);
  else
    FStartTls->SetChecked(true);
  MAJAuthentification();
}

void TFrameParametresMessagerie::Lire(TypeParametresSmtp& AParametres) {
  AParametres.NomServeur = SansBlancs(FServeur->text().toStdString());
  if (FPort->text().trimmed().isEmpty()) FPort->setText("25");
  const std::string port = FPort->text().trimmed().toStdString();
  uint16_t valeur = 0;
  const auto [fin, ec] = std::from_chars(port.data(), port.data() + port.size(), valeur);
  if (ec != std::errc() || fin != port.data() + port.size())
    throw EConvertError("'" + port + "' n'est pas une valeur entière valide");
  AParametres.PortTcpServeur = valeur;
  AParametres.TimeOut = static_cast<uint32_t>(FDelai->value()) * 1000;
  AParametres.AvecAuthentification = FAuthentification->Checked();
  AParametres.Identifiant.Affecter(FCompte->text().toStdString());
  AParametres.Identifiant.SetModeComparaison(0);
  AParametres.MotDePasse.AffecterScelle(FMotDePasse->text().toStdString());
  AParametres.TLSImplicite = FTlsImplicite->Checked();
  AParametres.IgnorerStartTls = FSansTls->Checked();
}

bool TFrameParametresMessagerie::Valider(TEchecValidation& AEchec) const {
  if (FServeur->text().trimmed().isEmpty()) {
    AEchec = {LireChaine(FrameParametresMessagerie_RS_ServeurVide), FServeur};
    return false;
  }
  if (FAuthentification->Checked() && FCompte->text().trimmed().isEmpty()) {
    AEchec = {LireChaine(FrameParametresMessagerie_RS_IdentifiantVide), FCompte};
    return false;
  }
  // The account name and password are never sent in clear.
  if (FAuthentification->Checked() && FSansTls->Checked()) {
    AEchec = {LireChaine(ClientSmtp_RS_AuthentificationSansTLS), FSansTls};
    return false;
  }
  return true;
}

}  // namespace korvo
