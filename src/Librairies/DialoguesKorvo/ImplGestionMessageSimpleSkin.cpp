#include "Librairies/DialoguesKorvo/ImplGestionMessageSimpleSkin.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <memory>

#include "Librairies/DialoguesKorvo/I_GestionSkin.h"
#include "Librairies/DialoguesKorvo/KvMessagesAvecDelai.h"
#include "Librairies/DialoguesKorvo/KvUtilitairesAffichage.h"
#include "Librairies/LibrairiesKorvo/BoutonsMessageSimple.h"

namespace korvo {
namespace {

constexpr int kNumeroSkinMessages = 1;

// Kinds 0, 1 and 3 carry their title in the text; kinds 2 and 4 in the caption.
bool TitreDansLeTexte(uint8_t AGenre) {
  return AGenre == GenreMessageInformation || AGenre == GenreMessageConfirmation || AGenre == GenreMessageInformation2;
}

// The caller's control while it sits in the box: its parent, place, visibility and layout slot.
class TPlacementControle {
 public:
  explicit TPlacementControle(QWidget* AControle)
      : FControle(AControle),
        FParent(AControle->parentWidget()),
        FGeometrie(AControle->geometry()),
        FCache(AControle->isHidden()) {
    if (FParent != nullptr)
      if (auto* boite = qobject_cast<QBoxLayout*>(FParent->layout())) {
        const int indice = boite->indexOf(AControle);
        if (indice >= 0) {
          FLayout = boite;
          FIndice = indice;
          FStretch = boite->stretch(indice);
          FAlignement = boite->itemAt(indice)->alignment();
        }
      }
  }
  ~TPlacementControle() { Restaurer(); }
  TPlacementControle(const TPlacementControle&) = delete;
  TPlacementControle& operator=(const TPlacementControle&) = delete;
  void Restaurer() {
    if (FControle.isNull() || FRestaure) return;
    FRestaure = true;
    if (QLayout* actuel = FControle->parentWidget() != nullptr ? FControle->parentWidget()->layout() : nullptr)
      actuel->removeWidget(FControle);
    FControle->setParent(FParent);
    FControle->setGeometry(FGeometrie);
    if (!FLayout.isNull()) FLayout->insertWidget(std::min(FIndice, FLayout->count()), FControle, FStretch, FAlignement);
    FControle->setVisible(!FCache);
  }

 private:
  QPointer<QWidget> FControle;
  QPointer<QWidget> FParent;
  QRect FGeometrie;
  bool FCache;
  QPointer<QBoxLayout> FLayout;
  int FIndice = -1;
  int FStretch = 0;
  Qt::Alignment FAlignement;
  bool FRestaure = false;
};

int LancerEtLiberer(TKvCustomBoiteDeDialogue* ABoite, bool AModal) {
  auto* message = dynamic_cast<TKvCustomMessage*>(ABoite);
  const bool seLibere = message != nullptr && message->EnFileAttente() && !AModal;
  const int resultat = ABoite->Executer(AModal);
  // A queued box run without AModal frees itself once shown; any other has run by now.
  if (!seLibere) delete ABoite;
  return resultat;
}

}  // namespace

TKvbsSkinData* SkinDataMessages() {
  const TRef<IGestionSkin> gestion = GetGestionSkin();
  return gestion ? gestion->GetSkinData(kNumeroSkinMessages) : nullptr;
}

TGestionMessageSimpleSkin::TGestionMessageSimpleSkin(bool AAvecInterfaceGraphique)
    : TObjetInterfacable(true), FAvecInterfaceGraphique(AAvecInterfaceGraphique) {}

int TGestionMessageSimpleSkin::LargeurAjustee(const QString& ATexte, const QString& ATitre) {
  int largeur = 300;
  const QFont police(QStringLiteral("Arial"), 9);
  QString texte = ATexte;
  texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
  for (const QString& ligne : texte.split(QChar('\n')))
    largeur = std::max(largeur, TKvRetaillageObjet::LargeurTexteSelonPolice(police, ligne) + 30);
  QFont gras = police;
  gras.setBold(true);
  return std::max(largeur, TKvRetaillageObjet::LargeurTexteSelonPolice(gras, ATitre) + 30);
}

int32_t TGestionMessageSimpleSkin::AfficherMessage(bool afficher, const std::string& message, const std::string& titre,
                                                   uint8_t genre, TypeBoutonsMessage boutons, TObjet* controle,
                                                   bool adapterLargeur, bool libererALaFermeture) {
  TKvbsSkinData* skin = SkinDataMessages();
  if (!afficher) return ReponseParDefautMessage(genre);
  const TKvBDBoutons traduits = TraduireBoutonsMessage(boutons);
  const uint8_t g = GenreMessageNormalise(genre);
  const QString texte = QString::fromStdString(message);
  const QString caption = QString::fromStdString(titre);

  auto* hote = dynamic_cast<TControleCadreMessage*>(controle);
  if (hote != nullptr && hote->Controle() != nullptr) {
    QWidget* widget = hote->Controle();
    const TKvCustomFrameClass cadre = ClasseCadreVide();
    TKvCustomBoiteDeDialogue* boite = nullptr;
    if (g == GenreMessageInformation || g == GenreMessageInformation2)
      boite = new TKvInformation(nullptr, cadre, skin);
    else if (g == GenreMessageConfirmation)
      boite = new TKvConfirmation(nullptr, traduits, cadre, skin);
    else if (g == GenreMessageTexteAvecTitre)
      boite = new TKvMrFiche(nullptr, caption, cadre, skin);
    else
      boite = new TKvSkinBoiteDeDialogue(nullptr, traduits, caption, cadre, skin);
    // The box is freed after the control went back (locals end in reverse order).
    std::unique_ptr<TKvCustomBoiteDeDialogue> proprietaire(boite);
    TPlacementControle placement(widget);
    const QSize taille = widget->size();
    boite->Cadre()->resize(taille);
    boite->AjusterTaille();
    auto* alignement = new QVBoxLayout(boite->Cadre());
    alignement->setContentsMargins(0, 0, 0, 0);
    alignement->addWidget(widget);
    widget->show();
    // A hosted box always runs before returning, so that its control can go back.
    const int resultat = boite->Executer(true);
    placement.Restaurer();
    (void)libererALaFermeture;
    return resultat;
  }

  TKvCustomBoiteDeDialogue* boite = nullptr;
  if (g == GenreMessageInformation || g == GenreMessageInformation2)
    boite = new TKvInformationNCheckBox(nullptr, skin);
  else if (g == GenreMessageConfirmation)
    boite = new TKvConfirmationNCheckBox(nullptr, skin, traduits);
  else if (g == GenreMessageTexteAvecTitre)
    boite = new TKvMrFicheNCheckBox(nullptr, skin, texte);
  else
    boite = new TKvSkinBoiteDeDialogueNCheckBox(nullptr, skin, caption, traduits);
  INCheckBoxable* n = SupportsNCheckBoxable(boite);
  if (adapterLargeur) n->SetLargeur(LargeurAjustee(texte, caption));
  if (TitreDansLeTexte(g)) n->SetTitreMessage(caption);
  n->SetTexteMessage(texte);
  return LancerEtLiberer(boite, libererALaFermeture);
}

int32_t TGestionMessageSimpleSkin::AfficherMessageAvecDelai(const std::string& message, const std::string& titre,
                                                            int32_t delai, uint8_t genre, TypeBoutonsMessage boutons,
                                                            bool libererALaFermeture) {
  TKvbsSkinData* skin = SkinDataMessages();
  const TKvBDBoutons traduits = TraduireBoutonsMessage(boutons);
  const uint8_t g = GenreMessageNormalise(genre);
  const QString caption = QString::fromStdString(titre);
  TKvCustomBoiteDeDialogue* boite = nullptr;
  if (g == GenreMessageInformation || g == GenreMessageInformation2)
    boite = new TKvInformationNCheckBoxAvecDelai(nullptr, skin);
  else if (g == GenreMessageConfirmation)
    boite = new TKvConfirmationNCheckBoxAvecDelai(nullptr, skin, traduits);
  else if (g == GenreMessageTexteAvecTitre)
    boite = new TKvMrFicheNCheckBoxAvecDelai(nullptr, skin, caption);
  else
    boite = new TKvSkinBoiteDeDialogueNCheckBoxAvecDelai(nullptr, skin, caption, traduits);
  if (delai > 0) SupportsDelai(boite)->SetDelai(static_cast<uint32_t>(delai));
  INCheckBoxable* n = SupportsNCheckBoxable(boite);
  if (TitreDansLeTexte(g)) n->SetTitreMessage(caption);
  n->SetTexteMessage(QString::fromStdString(message));
  return LancerEtLiberer(boite, libererALaFermeture);
}

}  // namespace korvo
