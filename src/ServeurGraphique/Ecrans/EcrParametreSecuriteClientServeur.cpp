#include "ServeurGraphique/Ecrans/EcrParametreSecuriteClientServeur.h"

#include <QtCore/QMetaObject>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QLabel>
#include <algorithm>

#include "Librairies/ComposantsTransitoires/InfosColonnes.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/DialoguesKorvo/KvCheckBoxGroupBox.h"
#include "Librairies/DialoguesKorvo/KvGroupBox.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/Saisies.h"
#include "Librairies/DialoguesKorvo/UtilitairesCouleur.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "serveur/I_AdminParametresSecuriteClientServeur.h"

namespace korvo {

namespace {

QString Texte(const TChaineRessource& AChaine) { return QString::fromStdString(LireChaine(AChaine)); }

constexpr int kLongueurAdresse = 15;

TColor CouleurDeRvb(uint32_t ARvb) {
  return TUtilitairesCouleur::SetRGB(static_cast<uint8_t>(ARvb >> 16), static_cast<uint8_t>(ARvb >> 8),
                                     static_cast<uint8_t>(ARvb));
}

// A column of a range list: "De" (IP1) or "A" (IP2).
class TInfoColonnePlageSecurite : public TKvInfoColonneSkinnee {
 public:
  TInfoColonnePlageSecurite(TFicheParametreSecuriteClientServeur* AFiche, TKvSkinListe* AListe, bool ADe)
      : TKvInfoColonneSkinnee(ADe ? "ColIp1" : "ColIp2", 100, ""), FFiche(AFiche), FListe(AListe), FDe(ADe) {}

  void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) override {
    TypeInfosCellule infos;
    InitialiserParametresCellule(infos, ACol, ARow, ARect, AState);
    AfficherChaineEnGras(infos, false, true, LireChaine(FDe ? EcrParametreSecurite_RS_De : EcrParametreSecurite_RS_A),
                         Qt::AlignLeft);
  }
  void DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) override {
    TypeInfosCellule infos;
    InitialiserParametresCellule(infos, ACol, ARow, ARect, AState);
    std::string texte;
    if (FDe)
      texte = FFiche->AdresseDeEnCours().empty() ? "< " + LireChaine(EcrParametreSecurite_RS_NouvelleAdresse) + " >"
                                                 : FFiche->AdresseDeEnCours();
    AfficherChaineEnGras(infos, false, true, texte, Qt::AlignLeft);
  }
  void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) override {
    TypeInfosCellule infos;
    InitialiserParametresCellule(infos, ACol, ARow, ARect, AState);
    const TypeEnregistrementParametreSecuriteClientServeur* e = FFiche->Plage(FListe, ARow - FListe->FixedRows());
    const std::string texte = e ? (FDe ? e->IP1 : e->IP2) : std::string();
    const uint32_t couleur = CouleurListeSecurite(FFiche->GenreDeListe(FListe), FFiche->Etat().Filtrage);
    GetCanvas().Police.setBold(true);
    AfficherChaineEnCouleur(infos, false, CouleurDeRvb(couleur), true, texte, Qt::AlignLeft);
    GetCanvas().Police.setBold(false);
  }
  void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                 bool& AContinuerEdition) override {
    FFiche->EditerCellule(FListe, ACol, ARow, AToucheFinale, AContinuerEdition);
  }

 private:
  TFicheParametreSecuriteClientServeur* FFiche;
  TKvSkinListe* FListe;
  bool FDe;
};

}  // namespace

TypeClasseFrame ClasseFicheParametreSecuriteClientServeur() {
  static const TypeClasseFrame classe = [] {
    TypeClasseFrame c = ClasseFrameDe<TFicheParametreSecuriteClientServeur>("TFicheParametreSecuriteClientServeur");
    RecenserClasseFrame(c);
    return c;
  }();
  return classe;
}

TFicheParametreSecuriteClientServeur::TFicheParametreSecuriteClientServeur(
    QWidget* AOwner, IAdminParametresSecuriteClientServeur* AAdmin)
    : TKvSkinFrame(AOwner),
      FAdmin(AAdmin ? TRef<IAdminParametresSecuriteClientServeur>(AAdmin) : GetAdminParametresSecuriteClientServeur()) {
}

TFicheParametreSecuriteClientServeur::~TFicheParametreSecuriteClientServeur() { FChangement = nullptr; }

TKvSkinListe* TFicheParametreSecuriteClientServeur::CreerListe(QWidget* AParent, const char* ANom,
                                                               const QRect& AGeometrie) {
  auto* liste = new TKvSkinListe(AParent);
  liste->setObjectName(QString::fromLatin1(ANom));
  liste->setGeometry(AGeometrie);
  liste->SetLibelleCreationCourt("");
  liste->SetLibelleCreationLong("");
  liste->AjouterColonne(new TInfoColonnePlageSecurite(this, liste, true));
  liste->AjouterColonne(new TInfoColonnePlageSecurite(this, liste, false));
  TVeskOptions options;
  options.Inclure(TVeskOption::AvecCreation);
  options.Inclure(TVeskOption::AvecSuppression);
  liste->SetVeskOptions(options);
  liste->SetFixedRows(2);
  liste->SurSuppression = [this](TKvSkinListe* ASender) {
    if (ASender->GetNombreLignesSelectionnees() > 0)
      SupprimerLigne(ASender, static_cast<int32_t>(ASender->GetLigneSelectionnee(1)));
  };
  // The creation's end notice: sent again, and one range per cycle.
  liste->SurTerminerCreation = [this](TVeskStringList*) {
    Changer();
    return false;
  };
  liste->SurTerminerEdition = [this, liste](TVeskStringList*) {
    FAdresseDe.clear();
    liste->InvaliderLigne(1);
  };
  return liste;
}

bool TFicheParametreSecuriteClientServeur::ConstruireFiche() {
  setObjectName(QStringLiteral("FicheParametreSecuriteClientServeur"));
  resize(780, 500);
  PanelTitre = new QLabel(QStringLiteral(" ") + Texte(EcrParametreSecurite_RS_Titre), this);
  PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  PanelTitre->setProperty("aide", QString::fromLatin1(AideParametresSecurite));
  QFont gras = PanelTitre->font();
  gras.setBold(true);
  PanelTitre->setFont(gras);
  PanelTitre->setGeometry(0, 0, width(), 24);

  GroupBoxNiveau = new TKvSkinGroupBox(this);
  GroupBoxNiveau->setObjectName(QStringLiteral("GroupBoxNiveau"));
  GroupBoxNiveau->SetCaption(Texte(EcrParametreSecurite_RS_GroupeNiveau));
  GroupBoxNiveau->setGeometry(8, 28, 764, 130);
  TrackBarNiveauSecurite = new TKvbsSkinSlider(GroupBoxNiveau);
  TrackBarNiveauSecurite->setObjectName(QStringLiteral("TrackBarNiveauSecurite"));
  TrackBarNiveauSecurite->setOrientation(Qt::Horizontal);
  TrackBarNiveauSecurite->setRange(1, 4);
  TrackBarNiveauSecurite->setPageStep(1);
  TrackBarNiveauSecurite->setTickPosition(QSlider::TicksBelow);
  TrackBarNiveauSecurite->setGeometry(24, 62, 276, 28);
  for (int i = 0; i < 4; ++i) {
    LabelsLegende[i] = new QLabel(QString::fromUtf8(kLegendesNiveauSecurite[i]), GroupBoxNiveau);
    LabelsLegende[i]->setAlignment(Qt::AlignHCenter);
    LabelsLegende[i]->setGeometry(4 + i * 88, 40, 80, 18);
  }
  LabelTitreNiveau = new QLabel(GroupBoxNiveau);
  LabelTitreNiveau->setObjectName(QStringLiteral("LabelTitreNiveau"));
  LabelTitreNiveau->setFont(gras);
  LabelTitreNiveau->setGeometry(330, 28, 420, 18);
  LabelProtection = new QLabel(GroupBoxNiveau);
  LabelJournalisation = new QLabel(GroupBoxNiveau);
  LabelLimitationUdp = new QLabel(GroupBoxNiveau);
  int y = 52;
  for (QLabel* l : {LabelProtection, LabelJournalisation, LabelLimitationUdp}) {
    l->setWordWrap(true);
    l->setGeometry(330, y, 428, 30);
    y += 24;
  }

  GroupBoxControlees = new TKvSkinGroupBox(this);
  GroupBoxControlees->setObjectName(QStringLiteral("GroupBoxControlees"));
  GroupBoxControlees->SetCaption(Texte(EcrParametreSecurite_RS_GroupeControlees));
  GroupBoxControlees->setGeometry(8, 164, 250, 330);
  RBParInterdiction = new TKvSkinRadioButton(GroupBoxControlees);
  RBParInterdiction->setObjectName(QStringLiteral("RBParInterdiction"));
  RBParInterdiction->SetCaption(Texte(EcrParametreSecurite_RS_ParInterdiction));
  RBParInterdiction->setGeometry(10, 22, 232, 20);
  RBParAutorisation = new TKvSkinRadioButton(GroupBoxControlees);
  RBParAutorisation->setObjectName(QStringLiteral("RBParAutorisation"));
  RBParAutorisation->SetCaption(Texte(EcrParametreSecurite_RS_ParAutorisation));
  RBParAutorisation->setGeometry(10, 44, 232, 20);
  ListeControlee = CreerListe(GroupBoxControlees, "ListeControlee", QRect(10, 70, 230, 250));

  GroupBoxPrivilegiees = new TKvSkinGroupBox(this);
  GroupBoxPrivilegiees->setObjectName(QStringLiteral("GroupBoxPrivilegiees"));
  GroupBoxPrivilegiees->SetCaption(Texte(EcrParametreSecurite_RS_GroupePrivilegiees));
  GroupBoxPrivilegiees->setGeometry(266, 164, 250, 330);
  ListePrivilegiee = CreerListe(GroupBoxPrivilegiees, "ListePrivilegiee", QRect(10, 22, 230, 298));

  const auto regle = [](QWidget* AParent, int32_t AIndex, const TChaineRessource& ACaption, int AY) {
    auto* c = new TKvSkinCheckBox(AParent);
    c->setObjectName(QString::fromLatin1(kReglesSecurite[AIndex].NomCase));
    c->SetCaption(Texte(ACaption));
    c->setGeometry(10, AY, 232, 20);
    return c;
  };
  const auto libelle = [](QWidget* AParent, const TChaineRessource& ATexte, int AY) {
    auto* l = new QLabel(Texte(ATexte), AParent);
    l->setGeometry(10, AY, 232, 18);
    return l;
  };
  GroupBoxadressezekoranet = new TKvSkinCheckBoxGroupBox(this);
  GroupBoxadressezekoranet->setObjectName(QStringLiteral("GroupBoxadressezekoranet"));
  GroupBoxadressezekoranet->SetCaption(Texte(EcrParametreSecurite_RS_GroupeFiltrage));
  GroupBoxadressezekoranet->setGeometry(524, 164, 250, 330);
  libelle(GroupBoxadressezekoranet, EcrParametreSecurite_RS_ConnecterNet, 24);
  ListeServeurHttp = CreerListe(GroupBoxadressezekoranet, "ListeServeurHttp", QRect(10, 44, 230, 110));
  CasesRegles[3] = regle(GroupBoxadressezekoranet, 3, EcrParametreSecurite_RS_InterdireClient, 158);
  libelle(GroupBoxadressezekoranet, EcrParametreSecurite_RS_ConnecterServiceWeb, 184);
  ListeServiceWeb = CreerListe(GroupBoxadressezekoranet, "ListeServiceWeb", QRect(10, 204, 230, 96));
  CasesRegles[4] = regle(GroupBoxadressezekoranet, 4, EcrParametreSecurite_RS_InterdireClient, 304);

  GroupBoxAdresseServeur = new TKvSkinCheckBoxGroupBox(this);
  GroupBoxAdresseServeur->setObjectName(QStringLiteral("GroupBoxAdresseServeur"));
  GroupBoxAdresseServeur->SetCaption(Texte(EcrParametreSecurite_RS_GroupeFiltrage));
  GroupBoxAdresseServeur->setGeometry(524, 164, 250, 330);
  libelle(GroupBoxAdresseServeur, EcrParametreSecurite_RS_ConnecterServeur, 24);
  ListeServeur = CreerListe(GroupBoxAdresseServeur, "ListeServeur", QRect(10, 44, 230, 190));
  CasesRegles[0] = regle(GroupBoxAdresseServeur, 0, EcrParametreSecurite_RS_InterdireNet, 240);
  CasesRegles[1] = regle(GroupBoxAdresseServeur, 1, EcrParametreSecurite_RS_InterdireClient, 264);
  CasesRegles[2] = regle(GroupBoxAdresseServeur, 2, EcrParametreSecurite_RS_InterdireServiceWeb, 288);
  GroupBoxAdresseServeur->hide();

  // Boxes and radio buttons act on the mouse's release only: a keyboard toggle sends nothing.
  for (QWidget* w : {static_cast<QWidget*>(RBParInterdiction), static_cast<QWidget*>(RBParAutorisation)})
    w->installEventFilter(this);
  for (TKvSkinCheckBox* c : CasesRegles) c->installEventFilter(this);
  GroupBoxadressezekoranet->OnCBClick = [this](QWidget*) { SurRelachement(); };
  GroupBoxAdresseServeur->OnCBClick = [this](QWidget*) { SurRelachement(); };
  connect(TrackBarNiveauSecurite, &QSlider::valueChanged, this, [this](int v) { SurNiveauChange(v); });

  RBParInterdiction->SetCheckedSansEvenement(true);
  TrackBarNiveauSecurite->setValue(3);
  SurNiveauChange(3);
  Charger();
  FChangement = [this] { SurModificationParametreSecuriteClientServeur(); };
  return true;
}

void TFicheParametreSecuriteClientServeur::Charger() {
  FChangement = nullptr;
  for (TKvSkinCheckBox* c : CasesRegles) c->SetCheckedSansEvenement(false);
  if (FAdmin) {
    TEtatParametresSecurite etat;
    std::string avertissement;
    LireTexteParametresSecurite(FAdmin->GetParametres(), etat, FTable, &avertissement);
    if (!avertissement.empty())
      JournaliserEchec("Application", LireChaine(EcrParametreSecurite_RS_Titre), avertissement,
                       TGraviteEchec::Avertissement);
    TrackBarNiveauSecurite->setValue(etat.Niveau);
    SurNiveauChange(etat.Niveau);
    RBParInterdiction->SetCheckedSansEvenement(etat.ParInterdiction);
    RBParAutorisation->SetCheckedSansEvenement(!etat.ParInterdiction);
    if (GroupBoxadressezekoranet->isVisibleTo(this))
      GroupBoxadressezekoranet->CaseTitre().SetCheckedSansEvenement(etat.Filtrage);
    for (int32_t i = 0; i < kNombreReglesSecurite; ++i) CasesRegles[i]->SetCheckedSansEvenement(etat.Regles[i]);
  }
  RecompterLignes();
  ActualiserEtats();
}

TEtatParametresSecurite TFicheParametreSecuriteClientServeur::Etat() const {
  TEtatParametresSecurite etat;
  etat.Niveau = TrackBarNiveauSecurite->value();
  etat.ParInterdiction = RBParInterdiction->Checked();
  etat.Filtrage = GroupBoxadressezekoranet->CBChecked();
  etat.FiltrageServeur = GroupBoxAdresseServeur->CBChecked();
  for (int32_t i = 0; i < kNombreReglesSecurite; ++i) etat.Regles[i] = CasesRegles[i]->Checked();
  return etat;
}

std::string TFicheParametreSecuriteClientServeur::TexteParametres() {
  return EcrireTexteParametresSecurite(Etat(), FTable);
}

void TFicheParametreSecuriteClientServeur::SurModificationParametreSecuriteClientServeur() {
  if (!FAdmin) return;
  std::string erreur;
  if (!EnvoyerParametresSecurite(*FAdmin, TexteParametres(), &erreur))
    JournaliserEchec("Application", LireChaine(EcrParametreSecurite_RS_Titre), erreur, TGraviteEchec::Avertissement);
}

void TFicheParametreSecuriteClientServeur::Changer() {
  if (FChangement) FChangement();
}

void TFicheParametreSecuriteClientServeur::SurNiveauChange(int ANiveau) {
  const TTextesNiveauSecurite textes = TextesNiveauSecurite(ANiveau);
  LabelTitreNiveau->setText(QString::fromStdString(textes.Titre));
  LabelProtection->setText(QString::fromStdString(textes.Protection));
  LabelJournalisation->setText(QString::fromStdString(textes.Journalisation));
  LabelLimitationUdp->setText(QString::fromStdString(textes.LimitationUdp));
  for (int i = 0; i < 4; ++i) {
    QFont f = LabelsLegende[i]->font();
    f.setBold(i + 1 == ANiveau);
    LabelsLegende[i]->setFont(f);
  }
  LabelsLegende[0]->setStyleSheet(ANiveau == 1 ? QStringLiteral("color: rgb(255,0,0)")
                                               : QStringLiteral("color: rgb(0,0,0)"));
  Changer();
}

bool TFicheParametreSecuriteClientServeur::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AEvent->type() == QEvent::MouseButtonRelease) {
    // After the box's own handling of the release, so that its new state is read.
    QMetaObject::invokeMethod(
        this, [this] { SurRelachement(); }, Qt::QueuedConnection);
  }
  return TKvSkinFrame::eventFilter(AObjet, AEvent);
}

void TFicheParametreSecuriteClientServeur::SurRelachement() {
  Changer();
  ActualiserEtats();
  RecompterLignes();
}

void TFicheParametreSecuriteClientServeur::ActualiserEtats() {
  const bool filtrage = GroupBoxadressezekoranet->CBChecked() || GroupBoxAdresseServeur->CBChecked();
  for (TKvSkinListe* l : {ListeServeur, ListeServeurHttp, ListeServiceWeb}) {
    l->SetEnabled(filtrage);
    l->Grille()->viewport()->update();
  }
  for (TKvSkinCheckBox* c : CasesRegles) c->setEnabled(filtrage);
  ListeControlee->Grille()->viewport()->update();
}

void TFicheParametreSecuriteClientServeur::RecompterLignes() {
  for (TKvSkinListe* l : {ListeControlee, ListePrivilegiee, ListeServeur, ListeServeurHttp, ListeServiceWeb}) {
    l->DefinirNombreLignesDonnees(NombrePlages(l), 0, 0);
    l->Grille()->viewport()->update();
  }
}

uint32_t TFicheParametreSecuriteClientServeur::GenreDeListe(const TKvSkinListe* AListe) const {
  if (AListe == ListeControlee) return GenreListeControlee(RBParInterdiction->Checked());
  if (AListe == ListePrivilegiee) return ParametreSecuriteClientServeur_AdressePrivilegiee;
  if (AListe == ListeServeur) return ParametreSecuriteClientServeur_AdresseServeur;
  if (AListe == ListeServeurHttp) return ParametreSecuriteClientServeur_AdresseServeurHttp;
  if (AListe == ListeServiceWeb) return ParametreSecuriteClientServeur_AdresseServiceWeb;
  return 0;
}

int32_t TFicheParametreSecuriteClientServeur::NombrePlages(const TKvSkinListe* AListe) {
  const uint32_t genre = GenreDeListe(AListe);
  return genre ? static_cast<int32_t>(FTable.Plages(genre).size()) : 0;
}

const TypeEnregistrementParametreSecuriteClientServeur* TFicheParametreSecuriteClientServeur::Plage(
    const TKvSkinListe* AListe, int32_t ARang) {
  const uint32_t genre = GenreDeListe(AListe);
  if (!genre || ARang < 0) return nullptr;
  const std::vector<uint32_t> numeros = FTable.Plages(genre);
  return ARang < static_cast<int32_t>(numeros.size()) ? FTable.Contenu(numeros[ARang]) : nullptr;
}

bool TFicheParametreSecuriteClientServeur::RefuserAdresse(TKvSkinListe* AListe) {
  FAdresseDe.clear();
  AfficherMessageSimple(true, LireChaine(EcrParametreSecurite_RS_AdresseInvalide),
                        LireChaine(EcrParametreSecurite_RS_Titre), GenreMessageInformation, BoutonFermer);
  if (AListe) AListe->InvaliderLigne(1);
  return false;
}

bool TFicheParametreSecuriteClientServeur::ValiderAdresseDe(TKvSkinListe* AListe, const std::string& ATexte) {
  FAdresseDe.clear();
  if (!AdressePlageValide(ATexte)) return RefuserAdresse(AListe);
  FAdresseDe = ATexte;
  if (AListe) AListe->InvaliderLigne(1);
  return true;
}

bool TFicheParametreSecuriteClientServeur::ValiderAdresseA(TKvSkinListe* AListe, const std::string& ATexte) {
  const uint32_t genre = GenreDeListe(AListe);
  if (FAdresseDe.empty() || !genre || !AdressePlageValide(ATexte)) return RefuserAdresse(AListe);
  FTable.AjouterPlage(FAdresseDe, ATexte, genre);
  FAdresseDe.clear();
  RecompterLignes();
  Changer();
  return true;
}

bool TFicheParametreSecuriteClientServeur::SupprimerLigne(TKvSkinListe* AListe, int32_t ALigne) {
  const uint32_t genre = GenreDeListe(AListe);
  if (!genre || !FTable.SupprimerPlage(genre, ALigne - 1)) return false;
  AListe->ViderSelection();
  RecompterLignes();
  Changer();
  return true;
}

void TFicheParametreSecuriteClientServeur::EditerCellule(TKvSkinListe* AListe, int32_t ACol, int32_t ARow,
                                                         TypeToucheDeValidation& AToucheFinale,
                                                         bool& AContinuerEdition) {
  AContinuerEdition = false;
  if (ARow != AListe->FixedRows() - 1) return;
  const bool de = AListe->GetNomColParRangAffiche(ACol + 1) == "ColIp1";
  if (!de && FAdresseDe.empty()) return;
  QString texte = de ? QString() : QString::fromStdString(FAdresseDe);
  if (!SaisirTexteDansCellule(AListe->Grille(), ACol, ARow, nullptr, texte, AToucheFinale, nullptr, false, true,
                              kLongueurAdresse)) {
    FAdresseDe.clear();
    return;
  }
  const std::string adresse = texte.trimmed().toStdString();
  AContinuerEdition = de ? ValiderAdresseDe(AListe, adresse) : ValiderAdresseA(AListe, adresse);
  // Return on "De" moves on to "A".
  if (de && AContinuerEdition) AToucheFinale = TypeToucheDeValidation::tvRetour;
}

}  // namespace korvo
