#include "CommunProduits/CommunProduitsEcrans/FicheCourrierAssistance.h"

#include <QtGui/QCloseEvent>

#include <filesystem>
#include <memory>
#include <sstream>

#include "CommunProduits/CommunProduitsEcrans/KvClipboard.h"
#include "Librairies/DialoguesKorvo/I_GestionSkin.h"
#include "Librairies/DialoguesKorvo/I_Saisies.h"
#include "Librairies/DialoguesKorvo/KvDialogueSystemeFichiers.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinMemo.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo {

namespace {

constexpr int kMarge = 12;
constexpr int kLibelle = 200;
constexpr int kChamp = 300;
constexpr int kLigne = 28;

QString Q(const TChaineRessource& AChaine) { return QString::fromStdString(LireChaine(AChaine)); }
QString Q(const std::string& ATexte) { return QString::fromStdString(ATexte); }

QLabel* Libelle(QWidget* AParent, const QString& ATexte, int AX, int AY, int ALargeur, bool AObligatoire = false) {
  auto* l = new QLabel(AObligatoire ? ATexte + " <font color=\"red\">*</font>" : ATexte, AParent);
  l->setTextFormat(Qt::RichText);
  l->setGeometry(AX, AY + 3, ALargeur, 18);
  return l;
}

TKvbsSkinEdit* Edit(QWidget* AParent, int AX, int AY, int ALargeur) {
  auto* e = new TKvbsSkinEdit(AParent);
  e->setGeometry(AX, AY, ALargeur, 22);
  return e;
}

bool Existe(const std::string& ANom) { return TCourrierAssistance::VerificationExistenceBase(ANom); }

std::string Rogne(const QString& ATexte) { return ATexte.trimmed().toStdString(); }

}  // namespace

TFicheEnvoiCourrierAssistance::TFicheEnvoiCourrierAssistance(QWidget* AOwner, TKvbsSkinData* ASkinData)
    : TKvSkinBoiteDeDialogue(
          AOwner, {TKvBDBouton::KvBCancel, TKvBDBouton::KvBOK}, Q(FicheCourrierAssistance_RS_Titre),
          [](QWidget* AOwner) { return TKvCustomFrame::Creer<TKvFrame>(AOwner); }, ASkinData) {
  if (TKvbsSkinButton* envoyer = Bouton(TKvBDBouton::KvBOK)) envoyer->SetCaption(Q(FicheCourrierAssistance_RS_Envoyer));
  QWidget* c = Cadre();
  const int x = kMarge + kLibelle;
  int y = kMarge;
  Libelle(c, Q(FicheCourrierAssistance_RS_EmailDestinataire), kMarge, y, kLibelle, true);
  FEmail = Edit(c, x, y, kChamp);
  y += kLigne;
  Libelle(c, Q(FicheCourrierAssistance_RS_NomContact), kMarge, y, kLibelle);
  FContact = Edit(c, x, y, kChamp);
  y += kLigne;
  FLibelleExpediteur = Libelle(c, Q(FicheCourrierAssistance_RS_NomExpediteur), kMarge, y, kLibelle, true);
  FExpediteur = Edit(c, x, y, kChamp);
  y += kLigne;
  Libelle(c, Q(FicheCourrierAssistance_RS_Telephone), kMarge, y, kLibelle, true);
  FTelephone = Edit(c, x, y, 130);
  FTelephone->setInputMask(kMasqueTelephone);
  FDirect = new TKvSkinRadioButton(c);
  FDirect->SetCaption(Q(FicheCourrierAssistance_RS_Direct));
  FDirect->setGeometry(x + 140, y, 75, 20);
  FStandard = new TKvSkinRadioButton(c);
  FStandard->SetCaption(Q(FicheCourrierAssistance_RS_Standard));
  FStandard->setGeometry(x + 220, y, 80, 20);
  y += kLigne;
  Libelle(c, Q(FicheCourrierAssistance_RS_NomEtablissement), kMarge, y, kLibelle);
  FEtablissement = Edit(c, x, y, kChamp);
  y += kLigne;

  FPanneauFichier = new QWidget(c);
  FPanneauFichier->setGeometry(kMarge, y, kLibelle + kChamp, 2 * kLigne);
  FAvecBase = new TKvSkinCheckBox(FPanneauFichier);
  FAvecBase->SetCaption(Q(FicheCourrierAssistance_RS_AvecBase));
  FAvecBase->setGeometry(0, 0, kLibelle + kChamp, 20);
  FNomFichier = Edit(FPanneauFichier, 20, kLigne, kLibelle + kChamp - 130);
  FParcourir = new TKvbsSkinButton(FPanneauFichier);
  FParcourir->SetCaption(Q(FicheCourrierAssistance_RS_Parcourir));
  FParcourir->setGeometry(kLibelle + kChamp - 100, kLigne - 1, 100, 24);

  FBas = new QWidget(c);
  FPanneauCapture = new QWidget(FBas);
  FPanneauCapture->setGeometry(0, 0, kLibelle + kChamp, kLigne);
  FAvecCapture = new TKvSkinCheckBox(FPanneauCapture);
  FAvecCapture->SetCaption(Q(FicheCourrierAssistance_RS_CaptureEcran) + " " +
                           Q(FicheCourrierAssistance_RS_AideCapture));
  FAvecCapture->setGeometry(0, 0, kLibelle + kChamp, 20);
  Libelle(FBas, Q(FicheCourrierAssistance_RS_Description), 0, kLigne, kLibelle, true);
  FDescription = new TKvSkinMemo(FBas);
  FDescription->setGeometry(0, 2 * kLigne, kLibelle + kChamp, 140);
  auto* legende = new QLabel(Q(FicheCourrierAssistance_RS_Legende), FBas);
  legende->setGeometry(0, 2 * kLigne + 146, kLibelle + kChamp, 18);
  FBas->resize(kLibelle + kChamp, 2 * kLigne + 170);
  FBas->move(kMarge, y + FPanneauFichier->height());
  c->resize(kLibelle + kChamp + 2 * kMarge, FBas->y() + FBas->height() + kMarge);
  AjusterTaille();

  // Every field writes back to the request.
  const auto texte = [this](TKvbsSkinEdit* AEdit, std::string TCourrierAssistance::*AChamp) {
    QObject::connect(AEdit, &QLineEdit::textChanged, [this, AChamp](const QString& t) {
      if (FCourrier) FCourrier->*AChamp = t.toStdString();
    });
  };
  texte(FEmail, &TCourrierAssistance::FEMailContact);
  texte(FContact, &TCourrierAssistance::FNomContact);
  texte(FExpediteur, &TCourrierAssistance::FNomExpediteur);
  texte(FEtablissement, &TCourrierAssistance::FNomEtablissement);
  QObject::connect(FTelephone, &QLineEdit::editingFinished, [this] { SortieTelephone(); });
  QObject::connect(FTelephone, &QLineEdit::returnPressed, [this] { FContact->setFocus(Qt::OtherFocusReason); });
  QObject::connect(FNomFichier, &QLineEdit::editingFinished, [this] { SortieNomFichier(); });
  FDirect->OnClick = [this](QWidget*) {
    if (FCourrier) FCourrier->FTelephoneDirect = FDirect->Checked();
  };
  FStandard->OnClick = [this](QWidget*) {
    if (FCourrier) FCourrier->FTelephoneDirect = !FStandard->Checked();
  };
  FAvecBase->OnClick = [this](QWidget*) {
    if (FCourrier) FCourrier->FAvecBase = FAvecBase->Checked();
  };
  FAvecCapture->OnClick = [this](QWidget*) {
    if (FCourrier) FCourrier->FInclureCaptureEcran = FAvecCapture->Checked();
  };
  FParcourir->OnClick = [this](QWidget*) { Parcourir(); };
}

TFicheEnvoiCourrierAssistance::~TFicheEnvoiCourrierAssistance() {
  // The fields' signals (a focus lost while the children go) no longer reach this form.
  for (QLineEdit* e : {static_cast<QLineEdit*>(FEmail), static_cast<QLineEdit*>(FContact),
                       static_cast<QLineEdit*>(FExpediteur), static_cast<QLineEdit*>(FTelephone),
                       static_cast<QLineEdit*>(FEtablissement), static_cast<QLineEdit*>(FNomFichier)})
    QObject::disconnect(e, nullptr, nullptr, nullptr);
  FCourrier = nullptr;
}

void TFicheEnvoiCourrierAssistance::AssocierCourrier(TCourrierAssistance* ACourrier, int32_t AMode) {
  FCourrier = ACourrier;
  FMode = AMode;
  FNomFichier->setEnabled(!(AMode & 1));
  FParcourir->setVisible(!(AMode & 1));
  FParcourir->setEnabled(!(AMode & 1));
  FPanneauCapture->setVisible((AMode & 2) != 0);
  Afficher();
}

void TFicheEnvoiCourrierAssistance::SetChoixFichierVisible(bool AVisible) {
  if (FPanneauFichier->isHidden() == !AVisible) return;
  const int h = FPanneauFichier->height();
  FPanneauFichier->setVisible(AVisible);
  FBas->move(FBas->x(), FBas->y() + (AVisible ? h : -h));
  Cadre()->resize(Cadre()->width(), Cadre()->height() + (AVisible ? h : -h));
  AjusterTaille();
}

void TFicheEnvoiCourrierAssistance::Afficher() {
  if (!FCourrier) return;
  TCourrierAssistance& c = *FCourrier;
  FEmail->setText(Q(c.FEMailContact));
  FContact->setText(Q(c.FNomContact));
  FExpediteur->setText(Q(c.FNomExpediteur));
  FLibelleExpediteur->setText(Q(FicheCourrierAssistance_RS_NomExpediteur) + " (" +
                              Q(FicheCourrierAssistance_RS_RefClient) + " " + Q(c.FInformationClient.NumeroClient) +
                              ") : <font color=\"red\">*</font>");
  FTelephone->setText(Q(TCourrierAssistance::FormatageTelephonePourAffichage(c.Telephone())));
  FDirect->SetChecked(c.FTelephoneDirect);
  FStandard->SetChecked(!c.FTelephoneDirect);
  FEtablissement->setText(Q(c.FNomEtablissement));
  FNomFichier->setText(Q((FMode & 1) ? std::filesystem::path(c.FNomBase).filename().string() : c.FNomBase));
  FAvecBase->SetCheckedSansEvenement(c.FAvecBase);
  FAvecBase->setEnabled(Existe(c.FNomBase));
  FAvecCapture->SetCheckedSansEvenement(false);
  FAvecCapture->setEnabled(!c.FCaptureEcran.empty());
  c.FInclureCaptureEcran = false;
  std::string description;
  for (size_t i = 0; i < c.FDescription.size(); ++i) description += (i ? "\n" : "") + c.FDescription[i];
  FDescription->setPlainText(Q(description));
}

void TFicheEnvoiCourrierAssistance::LireDescription() {
  if (!FCourrier) return;
  FCourrier->FDescription.clear();
  std::istringstream lignes(FDescription->toPlainText().toStdString());
  for (std::string l; std::getline(lignes, l);) FCourrier->FDescription.push_back(l);
}

void TFicheEnvoiCourrierAssistance::SortieTelephone() {
  if (!FCourrier) return;
  // The digits typed, blanks dropped; shown again in the mask's form.
  FCourrier->SetTelephone(FTelephone->text().toStdString());
  FTelephone->setText(Q(TCourrierAssistance::FormatageTelephonePourAffichage(FCourrier->Telephone())));
}

bool TFicheEnvoiCourrierAssistance::SortieNomFichier() {
  if (!FCourrier || (FMode & 1) || (GetEtatFinSaisie() & FinSaisieSortie)) return true;
  const std::string nom = Rogne(FNomFichier->text());
  bool accepte = true;
  if (nom.empty() || Existe(nom)) {
    FCourrier->FNomBase = nom;
    if (!nom.empty()) FCourrier->ActualiserVersionBase();
  } else {
    accepte = false;
    if (!Bouton(TKvBDBouton::KvBCancel)->hasFocus()) {
      Montrer(FicheCourrierAssistance_RS_VerifierNom, FicheCourrierAssistance_RS_BaseInexistante);
      FNomFichier->setFocus(Qt::OtherFocusReason);
    }
  }
  FAvecBase->setEnabled(Existe(FCourrier->FNomBase));
  if (accepte) FNomFichier->setText(Q(FCourrier->FNomBase));
  return accepte;
}

void TFicheEnvoiCourrierAssistance::Parcourir() {
  if (!FCourrier) return;
  std::string nom = FCourrier->FNomBase;
  const std::string dossier = nom.empty() ? FCourrier->FEmplacementBaseParDefaut : std::string();
  if (!TKvDialogueFichiers::ChoisirFichier(nom, FCourrier->FFiltreRecherche, FCourrier->FExtensionBase, dossier, {}, {},
                                           0, this))
    return;
  FCourrier->FNomBase = nom;
  FCourrier->ActualiserVersionBase();
  FNomFichier->setText(Q(nom));
  FAvecBase->setEnabled(Existe(nom));
}

void TFicheEnvoiCourrierAssistance::Montrer(const TChaineRessource& AMessage, const TChaineRessource& ATitre) {
  AfficherMessageSimple(true, LireChaine(AMessage), LireChaine(ATitre), GenreMessageInformation, BoutonFermer);
}

bool TFicheEnvoiCourrierAssistance::VerifierAvantEnvoi() {
  if (!FCourrier) return true;
  LireDescription();
  if (FTelephone->hasFocus()) SortieTelephone();
  using T = TCourrierAssistance;
  switch (FCourrier->VerificationConformiteInfos()) {
    case T::TECIAucun:
      return true;
    case T::TECIBase:
      Montrer(FicheCourrierAssistance_RS_BaseAbsente, FicheCourrierAssistance_RS_EnvoiImpossible);
      // The base fixed: the form closes all the same.
      if (FMode & 1) return true;
      if (FPanneauFichier->isVisible()) FNomFichier->setFocus(Qt::OtherFocusReason);
      return false;
    case T::TECIDescription:
      FDescription->setFocus(Qt::OtherFocusReason);
      break;
    case T::TECINomExpediteur:
      FExpediteur->setFocus(Qt::OtherFocusReason);
      break;
    case T::TECITelephone:
      FTelephone->setFocus(Qt::OtherFocusReason);
      break;
    case T::TECIEmail:
      FEmail->setFocus(Qt::OtherFocusReason);
      break;
  }
  Montrer(FicheCourrierAssistance_RS_ChampsObligatoires, FicheCourrierAssistance_RS_EnvoiImpossible);
  return false;
}

void TFicheEnvoiCourrierAssistance::closeEvent(QCloseEvent* AEvent) {
  if (BoutonPresse() == TKvBDBouton::KvBOK && !VerifierAvantEnvoi()) {
    AEvent->ignore();
    return;
  }
  TKvSkinBoiteDeDialogue::closeEvent(AEvent);
}

namespace {

class TDemandeCourrierAssistance : public TObjetInterfacable, public virtual IDemandeCourrierAssistance {
  KORVO_CLASSE(TDemandeCourrierAssistance, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IDemandeCourrierAssistance)
 public:
  TDemandeCourrierAssistance() : TObjetInterfacable(true) {}
  bool Editer(TCourrierAssistance& ACourrier, int32_t AMode, bool AChoixFichier) override {
    TKvbsSkinData* skin = nullptr;
    if (const TRef<IGestionSkin> gestion = GetGestionSkin()) skin = gestion->GetSkinDataPrincipale();
    auto fiche = std::make_unique<TFicheEnvoiCourrierAssistance>(nullptr, skin);
    fiche->AssocierCourrier(&ACourrier, AMode);
    fiche->SetChoixFichierVisible(AChoixFichier);
    return fiche->ShowModal() == mrOk;
  }
};

}  // namespace

void EnregistrerDemandeCourrierAssistance() {
  DefinirSourceCaptureEcran(&TKvClipboard::CreateGraphicFromClipboard);
  if (!GetDemandeCourrierAssistance())
    TSingletonDictionnaireExtensions::AjouterExtension(IDemandeCourrierAssistance::IID,
                                                       CreerRef<TDemandeCourrierAssistance>().get());
}

}  // namespace korvo
