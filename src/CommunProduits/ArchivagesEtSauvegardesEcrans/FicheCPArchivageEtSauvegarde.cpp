#include "CommunProduits/ArchivagesEtSauvegardesEcrans/FicheCPArchivageEtSauvegarde.h"

#include <QtCore/QEvent>
#include <QtWidgets/QLabel>
#include <charconv>

#include "CommunProduits/ArchivagesEtSauvegardes/ArchivageManuel.h"
#include "CommunProduits/ArchivagesEtSauvegardes/ReglagesArchivageSauvegarde.h"
#include "CommunProduits/ArchivagesEtSauvegardes/UtilitaireParametresSauvegarde.h"
#include "CommunProduits/ArchivagesEtSauvegardesEcrans/FicheListeSauvegardesEtArchives.h"
#include "Librairies/DialoguesKorvo/I_Saisies.h"
#include "Librairies/DialoguesKorvo/KvDialogueSystemeFichiers.h"
#include "Librairies/DialoguesKorvo/KvGroupBox.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/DialoguesKorvo/Saisies.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapperDebug.h"
#include "serveur/ErreursActivationDesactivationZKServeur.h"
#include "serveur/I_InfosBasePublieeServeur.h"

namespace korvo {

namespace {

QString Q(const TChaineRessource& ATexte) { return QString::fromStdString(LireChaine(ATexte)); }
QString Q(const std::string& ATexte) { return QString::fromStdString(ATexte); }

std::string TexteHeure(TDateTime AHeure) {
  int32_t h = 0, m = 0, s = 0, ms = 0;
  DecoderHeure(AHeure, h, m, s, ms);
  char texte[8];
  std::snprintf(texte, sizeof texte, "%02d:%02d", h, m);
  return texte;
}

void Etiquette(QLabel* ALabel, const TChaineRessource& ATexte, int x, int y, int l) {
  ALabel->setText(Q(ATexte));
  ALabel->setGeometry(x, y, l, 20);
}

void StyleRepertoire(QLabel* ALabel, bool AAccessible) {
  ALabel->setText(Q(AAccessible ? FicheCPArchivageEtSauvegarde_RS_RepertoireDestination
                                : FicheCPArchivageEtSauvegarde_RS_RepertoireNonAccessible));
  ALabel->setStyleSheet(AAccessible ? QStringLiteral("color: black;")
                                    : QStringLiteral("color: red; font-weight: bold;"));
}

QLabel* TextePanneau(QWidget* AParent) {
  auto* texte = new QLabel(AParent);
  texte->setFrameShape(QFrame::StyledPanel);
  texte->setStyleSheet(QStringLiteral("background: white; padding-left: 3px;"));
  return texte;
}

}  // namespace

TFicheCPArchivageEtSauvegarde::TFicheCPArchivageEtSauvegarde(QWidget* AOwner)
    : TKvSkinFrame(AOwner),
      FAdmin(GetAdminGestionArchivageSauvegarde()),
      FPanel(new QWidget(this)),
      FPanelTitre(new QLabel(FPanel)),
      FPanelSauvegarde(new TKvSkinGroupBox(FPanel)),
      FCombo(new TKvbsSkinComboBox(FPanelSauvegarde)),
      FLabelFreq(new QLabel(FPanelSauvegarde)),
      FLabelRepSauv(new QLabel(FPanelSauvegarde)),
      FCheminSauv(TextePanneau(FPanelSauvegarde)),
      FBtnParcourir(new TKvbsSkinButton(FPanelSauvegarde)),
      FBoutonReinitSauvegarde(new TKvbsSkinButton(FPanelSauvegarde)),
      FPanelArchivage(new TKvSkinGroupBox(FPanel)),
      FPanelHoraire(new TKvbsSkinPanelEdit(FPanelArchivage)),
      FTexteHoraire(TextePanneau(FPanelHoraire)),
      FPanelNbArchives(new TKvbsSkinPanelEdit(FPanelArchivage)),
      FTexteNbArchives(TextePanneau(FPanelNbArchives)),
      FCBPhotos(new TKvSkinCheckBox(FPanelArchivage)),
      FCBLettresType(new TKvSkinCheckBox(FPanelArchivage)),
      FCBDocumentsJoints(new TKvSkinCheckBox(FPanelArchivage)),
      FLabelRepArch(new QLabel(FPanelArchivage)),
      FCheminArch(TextePanneau(FPanelArchivage)),
      FBtnParcourirBis(new TKvbsSkinButton(FPanelArchivage)),
      FBoutonReinitArchive(new TKvbsSkinButton(FPanelArchivage)),
      FCBActiverSauvegarde(new TKvSkinCheckBox(FPanel)),
      FCBActiverArchivage(new TKvSkinCheckBox(FPanel)),
      FLabelLectureSeule(new QLabel(FPanel)),
      FLabelPasDeBase(new QLabel(FPanel)),
      FBtnRestaurerBase(new TKvbsSkinButton(FPanel)),
      FBtnDefaut(new TKvbsSkinButton(FPanel)) {
  constexpr int kLargeur = 520;
  FPanel->setGeometry(0, 0, kLargeur, 420);
  FPanelTitre->setText(Q(FicheCPArchivageEtSauvegarde_RS_Titre));
  FPanelTitre->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 11pt;"));
  FPanelTitre->setGeometry(10, 4, kLargeur - 20, 24);
  // Backups.
  FPanelSauvegarde->setGeometry(10, 32, kLargeur - 20, 110);
  auto* labelFrequence = new QLabel(FPanelSauvegarde);
  Etiquette(labelFrequence, FicheCPArchivageEtSauvegarde_RS_Frequence, 12, 26, 170);
  for (const std::string& texte : TUtilitaireParametresSauvegarde::TextesFrequenceSauvegardes())
    FCombo->addItem(Q(texte));
  FCombo->setGeometry(185, 24, 170, 22);
  FLabelFreq->setGeometry(362, 26, 130, 20);
  FLabelRepSauv->setGeometry(12, 56, 300, 20);
  FCheminSauv->setGeometry(12, 78, 360, 22);
  FBtnParcourir->SetCaption(QStringLiteral("..."));
  FBtnParcourir->setGeometry(376, 78, 26, 22);
  FBoutonReinitSauvegarde->SetCaption(Q(FicheCPArchivageEtSauvegarde_RS_Reinitialiser));
  FBoutonReinitSauvegarde->setGeometry(406, 78, 90, 22);
  // Archives.
  FPanelArchivage->setGeometry(10, 150, kLargeur - 20, 170);
  auto* labelHeure = new QLabel(FPanelArchivage);
  Etiquette(labelHeure, FicheCPArchivageEtSauvegarde_RS_HeureArchivage, 12, 26, 200);
  FPanelHoraire->setGeometry(215, 24, 60, 22);
  FTexteHoraire->setGeometry(FPanelHoraire->rect());
  auto* labelNb = new QLabel(FPanelArchivage);
  Etiquette(labelNb, FicheCPArchivageEtSauvegarde_RS_NbArchives, 12, 52, 200);
  FPanelNbArchives->setGeometry(215, 50, 60, 22);
  FTexteNbArchives->setGeometry(FPanelNbArchives->rect());
  auto* labelArchiver = new QLabel(FPanelArchivage);
  Etiquette(labelArchiver, FicheCPArchivageEtSauvegarde_RS_Archiver, 12, 80, 100);
  FCBPhotos->SetCaption(Q(FicheCPArchivageEtSauvegarde_RS_Photos));
  FCBPhotos->setGeometry(115, 80, 90, 20);
  FCBLettresType->SetCaption(Q(FicheCPArchivageEtSauvegarde_RS_LettresTypes));
  FCBLettresType->setGeometry(210, 80, 120, 20);
  FCBDocumentsJoints->SetCaption(Q(FicheCPArchivageEtSauvegarde_RS_DocumentsJoints));
  FCBDocumentsJoints->setGeometry(335, 80, 140, 20);
  FLabelRepArch->setGeometry(12, 110, 300, 20);
  FCheminArch->setGeometry(12, 132, 360, 22);
  FBtnParcourirBis->SetCaption(QStringLiteral("..."));
  FBtnParcourirBis->setGeometry(376, 132, 26, 22);
  FBoutonReinitArchive->SetCaption(Q(FicheCPArchivageEtSauvegarde_RS_Reinitialiser));
  FBoutonReinitArchive->setGeometry(406, 132, 90, 22);
  FCBActiverSauvegarde->SetCaption(Q(FicheCPArchivageEtSauvegarde_RS_ActiverSauvegarde));
  FCBActiverArchivage->SetCaption(Q(FicheCPArchivageEtSauvegarde_RS_ActiverArchivage));
  FCBActiverSauvegarde->hide();
  FCBActiverArchivage->hide();
  FLabelLectureSeule->setText(Q(FicheCPArchivageEtSauvegarde_RS_LectureSeule));
  FLabelLectureSeule->setStyleSheet(QStringLiteral("color: red;"));
  FLabelLectureSeule->setWordWrap(true);
  FLabelLectureSeule->setGeometry(10, 324, kLargeur - 20, 36);
  FLabelPasDeBase->setText(Q(LireChaine(FicheCPArchivageEtSauvegarde_RS_PasDeBase) + "\n" +
                             LireChaine(FicheCPArchivageEtSauvegarde_RS_PasDeBase2)));
  FLabelPasDeBase->setStyleSheet(QStringLiteral("color: black; font-weight: bold;"));
  FLabelPasDeBase->setWordWrap(true);
  FLabelPasDeBase->setGeometry(10, 40, kLargeur - 20, 60);
  FLabelPasDeBase->hide();
  FBtnRestaurerBase->SetCaption(Q(FicheCPArchivageEtSauvegarde_RS_VoirSauvegardes));
  FBtnRestaurerBase->setGeometry(10, 366, 230, 26);
  FBtnDefaut->SetCaption(Q(FicheCPArchivageEtSauvegarde_RS_ReinitialiserParametres));
  FBtnDefaut->setGeometry(kLargeur - 240, 366, 230, 26);
  resize(kLargeur, 400);

  FCombo->OnChange = [this](TKvbsSkinComboBox*) { ComboBoxFrequenceChange(); };
  FTexteHoraire->installEventFilter(this);
  FTexteNbArchives->installEventFilter(this);
  for (TKvSkinCheckBox* cb : {FCBPhotos, FCBLettresType, FCBDocumentsJoints, FCBActiverSauvegarde, FCBActiverArchivage})
    cb->OnClick = [this](QWidget* ACase) { CaseClick(ACase); };
  FBtnParcourir->OnClick = [this](QWidget*) { BtnParcourirClick(1); };
  FBtnParcourirBis->OnClick = [this](QWidget*) { BtnParcourirClick(2); };
  FBoutonReinitSauvegarde->OnClick = [this](QWidget*) { ReinitSauvegardeClick(); };
  FBoutonReinitArchive->OnClick = [this](QWidget*) { ReinitArchivageClick(); };
  FBtnDefaut->OnClick = [this](QWidget*) { BtnDefautClick(); };
  ActualiserAffichage();
}

TFicheCPArchivageEtSauvegarde::~TFicheCPArchivageEtSauvegarde() { TerminerSaisieEnCours(true); }

bool TFicheCPArchivageEtSauvegarde::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AEvent->type() == QEvent::MouseButtonRelease) {
    if (AObjet == FTexteHoraire) PanelHoraireArchivageClick();
    if (AObjet == FTexteNbArchives) PanelNbArchivesConserveesClick();
  }
  return TKvSkinFrame::eventFilter(AObjet, AEvent);
}

bool TFicheCPArchivageEtSauvegarde::ChangementInterdit() const {
  return OptionsDebugZK().SauvegardeServeurChangementInterdit;
}

void TFicheCPArchivageEtSauvegarde::SetModeDialogue(bool AValeur) {
  FModeDialogue = AValeur;
  const int decalage = AValeur ? FPanelTitre->height() : 0;
  FPanelTitre->setVisible(!AValeur);
  for (QWidget* w : std::initializer_list<QWidget*>{FPanelSauvegarde, FPanelArchivage, FBtnRestaurerBase, FBtnDefaut,
                                                    FLabelLectureSeule})
    w->move(w->x(), w->y() - decalage);
  FPanel->resize(FBtnDefaut->geometry().right() + 10, FBtnDefaut->geometry().bottom() + 10);
  resize(FPanel->size());
  ActualiserAffichage();
}

void TFicheCPArchivageEtSauvegarde::SetAvecActivation(bool AValeur) {
  FAvecActivation = AValeur;
  ActualiserAffichage();
}

void TFicheCPArchivageEtSauvegarde::ActualiserAffichage() {
  const TRef<IInfosBasePublieeServeur> infos = GetInfosBasePublieeServeur();
  const bool avecBase = FAdmin && infos && infos->GetChargee();
  if (avecBase) {
    FPanelSauvegarde->show();
    FPanelArchivage->show();
    FPanelSauvegarde->SetCaption(Q(FicheCPArchivageEtSauvegarde_RS_SauvegardeAutomatique));
    FPanelArchivage->SetCaption(Q(FicheCPArchivageEtSauvegarde_RS_ArchivageBase));
    FBtnRestaurerBase->show();
    FBtnDefaut->setVisible(FAvecBtnDefaut);
    FLabelPasDeBase->hide();
    const TypeParametresSauvegarde sauvegarde = FAdmin->GetParametresSauvegarde();
    const TypeParametresArchivage archivage = FAdmin->GetParametresArchivage();
    const QSignalBlocker bloque(FCombo);
    const auto change = std::exchange(FCombo->OnChange, nullptr);
    FCombo->setCurrentIndex(
        OptionsDebugZK().SauvegardeServeurEnMinutes
            ? TUtilitaireParametresSauvegarde::ConvertirFrequenceSauvegardeEnItemIndex(sauvegarde.FrequenceSauvegarde)
            : TUtilitaireParametresSauvegarde::ConvertirNbHeureEnItemIndexFrequence(
                  FAdmin->GetPeriodeSauvegardeEnHeures()));
    FCombo->OnChange = change;
    FLabelFreq->setText(Q(TexteNombreSauvegardes(sauvegarde.FrequenceSauvegarde)));
    FCheminSauv->setText(Q(sauvegarde.RepertoireSauvegarde));
    FCheminSauv->setToolTip(FCheminSauv->text());
    FTexteHoraire->setText(Q(TexteHeure(archivage.HeureArchivage)));
    FTexteNbArchives->setText(QString::number(archivage.NombreArchivesMax));
    FCheminArch->setText(Q(archivage.RepertoireArchivage));
    FCheminArch->setToolTip(FCheminArch->text());
    FCBPhotos->SetCheckedSansEvenement(archivage.AvecPhoto);
    FCBLettresType->SetCheckedSansEvenement(archivage.AvecLettreType);
    FCBDocumentsJoints->SetCheckedSansEvenement(archivage.AvecDocJoint);
    for (QWidget* w :
         std::initializer_list<QWidget*>{FCombo, FPanelHoraire, FPanelNbArchives, FBtnParcourir, FBtnParcourirBis})
      w->setEnabled(true);
    FBtnParcourir->setVisible(FAvecParcourirEtReinit);
    FBtnParcourirBis->setVisible(FAvecParcourirEtReinit);
    const bool archOK = FAdmin->RepertoireArchivageOK();
    FBoutonReinitArchive->setVisible(!archOK && FAvecParcourirEtReinit);
    StyleRepertoire(FLabelRepArch, archOK);
    const bool sauvOK = FAdmin->RepertoireSauvegardeOK();
    FBoutonReinitSauvegarde->setVisible(!sauvOK && FAvecParcourirEtReinit);
    StyleRepertoire(FLabelRepSauv, sauvOK);
    if (FAvecActivation) {
      FCBActiverSauvegarde->SetCheckedSansEvenement(sauvegarde.SauvegardeActive);
      FCBActiverArchivage->SetCheckedSansEvenement(archivage.ArchivageActif);
    }
  } else {
    FPanelSauvegarde->hide();
    FPanelArchivage->hide();
    FBtnDefaut->hide();
    FBtnRestaurerBase->hide();
    FLabelPasDeBase->show();
  }
  FCBActiverSauvegarde->setVisible(avecBase && FAvecActivation);
  FCBActiverArchivage->setVisible(avecBase && FAvecActivation);
  if (FAvecActivation) {
    FPanelSauvegarde->SetCaption({});
    FPanelArchivage->SetCaption({});
    FCBActiverSauvegarde->setGeometry(FPanelSauvegarde->x() + 8, FPanelSauvegarde->y(), 300, 18);
    FCBActiverArchivage->setGeometry(FPanelArchivage->x() + 8, FPanelArchivage->y(), 300, 18);
    FCBActiverSauvegarde->raise();
    FCBActiverArchivage->raise();
  }
  const bool interdit = ChangementInterdit();
  FPanel->setEnabled(!interdit);
  FLabelLectureSeule->setVisible(avecBase && interdit);
}

void TFicheCPArchivageEtSauvegarde::EcrireArchivage(const TypeParametresArchivage& AParametres) {
  try {
    FAdmin->SetParametresArchivage(AParametres);
  } catch (...) {
    JournaliserExceptionCourante("Archivage", LireChaine(FicheCPArchivageEtSauvegarde_RS_FenetreTitre));
  }
}

void TFicheCPArchivageEtSauvegarde::EcrireSauvegarde(const TypeParametresSauvegarde& AParametres) {
  try {
    FAdmin->SetParametresSauvegarde(AParametres);
  } catch (...) {
    JournaliserExceptionCourante("Sauvegarde", LireChaine(FicheCPArchivageEtSauvegarde_RS_FenetreTitre));
  }
}

void TFicheCPArchivageEtSauvegarde::ComboBoxFrequenceChange() {
  if (!FAdmin) return;
  TypeParametresSauvegarde p = FAdmin->GetParametresSauvegarde();
  p.FrequenceSauvegarde =
      TUtilitaireParametresSauvegarde::ConvertirItemIndexEnFrequenceSauvegarde(FCombo->currentIndex());
  EcrireSauvegarde(p);
  ActualiserAffichage();
}

void TFicheCPArchivageEtSauvegarde::PanelHoraireArchivageClick() {
  if (!FAdmin) return;
  QString texte;
  double heure = FAdmin->GetParametresArchivage().HeureArchivage.Valeur();
  TypeToucheDeValidation touche{};
  if (SaisirHeureDansFacade(FPanelHoraire, QLatin1Char(':'), true, texte, heure, touche, nullptr, false))
    AccepterHeureArchivage(TDateTime(heure), texte.toStdString(), Maintenant());
}

void TFicheCPArchivageEtSauvegarde::AccepterHeureArchivage(TDateTime AHeure, const std::string& ATexte,
                                                           TDateTime AMaintenant) {
  if (!FAdmin) return;
  FTexteHoraire->setText(Q(ATexte));
  TypeParametresArchivage p = FAdmin->GetParametresArchivage();
  p.HeureArchivage = HeurePart(AHeure);
  p.DateProchainArchivage = DateProchainArchivage(AHeure, AMaintenant);
  EcrireArchivage(p);
  ActualiserAffichage();
}

void TFicheCPArchivageEtSauvegarde::PanelNbArchivesConserveesClick() {
  if (!FAdmin) return;
  QString texte = QString::number(FAdmin->GetParametresArchivage().NombreArchivesMax);
  TypeToucheDeValidation touche{};
  if (SaisirTexteDansFacade(FPanelNbArchives, 2, true, {}, texte, touche, nullptr, false))
    AccepterNombreArchives(texte.toStdString());
}

void TFicheCPArchivageEtSauvegarde::AccepterNombreArchives(const std::string& ATexte) {
  if (!FAdmin) return;
  int32_t valeur = 0;
  const auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), valeur);
  if (ATexte.empty() || erreur != std::errc() || fin != ATexte.data() + ATexte.size()) {
    AfficherMessageSimple(true, Format(FicheCPArchivageEtSauvegarde_RS_EntierInvalide, {ATexte}), {},
                          GenreMessageInformation, BoutonFermer);
    return;
  }
  if (!NombreArchivesAdmis(valeur)) {
    AfficherMessageSimple(true, TexteNombreArchivesInvalide(), {}, GenreMessageInformation, BoutonFermer);
    return;
  }
  TypeParametresArchivage p = FAdmin->GetParametresArchivage();
  p.NombreArchivesMax = valeur;
  EcrireArchivage(p);
  FTexteNbArchives->setText(Q(ATexte));
  ActualiserAffichage();
}

void TFicheCPArchivageEtSauvegarde::CaseClick(QWidget* ACase) {
  if (!FAdmin) return;
  if (ACase == FCBActiverSauvegarde) {
    TypeParametresSauvegarde p = FAdmin->GetParametresSauvegarde();
    p.SauvegardeActive = FCBActiverSauvegarde->Checked();
    EcrireSauvegarde(p);
    return;
  }
  TypeParametresArchivage p = FAdmin->GetParametresArchivage();
  if (ACase == FCBPhotos) p.AvecPhoto = FCBPhotos->Checked();
  if (ACase == FCBLettresType) p.AvecLettreType = FCBLettresType->Checked();
  if (ACase == FCBDocumentsJoints) p.AvecDocJoint = FCBDocumentsJoints->Checked();
  if (ACase == FCBActiverArchivage) p.ArchivageActif = FCBActiverArchivage->Checked();
  EcrireArchivage(p);
}

void TFicheCPArchivageEtSauvegarde::BtnParcourirClick(int32_t ATag) {
  if (!FAdmin) return;
  TerminerSaisieEnCours(false);
  std::string dossier = ATag == 1 ? FAdmin->VerifierRepertoireSauvegarde() : FAdmin->VerifierRepertoireArchivage();
  if (!TKvDialogueFichiers::ChoisirRepertoire(dossier, LireChaine(FicheCPArchivageEtSauvegarde_RS_RechercherDossier),
                                              {}, this, false) ||
      dossier.empty())
    return;
  AccepterRepertoire(ATag, dossier);
}

void TFicheCPArchivageEtSauvegarde::AccepterRepertoire(int32_t ATag, const std::string& ARepertoire) {
  if (EstModeServiceSysteme() && RepertoireSurReseau(ARepertoire)) {
    AfficherMessageSimple(true, LireChaine(ReglagesArchivageSauvegarde_RS_RepertoireReseau), {},
                          GenreMessageInformation, BoutonFermer);
    return;
  }
  std::string chemin = SansBlancsDeTete(ARepertoire);
  while (!chemin.empty() && static_cast<unsigned char>(chemin.back()) <= ' ') chemin.pop_back();
  if (ATag == 1) {
    TypeParametresSauvegarde p = FAdmin->GetParametresSauvegarde();
    p.RepertoireSauvegarde = chemin;
    EcrireSauvegarde(p);
  } else {
    TypeParametresArchivage p = FAdmin->GetParametresArchivage();
    p.RepertoireArchivage = chemin;
    EcrireArchivage(p);
  }
  ActualiserAffichage();
}

void TFicheCPArchivageEtSauvegarde::ReinitSauvegardeClick() {
  TerminerSaisieEnCours(false);
  if (FAdmin && !ChangementInterdit()) {
    FAdmin->ReinitialiserSauvegarde();
    std::ignore = FAdmin->VerifierRepertoireSauvegarde();
  }
  ActualiserAffichage();
}

void TFicheCPArchivageEtSauvegarde::ReinitArchivageClick() {
  TerminerSaisieEnCours(false);
  if (FAdmin && !ChangementInterdit()) {
    FAdmin->ReinitialiserArchivage(true);
    std::ignore = FAdmin->VerifierRepertoireArchivage();
  }
  ActualiserAffichage();
}

void TFicheCPArchivageEtSauvegarde::BtnDefautClick() {
  TerminerSaisieEnCours(false);
  if (FAdmin && FAvecBtnDefaut && !ChangementInterdit()) {
    FAdmin->Reinitialiser(true);
    std::ignore = FAdmin->VerifierRepertoireSauvegarde();
    std::ignore = FAdmin->VerifierRepertoireArchivage();
  }
  ActualiserAffichage();
}

TFicheArchivageEtSauvegarde::TFicheArchivageEtSauvegarde(QWidget* AOwner)
    : TFicheModaleArchivage(AOwner),
      FCadre(new TFicheCPArchivageEtSauvegarde(this)),
      FBtnFermer(new TKvbsSkinButton(this)) {
  SetCaption(Q(FicheCPArchivageEtSauvegarde_RS_FenetreTitre));
  FBtnFermer->SetCaption(Q(FicheCPArchivageEtSauvegarde_RS_Fermer));
  FBtnFermer->SetModalResult(mrOk);
  FBtnFermer->OnClick = [this](QWidget*) { Fermer(mrOk); };
  FCadre->SetAvecActivation(true);
  FCadre->SetModeDialogue(true);
  FCadre->BtnRestaurerBase()->OnClick = [](QWidget*) { std::ignore = AfficherListeSauvegardesEtArchives(); };
  const int haut = HauteurBandeTitre() + 4;
  FCadre->move(0, haut);
  FBtnFermer->setGeometry(FCadre->width() - 100, haut + FCadre->height() + 4, 90, 26);
  resize(FCadre->width(), haut + FCadre->height() + 38);
}

bool AfficherArchivageEtSauvegarde() {
  if (!AffichagePossible(LireChaine(FicheCPArchivageEtSauvegarde_RS_FenetreTitre))) return false;
  TFicheArchivageEtSauvegarde fiche;
  fiche.ShowModal();
  return true;
}

}  // namespace korvo
