// IGestionSkin: the skin manager of a windowed role: the skin data by number (number 1 for every dialog and
// message box), the predefined colour sets sorted by name, a colour set per skin-data number, skinned widgets,
// menu colours and images. Registered in the extension registry by the role's composition root; GetGestionSkin
// answers nil when nothing is registered or off the main thread. Main thread only.
#pragma once

#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <string>

#include "Librairies/DialoguesKorvo/KvGraphicType.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"

class QImage;

namespace korvo {

class TKvbsSkinData;
class TKvPopupMenu;

// A widget class's construction with its owner (the Qt parent, nil for a window).
using TClasseWidget = std::function<QWidget*(QWidget* AOwner)>;

class IGestionSkin : public virtual IInterface {
  KORVO_INTERFACE(IGestionSkin, "{963E875E-9014-4F46-8E76-BC030FBE1F9A}")
 public:
  // New skin data owned by the caller: the skin's pictures, in the images' colour set, and its fonts.
  virtual std::unique_ptr<TKvbsSkinData> CreerSkinData() = 0;
  virtual void RechargerImages() = 0;
  // EListError past the list; nil for an empty number.
  virtual TKvbsSkinData* GetSkinData(int ANumero) = 0;
  // The widget made with its owner, then skinned with that number. The widget must answer ISkinnable:
  // EIntfCastError naming its class otherwise (the widget is then freed).
  virtual QWidget* CreerFicheSkinnee(const TClasseWidget& AClasse, QWidget* AOwner, int ANumero) = 0;
  // A window (no owner) skinned with number 1.
  virtual void CreerForm(const TClasseWidget& AClasse, QWidget*& AReference) = 0;
  // EIntfCastError naming the widget's class when it does not answer ISkinnable.
  virtual void AppliquerSkin(QWidget* AComposant, int ANumero) = 0;
  // The flat menu colours of the skin's set; nothing without skin data of that number.
  virtual void AppliquerCouleursMenu(TKvPopupMenu* AMenu, int ANumero) = 0;
  // The gradient menu colours of the skin's set; nothing without skin data of that number.
  virtual void AppliquerCouleursMenuDegrade(TKvPopupMenu* AMenu, int ANumero) = 0;
  // Nil when there is no image of that name or no skin data of that number.
  virtual const QImage* GetImagePng(const std::string& ANom, int ANumero) = 0;
  virtual void GetJeuCouleursSkin(int ANumero, TJeuxCouleurs& AJeu) = 0;
  virtual TKvbsSkinData* GetSkinDataPrincipale() = 0;
  // EListError when no set is stored under that number.
  virtual void GetJeuCouleurs(int AClef, TJeuxCouleurs& AJeu) = 0;
  // Stores the set under the number and gives it to that skin data (which recolours its images).
  virtual void SetJeuCouleurs(int AClef, const TJeuxCouleurs& AJeu) = 0;
  // The bitmap resource recoloured from the images' set to the skin's set; owned by the caller.
  virtual QImage ChargerBitmapRecolore(const std::string& ANom, int ANumero, bool ASeulementJeu) = 0;
  // Registers the title panels' glyphs in the skin data, not recoloured yet.
  virtual void EnregistrerImagesTitre(TKvbsSkinData* ASkinData) = 0;
  virtual int NombreJeuxCouleurs() = 0;
  // By position in the sorted list: an empty name past the end; EListError below 0.
  virtual void GetNomJeuCouleurs(int APosition, std::string& ANom) = 0;
  // The first set whose name equals ANom ignoring case; False when none.
  virtual bool ChercherJeuCouleurs(const std::string& ANom, TJeuxCouleurs& AJeu) = 0;
  // "Souris" past the end; EListError below 0.
  virtual void GetJeuCouleursParPosition(int APosition, TJeuxCouleurs& AJeu) = 0;

 protected:
  ~IGestionSkin() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetGestionSkin, IGestionSkin)

// A form of class T made by the skin manager (skin data ANumero) when one is registered, else made directly; null
// (and what was made freed) when the manager answered a widget of another class.
template <class T>
std::unique_ptr<T> CreerFicheSkinneeDe(QWidget* AOwner, int ANumero, std::function<T*(QWidget* AOwner)> AClasse) {
  const TClasseWidget classe = [&AClasse](QWidget* AProprietaire) -> QWidget* { return AClasse(AProprietaire); };
  QWidget* widget = nullptr;
  if (TRef<IGestionSkin> gestion = GetGestionSkin())
    widget = gestion->CreerFicheSkinnee(classe, AOwner, ANumero);
  else
    widget = classe(AOwner);
  std::unique_ptr<T> fiche(dynamic_cast<T*>(widget));
  if (fiche == nullptr) delete widget;
  return fiche;
}

}  // namespace korvo
