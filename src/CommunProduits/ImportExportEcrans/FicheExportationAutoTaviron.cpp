#include "CommunProduits/ImportExportEcrans/FicheExportationAutoTaviron.h"

#include <QtWidgets/QLabel>
#include <filesystem>

#include "CommunProduits/ImportExportEcrans/PanneauHoraireAuto.h"
#include "Librairies/DialoguesKorvo/KvDialogueSystemeFichiers.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/entites/ServiceZK_Etablissement.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Etablissements.h"

namespace korvo {

namespace {

constexpr int kMarge = 10;
constexpr int kLigne = 22;

QString Q(const TChaineRessource& ATexte) { return QString::fromStdString(LireChaine(ATexte)); }

bool EstDossier(const std::string& ADossier) {
  std::error_code ec;
  return !ADossier.empty() && std::filesystem::is_directory(ADossier, ec);
}

std::string AvecSeparateur(std::string ADossier) {
  if (!ADossier.empty() && ADossier.back() != '/') ADossier += '/';
  return ADossier;
}

QLabel* Libelle(QWidget* AParent, bool AGras = false) {
  auto* l = new QLabel(AParent);
  l->setWordWrap(true);
  if (AGras) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

}  // namespace

std::string NumeroHebergementParDefaut(TBaseXiZK* ABase) {
  TXiEtablissement* etablissements = ABase ? ABase->XiEtablissement : nullptr;
  const uint32_t principal = etablissements ? etablissements->NumeroEtablissementPrincipal : 0;
  const TypeEtablissement* e = principal != 0 ? etablissements->Contenu(principal) : nullptr;
  return e ? e->NumeroHebergement : std::string();
}

TFicheExportationAutoTaviron::TFicheExportationAutoTaviron(QWidget* AOwner)
    : TKvSkinFormArrondie(AOwner),
      FTitreCours(Libelle(this, true)),
      FCommentaire(Libelle(this)),
      FHoraire(new TPanneauHoraireAuto(this)),
      FLabelRepertoire(Libelle(this)),
      FChampRepertoire(new TKvbsSkinEdit(this)),
      FBtnParcourir(new TKvbsSkinButton(this)),
      FLabelHebergement(Libelle(this)),
      FChampHebergement(new TKvbsSkinEdit(this)),
      FAvertissement(Libelle(this)),
      FTitreRegroupements(Libelle(this, true)),
      FQuestion(Libelle(this)),
      FChoixConserver(new TKvSkinRadioButton(this)),
      FChoixSupprimer(new TKvSkinRadioButton(this)),
      FBtnAnnuler(new TKvbsSkinButton(this)),
      FBtnValider(new TKvbsSkinButton(this)) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(Q(FicheExportationAutoTaviron_RS_Titre));
  FTitreCours->setText(Q(FicheExportationAutoTaviron_RS_CoursExportes));
  FCommentaire->setText(Q(FicheExportationAutoTaviron_RS_Commentaire));
  FHoraire->SetLibelleActiver(Q(FicheExportationAutoTaviron_RS_Activer));
  FLabelRepertoire->setText(Q(FicheExportationAutoTaviron_RS_Repertoire));
  FBtnParcourir->SetCaption(QStringLiteral("..."));
  FBtnParcourir->OnClick = [this](QWidget*) { Parcourir(); };
  FLabelHebergement->setText(Q(FicheExportationAutoTaviron_RS_Hebergement));
  FChampHebergement->setMaxLength(LongueurMaxNumeroHebergement);
  FAvertissement->setText(Q(FicheExportationAutoTaviron_RS_DejaHeberge) + QStringLiteral("\n") +
                          Q(FicheExportationAutoTaviron_RS_DesactiverHeberge));
  FAvertissement->setStyleSheet(QStringLiteral("color: #b00000;"));
  FTitreRegroupements->setText(Q(FicheExportationAutoTaviron_RS_CreationRegroupements));
  FQuestion->setText(Q(FicheExportationAutoTaviron_RS_Question));
  FChoixConserver->SetCaption(Q(FicheExportationAutoTaviron_RS_Conserver));
  FChoixSupprimer->SetCaption(Q(FicheExportationAutoTaviron_RS_Supprimer));
  FChoixConserver->SetGroupeIndex(2);
  FChoixSupprimer->SetGroupeIndex(2);
  FHoraire->SurRegle = [this] {
    const bool actif = FHoraire->Actif();
    for (QWidget* w : std::initializer_list<QWidget*>{FQuestion, FChoixConserver, FChoixSupprimer})
      w->setEnabled(actif);
  };
  FBtnAnnuler->SetCaption(Q(FicheExportationAutoTaviron_RS_Annuler));
  FBtnAnnuler->SetModalResult(mrCancel);
  FBtnAnnuler->OnClick = [this](QWidget*) { Annuler(); };
  FBtnValider->SetCaption(Q(FicheExportationAutoTaviron_RS_Valider));
  FBtnValider->SetModalResult(mrOk);
  FBtnValider->OnClick = [this](QWidget*) { Valider(); };
  resize(640, 370);
}

TFicheExportationAutoTaviron::~TFicheExportationAutoTaviron() = default;

void TFicheExportationAutoTaviron::Initialiser(bool AModeHeberge, TBaseXiZK* ABase,
                                               TRef<IServiceEtablissement> AService, std::string ADossierBase) {
  FModeHeberge = AModeHeberge;
  FBase = ABase;
  FService = std::move(AService);
  FDossierBase = std::move(ADossierBase);
  const bool dejaHeberge = !FModeHeberge && !NumeroHebergementParDefaut(FBase).empty();
  FLabelHebergement->setVisible(FModeHeberge);
  FChampHebergement->setVisible(FModeHeberge);
  FAvertissement->setVisible(dejaHeberge);
  for (QWidget* w : std::initializer_list<QWidget*>{FLabelRepertoire, FChampRepertoire, FBtnParcourir})
    w->setVisible(!FModeHeberge && !dejaHeberge);
  Disposer();
}

void TFicheExportationAutoTaviron::AfficherParametres(const TParametresExportAutoTaviron& AParametres) {
  FParametres = AParametres;
  if (FModeHeberge) {
    FChampHebergement->clear();
    if (AParametres.Actif) FChampHebergement->setText(QString::fromStdString(NumeroHebergementParDefaut(FBase)));
  } else {
    FParametres.Repertoire = EstDossier(AParametres.Repertoire) ? AParametres.Repertoire : FDossierBase;
    FChampRepertoire->setText(QString::fromStdString(FParametres.Repertoire));
  }
  FHoraire->Charger(AParametres.Actif, AParametres.Frequence, AParametres.Heure, AParametres.Intervalle);
  FChoixSupprimer->SetCheckedSansEvenement(AParametres.GestionGroupe == GGEP_Suppression);
  FChoixConserver->SetCheckedSansEvenement(AParametres.GestionGroupe == GGEP_ConservationDansListeGroupe);
}

bool TFicheExportationAutoTaviron::Valider() {
  TParametresExportAutoTaviron nouveau;
  const bool actif = FHoraire->Actif();
  if (FModeHeberge) {
    const std::string numero = FChampHebergement->text().trimmed().toStdString();
    if (numero.empty() && actif) return false;
    TXiEtablissement* etablissements = FBase ? FBase->XiEtablissement : nullptr;
    const uint32_t principal = etablissements ? etablissements->NumeroEtablissementPrincipal : 0;
    if (FService && principal != 0) {
      try {
        FService->ModifierNumeroHebergement(principal, actif ? numero : std::string());
      } catch (const std::exception& e) {
        IgnorerException(e, "the hosting number stays as it was");
      }
    }
  } else {
    const std::string dossier = FChampRepertoire->text().toStdString();
    if (!EstDossier(dossier)) {
      if (actif) {
        AfficherMessageSimple(true, Format(FicheExportationAutoTaviron_RS_RepertoireInexistant, {dossier}),
                              LireChaine(FicheExportationAutoTaviron_RS_ConfigurationIncomplete),
                              GenreMessageInformation, BoutonFermer);
        return false;
      }
      Fermer(mrOk);
      return true;
    }
    nouveau.Repertoire = AvecSeparateur(dossier);
  }
  nouveau.Actif = actif;
  nouveau.Frequence = FHoraire->Frequence();
  nouveau.Heure = FHoraire->Heure();
  nouveau.Intervalle = FHoraire->Intervalle();
  nouveau.GestionGroupe = FChoixSupprimer->Checked() ? GGEP_Suppression : GGEP_ConservationDansListeGroupe;
  AfficherParametres(nouveau);
  Fermer(mrOk);
  return true;
}

void TFicheExportationAutoTaviron::Annuler() { Fermer(mrCancel); }

void TFicheExportationAutoTaviron::Fermer(int32_t AResultat) {
  FResultat = AResultat;
  hide();
}

bool TFicheExportationAutoTaviron::ChoisirRepertoire(std::string& ADossier) {
  return TKvDialogueFichiers::ChoisirRepertoire(ADossier, LireChaine(FicheExportationAutoTaviron_RS_ChoixRepertoire),
                                                LireChaine(FicheExportationAutoTaviron_RS_Valider), this, false);
}

void TFicheExportationAutoTaviron::Parcourir() {
  std::string dossier = FChampRepertoire->text().toStdString();
  if (ChoisirRepertoire(dossier)) FChampRepertoire->setText(QString::fromStdString(AvecSeparateur(dossier)));
}

void TFicheExportationAutoTaviron::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFormArrondie::resizeEvent(AEvent);
  Disposer();
}

void TFicheExportationAutoTaviron::Disposer() {
  const QRect zone = contentsRect();
  const int x = zone.left() + kMarge;
  const int largeur = zone.width() - 2 * kMarge;
  int y = zone.top() + kMarge;
  FTitreCours->setGeometry(x, y, largeur, 18);
  y += 20;
  FCommentaire->setGeometry(x + 8, y, largeur - 8, 18);
  y += 26;
  FHoraire->setGeometry(x, y, largeur, 2 * kLigne + 8);
  y += 2 * kLigne + 14;
  if (FAvertissement->isVisibleTo(this)) {
    FAvertissement->setGeometry(x, y, largeur, 40);
    y += 46;
  }
  if (FLabelRepertoire->isVisibleTo(this)) {
    FLabelRepertoire->setGeometry(x, y, largeur, 18);
    y += 20;
    FChampRepertoire->setGeometry(x, y, largeur - 34, kLigne);
    FBtnParcourir->setGeometry(x + largeur - 30, y, 30, kLigne);
    y += kLigne + 10;
  }
  if (FLabelHebergement->isVisibleTo(this)) {
    FLabelHebergement->setGeometry(x, y, 160, kLigne);
    FChampHebergement->setGeometry(x + 165, y, 120, kLigne);
    y += kLigne + 10;
  }
  FTitreRegroupements->setGeometry(x, y, largeur, 18);
  y += 20;
  FQuestion->setGeometry(x + 8, y, largeur - 8, 34);
  y += 36;
  FChoixConserver->setGeometry(x + 16, y, largeur - 16, kLigne);
  y += kLigne + 2;
  FChoixSupprimer->setGeometry(x + 16, y, largeur - 16, kLigne);
  const int yBoutons = zone.bottom() - kMarge - 26;
  FBtnValider->setGeometry(zone.right() - kMarge - 90, yBoutons, 90, 26);
  FBtnAnnuler->setGeometry(zone.right() - kMarge - 186, yBoutons, 90, 26);
}

}  // namespace korvo
