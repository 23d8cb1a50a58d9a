#include "Librairies/DialoguesKorvo/KvCadreTraductionEditeur.h"

#include <QtCore/QFile>

#include "Librairies/DialoguesKorvo/KvMessages.h"
#include "Librairies/DialoguesKorvo/KvMrFicheEditeur.h"
#include "Librairies/LibrairiesKorvo/Fichiers/FluxTexte.h"
#include "Librairies/LibrairiesKorvo/Format.h"

static void InitialiserFichesAide() { Q_INIT_RESOURCE(fiches); }

namespace korvo {

KORVO_RS(KvCadreTraductionEditeur, FicheAbsente, "Fiche d'aide absente : %s");

bool LireRessourceFicheAide(const std::string& ANomRessource, std::string& ATexte) {
  static const bool initialisees = (InitialiserFichesAide(), true);
  (void)initialisees;
  ATexte.clear();
  if (!NomFichierRTFValide(ANomRessource)) return false;
  QFile fichier(QStringLiteral(":/fiches/%1.dfm").arg(QString::fromStdString(ANomRessource)));
  if (!fichier.open(QIODevice::ReadOnly)) return false;
  const QByteArray octets = fichier.readAll();
  TRessourceTexte ressource(std::string_view(octets.constData(), static_cast<size_t>(octets.size())));
  ressource.LireContenu(ATexte, TEncodage::Ansi());
  return true;
}

TKvTraductionEditeur::TKvTraductionEditeur(QWidget* AOwner) : TKvSkinFrame(AOwner) {
  const auto defauts = PossibilitesEditeurParDefaut();
  for (size_t i = 0; i < FPossibles.size(); ++i) FPossibles[i] = {defauts[i].Possible, defauts[i].Boutons};
}

TKvTraductionEditeur::TKvTraductionEditeur(QWidget* AOwner, bool ABoitesSeules, TKvbsSkinData* ASkinData)
    : TKvSkinFrame(AOwner, ASkinData), FBoitesSeules(ABoitesSeules) {
  const auto defauts = PossibilitesEditeurParDefaut();
  for (size_t i = 0; i < FPossibles.size(); ++i) FPossibles[i] = {defauts[i].Possible, defauts[i].Boutons};
}

TKvTraductionEditeur::~TKvTraductionEditeur() {
  delete FBoite.data();
  delete FCadreNu.data();
}

void TKvTraductionEditeur::ChargerRessource(const std::string& ANomRessource) {
  std::string texte;
  if (!LireRessourceFicheAide(ANomRessource, texte))
    throw EFicheAideIllisible(Format(KvCadreTraductionEditeur_RS_FicheAbsente, {ANomRessource}));
  ChargerTexte(texte);
}

void TKvTraductionEditeur::ChargerTexte(const std::string& ATexte) {
  const TFicheAideTexte fiche = LireFicheAideTexte(ATexte);
  FEnChargement = true;
  for (size_t i = 0; i < FPossibles.size(); ++i)
    FPossibles[i] = {fiche.Possibilites[i].Possible, fiche.Possibilites[i].Boutons};
  FTitre = fiche.Titre;
  FHeader = fiche.Header;
  FTexteRiche = fiche.TexteRiche;
  FConstruit = false;
  SetTypeCourant(fiche.TypeCourant);
  FEnChargement = false;
  if (fiche.LargeurEditeur > 0) SetLargeurEditeur(fiche.LargeurEditeur);
  if (fiche.HauteurEditeur > 0) SetHauteurEditeur(fiche.HauteurEditeur);
}

TKvTypeEditeur TKvTraductionEditeur::TypeAdmis(TKvTypeEditeur AType) const {
  if (AType == TKvTypeEditeur::KvAucun || FPossibles[Indice(AType)].Possible) return AType;
  for (size_t i = 0; i < FPossibles.size(); ++i)
    if (FPossibles[i].Possible) return static_cast<TKvTypeEditeur>(i);
  return TKvTypeEditeur::KvAucun;
}

void TKvTraductionEditeur::SetTypeCourant(TKvTypeEditeur AType) {
  FTypeCourant = TypeAdmis(AType);
  if (!FPossibles[Indice(FTypeCourant)].Possible) return;
  // Compared with the kind on screen, so that a type stored while impossible is built once it becomes possible.
  if (FConstruit && FTypeCourant == FTypeConstruit) return;
  if (!FEnChargement && FConstruit) SauverContenu();
  Reconstruire();
}

void TKvTraductionEditeur::SauverContenu() {
  FEnSauvegarde = true;
  if (TKvSkinCadreEditeur* cadre = CadreCourant()) {
    FHeader = cadre->Header();
    FTexteRiche = cadre->TexteRiche();
  }
  if (FBoite != nullptr && (FTypeConstruit == TKvTypeEditeur::KvBoite || FTypeConstruit == TKvTypeEditeur::KvAide)) {
    if (auto* aide = dynamic_cast<TKvMrFicheEditeur*>(FBoite.data()))
      FTitre = aide->Caption().toStdString();
    else
      FTitre = FBoite->Caption().toStdString();
  }
  FEnSauvegarde = false;
}

void TKvTraductionEditeur::Reconstruire() {
  delete FBoite.data();
  delete FCadreNu.data();
  TKvbsSkinData* skin = KvSkinInformations().GetKvSkinData();
  const TKvCustomFrameClass classe = [](QWidget* AOwner) -> TKvCustomFrame* {
    return TKvCustomFrame::Creer<TKvSkinCadreEditeur>(AOwner);
  };
  const QString titre = QString::fromStdString(FTitre);
  using enum TKvTypeEditeur;
  QWidget* contenu = nullptr;
  switch (FTypeCourant) {
    case KvAucun: {
      auto* cadre = TKvCustomFrame::Creer<TKvSkinCadreEditeur>(this);
      cadre->PossedeParTraduction = true;
      FCadreNu = cadre;
      contenu = cadre;
      break;
    }
    case KvBoite:
      FBoite = new TKvSkinBoiteDeDialogue(this, Boite().Boutons, titre, classe, skin);
      break;
    case KvInformation:
      FBoite = new TKvInformation(this, classe, skin);
      break;
    case KvConfirmation:
      FBoite = new TKvConfirmation(this, Confirmation().Boutons, classe, skin);
      break;
    case KvAide: {
      auto* aide = new TKvMrFicheEditeur(this, FMode, skin);
      aide->EnChargement = true;
      aide->SetCaption(titre);
      aide->EnChargement = false;
      FBoite = aide;
      break;
    }
  }
  FTypeConstruit = FTypeCourant;
  FConstruit = true;
  if (FBoite != nullptr) {
    FBoite->setObjectName(QStringLiteral("BoiteDialogue"));
    contenu = FBoite;
  }
  if (!FBoitesSeules) {
    contenu->setParent(this, Qt::Widget);
    contenu->setGeometry(rect());
    contenu->show();
  }
  if (TKvSkinCadreEditeur* cadre = CadreCourant()) {
    cadre->SetMode(FMode);
    cadre->SetTypeEditeur(FTypeCourant);
    SetHeader(FHeader);
    cadre->SetTexteRiche(FTexteRiche);
  }
}

TKvSkinCadreEditeur* TKvTraductionEditeur::CadreCourant() const {
  if (FCadreNu != nullptr) return FCadreNu;
  if (FBoite != nullptr) return dynamic_cast<TKvSkinCadreEditeur*>(FBoite->Cadre());
  return nullptr;
}

void TKvTraductionEditeur::SetPossibilite(TKvTypeEditeur AType, const TEditeurPossible& AValeur) {
  const TKvBDBoutons anciens = FPossibles[Indice(AType)].Boutons;
  FPossibles[Indice(AType)] = AValeur;
  SetTypeCourant(FTypeCourant);
  if (FBoite != nullptr && FTypeConstruit == AType &&
      (AType == TKvTypeEditeur::KvBoite || AType == TKvTypeEditeur::KvConfirmation) && anciens != AValeur.Boutons)
    FBoite->SetBoutons(AValeur.Boutons);
}

void TKvTraductionEditeur::SetTitre(const std::string& ATitre) {
  FTitre = ATitre;
  if (FBoite == nullptr) return;
  if (auto* aide = dynamic_cast<TKvMrFicheEditeur*>(FBoite.data()))
    aide->SetCaption(QString::fromStdString(ATitre));
  else if (FTypeConstruit == TKvTypeEditeur::KvBoite)
    FBoite->SetCaption(QString::fromStdString(ATitre));
}

QWidget* TKvTraductionEditeur::Contenu() const {
  if (FBoite != nullptr) return FBoite;
  return FCadreNu;
}

void TKvTraductionEditeur::Placer(const std::function<void()>& AChangement) {
  AChangement();
  QWidget* contenu = Contenu();
  if (FBoitesSeules || contenu == nullptr) return;
  resize(contenu->size());
  contenu->setGeometry(rect());
}

void TKvTraductionEditeur::SetHeader(const TEntetePageEditeur& AHeader) {
  FHeader = AHeader;
  TKvSkinCadreEditeur* cadre = CadreCourant();
  if (cadre == nullptr) return;
  Placer([&] { cadre->SetHeader(AHeader); });
}

std::string TKvTraductionEditeur::TexteRiche() const {
  if (const TKvSkinCadreEditeur* cadre = CadreCourant()) return cadre->TexteRiche();
  return FTexteRiche;
}

void TKvTraductionEditeur::SetTexteRiche(const std::string& AHtml) {
  FTexteRiche = AHtml;
  if (TKvSkinCadreEditeur* cadre = CadreCourant()) cadre->SetTexteRiche(AHtml);
}

int TKvTraductionEditeur::LargeurEditeur() const {
  if (FBoite != nullptr) return FBoite->ClientWidth();
  if (FCadreNu != nullptr) return FCadreNu->width();
  return width();
}

int TKvTraductionEditeur::HauteurEditeur() const {
  if (FBoite != nullptr) return FBoite->ClientHeight();
  if (FCadreNu != nullptr) return FCadreNu->height();
  return height();
}

void TKvTraductionEditeur::SetLargeurEditeur(int ALargeur) {
  if (FEnSauvegarde) return;
  Placer([&] {
    if (FBoite != nullptr)
      FBoite->SetClientWidth(ALargeur);
    else if (FCadreNu != nullptr)
      FCadreNu->resize(ALargeur, FCadreNu->height());
  });
}

void TKvTraductionEditeur::SetHauteurEditeur(int AHauteur) {
  if (FEnSauvegarde) return;
  Placer([&] {
    if (FBoite != nullptr)
      FBoite->SetClientHeight(AHauteur);
    else if (FCadreNu != nullptr)
      FCadreNu->resize(FCadreNu->width(), AHauteur);
  });
}

}  // namespace korvo
