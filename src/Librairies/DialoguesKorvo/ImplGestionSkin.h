// TGestionSkin: the skin manager (IGestionSkin) over the skin data its subclass loads (ChargerSkins, run once the
// object is built), the 21 named colour sets sorted by TComparerJeuxCouleurs, a colour set per skin-data number, and
// the "colour set of a window changed" multicast, which recolours skin data number 1. TGestionSkinOutils loads
// numbers 0 ("Caramel") and 1 ("Souris"). Main thread only.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Librairies/DialoguesKorvo/I_GestionSkin.h"
#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"

namespace korvo {

// The event published when a window's colour set changes.
using TJeuCouleursFenetreChangeEvent = void(const TJeuxCouleurs& AJeuxCouleurs);

KORVO_RS(ImplGestionSkin, NonSkinnable, "Le composant %s n'implémente pas ISkinnable");

// The names under the foundation's French collation, case-sensitive (never the machine's locale).
class TComparerJeuxCouleurs {
 public:
  // -1, 0 or 1.
  static int32_t Comparer(const TJeuxCouleurs& A, const TJeuxCouleurs& B);
  bool operator()(const TJeuxCouleurs& A, const TJeuxCouleurs& B) const { return Comparer(A, B) < 0; }
};

class TGestionSkin : public TObjetInterfacable, public virtual IGestionSkin {
  KORVO_CLASSE(TGestionSkin, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionSkin)
 public:
  // AInvocateurs (not owned, may be nil) must outlive the manager.
  explicit TGestionSkin(TGestionnaireInvocateursMultiples* AInvocateurs);
  ~TGestionSkin() override;
  // Loads the skins, then follows the colour-set multicast.
  void ApresConstruction() override;

  std::unique_ptr<TKvbsSkinData> CreerSkinData() override;
  void RechargerImages() override;
  TKvbsSkinData* GetSkinData(int ANumero) override;
  QWidget* CreerFicheSkinnee(const TClasseWidget& AClasse, QWidget* AOwner, int ANumero) override;
  void CreerForm(const TClasseWidget& AClasse, QWidget*& AReference) override;
  void AppliquerSkin(QWidget* AComposant, int ANumero) override;
  void AppliquerCouleursMenu(TKvPopupMenu* AMenu, int ANumero) override;
  void AppliquerCouleursMenuDegrade(TKvPopupMenu* AMenu, int ANumero) override;
  const QImage* GetImagePng(const std::string& ANom, int ANumero) override;
  void GetJeuCouleursSkin(int ANumero, TJeuxCouleurs& AJeu) override;
  TKvbsSkinData* GetSkinDataPrincipale() override;
  void GetJeuCouleurs(int AClef, TJeuxCouleurs& AJeu) override;
  void SetJeuCouleurs(int AClef, const TJeuxCouleurs& AJeu) override;
  QImage ChargerBitmapRecolore(const std::string& ANom, int ANumero, bool ASeulementJeu) override;
  void EnregistrerImagesTitre(TKvbsSkinData* ASkinData) override;
  int NombreJeuxCouleurs() override { return static_cast<int>(FJeux.size()); }
  void GetNomJeuCouleurs(int APosition, std::string& ANom) override;
  bool ChercherJeuCouleurs(const std::string& ANom, TJeuxCouleurs& AJeu) override;
  void GetJeuCouleursParPosition(int APosition, TJeuxCouleurs& AJeu) override;

  // Frees the skin data at that number, registers the title glyphs in the new one, gives it "Olive" and stores it
  // (the list grows as needed).
  void SetSkinData(int ANumero, std::unique_ptr<TKvbsSkinData> ASkinData);

 protected:
  virtual void ChargerSkins() = 0;

 private:
  void SurJeuCouleursFenetre(const TJeuxCouleurs& AJeuxCouleurs);
  // Nil without skin data of that number (no error).
  TKvbsSkinData* SkinDataSiPresente(int ANumero) const;
  const TJeuxCouleurs& JeuParPosition(int APosition) const;

  std::vector<std::unique_ptr<TKvbsSkinData>> FSkinData;
  std::vector<TJeuxCouleurs> FJeux;
  std::map<int, TJeuxCouleurs> FJeuxParNumero;
  TGestionnaireInvocateursMultiples* FInvocateurs;
  bool FAbonne = false;
};

class TGestionSkinOutils : public TGestionSkin {
  KORVO_CLASSE(TGestionSkinOutils, TGestionSkin)
 public:
  using TGestionSkin::TGestionSkin;

 protected:
  void ChargerSkins() override;
};

}  // namespace korvo
