#include "ServeurGraphique/Ecrans/FrameZK_ParametresPublicationServeurSecondaire.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <functional>

#include "Librairies/DialoguesKorvo/I_Saisies.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/DialoguesKorvo/Saisies.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/ReseauKorvo/UrlPubliquePublication.h"
#include "ServeurGraphique/Demarrage/I_UtilisateurConnecte.h"
#include "ServeurGraphique/Ecrans/AdresseEcoutePublication.h"
#include "ServeurGraphique/Ecrans/ContenuAffAdresseIP.h"
#include "ServeurGraphique/Ecrans/PanelListeAdressesIP.h"
#include "ServeurGraphique/Ecrans/ReglesPublication.h"
#include "ServeurGraphique/Ecrans/SaisiePort.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/ServicesBaseUtilisateurs.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"

namespace korvo {

namespace {

QString Texte(const TChaineRessource& AChaine) { return QString::fromStdString(LireChaine(AChaine)); }

// One call of the secondary-server service; a refusal (or no service) leaves a journal line and answers false.
bool Appel(const char* AAction, const std::function<void(IServiceServeurSecondaire&)>& AAppel) {
  try {
    TRef<IServiceServeurSecondaire> service = GetServiceServeurSecondaire();
    if (!service) {
      JournaliserEchec("Application", AAction, "service des serveurs secondaires indisponible");
      return false;
    }
    AAppel(*service);
    return true;
  } catch (...) {
    JournaliserExceptionCourante("Application", AAction);
    return false;
  }
}

void Etat(QWidget* AControle, const TEtatChamp& AEtat) {
  AControle->setEnabled(AEtat.Actif);
  if (auto* edit = dynamic_cast<TKvbsSkinEdit*>(AControle)) edit->setProperty("LectureSeule", AEtat.LectureSeule);
}

bool LectureSeule(const TKvbsSkinEdit* AEdit) { return AEdit->property("LectureSeule").toBool(); }

}  // namespace

TFrameParametresPublicationServeurSecondaire::TFrameParametresPublicationServeurSecondaire(QWidget* AOwner)
    : TKvSkinFrame(AOwner), FZones({30, 134, 360}, {104, 226, 70}) {}

bool TFrameParametresPublicationServeurSecondaire::ConstruireFiche() {
  setObjectName(QStringLiteral("FrameParametresPublicationServeurSecondaire"));
  resize(640, 330);
  auto label = [this](const QString& ATexte, int AX, int AY, int AL = 110) {
    auto* l = new QLabel(ATexte, this);
    l->setGeometry(AX, AY, AL, 20);
    return l;
  };
  auto edit = [this](const char* ANom, int AX, int AY, int AL) {
    auto* e = new TKvbsSkinEdit(this);
    e->setObjectName(QString::fromLatin1(ANom));
    e->setReadOnly(true);
    e->setGeometry(AX, AY, AL, 20);
    e->installEventFilter(this);
    return e;
  };
  auto radio = [this](const char* ANom, const QString& ACaption, int AX, int AY, int AL) {
    auto* r = new TKvSkinRadioButton(this);
    r->setObjectName(QString::fromLatin1(ANom));
    r->SetCaption(ACaption);
    r->setGeometry(AX, AY, AL, 20);
    return r;
  };
  LabelTitreConfiguration = label({}, 8, 4, 400);
  QFont gras = LabelTitreConfiguration->font();
  gras.setBold(true);
  LabelTitreConfiguration->setFont(gras);
  // One card.
  const int avantUne = static_cast<int>(children().size());
  RBUneCarteReseau = radio("RBUneCarteReseau", {}, 12, 30, 420);
  LabelUneCarteReseau = label({}, 30, 30, 420);
  label(Texte(PublicationServeurSecondaire_RS_ChoixProtocole), 30, 54, 130);
  RB1CRHTTP = radio("RB1CRHTTP", QStringLiteral("HTTP"), 165, 54, 70);
  RB1CRHTTPS = radio("RB1CRHTTPS", QStringLiteral("HTTPS"), 240, 54, 80);
  label(Texte(PublicationServeurSecondaire_RS_AdresseIP), 30, 78);
  Edit1CRAdresseIP = edit("Edit1CRAdresseIP", 145, 78, 200);
  label(Texte(PublicationServeurSecondaire_RS_Nom), 360, 78, 50);
  Edit1CRNom = edit("Edit1CRNom", 410, 78, 200);
  label(Texte(PublicationServeurSecondaire_RS_PortEcoute), 30, 102);
  Edit1CRPort = edit("Edit1CRPort", 145, 102, 90);
  label(Texte(PublicationServeurSecondaire_RS_Racine), 360, 102, 50);
  Edit1CRPrefixe = edit("Edit1CRPrefixe", 410, 102, 200);
  // Several cards.
  const int avantPlusieurs = static_cast<int>(children().size());
  RBPlusieursCartesReseau = radio("RBPlusieursCartesReseau", {}, 12, 134, 420);
  LabelPlusieursCartesReseau = label({}, 30, 134, 420);
  label(Texte(PublicationServeurSecondaire_RS_ChoixProtocole), 30, 158, 130);
  RBPCRHTTP = radio("RBPCRHTTP", QStringLiteral("HTTP"), 165, 158, 70);
  RBPCRHTTPS = radio("RBPCRHTTPS", QStringLiteral("HTTPS"), 240, 158, 80);
  label(Texte(PublicationServeurSecondaire_RS_Nom), 30, 182);
  EditPCRNom = edit("EditPCRNom", 145, 182, 200);
  RBPCRToutesLesAdresses = radio("RBPCRToutesLesAdresses", QStringLiteral("Toutes les adresses"), 360, 182, 200);
  RBPCRUniquementAdresse = radio("RBPCRUniquementAdresse", QStringLiteral("Uniquement l'adresse :"), 360, 206, 170);
  // The radio buttons share the frame: the card choice, each card's protocol and the listen address are four
  // groups.
  for (TKvSkinRadioButton* r : {RB1CRHTTP, RB1CRHTTPS}) r->SetGroupeIndex(1);
  for (TKvSkinRadioButton* r : {RBPCRHTTP, RBPCRHTTPS}) r->SetGroupeIndex(2);
  for (TKvSkinRadioButton* r : {RBPCRToutesLesAdresses, RBPCRUniquementAdresse}) r->SetGroupeIndex(3);
  CBPCRUniquementAdresse = new TKvbsSkinComboBox(this);
  CBPCRUniquementAdresse->setObjectName(QStringLiteral("CBPCRUniquementAdresse"));
  CBPCRUniquementAdresse->setGeometry(530, 206, 100, 20);
  FAdresseEcoute = {RBPCRToutesLesAdresses, RBPCRUniquementAdresse, CBPCRUniquementAdresse};
  label(Texte(PublicationServeurSecondaire_RS_PortEcoute), 30, 206);
  EditPCRPortEcoute = edit("EditPCRPortEcoute", 145, 206, 90);
  label(Texte(PublicationServeurSecondaire_RS_Racine), 30, 230);
  EditPCRPrefixe = edit("EditPCRPrefixe", 145, 230, 200);
  label(Texte(ContenuAffAdresseIP_RS_Titre) + QStringLiteral(" :"), 30, 254);
  PanelPCRListe = new TPanelListeAdressesIP(this);
  PanelPCRListe->setGeometry(145, 254, 224, 96);
  const int apresPlusieurs = static_cast<int>(children().size());
  for (int i = avantUne; i < apresPlusieurs; ++i)
    if (auto* w = qobject_cast<QWidget*>(children().at(i)))
      (i < avantPlusieurs ? FZoneUneCarte : FZonePlusieursCartes).push_back(w);
  // Outside access.
  label(Texte(PublicationServeurSecondaire_RS_AdressePublique), 8, 360, 300)->setFont(gras);
  LabelUrlPublique = label({}, 12, 382, 300);
  EditURLServeurExterne = edit("EditURLServeurExterne", 12, 402, 500);
  for (int i = avantUne; i < static_cast<int>(children().size()); ++i)
    if (auto* w = qobject_cast<QWidget*>(children().at(i)))
      FZones.Ajouter(w, i < avantPlusieurs ? 0 : i < apresPlusieurs ? 1 : 2);
  resize(640, 430);

  RB1CRHTTPS->OnClick = [this](QWidget*) { ProtocoleClick(true); };
  RBPCRHTTPS->OnClick = [this](QWidget*) { ProtocoleClick(true); };
  RB1CRHTTP->OnClick = [this](QWidget*) { ProtocoleClick(false); };
  RBPCRHTTP->OnClick = [this](QWidget*) { ProtocoleClick(false); };
  RBUneCarteReseau->OnClick = [this](QWidget*) { RBUneCarteReseauClick(); };
  RBPlusieursCartesReseau->OnClick = [this](QWidget*) { RBPlusieursCartesReseauClick(); };
  RBPCRToutesLesAdresses->OnClick = [this](QWidget*) { RBAdresseEcouteClick(false); };
  RBPCRUniquementAdresse->OnClick = [this](QWidget*) { RBAdresseEcouteClick(true); };
  connect(CBPCRUniquementAdresse, QOverload<int>::of(&QComboBox::activated), this,
          [this](int) { CBPCRUniquementAdresseChange(); });
  return true;
}

bool TFrameParametresPublicationServeurSecondaire::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AEvent->type() == QEvent::MouseButtonPress) {
    auto* e = dynamic_cast<TKvbsSkinEdit*>(AObjet);
    if (e && e->isEnabled() && (e == Edit1CRPort || e == EditPCRPortEcoute)) {
      EditPortClick(e);
      return true;
    }
    if (e && e->isEnabled()) {
      EditTexteClick(e);
      return true;
    }
  }
  return TKvSkinFrame::eventFilter(AObjet, AEvent);
}

bool TFrameParametresPublicationServeurSecondaire::Lire(TypeServeurSecondaire& AServeur) const {
  TXiServeurSecondaire* table = GetXiServeurSecondaire();
  return table && table->LireSiExiste(FServeur, AServeur);
}

void TFrameParametresPublicationServeurSecondaire::SortieSiEnSaisie() { TerminerSaisieEnCours(false); }

void TFrameParametresPublicationServeurSecondaire::Afficher(uint32_t AServeurSecondaire, TypeEtatServeur AEtat, bool) {
  // 1. The record and who administers it.
  const bool change = AServeurSecondaire != FServeur;
  FServeur = AServeurSecondaire;
  FEtat = AEtat;
  TypeServeurSecondaire s;
  if (!Lire(s)) throw Exception(Format("Serveur secondaire %d inexistant", {AServeurSecondaire}));
  const TypeParametresPublication& p = s.ParametresPublication;
  TRef<IUtilisateurConnecte> connecte = GetUtilisateurConnecte();
  TXiAffectationUtilisateur* affectations = GetXiAffectationUtilisateur();
  const bool administrateur = connecte && affectations &&
                              affectations->EstAdministrateur(connecte->GetNumeroUtilisateur(), s.NumeroServeurDonnees);
  FAdministrateur = administrateur;
  const bool lance = AEtat == ES_Lance || AEtat == ES_EnService;
  const bool enService = AEtat == ES_EnService;

  // 2. The texts and the protocol.
  LabelTitreConfiguration->setText(
      QString::fromStdString(TitreConfigurationServeurSecondaire(s.Genre == GSS_ServeurHttp)));
  const QString uneCarte = QString::fromStdString(Format(PublicationServeurSecondaire_RS_UneCarte, {s.NomPublie}));
  const QString plusieurs =
      QString::fromStdString(Format(PublicationServeurSecondaire_RS_PlusieursCartes, {s.NomPublie}));
  RBUneCarteReseau->SetCaption(uneCarte);
  LabelUneCarteReseau->setText(uneCarte);
  RBPlusieursCartesReseau->SetCaption(plusieurs);
  LabelPlusieursCartesReseau->setText(plusieurs);
  LabelUrlPublique->setText(QString::fromStdString(Format(PublicationServeurSecondaire_RS_UrlPublique, {s.NomPublie})));
  for (TKvSkinRadioButton* r : {RB1CRHTTPS, RBPCRHTTPS}) r->SetCheckedSansEvenement(p.Chiffre);
  for (TKvSkinRadioButton* r : {RB1CRHTTP, RBPCRHTTP}) r->SetCheckedSansEvenement(!p.Chiffre);

  // 3-4. The card areas (by the record's addresses) and, for another server, the card button.
  const TPanneauxCartes panneaux = PanneauxCartes(lance, p.AdressesIPLocale.size());
  for (QWidget* w : FZoneUneCarte) w->setVisible(panneaux.UneCarte);
  for (QWidget* w : FZonePlusieursCartes) w->setVisible(panneaux.PlusieursCartes);
  LabelUneCarteReseau->setVisible(panneaux.Labels && panneaux.UneCarte);
  LabelPlusieursCartesReseau->setVisible(panneaux.Labels && panneaux.PlusieursCartes);
  RBUneCarteReseau->setVisible(panneaux.Radios);
  RBPlusieursCartesReseau->setVisible(panneaux.Radios);
  if (change) {
    RBUneCarteReseau->SetCheckedSansEvenement(p.AdressesIPLocale.size() < 2);
    RBPlusieursCartesReseau->SetCheckedSansEvenement(p.AdressesIPLocale.size() > 1);
  }
  const bool une = panneaux.UneCarte && !(RBUneCarteReseau->isVisibleTo(this) && !RBUneCarteReseau->Checked());

  // 5-6. The fields.
  Edit1CRAdresseIP->clear();
  RafraichirUrl();
  CBPCRUniquementAdresse->clear();
  if (!une) {
    EditPCRNom->setText(QString::fromStdString(p.NomMachineLocal));
    EditPCRPortEcoute->setText(QString::fromStdString(p.PortTcpEcoute));
    EditPCRPrefixe->setText(QString::fromStdString(p.Racine));
    for (TKvbsSkinEdit* e : {Edit1CRNom, Edit1CRPort, Edit1CRPrefixe}) e->clear();
  } else {
    Edit1CRPort->setText(QString::fromStdString(p.PortTcpEcoute));
    Edit1CRNom->setText(QString::fromStdString(p.NomMachineLocal));
    Edit1CRPrefixe->setText(QString::fromStdString(p.Racine));
    if (!p.AdressesIPLocale.empty()) Edit1CRAdresseIP->setText(QString::fromStdString(p.AdressesIPLocale.front()));
    for (TKvbsSkinEdit* e : {EditPCRNom, EditPCRPortEcoute, EditPCRPrefixe}) e->clear();
  }
  RBPCRToutesLesAdresses->SetCheckedSansEvenement(p.AdresseIPEcoute.empty());
  RBPCRUniquementAdresse->SetCheckedSansEvenement(!p.AdresseIPEcoute.empty());

  // 7. Enabled and read-only states.
  TSituationPublication situation;
  situation.Administrateur = administrateur;
  situation.UneCarte = une;
  situation.PlusieursCartes = !une;
  situation.Lance = lance;
  situation.EnService = enService;
  situation.NombreAdresses = p.AdressesIPLocale.size();
  situation.UniquementCoche = RBPCRUniquementAdresse->Checked();
  situation.UneCarteVisibleEtCochee = RBUneCarteReseau->isVisibleTo(this) && RBUneCarteReseau->Checked();
  const TEtatsControlesPublication e = EtatsControlesServeurSecondaire(situation);
  Etat(Edit1CRAdresseIP, e.AdresseUneCarte);
  Etat(Edit1CRNom, e.NomUneCarte);
  Etat(Edit1CRPort, e.PortUneCarte);
  Etat(Edit1CRPrefixe, e.RacineUneCarte);
  Etat(EditPCRNom, e.NomPlusieurs);
  Etat(EditPCRPortEcoute, e.PortPlusieurs);
  Etat(EditPCRPrefixe, e.RacinePlusieurs);
  Etat(EditURLServeurExterne, e.AdressePublique);
  RB1CRHTTP->setEnabled(e.ProtocolesUneCarte);
  RB1CRHTTPS->setEnabled(e.ProtocolesUneCarte);
  RBPCRHTTP->setEnabled(e.ProtocolesPlusieurs);
  RBPCRHTTPS->setEnabled(e.ProtocolesPlusieurs);
  RBPCRUniquementAdresse->setEnabled(e.Uniquement);
  RBPCRToutesLesAdresses->setEnabled(e.Toutes);
  CBPCRUniquementAdresse->setEnabled(e.Combo);
  RBUneCarteReseau->setEnabled(e.RadiosCartes);
  RBPlusieursCartesReseau->setEnabled(e.RadiosCartes);
  // 8. The combo again, the host-address list (read-only once launched).
  RemplirCombo();
  PanelPCRListe->setEnabled(e.ListeAdresses);
  PanelPCRListe->Attacher(0, FServeur, lance);
  Placer();
}

void TFrameParametresPublicationServeurSecondaire::Placer() {
  if (!EditURLServeurExterne) return;
  const int hauteur = FZones.Empiler(Edit1CRPort->isVisibleTo(this), EditPCRPortEcoute->isVisibleTo(this));
  TZonesPublication::Borner(EditURLServeurExterne, TZonesPublication::kLargeurLongue, this);
  for (QWidget* w :
       std::initializer_list<QWidget*>{Edit1CRAdresseIP, Edit1CRNom, Edit1CRPrefixe, EditPCRNom, EditPCRPrefixe})
    TZonesPublication::Borner(w, 200, this);
  TZonesPublication::Borner(CBPCRUniquementAdresse, 100, this);
  if (hauteur != height()) resize(width(), hauteur);
}

void TFrameParametresPublicationServeurSecondaire::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFrame::resizeEvent(AEvent);
  Placer();
}

void TFrameParametresPublicationServeurSecondaire::RemplirCombo() {
  CBPCRUniquementAdresse->clear();
  TypeServeurSecondaire s;
  if (Lire(s) && RBPlusieursCartesReseau->Checked()) {
    FAdresseEcoute.Remplir(s.ParametresPublication.AdressesIPLocale, s.ParametresPublication.AdresseIPEcoute);
  }
  if (CBPCRUniquementAdresse->count() <= 1) RBPCRToutesLesAdresses->SetChecked(true);
}

void TFrameParametresPublicationServeurSecondaire::RBAdresseEcouteClick(bool AUniquement) {
  FAdresseEcoute.Basculer(AUniquement, FEtat == ES_EnService);
  // The buttons are off for a user who does not administer the server; the combo's filling still sets them.
  if (FCorrection || !FAdministrateur) return;
  TypeServeurSecondaire s;
  if (!Lire(s)) return;
  const std::string adresse = FAdresseEcoute.AdresseChoisie(AUniquement, s.ParametresPublication.AdressesIPLocale);
  // Nothing to send when the record already says so (the combo's filling checks "Toutes les adresses").
  if (adresse == s.ParametresPublication.AdresseIPEcoute) return;
  // Refused: the other choice back, through its ordinary setter, without sending it again.
  EnvoyerAdresseEcoute(adresse, AUniquement ? RBPCRToutesLesAdresses : RBPCRUniquementAdresse);
}

void TFrameParametresPublicationServeurSecondaire::CBPCRUniquementAdresseChange() {
  TypeServeurSecondaire s;
  if (Lire(s)) EnvoyerAdresseEcoute(CBPCRUniquementAdresse->currentText().toStdString(), RBPCRToutesLesAdresses);
}

void TFrameParametresPublicationServeurSecondaire::EnvoyerAdresseEcoute(const std::string& AAdresse,
                                                                        TKvSkinRadioButton* ASiRefus) {
  const uint32_t n = FServeur;
  if (!Appel("Modification de l'adresse d'écoute",
             [&](IServiceServeurSecondaire& ASs) { ASs.ModifierAdresseIpEcouteDonnees(n, AAdresse); })) {
    AfficherMessageSimple(true, LireChaine(PublicationServeurSecondaire_RS_AdresseImpossible),
                          LireChaine(PublicationServeurSecondaire_RS_ModificationImpossible), GenreMessageInformation,
                          BoutonFermer);
    FCorrection = true;
    ASiRefus->SetChecked(true);
    FCorrection = false;
  }
  RafraichirUrl();
}

void TFrameParametresPublicationServeurSecondaire::RBPlusieursCartesReseauClick() {
  TypeServeurSecondaire s;
  if (!Lire(s)) throw Exception(Format("Serveur secondaire %d inexistant", {FServeur}));
  const TypeParametresPublication& p = s.ParametresPublication;
  const bool actif = FEtat != ES_EnService;
  RBUneCarteReseau->SetCheckedSansEvenement(false);
  EditPCRNom->setText(QString::fromStdString(p.NomMachineLocal));
  EditPCRPortEcoute->setText(QString::fromStdString(p.PortTcpEcoute));
  EditPCRPrefixe->setText(QString::fromStdString(p.Racine));
  for (QWidget* w : std::initializer_list<QWidget*>{EditPCRNom, EditPCRPortEcoute, EditPCRPrefixe, RBPCRHTTP,
                                                    RBPCRHTTPS, RBPCRToutesLesAdresses})
    w->setEnabled(actif);
  RBPCRUniquementAdresse->setEnabled(actif && p.AdressesIPLocale.size() > 1);
  for (TKvbsSkinEdit* e : {Edit1CRAdresseIP, Edit1CRNom, Edit1CRPort, Edit1CRPrefixe}) {
    e->clear();
    e->setEnabled(false);
  }
  RB1CRHTTP->setEnabled(false);
  RB1CRHTTPS->setEnabled(false);
  RemplirCombo();
  if (p.AdresseIPEcoute.empty()) RBPCRToutesLesAdresses->SetChecked(true);
  CBPCRUniquementAdresse->setEnabled(RBPCRUniquementAdresse->Checked() && actif);
  PanelPCRListe->setEnabled(true);
  PanelPCRListe->Attacher(0, FServeur, Lance());
}

void TFrameParametresPublicationServeurSecondaire::RBUneCarteReseauClick() {
  RBPlusieursCartesReseau->SetCheckedSansEvenement(false);
  for (TKvbsSkinEdit* e : {EditPCRNom, EditPCRPortEcoute, EditPCRPrefixe}) {
    e->clear();
    e->setEnabled(false);
  }
  for (QWidget* w :
       std::initializer_list<QWidget*>{RBPCRHTTP, RBPCRHTTPS, RBPCRToutesLesAdresses, RBPCRUniquementAdresse})
    w->setEnabled(false);
  CBPCRUniquementAdresse->clear();
  CBPCRUniquementAdresse->setEnabled(false);
  const bool actif = FEtat != ES_EnService;
  for (QWidget* w : std::initializer_list<QWidget*>{Edit1CRAdresseIP, Edit1CRNom, Edit1CRPort, Edit1CRPrefixe,
                                                    RB1CRHTTP, RB1CRHTTPS})
    w->setEnabled(actif);
  PanelPCRListe->setEnabled(false);
  TypeServeurSecondaire s;
  if (!Lire(s)) return;
  const TypeParametresPublication& p = s.ParametresPublication;
  Edit1CRNom->setText(QString::fromStdString(p.NomMachineLocal));
  Edit1CRPort->setText(QString::fromStdString(p.PortTcpEcoute));
  Edit1CRPrefixe->setText(QString::fromStdString(p.Racine));
  if (!p.AdressesIPLocale.empty()) {
    // Only the first address stays, listened to on every address.
    const std::string premiere = p.AdressesIPLocale.front();
    const uint32_t n = FServeur;
    std::ignore = Appel("Adresse d'écoute effacée",
                        [&](IServiceServeurSecondaire& ASs) { ASs.ModifierAdresseIpEcouteDonnees(n, {}); });
    std::ignore = Appel("Adresses du poste réduites à la première",
                        [&](IServiceServeurSecondaire& ASs) { ASs.ModifierAdressesIpLocalesDonnees(n, {premiere}); });
    Edit1CRAdresseIP->setText(QString::fromStdString(premiere));
  }
  RafraichirUrl();
}

void TFrameParametresPublicationServeurSecondaire::RafraichirUrl() {
  TypeServeurSecondaire s;
  std::string url;
  if (Lire(s)) {
    try {
      url = UrlPubliquePublication(s.ParametresPublication);
    } catch (const std::exception& e) {
      IgnorerException(e, "URL publique non composable : le champ reste vide");
    }
  }
  EditURLServeurExterne->setText(QString::fromStdString(url));
}

void TFrameParametresPublicationServeurSecondaire::ProtocoleClick(bool AChiffre) {
  TypeServeurSecondaire s;
  if (!Lire(s)) return;
  const uint32_t n = FServeur;
  if (const std::optional<std::string> port =
          PortApresChangementProtocole(s.ParametresPublication.PortTcpEcoute, AChiffre)) {
    if (Appel("Changement du port avec le protocole",
              [&](IServiceServeurSecondaire& ASs) { ASs.ModifierPortTcpEcouteDonnees(n, *port); })) {
      Edit1CRPort->setText(QString::fromStdString(*port));
      EditPCRPortEcoute->setText(QString::fromStdString(*port));
    }
  }
  std::ignore =
      Appel("Changement du protocole", [&](IServiceServeurSecondaire& ASs) { ASs.ModifierChiffre(n, AChiffre); });
  for (TKvSkinRadioButton* r : {RB1CRHTTPS, RBPCRHTTPS}) r->SetCheckedSansEvenement(AChiffre);
  for (TKvSkinRadioButton* r : {RB1CRHTTP, RBPCRHTTP}) r->SetCheckedSansEvenement(!AChiffre);
  RafraichirUrl();
}

void TFrameParametresPublicationServeurSecondaire::EditTexteClick(TKvbsSkinEdit* AEdit) {
  if (TerminerSaisieEnCours(false) || LectureSeule(AEdit)) return;
  TypeServeurSecondaire s;
  if (!Lire(s)) return;
  const bool racine = AEdit == Edit1CRPrefixe || AEdit == EditPCRPrefixe;
  const bool nom = AEdit == Edit1CRNom || AEdit == EditPCRNom;
  const bool url = AEdit == EditURLServeurExterne;
  const bool adresse = AEdit == Edit1CRAdresseIP;
  if (!racine && !nom && !url && !adresse) return;
  auto valeur = [&](const TypeServeurSecondaire& AServeur) -> std::string {
    const TypeParametresPublication& q = AServeur.ParametresPublication;
    if (racine) return q.Racine;
    if (nom) return q.NomMachineLocal;
    if (url) return q.AdressePublique;
    return q.AdressesIPLocale.empty() ? std::string() : q.AdressesIPLocale.front();
  };
  QString texte = QString::fromStdString(url ? EditURLServeurExterne->text().toStdString() : valeur(s));
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  if (SaisirTexteDansRectangle(this, AEdit->geometry(), 100, nullptr, texte, touche, false, nullptr, false, true)) {
    const uint32_t n = FServeur;
    std::string t = texte.toStdString();
    const TChaineRessource* echec = nullptr;
    if (racine) {
      if (!Appel("Modification de la racine", [&](IServiceServeurSecondaire& ASs) { ASs.ModifierRacine(n, t); }))
        echec = &PublicationServeurSecondaire_RS_RacineImpossible;
    } else if (nom) {
      if (!Appel("Modification du nom du poste",
                 [&](IServiceServeurSecondaire& ASs) { ASs.ModifierNomMachineLocaleDonnees(n, t); }))
        echec = &PublicationServeurSecondaire_RS_NomPosteImpossible;
    } else if (url) {
      if (AdresseIPNormalisee(t)) t = SansBlancs(t);
      if (!Appel("Modification de l'URL publique",
                 [&](IServiceServeurSecondaire& ASs) { ASs.ModifierUrlPubliqueDonnees(n, t); }))
        echec = &PublicationServeurSecondaire_RS_UrlImpossible;
    } else if (!AdresseIPNormalisee(t)) {
      AfficherMessageSimple(true, LireChaine(AdressesIP_RS_AdresseInvalide) + " !", {}, GenreMessageInformation,
                            BoutonFermer);
    } else if (!Appel("Modification de l'adresse du poste", [&](IServiceServeurSecondaire& ASs) {
                 ASs.ModifierAdressesIpLocalesDonnees(n, {SansBlancs(t)});
               })) {
      echec = &PublicationServeurSecondaire_RS_AdresseImpossible;
    }
    if (echec)
      AfficherMessageSimple(true, LireChaine(*echec),
                            LireChaine(PublicationServeurSecondaire_RS_ModificationImpossible), GenreMessageInformation,
                            BoutonFermer);
  }
  if (url) {
    RafraichirUrl();
    return;
  }
  if (Lire(s)) AEdit->setText(QString::fromStdString(valeur(s)));
  if (racine) RafraichirUrl();
}

void TFrameParametresPublicationServeurSecondaire::EditPortClick(TKvbsSkinEdit* AEdit) {
  if (TerminerSaisieEnCours(false) || LectureSeule(AEdit)) return;
  TypeServeurSecondaire s;
  if (!Lire(s)) return;
  QString texte = QString::fromStdString(s.ParametresPublication.PortTcpEcoute);
  // A secondary server takes the reserved ports silently.
  if (SaisirPortDansRectangle(texte, TypeDefinitionProtocole::TCP, this, AEdit->geometry(), true)) {
    const uint32_t n = FServeur;
    const std::string port = texte.toStdString();
    if (!Appel("Modification du port d'écoute",
               [&](IServiceServeurSecondaire& ASs) { ASs.ModifierPortTcpEcouteDonnees(n, port); }))
      AfficherMessageSimple(true, LireChaine(PublicationServeurSecondaire_RS_PortImpossible),
                            LireChaine(PublicationServeurSecondaire_RS_ModificationImpossible), GenreMessageInformation,
                            BoutonFermer);
  }
  if (Lire(s)) AEdit->setText(QString::fromStdString(s.ParametresPublication.PortTcpEcoute));
  RafraichirUrl();
}

}  // namespace korvo
