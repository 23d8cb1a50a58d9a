#include "ServeurGraphique/Ecrans/FrameZK_ParametresPublicationServeurDonnees.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <algorithm>

#include "Librairies/DialoguesKorvo/I_Saisies.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/DialoguesKorvo/Saisies.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "ServeurGraphique/Demarrage/I_UtilisateurConnecte.h"
#include "ServeurGraphique/Ecrans/AdresseEcoutePublication.h"
#include "ServeurGraphique/Ecrans/ContenuAffAdresseIP.h"
#include "ServeurGraphique/Ecrans/FrameZK_ParametresPublicationServeurSecondaire.h"
#include "ServeurGraphique/Ecrans/PanelListeAdressesIP.h"
#include "ServeurGraphique/Ecrans/ReglesPublication.h"
#include "ServeurGraphique/Ecrans/SaisiePort.h"
#include "ServeurGraphique/Ecrans/ZonesPublication.h"
#include "bases/Utilisateurs/AppelsServiceServeurDonnees.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"

namespace korvo {

namespace {

QString Texte(const TChaineRessource& AChaine) { return QString::fromStdString(LireChaine(AChaine)); }

// A guarded call's refusal: its journal line, then its message.
bool Verifier(bool AReussi, const char* AAction, const std::string& AErreur, const TChaineRessource& AMessage) {
  if (AReussi) return true;
  JournaliserEchec("Application", AAction, AErreur.empty() ? std::string("refusé") : AErreur,
                   TGraviteEchec::Avertissement);
  AfficherMessageSimple(true, LireChaine(AMessage), LireChaine(PublicationServeurSecondaire_RS_ModificationImpossible),
                        GenreMessageInformation, BoutonFermer);
  return false;
}

void Etat(QWidget* AControle, const TEtatChamp& AEtat) {
  AControle->setEnabled(AEtat.Actif);
  if (auto* edit = dynamic_cast<TKvbsSkinEdit*>(AControle)) edit->setProperty("LectureSeule", AEtat.LectureSeule);
}

bool LectureSeule(const TKvbsSkinEdit* AEdit) { return AEdit->property("LectureSeule").toBool(); }

}  // namespace

TFrameParametresPublicationServeurDonnees::TFrameParametresPublicationServeurDonnees(QWidget* AOwner)
    : TKvSkinFrame(AOwner),
      AdressesLocales([] { return ListerAdressesIpLocales(); }),
      FZones({60, 140, 340}, {80, 200, 100}) {}

TFrameParametresPublicationServeurDonnees::~TFrameParametresPublicationServeurDonnees() {
  if (EditNomPublication) QObject::disconnect(EditNomPublication, nullptr, this, nullptr);
}

bool TFrameParametresPublicationServeurDonnees::ConstruireFiche() {
  setObjectName(QStringLiteral("FrameParametresPublicationServeurDonnees"));
  resize(640, 330);
  auto label = [this](const QString& ATexte, int AX, int AY, int AL = 110) {
    auto* l = new QLabel(ATexte, this);
    l->setGeometry(AX, AY, AL, 20);
    return l;
  };
  auto edit = [this](const char* ANom, int AX, int AY, int AL, bool AClic = true) {
    auto* e = new TKvbsSkinEdit(this);
    e->setObjectName(QString::fromLatin1(ANom));
    e->setReadOnly(AClic);
    e->setGeometry(AX, AY, AL, 20);
    if (AClic) e->installEventFilter(this);
    return e;
  };
  auto radio = [this](const char* ANom, const QString& ACaption, int AX, int AY, int AL) {
    auto* r = new TKvSkinRadioButton(this);
    r->setObjectName(QString::fromLatin1(ANom));
    r->SetCaption(ACaption);
    r->setGeometry(AX, AY, AL, 20);
    return r;
  };
  const QString adresse = Texte(PublicationServeurSecondaire_RS_AdresseIP);
  const QString nom = Texte(PublicationServeurSecondaire_RS_Nom);
  const QString port = Texte(PublicationServeurSecondaire_RS_PortEcoute);
  label(Texte(PublicationServeurDonnees_RS_NomPublication), 8, 6, 200);
  EditNomPublication = edit("EditNomPublication", 213, 6, 400, false);
  auto* interne = label(Texte(PublicationServeurDonnees_RS_ReseauInterne), 8, 36, 600);
  QFont gras = interne->font();
  gras.setBold(true);
  interne->setFont(gras);
  const int avantUne = static_cast<int>(children().size());
  RBUneCarteReseau = radio("RBUneCarteReseau", {}, 12, 60, 420);
  LabelUneCarteReseau = label({}, 30, 60, 420);
  label(adresse, 30, 84);
  Edit1CRAdresseIP = edit("Edit1CRAdresseIP", 145, 84, 200);
  label(port, 30, 108);
  Edit1CRPort = edit("Edit1CRPort", 145, 108, 90);
  label(nom, 360, 84, 50);
  Edit1CRNom = edit("Edit1CRNom", 410, 84, 200);
  const int avantPlusieurs = static_cast<int>(children().size());
  RBPlusieursCartesReseau = radio("RBPlusieursCartesReseau", {}, 12, 140, 420);
  LabelPlusieursCartesReseau = label({}, 30, 140, 420);
  label(nom, 30, 164);
  EditPCRNom = edit("EditPCRNom", 145, 164, 200);
  label(QStringLiteral("Écouter sur :"), 30, 188);
  RBPCRToutesLesAdresses = radio("RBPCRToutesLesAdresses", QStringLiteral("Toutes les adresses"), 145, 188, 160);
  RBPCRUniquementAdresse = radio("RBPCRUniquementAdresse", QStringLiteral("Uniquement l'adresse :"), 310, 188, 170);
  // The radio buttons share the frame: the card choice and the listen address are two groups.
  for (TKvSkinRadioButton* r : {RBPCRToutesLesAdresses, RBPCRUniquementAdresse}) r->SetGroupeIndex(1);
  CBPCRUniquementAdresse = new TKvbsSkinComboBox(this);
  CBPCRUniquementAdresse->setObjectName(QStringLiteral("CBPCRUniquementAdresse"));
  CBPCRUniquementAdresse->setGeometry(480, 188, 130, 20);
  FAdresseEcoute = {RBPCRToutesLesAdresses, RBPCRUniquementAdresse, CBPCRUniquementAdresse};
  label(port, 30, 212);
  EditPCRPortEcoute = edit("EditPCRPortEcoute", 145, 212, 90);
  label(Texte(ContenuAffAdresseIP_RS_Titre) + QStringLiteral(" :"), 30, 236);
  PanelPCRListe = new TPanelListeAdressesIP(this);
  PanelPCRListe->setGeometry(145, 236, 224, 96);
  const int apresPlusieurs = static_cast<int>(children().size());
  for (int i = avantUne; i < apresPlusieurs; ++i)
    if (auto* w = qobject_cast<QWidget*>(children().at(i)))
      (i < avantPlusieurs ? FZoneUneCarte : FZonePlusieursCartes).push_back(w);
  label(Texte(PublicationServeurDonnees_RS_AccesExterieur), 8, 340, 600)->setFont(gras);
  LabelAdressePublique = label({}, 12, 364, 500);
  EditURLServeurExterne = edit("EditURLServeurExterne", 12, 386, 500);
  label(port, 12, 410);
  EditTCPServeurExterne = edit("EditTCPServeurExterne", 127, 410, 90);
  for (int i = avantUne; i < static_cast<int>(children().size()); ++i)
    if (auto* w = qobject_cast<QWidget*>(children().at(i))) {
      FZones.Ajouter(w, i < avantPlusieurs ? 0 : i < apresPlusieurs ? 1 : 2);
    }
  EditNomPublication->installEventFilter(this);
  resize(640, 440);

  connect(EditNomPublication, &QLineEdit::editingFinished, this, [this] { EditNomPublicationExit(); });
  RBUneCarteReseau->OnClick = [this](QWidget*) { RBUneCarteReseauClick(); };
  RBPlusieursCartesReseau->OnClick = [this](QWidget*) { RBPlusieursCartesReseauClick(); };
  RBPCRToutesLesAdresses->OnClick = [this](QWidget*) { RBAdresseEcouteClick(false); };
  RBPCRUniquementAdresse->OnClick = [this](QWidget*) { RBAdresseEcouteClick(true); };
  connect(CBPCRUniquementAdresse, QOverload<int>::of(&QComboBox::activated), this,
          [this](int) { CBPCRUniquementAdresseChange(); });
  return true;
}

bool TFrameParametresPublicationServeurDonnees::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AObjet == EditNomPublication && AEvent->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(AEvent)->key();
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
      QWidget* suite = SuiteNomPublication();
      suite->setFocus();
      // The frame itself takes no focus: the name's exit runs all the same.
      if (suite == this) EditNomPublicationExit();
      return true;
    }
  }
  if (AEvent->type() == QEvent::MouseButtonPress) {
    auto* e = dynamic_cast<TKvbsSkinEdit*>(AObjet);
    if (e && e->isEnabled() && (e == Edit1CRPort || e == EditPCRPortEcoute || e == EditTCPServeurExterne)) {
      EditPortClick(e);
      return true;
    }
    if (e && e->isEnabled() &&
        (e == Edit1CRNom || e == EditPCRNom || e == EditURLServeurExterne || e == Edit1CRAdresseIP)) {
      EditTexteClick(e);
      return true;
    }
  }
  return TKvSkinFrame::eventFilter(AObjet, AEvent);
}

QWidget* TFrameParametresPublicationServeurDonnees::SuiteNomPublication() const {
  auto modifiable = [](TKvbsSkinEdit* AEdit) { return AEdit->isEnabled() && !LectureSeule(AEdit); };
  QWidget* moi = const_cast<TFrameParametresPublicationServeurDonnees*>(this);
  if (Edit1CRPort->isVisibleTo(this) && FUneCarte) {
    if (!LectureSeule(Edit1CRAdresseIP) && Edit1CRAdresseIP->isEnabled()) return Edit1CRAdresseIP;
    return Edit1CRPort->isEnabled() ? static_cast<QWidget*>(Edit1CRPort) : moi;
  }
  if (EditPCRPortEcoute->isVisibleTo(this) && !FUneCarte) {
    if (modifiable(EditPCRNom)) return EditPCRNom;
    return modifiable(EditPCRPortEcoute) ? static_cast<QWidget*>(EditPCRPortEcoute) : moi;
  }
  return EditURLServeurExterne->isVisibleTo(this) && EditURLServeurExterne->isEnabled()
             ? static_cast<QWidget*>(EditURLServeurExterne)
             : moi;
}

void TFrameParametresPublicationServeurDonnees::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFrame::resizeEvent(AEvent);
  Placer();
}

void TFrameParametresPublicationServeurDonnees::Placer() {
  if (!EditNomPublication) return;
  // The internal network takes the height of its visible areas; the outside access follows.
  const int hauteur = FZones.Empiler(Edit1CRPort->isVisibleTo(this), EditPCRPortEcoute->isVisibleTo(this));
  TZonesPublication::Borner(EditNomPublication, TZonesPublication::kLargeurLongue, this);
  TZonesPublication::Borner(EditURLServeurExterne, TZonesPublication::kLargeurLongue, this);
  for (QWidget* w : std::initializer_list<QWidget*>{Edit1CRAdresseIP, Edit1CRNom, EditPCRNom, CBPCRUniquementAdresse})
    TZonesPublication::Borner(w, w == CBPCRUniquementAdresse ? 130 : 200, this);
  if (hauteur != height()) resize(width(), hauteur);
}

bool TFrameParametresPublicationServeurDonnees::Lire(TypeServeurDonnees& AServeur) const {
  TXiServeurDonnees* table = GetXiServeurDonnees();
  return table && table->LireSiExiste(FServeur, AServeur);
}

void TFrameParametresPublicationServeurDonnees::SortieSiEnSaisie() { TerminerSaisieEnCours(false); }

void TFrameParametresPublicationServeurDonnees::Afficher(uint32_t AServeurDonnees, TypeEtatServeur AEtat) {
  // 1. Who administers it; the data server and its state kept.
  TRef<IUtilisateurConnecte> connecte = GetUtilisateurConnecte();
  TXiAffectationUtilisateur* affectations = GetXiAffectationUtilisateur();
  const bool administrateur =
      connecte && affectations && affectations->EstAdministrateur(connecte->GetNumeroUtilisateur(), AServeurDonnees);
  const bool change = AServeurDonnees != FServeur;
  FServeur = AServeurDonnees;
  FEtat = AEtat;
  FAdministrateur = administrateur;
  // 2. The record and its name in the texts.
  TypeServeurDonnees s;
  if (!Lire(s)) throw Exception(Format("Serveur de données %d inexistant", {AServeurDonnees}));
  const TypeParametresPublication& p = s.ParametresPublication;
  const QString uneCarte = QString::fromStdString(Format(PublicationServeurSecondaire_RS_UneCarte, {s.NomSysteme}));
  const QString plusieurs =
      QString::fromStdString(Format(PublicationServeurSecondaire_RS_PlusieursCartes, {s.NomSysteme}));
  RBUneCarteReseau->SetCaption(uneCarte);
  LabelUneCarteReseau->setText(uneCarte);
  RBPlusieursCartesReseau->SetCaption(plusieurs);
  LabelPlusieursCartesReseau->setText(plusieurs);
  LabelAdressePublique->setText(Texte(PublicationServeurDonnees_RS_AdressePubliqueDe) + QStringLiteral(" \"") +
                                QString::fromStdString(s.NomSysteme) + QStringLiteral("\""));
  // 3. The card areas, by this machine's addresses once launched.
  const bool lance = AEtat == ES_Lance || AEtat == ES_EnService;
  const bool enService = AEtat == ES_EnService;
  const TPanneauxCartes panneaux = PanneauxCartes(lance, lance ? AdressesLocales().size() : 0);
  for (QWidget* w : FZoneUneCarte) w->setVisible(panneaux.UneCarte);
  for (QWidget* w : FZonePlusieursCartes) w->setVisible(panneaux.PlusieursCartes);
  LabelUneCarteReseau->setVisible(panneaux.Labels && panneaux.UneCarte);
  LabelPlusieursCartesReseau->setVisible(panneaux.Labels && panneaux.PlusieursCartes);
  RBUneCarteReseau->setVisible(panneaux.Radios);
  RBPlusieursCartesReseau->setVisible(panneaux.Radios);
  // 4. For another data server, the card button by the record's addresses.
  if (change) {
    RBUneCarteReseau->SetCheckedSansEvenement(p.AdressesIPLocale.size() < 2);
    RBPlusieursCartesReseau->SetCheckedSansEvenement(p.AdressesIPLocale.size() > 1);
  }
  const bool une = panneaux.Radios ? RBUneCarteReseau->Checked() : panneaux.UneCarte;
  FUneCarte = une;
  // 5-6. The fields.
  EditNomPublication->setText(QString::fromStdString(s.NomPublie));
  EditURLServeurExterne->setText(QString::fromStdString(p.AdressePublique));
  EditTCPServeurExterne->setText(QString::fromStdString(p.PortTcpPublic));
  if (une) {
    Edit1CRAdresseIP->setText(p.AdressesIPLocale.empty() ? QString()
                                                         : QString::fromStdString(p.AdressesIPLocale.front()));
    Edit1CRPort->setText(QString::fromStdString(p.PortTcpEcoute));
    Edit1CRNom->setText(QString::fromStdString(p.NomMachineLocal));
    EditPCRNom->clear();
    EditPCRPortEcoute->clear();
  } else {
    for (TKvbsSkinEdit* e : {Edit1CRAdresseIP, Edit1CRPort, Edit1CRNom}) e->clear();
    EditPCRNom->setText(QString::fromStdString(p.NomMachineLocal));
    EditPCRPortEcoute->setText(QString::fromStdString(p.PortTcpEcoute));
  }
  RBPCRToutesLesAdresses->SetCheckedSansEvenement(p.AdresseIPEcoute.empty());
  RBPCRUniquementAdresse->SetCheckedSansEvenement(!p.AdresseIPEcoute.empty());
  RemplirCombo();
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
  const TEtatsControlesPublication e = EtatsControlesServeurDonnees(situation);
  RBUneCarteReseau->setEnabled(e.RadiosCartes);
  RBPlusieursCartesReseau->setEnabled(e.RadiosCartes);
  Etat(Edit1CRAdresseIP, e.AdresseUneCarte);
  Etat(Edit1CRNom, e.NomUneCarte);
  Etat(Edit1CRPort, e.PortUneCarte);
  Etat(EditPCRNom, e.NomPlusieurs);
  Etat(EditPCRPortEcoute, e.PortPlusieurs);
  RBPCRUniquementAdresse->setEnabled(e.Uniquement);
  RBPCRToutesLesAdresses->setEnabled(e.Toutes);
  CBPCRUniquementAdresse->setEnabled(e.Combo);
  Etat(EditNomPublication, e.NomPublication);
  EditNomPublication->setReadOnly(e.NomPublication.LectureSeule);
  Etat(EditURLServeurExterne, e.AdressePublique);
  Etat(EditTCPServeurExterne, e.PortPublic);
  PanelPCRListe->setEnabled(e.ListeAdresses);
  // 8. The host-address list of this data server, read-only once launched; the areas placed.
  PanelPCRListe->Attacher(FServeur, 0, lance);
  Placer();
}

void TFrameParametresPublicationServeurDonnees::EditNomPublicationExit() {
  TypeServeurDonnees s;
  if (!Lire(s) || !EditNomPublication->isEnabled() || EditNomPublication->isReadOnly()) return;
  std::string nom = EditNomPublication->text().trimmed().toStdString();
  if (nom == s.NomPublie) return;
  if (nom.empty()) {
    JournaliserEchec("Application", "Modification du nom de publication", "nom vide", TGraviteEchec::Avertissement);
    AfficherMessageSimple(true, LireChaine(PublicationServeurDonnees_RS_NomObligatoire),
                          LireChaine(PublicationServeurSecondaire_RS_ModificationImpossible), GenreMessageInformation,
                          BoutonFermer);
  } else {
    std::string erreur;
    Verifier(ModifierNomPublieServeurDonnees(FServeur, nom, &erreur), "Modification du nom de publication", erreur,
             PublicationServeurDonnees_RS_NomNonModifie);
  }
  if (Lire(s)) EditNomPublication->setText(QString::fromStdString(s.NomPublie));
}

void TFrameParametresPublicationServeurDonnees::EditPortClick(TKvbsSkinEdit* AEdit) {
  if (TerminerSaisieEnCours(false) || LectureSeule(AEdit)) return;
  TypeServeurDonnees s;
  if (!Lire(s)) return;
  const bool publique = AEdit == EditTCPServeurExterne;
  QString texte =
      QString::fromStdString(publique ? s.ParametresPublication.PortTcpPublic : s.ParametresPublication.PortTcpEcoute);
  if (SaisirPortDansRectangle(texte, TypeDefinitionProtocole::TCP, this, AEdit->geometry(), false)) {
    std::string erreur;
    const bool ok = publique ? ModifierPortTcpPublicServeurDonnees(FServeur, texte.toStdString(), &erreur)
                             : ModifierPortTcpEcouteServeurDonnees(FServeur, texte.toStdString(), &erreur);
    Verifier(ok, "Modification du port d'écoute", erreur, PublicationServeurDonnees_RS_PortImpossible);
  }
  if (Lire(s))
    AEdit->setText(QString::fromStdString(publique ? s.ParametresPublication.PortTcpPublic
                                                   : s.ParametresPublication.PortTcpEcoute));
}

void TFrameParametresPublicationServeurDonnees::EditTexteClick(TKvbsSkinEdit* AEdit) {
  if (TerminerSaisieEnCours(false) || LectureSeule(AEdit)) return;
  TypeServeurDonnees s;
  if (!Lire(s)) return;
  const bool nom = AEdit == Edit1CRNom || AEdit == EditPCRNom;
  const bool publique = AEdit == EditURLServeurExterne;
  auto valeur = [&](const TypeServeurDonnees& AServeur) {
    const TypeParametresPublication& q = AServeur.ParametresPublication;
    if (nom) return q.NomMachineLocal;
    if (publique) return q.AdressePublique;
    return q.AdressesIPLocale.empty() ? std::string() : q.AdressesIPLocale.front();
  };
  QString texte = QString::fromStdString(valeur(s));
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  if (SaisirTexteDansRectangle(this, AEdit->geometry(), 100, nullptr, texte, touche, false, nullptr, false, true)) {
    std::string erreur;
    std::string t = texte.toStdString();
    if (nom) {
      Verifier(ModifierNomMachineLocaleServeurDonnees(FServeur, t, &erreur), "Modification du nom du poste", erreur,
               PublicationServeurDonnees_RS_NomPosteImpossible);
    } else if (publique) {
      // A dotted address loses its blanks; a host name is sent as typed.
      if (AdresseIPNormalisee(t)) t = SansBlancs(t);
      Verifier(ModifierAdressePubliqueServeurDonnees(FServeur, t, &erreur), "Modification de l'adresse publique",
               erreur, PublicationServeurDonnees_RS_AdresseImpossible);
    } else if (!AdresseIPNormalisee(t)) {
      AfficherMessageSimple(true, LireChaine(AdressesIP_RS_AdresseInvalide) + " !", {}, GenreMessageInformation,
                            BoutonFermer);
    } else {
      Verifier(ModifierAdressesIpLocalesServeurDonnees(FServeur, {SansBlancs(t)}, &erreur),
               "Modification de l'adresse du poste", erreur, PublicationServeurDonnees_RS_AdresseImpossible);
    }
  }
  if (Lire(s)) AEdit->setText(QString::fromStdString(valeur(s)));
}

void TFrameParametresPublicationServeurDonnees::RemplirCombo() {
  CBPCRUniquementAdresse->clear();
  TypeServeurDonnees s;
  if (!Lire(s) || FUneCarte) return;
  const TypeParametresPublication& p = s.ParametresPublication;
  FAdresseEcoute.Remplir(p.AdressesIPLocale, p.AdresseIPEcoute);
  // With at most one address there is nothing to choose from: every address, through the ordinary setter.
  if (p.AdressesIPLocale.size() <= 1) RBPCRToutesLesAdresses->SetChecked(true);
}

void TFrameParametresPublicationServeurDonnees::RBAdresseEcouteClick(bool AUniquement) {
  FAdresseEcoute.Basculer(AUniquement, FEtat == ES_EnService);
  // The buttons are off for a user who does not administer the server; the combo's filling still sets them.
  if (FCorrection || !FAdministrateur) return;
  TypeServeurDonnees s;
  if (!Lire(s)) return;
  const std::string adresse = FAdresseEcoute.AdresseChoisie(AUniquement, s.ParametresPublication.AdressesIPLocale);
  std::string erreur;
  if (!Verifier(ModifierAdresseIpEcouteServeurDonnees(FServeur, adresse, &erreur), "Modification de l'adresse d'écoute",
                erreur, PublicationServeurDonnees_RS_AdresseImpossible)) {
    // The other choice back, through its ordinary setter, without sending it again.
    FCorrection = true;
    (AUniquement ? RBPCRToutesLesAdresses : RBPCRUniquementAdresse)->SetChecked(true);
    FCorrection = false;
  }
}

void TFrameParametresPublicationServeurDonnees::CBPCRUniquementAdresseChange() {
  TypeServeurDonnees s;
  if (!Lire(s)) return;
  std::string erreur;
  if (!Verifier(
          ModifierAdresseIpEcouteServeurDonnees(FServeur, CBPCRUniquementAdresse->currentText().toStdString(), &erreur),
          "Modification de l'adresse d'écoute", erreur, PublicationServeurDonnees_RS_AdresseImpossible)) {
    FCorrection = true;
    RBPCRToutesLesAdresses->SetChecked(true);
    FCorrection = false;
  }
}

void TFrameParametresPublicationServeurDonnees::RBPlusieursCartesReseauClick() {
  TypeServeurDonnees s;
  if (!Lire(s)) throw Exception(Format("Serveur de données %d inexistant", {FServeur}));
  const TypeParametresPublication& p = s.ParametresPublication;
  const bool actif = FEtat != ES_EnService;
  FUneCarte = false;
  RBUneCarteReseau->SetCheckedSansEvenement(false);
  EditPCRNom->setText(QString::fromStdString(p.NomMachineLocal));
  EditPCRPortEcoute->setText(QString::fromStdString(p.PortTcpEcoute));
  EditPCRNom->setEnabled(actif);
  EditPCRPortEcoute->setEnabled(actif);
  RBPCRUniquementAdresse->setEnabled(actif && p.AdressesIPLocale.size() > 1);
  RBPCRToutesLesAdresses->setEnabled(actif);
  for (TKvbsSkinEdit* e : {Edit1CRAdresseIP, Edit1CRPort, Edit1CRNom}) {
    e->clear();
    e->setEnabled(false);
  }
  RemplirCombo();
  if (p.AdresseIPEcoute.empty()) RBPCRToutesLesAdresses->SetChecked(true);
  CBPCRUniquementAdresse->setEnabled(RBPCRUniquementAdresse->Checked() && actif);
  PanelPCRListe->setEnabled(true);
  PanelPCRListe->Attacher(FServeur, 0, FEtat == ES_Lance || FEtat == ES_EnService);
}

void TFrameParametresPublicationServeurDonnees::RBUneCarteReseauClick() {
  FUneCarte = true;
  RBPlusieursCartesReseau->SetCheckedSansEvenement(false);
  PanelPCRListe->setEnabled(false);
  for (TKvbsSkinEdit* e : {EditPCRNom, EditPCRPortEcoute}) {
    e->clear();
    e->setEnabled(false);
  }
  RBPCRToutesLesAdresses->setEnabled(false);
  RBPCRUniquementAdresse->setEnabled(false);
  CBPCRUniquementAdresse->clear();
  CBPCRUniquementAdresse->setEnabled(false);
  for (TKvbsSkinEdit* e : {Edit1CRAdresseIP, Edit1CRPort, Edit1CRNom}) e->setEnabled(FEtat != ES_EnService);
  TypeServeurDonnees s;
  if (!Lire(s)) return;
  const TypeParametresPublication& p = s.ParametresPublication;
  Edit1CRNom->setText(QString::fromStdString(p.NomMachineLocal));
  Edit1CRPort->setText(QString::fromStdString(p.PortTcpEcoute));
  if (!p.AdressesIPLocale.empty()) {
    // Only the first address stays, listened to on every address.
    const std::string premiere = p.AdressesIPLocale.front();
    std::string erreur;
    if (!ModifierAdresseIpEcouteServeurDonnees(FServeur, {}, &erreur))
      JournaliserEchec("Application", "Adresse d'écoute effacée", erreur, TGraviteEchec::Avertissement);
    if (!ModifierAdressesIpLocalesServeurDonnees(FServeur, {premiere}, &erreur))
      JournaliserEchec("Application", "Adresses du poste réduites à la première", erreur, TGraviteEchec::Avertissement);
    Edit1CRAdresseIP->setText(QString::fromStdString(premiere));
  }
}

}  // namespace korvo
