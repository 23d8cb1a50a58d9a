#include "ServeurGraphique/Ecrans/EcrParametresServeur.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QLabel>

#include "Librairies/DialoguesKorvo/KvGaugeInfinie.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/DialoguesKorvo/Saisies.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "ServeurGraphique/Demarrage/I_GestionLienControleur.h"
#include "ServeurGraphique/Ecrans/ReglesPublication.h"
#include "ServeurGraphique/Ecrans/SaisiePort.h"
#include "ServeurGraphique/Ecrans/ZkServeurPrincipal.h"
#include "serveur/I_MachineAEtatsServeurZK.h"

namespace korvo {

namespace {

QString Texte(const TChaineRessource& AChaine) { return QString::fromStdString(LireChaine(AChaine)); }

int LargeurTexte(const QLabel* ALabel) { return QFontMetrics(ALabel->font()).horizontalAdvance(ALabel->text()); }

}  // namespace

TypeClasseFrame ClasseFicheParametresServeur() {
  static const TypeClasseFrame classe = [] {
    TypeClasseFrame c = ClasseFrameDe<TFicheParametresServeur>("TFicheParametresServeur");
    RecenserClasseFrame(c);
    return c;
  }();
  return classe;
}

TFicheParametresServeur::TFicheParametresServeur(QWidget* AOwner)
    : TKvSkinFrame(AOwner),
      FLien(GetGestionLienControleur()),
      FParametres(GetParametresLienControleur()),
      FMachine(GetMachineAEtatsServeurZK()) {}

bool TFicheParametresServeur::ConstruireFiche() {
  setObjectName(QStringLiteral("FicheParametresServeur"));
  resize(600, 260);
  PanelTitreListe = new QLabel(QStringLiteral(" ") + Texte(EcrParametresServeur_RS_Titre), this);
  PanelTitreListe->setObjectName(QStringLiteral("PanelTitreListe"));
  QFont gras = PanelTitreListe->font();
  gras.setBold(true);
  PanelTitreListe->setFont(gras);
  BtnDefaut = new TKvbsSkinButton(this);
  BtnDefaut->setObjectName(QStringLiteral("BtnDefaut"));
  BtnDefaut->SetCaption(Texte(EcrParametresServeur_RS_Defaut));
  LabelConnexionControleur = new QLabel(Texte(EcrParametresServeur_RS_ConnexionControleur), this);
  LabelConnexionControleur->setObjectName(QStringLiteral("LabelConnexionControleur"));
  RBRechercheUDP = new TKvSkinRadioButton(this);
  RBRechercheUDP->setObjectName(QStringLiteral("RBRechercheUDP"));
  RBRechercheUDP->SetCaption(Texte(EcrParametresServeur_RS_RechercheAutomatique));
  LabelSaisirConnexionUDP = new QLabel(Texte(EcrParametresServeur_RS_PortUDP), this);
  LabelSaisirConnexionUDP->setObjectName(QStringLiteral("LabelSaisirConnexionUDP"));
  RBRechercheTCP = new TKvSkinRadioButton(this);
  RBRechercheTCP->setObjectName(QStringLiteral("RBRechercheTCP"));
  RBRechercheTCP->SetCaption(Texte(EcrParametresServeur_RS_ConnexionDirecte));
  LabelAdresseIP = new QLabel(Texte(EcrParametresServeur_RS_AdresseIP), this);
  LabelAdresseIP->setObjectName(QStringLiteral("LabelAdresseIP"));
  LabelPortTCP = new QLabel(Texte(EcrParametresServeur_RS_PortTCP), this);
  LabelPortTCP->setObjectName(QStringLiteral("LabelPortTCP"));
  auto champ = [this](const char* ANom, int ATag) {
    auto* e = new TKvbsSkinEdit(this);
    e->setObjectName(QString::fromLatin1(ANom));
    e->setReadOnly(true);
    e->setProperty("Tag", ATag);
    e->installEventFilter(this);
    return e;
  };
  PanelSaisiePortUDP = champ("PanelSaisiePortUDP", 1);
  PanelSaisieAdresseIP = champ("PanelSaisieAdresseIP", 0);
  PanelSaisiePortTCP = champ("PanelSaisiePortTCP", 2);
  BtnConnecter = new TKvbsSkinButton(this);
  BtnConnecter->setObjectName(QStringLiteral("BtnConnecter"));
  BtnConnecter->SetCaption(Texte(EcrParametresServeur_RS_SeConnecter));
  JaugeRechercheControleur = new TKvGaugeInfinie(this);
  JaugeRechercheControleur->setObjectName(QStringLiteral("JaugeRechercheControleur"));
  JaugeRechercheControleur->SetStartAuto(true);
  JaugeRechercheControleur->hide();

  RBRechercheUDP->OnClick = [this](QWidget*) { RBRechercheClick(true); };
  RBRechercheTCP->OnClick = [this](QWidget*) { RBRechercheClick(false); };
  connect(BtnDefaut, &QAbstractButton::clicked, this, [this] { BtnDefautClick(); });
  connect(BtnConnecter, &QAbstractButton::clicked, this, [this] { BtnConnecterClick(); });
  Placer();
  Actualiser();
  return true;
}

void TFicheParametresServeur::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFrame::resizeEvent(AEvent);
  if (PanelTitreListe) Placer();
}

void TFicheParametresServeur::Placer() {
  PanelTitreListe->setGeometry(0, 0, width(), 24);
  BtnDefaut->setGeometry(LargeurTexte(PanelTitreListe) + 5 + 4, 1, 130, 22);
  LabelConnexionControleur->setGeometry(12, 34, 300, 20);
  RBRechercheUDP->setGeometry(24, 60, 200, 20);
  LabelSaisirConnexionUDP->setGeometry(44, 86, LargeurTexte(LabelSaisirConnexionUDP) + 2, 20);
  PanelSaisiePortUDP->setGeometry(LabelSaisirConnexionUDP->x() + LargeurTexte(LabelSaisirConnexionUDP) + 10, 86, 90,
                                  20);
  RBRechercheTCP->setGeometry(24, 116, 200, 20);
  LabelAdresseIP->setGeometry(44, 142, 200, 20);
  PanelSaisieAdresseIP->setGeometry(250, 142, 200, 20);
  LabelPortTCP->setGeometry(44, 168, 200, 20);
  PanelSaisiePortTCP->setGeometry(250, 168, 90, 20);
  BtnConnecter->setGeometry(24, 204, 130, 24);
  JaugeRechercheControleur->setGeometry(166, 208, 120, JaugeRechercheControleur->height());
}

bool TFicheParametresServeur::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AEvent->type() == QEvent::MouseButtonPress) {
    auto* champ = dynamic_cast<TKvbsSkinEdit*>(AObjet);
    if (champ && champ->isEnabled() &&
        (champ == PanelSaisiePortUDP || champ == PanelSaisiePortTCP || champ == PanelSaisieAdresseIP)) {
      if (champ == PanelSaisieAdresseIP) {
        PanelSaisieAdresseIPClick();
      } else {
        PanelSaisiePortClick(champ->property("Tag").toInt());
      }
      return true;
    }
  }
  return TKvSkinFrame::eventFilter(AObjet, AEvent);
}

bool TFicheParametresServeur::Inactif() {
  return !FLien || (!FLien->Client().EstActif() && !FLien->Client().EstUdpActif());
}

void TFicheParametresServeur::Enregistrer() {
  if (!FParametres || !FLien) return;
  try {
    FParametres->Ecrire(FLien->Client().GetParametresConnexion());
  } catch (...) {
    JournaliserExceptionCourante("Application", LireChaine(EcrParametresServeur_RS_Titre));
    AfficherMessageSimple(true, std::string(MessageExceptionCourante()), LireChaine(EcrParametresServeur_RS_Titre),
                          GenreMessageInformation, BoutonFermer);
  }
  if (OnParametresChanges) OnParametresChanges();
}

void TFicheParametresServeur::Actualiser() {
  if (!BtnConnecter) return;
  const TypeEtatZkServeur etat = FMachine ? FMachine->GetEtat() : EHS_SuspendreRecherche;
  const int e = static_cast<int>(etat);
  BtnConnecter->SetCaption(e > EHS_DeconnecteDuControleur ? Texte(EcrParametresServeur_RS_SeDeconnecter)
                                                          : Texte(EcrParametresServeur_RS_SeConnecter));
  BtnConnecter->setVisible(FBoutonConnecterVisible);
  BtnConnecter->setEnabled(FBoutonConnecterVisible);
  JaugeRechercheControleur->setVisible(FBoutonConnecterVisible && e >= EHS_EnRechercheDuControleur &&
                                       e <= EHS_ConnecteAuControleur);
  const bool inactif = Inactif();
  const TParametresConnexionControleur p =
      FLien ? FLien->Client().GetParametresConnexion() : TParametresConnexionControleur{};
  RBRechercheUDP->SetCheckedSansEvenement(p.RechercheUdp);
  RBRechercheTCP->SetCheckedSansEvenement(!p.RechercheUdp);
  RBRechercheUDP->setEnabled(inactif && FLien);
  RBRechercheTCP->setEnabled(inactif && FLien);
  PanelSaisiePortUDP->setText(QString::fromStdString(p.PortUdp));
  PanelSaisieAdresseIP->setText(QString::fromStdString(p.Adresse));
  PanelSaisiePortTCP->setText(QString::fromStdString(p.PortTcp));
  const bool udp = inactif && FLien && p.RechercheUdp;
  const bool tcp = inactif && FLien && !p.RechercheUdp;
  PanelSaisiePortUDP->setEnabled(udp);
  LabelSaisirConnexionUDP->setEnabled(udp);
  PanelSaisieAdresseIP->setEnabled(tcp);
  LabelAdresseIP->setEnabled(tcp);
  PanelSaisiePortTCP->setEnabled(tcp);
  LabelPortTCP->setEnabled(tcp);
  BtnDefaut->setEnabled(inactif && FLien);
}

void TFicheParametresServeur::SetBoutonConnecterVisible(bool AVisible) {
  FBoutonConnecterVisible = AVisible;
  Actualiser();
}

void TFicheParametresServeur::RBRechercheClick(bool AUdp) {
  if (TerminerSaisieEnCours(false) || !FLien) {
    Actualiser();
    return;
  }
  TParametresConnexionControleur p = FLien->Client().GetParametresConnexion();
  p.RechercheUdp = AUdp;
  FLien->Client().SetParametresConnexion(p);
  Enregistrer();
  Actualiser();
}

void TFicheParametresServeur::PanelSaisiePortClick(int ATag) {
  if (!FLien) return;
  TKvbsSkinEdit* champ = ATag == 1 ? PanelSaisiePortUDP : PanelSaisiePortTCP;
  TParametresConnexionControleur p = FLien->Client().GetParametresConnexion();
  QString texte = QString::fromStdString(ATag == 1 ? p.PortUdp : p.PortTcp);
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  if (!SaisirPortDansRectangle(texte, ATag == 1 ? TypeDefinitionProtocole::UDP : TypeDefinitionProtocole::TCP, this,
                               champ->geometry(), false, &touche)) {
    Actualiser();
    return;
  }
  (ATag == 1 ? p.PortUdp : p.PortTcp) = texte.toStdString();
  FLien->Client().SetParametresConnexion(p);
  Enregistrer();
  champ->setText(texte);
  if (ToucheContinuer(touche) && BtnConnecter->isVisible()) {
    BtnConnecter->setFocus();
  } else {
    setFocus();
  }
}

void TFicheParametresServeur::PanelSaisieAdresseIPClick() {
  if (TerminerSaisieEnCours(false) || !FLien) return;
  TParametresConnexionControleur p = FLien->Client().GetParametresConnexion();
  QString texte = QString::fromStdString(p.Adresse);
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  if (!SaisirTexteDansRectangle(this, PanelSaisieAdresseIP->geometry(), 100, nullptr, texte, touche, false,
                                ToucheValidationRetourTabulation, false, true)) {
    Actualiser();
    return;
  }
  const std::optional<std::string> adresse = AdresseIPNormalisee(texte.toStdString());
  if (!adresse) {
    // Kept as typed (a domain name is allowed), not stored.
    AfficherMessageSimple(true, LireChaine(AdressesIP_RS_AdresseInvalide) + " !", {}, GenreMessageInformation,
                          BoutonFermer);
    p.Adresse = texte.toStdString();
    FLien->Client().SetParametresConnexion(p);
    PanelSaisieAdresseIP->setText(QString::fromStdString(FLien->Client().GetParametresConnexion().Adresse));
    return;
  }
  p.Adresse = *adresse;
  FLien->Client().SetParametresConnexion(p);
  PanelSaisieAdresseIP->setText(QString::fromStdString(*adresse));
  Enregistrer();
  if (ToucheContinuer(touche)) PanelSaisiePortClick(2);
}

void TFicheParametresServeur::BtnDefautClick() {
  if (TerminerSaisieEnCours(false) || !FLien) return;
  // The link's defaults for the mode, the address and the ports; the data server's identity stays.
  TParametresConnexionControleur p = FLien->Client().GetParametresConnexion();
  const TParametresConnexionControleur defaut;
  p.RechercheUdp = defaut.RechercheUdp;
  p.Adresse = defaut.Adresse;
  p.PortTcp = defaut.PortTcp;
  p.PortUdp = defaut.PortUdp;
  FLien->Client().SetParametresConnexion(p);
  Enregistrer();
  Actualiser();
}

void TFicheParametresServeur::BtnConnecterClick() {
  if (TerminerSaisieEnCours(false) || !FMachine) return;
  FMachine->SetSuspendreDemande(false);
  const bool tcp = FLien && FLien->Client().EstActif();
  if (tcp) {
    const bool permis = ControleAcces ? ControleAcces()
                        : TFormServeurPrincipal::Instance()
                            ? TFormServeurPrincipal::Instance()->ControlerAcces(false, {}, false, false)
                            : true;
    if (!permis) return;
  }
  FMachine->SetEtat(tcp || (FLien && FLien->Client().EstUdpActif()) ? EHS_SuspendreRecherche
                                                                    : EHS_DeconnecteDuControleur);
  Actualiser();
}

}  // namespace korvo
