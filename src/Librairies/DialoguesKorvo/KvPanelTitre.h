// Title panels: the band at the top of a window, dialog or screen. A caption shortened with an ellipsis
// (TEllipsisLabel), an optional 18 × 18 picture at the left, the standard flat buttons at the right (close, full
// screen, maximise with its restore twin in one slot, configuration, help, pin, contact, photo, assistant), the
// course toggle and named custom buttons; the panel lays itself out, grows when the caption needs it, shows bubble
// hints for its buttons and paints a vertical gradient. Main thread only.
#pragma once

#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"
#include "Librairies/DialoguesKorvo/KvHint.h"
#include "Librairies/DialoguesKorvo/KvPanelArrondi.h"
#include "Librairies/DialoguesKorvo/KvTransmetteurActivation.h"

namespace korvo {

// Paints its text word-wrapped, the last line ended by an ellipsis when the text does not fit.
class TEllipsisLabel : public QWidget {
 public:
  explicit TEllipsisLabel(QWidget* AParent = nullptr);
  const QString& Texte() const { return FTexte; }
  void SetTexte(const QString& ATexte);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool AWordWrap) { FWordWrap = AWordWrap; }
  Qt::Alignment Alignement() const { return FAlignement; }
  void SetAlignement(Qt::Alignment AAlignement);
  // The text's pixel width on one line.
  int LargeurTexte() const;
  // The size the text takes within the label's maximum width (wrapped when WordWrap).
  void AjusterTaille();

 protected:
  void paintEvent(QPaintEvent* AEvent) override;

 private:
  QString FTexte;
  bool FWordWrap = true;
  Qt::Alignment FAlignement = Qt::AlignLeft;
};

enum class TBoutonTitre : uint8_t {
  Fermer,
  PleinEcran,
  Maximiser,
  Restaurer,
  Configuration,
  Aide,
  Punaise,
  Contact,
  Photo,
  Assistant,
  BasculeCours
};
inline constexpr int kNombreBoutonsTitre = 11;

// The glyph's name of each standard button (its image-generator row).
std::string_view NomImageBoutonTitre(TBoutonTitre ABouton);

enum class TAlignementVertical : uint8_t { taAlignTop, taAlignBottom, taVerticalCenter };

using TNotifyEventTitre = std::function<void(QWidget* ASender)>;
using TChangementHauteurTitreEvent = std::function<void(QWidget* APanel, int AAncienne, int ANouvelle)>;

class TKvCustomPanelTitre : public TKvCustomPanelArrondi, public ITransmetteurActivable {
 public:
  explicit TKvCustomPanelTitre(QWidget* AParent = nullptr);
  ~TKvCustomPanelTitre() override;

  // ITransmetteurActivable
  TNotifyEventActivation GetSurActivation() override { return FTransmetteur.GetSurActivationB(); }
  void SetSurActivation(TNotifyEventActivation AEvent) override { FTransmetteur.SetSurActivationB(AEvent); }
  void MAJActivationDesDescandants(bool AActivation) override {
    FTransmetteur.MAJActivationDesDescandants(AActivation);
  }

  QString Caption() const { return FLabel->Texte(); }
  void SetCaption(const QString& ACaption);
  TEllipsisLabel* Label() const { return FLabel; }
  // Caption's width: text width + label left + 4.
  int LargeurCaption() const;

  // A standard button made (parented, transparent, 18 × 18, its click wired, its glyph loaded) or freed; a button
  // that cannot be made leaves the property False. Maximiser makes or frees maximise and restore together.
  bool Bouton(TBoutonTitre ABouton) const;
  void SetBouton(TBoutonTitre ABouton, bool AValeur);
  TKvFlatBoutonImage* BoutonStandard(TBoutonTitre ABouton) const { return FBoutons[Indice(ABouton)]; }
  bool BoutonFermer() const { return Bouton(TBoutonTitre::Fermer); }
  void SetBoutonFermer(bool AValeur) { SetBouton(TBoutonTitre::Fermer, AValeur); }
  bool BoutonMaximiser() const { return Bouton(TBoutonTitre::Maximiser); }
  void SetBoutonMaximiser(bool AValeur) { SetBouton(TBoutonTitre::Maximiser, AValeur); }
  bool BoutonAide() const { return Bouton(TBoutonTitre::Aide); }
  void SetBoutonAide(bool AValeur) { SetBouton(TBoutonTitre::Aide, AValeur); }
  bool BoutonConfiguration() const { return Bouton(TBoutonTitre::Configuration); }
  void SetBoutonConfiguration(bool AValeur) { SetBouton(TBoutonTitre::Configuration, AValeur); }
  void SetBoutonPleinEcran(bool AValeur) { SetBouton(TBoutonTitre::PleinEcran, AValeur); }
  void SetBoutonContact(bool AValeur) { SetBouton(TBoutonTitre::Contact, AValeur); }
  void SetBoutonPhoto(bool AValeur) { SetBouton(TBoutonTitre::Photo, AValeur); }
  void SetBoutonAssistant(bool AValeur) { SetBouton(TBoutonTitre::Assistant, AValeur); }
  void SetBoutonPunaise(bool AValeur) { SetBouton(TBoutonTitre::Punaise, AValeur); }
  // The maximise button visible when True, the restore button when False.
  void AfficherBoutonMaximiser(bool AMaximiser);
  bool BasculeCours() const { return Bouton(TBoutonTitre::BasculeCours); }
  void SetBasculeCours(bool AValeur) { SetBouton(TBoutonTitre::BasculeCours, AValeur); }
  bool AfficherCoursSelection() const { return FAfficherCoursSelection; }
  void SetAfficherCoursSelection(bool AValeur);
  bool BoutonConfigurationEnabled() const;

  // Inserted at APosition, appended when negative or past the count.
  TKvFlatBoutonImage* AjouterBoutonPerso(int APosition, const std::string& ANom);
  void SupprimerBoutonPerso(const std::string& ANom);
  TKvFlatBoutonImage* GetBoutonPerso(const std::string& ANom) const;
  int NombreBoutonsPerso() const { return static_cast<int>(FBoutonsPerso.size()); }

  const QImage& Image() const { return FImage; }
  void SetImage(const QImage& AImage);
  QWidget* ControleImage() const { return FControleImage; }
  TColor ImageTransparentColor() const { return FImageTransparentColor; }
  void SetImageTransparentColor(TColor ACouleur);

  const std::string& IdentifiantAide() const { return FIdentifiantAide; }
  // HintBoutonAide := the help page's title, empty without identifier or IMonsieurFiche.
  void SetIdentifiantAide(const std::string& AIdentifiant);
  const QString& HintBoutonAide() const { return FHintBoutonAide; }
  void SetHintBoutonAide(const QString& AHint);

  bool VertAutoSize() const { return FVertAutoSize; }
  void SetVertAutoSize(bool AValeur);
  TAlignementVertical VerticalAlignment() const { return FVerticalAlignment; }
  void SetVerticalAlignment(TAlignementVertical AValeur);
  void SetAlignment(Qt::Alignment AAlignement) { FLabel->SetAlignement(AAlignement); }
  bool Degrade() const { return FDegrade; }
  void SetDegrade(bool AValeur);
  TColor CouleurDebutDegrade() const { return FCouleurDebutDegrade; }
  TColor CouleurFinDegrade() const { return FCouleurFinDegrade; }
  void SetCouleursDegrade(TColor ADebut, TColor AFin);
  TColor Couleur() const { return FCouleur; }
  void SetCouleur(TColor ACouleur);
  bool Interne() const { return FInterne; }
  void SetInterne(bool AInterne) { FInterne = AInterne; }

  // Hover tracking at (AX, AY): True when a flat button was entered or left.
  bool SuivreSouris(int AX, int AY);
  QWidget* ControleSurvole() const { return FSurvole; }
  THintClasse ClasseHint() const { return FClasseHint; }
  void SetClasseHint(THintClasse AClasse) { FClasseHint = AClasse; }
  TKvHint* BulleCourante() const { return FBulle.get(); }
  QTimer& MinuterieAffichage() { return FMinuterieAffichage; }
  QTimer& MinuterieMasquage() { return FMinuterieMasquage; }
  TKvHintProprietes& HintProprietes() { return FHintProprietes; }

  virtual void DisposerElements();

  TNotifyEventTitre OnFermerClick, OnMaximiserClick, OnAideClick, OnConfigurationClick, OnPleinEcranClick, OnPhotoClick,
      OnAssistantClick, OnPunaiseClick, OnContactClick, OnBasculeCoursClick;
  TNotifyEventTitre OnClick, OnDblClick;
  TChangementHauteurTitreEvent SurHauteurChange;
  void* Information = nullptr;

 protected:
  // Loads the button's six-state strip.
  virtual void ChargerImageBouton(TBoutonTitre ABouton, TKvFlatBoutonImage& AControle);
  void ChargerImagesBoutons(std::initializer_list<TBoutonTitre> ABoutons);
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;

 private:
  static size_t Indice(TBoutonTitre ABouton) { return static_cast<size_t>(ABouton); }
  TKvFlatBoutonImage* CreerBouton(TBoutonTitre ABouton);
  void ClicBouton(TBoutonTitre ABouton);
  void ReconstruireImage();
  void AfficherBulle();
  void LibererBulle();
  bool EstBoutonOuControleTitre(const QWidget* AControle) const;

  TKvTransmetteurActivation FTransmetteur;
  TEllipsisLabel* FLabel = nullptr;
  QWidget* FControleImage = nullptr;
  QImage FImage;
  TColor FImageTransparentColor = 0xFF00FF;
  std::array<TKvFlatBoutonImage*, kNombreBoutonsTitre> FBoutons{};
  std::vector<std::pair<std::string, TKvFlatBoutonImage*>> FBoutonsPerso;
  bool FAfficherCoursSelection = true;
  std::string FIdentifiantAide;
  QString FHintBoutonAide;
  bool FVertAutoSize = true;
  TAlignementVertical FVerticalAlignment = TAlignementVertical::taAlignTop;
  bool FDegrade = true;
  TColor FCouleurDebutDegrade = 0xFF;
  TColor FCouleurFinDegrade = 0x8000;
  TColor FCouleur = 0;
  bool FInterne = false;
  bool FDisposition = false;
  bool FSuiviInterne = false;
  QWidget* FSurvole = nullptr;
  QTimer FMinuterieAffichage;
  QTimer FMinuterieMasquage;
  THintClasse FClasseHint = TKvHintBulle::Classe();
  std::unique_ptr<TKvHint> FBulle;
  TKvHintProprietes FHintProprietes;
};

class TKvPanelTitre : public TKvCustomPanelTitre {
 public:
  using TKvCustomPanelTitre::TKvCustomPanelTitre;
};

}  // namespace korvo
