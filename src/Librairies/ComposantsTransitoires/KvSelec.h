// TKvSelec: the small skinned window in which the user picks entries of a selection list: the list in PanelPrincipal,
// the buttons "Valider", "Annuler" and an optional custom one in PanelBoutons, placed beside the control it was
// opened from (PlacementSelec) inside the screen's work area. It is the list's host: it enables its buttons from the
// list's state, takes the size the list asks for, and closes with a result when the list validates (1 validated, 2
// cancelled or closed, 3 aborted). It runs modal, as a drop-down that closes with 2 when another window is activated,
// or without blocking (then it frees itself when closed). Characters typed while the focus is on its buttons, and the
// wheel, go to the list's grid. Main thread only.
#pragma once

#include <QtCore/QRect>
#include <cstdint>
#include <functional>
#include <string>

#include "Librairies/ComposantsTransitoires/ListeSelec.h"
#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

class QLabel;

namespace korvo {

class TKvbsSkinButton;
class TKvSkinPanel;
class THoteKvSelec;

KORVO_RS(KvSelec, Choix, "Choix");
KORVO_RS(KvSelec, Annuler, "Annuler");
KORVO_RS(KvSelec, Valider, "Valider");
KORVO_RS(KvSelec, Fermer, "Fermer");

inline constexpr uint8_t cSelecModale = 1u << 0;
inline constexpr uint8_t cSelecResteOuverte = 1u << 1;
inline constexpr uint8_t cSelecNonBloquante = 1u << 2;
inline constexpr uint8_t cSelecLibererContenu = 1u << 3;
inline constexpr uint8_t cSelecRedimensionnable = 1u << 4;

inline constexpr int32_t kResultatSelecOk = 1;
inline constexpr int32_t kResultatSelecAnnule = 2;
inline constexpr int32_t kResultatSelecAbandon = 3;

// The custom button's action, given the list's client rectangle: 1 refreshes the list keeping the selection, 2
// without.
using TypeActionCustom = std::function<uint8_t(const TRectControle& Rect)>;

class TKvSelec : public TKvSkinFormArrondie {
 public:
  // An empty reference centres the window on the main window.
  TKvSelec(QWidget* AOwner, const std::string& ATitre, TKvbsSkinData* ASkin, const QRect& AReference);
  // The skin manager's skin data of number 1.
  TKvSelec(const std::string& ATitre, const QRect& AReference);
  ~TKvSelec() override;

  TListeSelec* Liste() const { return FListe; }
  TKvSkinPanel* PanelPrincipal() const { return FPanelPrincipal; }
  QWidget* PanelBoutons() const { return FPanelBoutons; }
  TKvbsSkinButton* BoutonCustom() const { return FBoutonCustom; }
  TKvbsSkinButton* BoutonFermer() const { return FBoutonFermer; }
  TKvbsSkinButton* BoutonValider() const { return FBoutonValider; }
  uint8_t Flags() const { return FFlags; }
  int32_t ResultatModal() const { return FResultat; }
  bool PlaceeUneFois() const { return FPlaceeUneFois; }
  // Shows the custom button with that caption.
  void SetActionCustom(TypeActionCustom AAction, const std::string& ALibelle);
  // The text PanelPrincipal carries: shown instead of the list while the list has no rows.
  void SetTextePanelPrincipal(const std::string& ATexte);

  // A fixed list: the selection is the list's unless cancelled (then empty). Flags lose cSelecResteOuverte and
  // cSelecNonBloquante.
  void ExecuterSimple(TContenuSelecSimple* AContenu, int32_t ANbElements, TTableauOuvert<int32_t> ASelectionInitiale,
                      int32_t& AResultat, uint8_t AFlags, uint32_t AOptions, TIntegerDynArray& ASelection);
  void ExecuterSimple(TContenuSelecSimple* AContenu, int32_t ANbElements, TTableauOuvert<int32_t> ASelectionInitiale,
                      uint8_t AFlags, uint32_t AOptions, TIntegerDynArray& ASelection);
  // 3 at once when the content refuses to fill.
  int32_t Executer(TContenuSelec* AContenu, uint8_t AFlags, uint32_t AOptions);
  // Modal, or shown and waited for (0 at once with cSelecNonBloquante; 3 when the application ends).
  int32_t Montrer();
  // Sets the result and closes the window.
  void Fermer(int32_t AResultat);

  // What the list tells its host.
  void SurSelectionModifiee();
  void SurValidation(TypeEtatValidation AEtat);
  void SurEdition(bool AEnCours);
  void SurRedimensionnement(int32_t ALargeur, int32_t AHauteur);
  // The window around the list after its size changed (the list's height before it).
  void Disposer(int32_t AAncienneHauteurListe);
  // Beside the reference rectangle, once (the rectangle is emptied).
  void PlacerPresDeReference();
  // The user resized the window to that size: columns and rows of the list follow (the window is then set from the
  // list's request).
  void RedimensionnementDemande(const QSize& ATaille);

  void BoutonFermerClick();
  void BoutonValiderClick();
  void BoutonCustomClick();

 protected:
  void showEvent(QShowEvent* AEvent) override;
  void hideEvent(QHideEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void wheelEvent(QWheelEvent* AEvent) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

 private:
  void Construire(const std::string& ATitre);
  void DefinirTailleClient(int32_t ALargeur, int32_t AHauteur);
  bool FermeSurDesactivation() const;
  void Desactivee();
  QRect ZoneTravail() const;

  THoteKvSelec* FHote = nullptr;
  TListeSelec* FListe = nullptr;
  TKvSkinPanel* FPanelPrincipal = nullptr;
  QLabel* FTextePanel = nullptr;
  QWidget* FPanelBoutons = nullptr;
  TKvbsSkinButton* FBoutonCustom = nullptr;
  TKvbsSkinButton* FBoutonFermer = nullptr;
  TKvbsSkinButton* FBoutonValider = nullptr;
  TypeActionCustom FActionCustom;
  QRect FReference;
  uint8_t FFlags = 0;
  int32_t FResultat = 0;
  int32_t FResultatValider = 0;
  bool FPlaceeUneFois = false;
  bool FInitialisee = false;
  bool FTransmission = false;
  bool FDisposition = false;
  bool FEnEdition = false;
};

}  // namespace korvo
