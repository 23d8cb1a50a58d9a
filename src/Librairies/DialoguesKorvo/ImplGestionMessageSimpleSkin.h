// TGestionMessageSimpleSkin: the simple-message handler of the windowed roles: each request becomes a skinned
// message box (skin data number 1 of the skin manager, none without one): a caller's control hosted in an
// information, confirmation, assistant or plain box, or else one of the text message boxes, optionally widened to its
// lines in Arial 9; the delayed requests become the self-closing boxes. TControleCadreMessage carries the caller's
// control through the interface; the control is back in its parent, place and layout after the run. Main thread only.
#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo {

class TKvbsSkinData;

class TControleCadreMessage : public TObjet {
 public:
  explicit TControleCadreMessage(QWidget* AControle) : FControle(AControle) {}
  QWidget* Controle() const { return FControle; }

 private:
  QPointer<QWidget> FControle;
};

class TGestionMessageSimpleSkin : public TObjetInterfacable, public virtual IGestionMessageSimple {
  KORVO_CLASSE(TGestionMessageSimpleSkin, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionMessageSimple)
 public:
  explicit TGestionMessageSimpleSkin(bool AAvecInterfaceGraphique = true);

  // `controle` a TControleCadreMessage to host a control; `adapterLargeur` fits the width to the text; the box is
  // freed after its run when `libererALaFermeture` (the modal flag), a queued information otherwise frees itself.
  int32_t AfficherMessage(bool afficher, const std::string& message, const std::string& titre, uint8_t genre,
                          TypeBoutonsMessage boutons, TObjet* controle, bool adapterLargeur,
                          bool libererALaFermeture) override;
  // A delay above 0 closes the box after that many milliseconds with the answer 0.
  int32_t AfficherMessageAvecDelai(const std::string& message, const std::string& titre, int32_t delai, uint8_t genre,
                                   TypeBoutonsMessage boutons, bool libererALaFermeture) override;
  bool EstActif() override { return FAvecInterfaceGraphique; }

  // The width of a text box: at least 300, each line of ATexte in Arial 9 + 30, ATitre in Arial 9 bold + 30.
  static int LargeurAjustee(const QString& ATexte, const QString& ATitre);

 private:
  bool FAvecInterfaceGraphique;
};

// The skin data of message boxes: number 1 of the registered skin manager, nil without one.
TKvbsSkinData* SkinDataMessages();

}  // namespace korvo
