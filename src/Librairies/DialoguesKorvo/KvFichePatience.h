// The skinned wait windows: TKvCustomPatienceSkinnable builds TKvMerePatience's parts from the skinned controls
// (gauge, infinite gauge, button) in a rounded window with a 2-pixel border; TKvSkinPatience follows the skin data
// (window colour CouleurLight, border CouleurFoncee). The factories hand out a window's IProgression, not shown; the
// owner argument is kept for the callers' sake, the window being freed by its last counted reference only.
// TInstanciateurProgressionSkinnee is the instantiator of a windowed role; InstallerPatienceFenetree puts it and the
// windowed FairePatienter in place. Main thread only.
#pragma once

#include <QtGui/QImage>

#include "Librairies/DialoguesKorvo/I_GestionSkin.h"
#include "Librairies/DialoguesKorvo/KvArrondi.h"
#include "Librairies/DialoguesKorvo/KvMerePatience.h"
#include "Librairies/DialoguesKorvo/KvWidgetSkinnable.h"
#include "Librairies/DialoguesKorvo/RegionKorvo.h"
#include "Librairies/LibrairiesKorvo/FenetrePatience.h"

namespace korvo {

class TKvbsSkinData;

class IFichePatienceVcl : public virtual IInterface {
  KORVO_INTERFACE(IFichePatienceVcl, "{226A31AD-C1CD-4271-9A20-A67088FF99DE}")
 public:
  virtual QWidget* Fiche() = 0;

 protected:
  ~IFichePatienceVcl() = default;
};

class TKvCustomPatienceSkinnable : public TKvWidgetSkinnable<TKvMerePatience>, public virtual IFichePatienceVcl {
  KORVO_INTERFACES(TKvMerePatience, IFichePatienceVcl)
 public:
  QWidget* Fiche() override { return this; }
  TKvCustomArrondi& Arrondi() { return FArrondi; }
  QColor Couleur() const { return FCouleur; }
  int RayonCreation() const { return FRayonCreation; }

 protected:
  TKvCustomPatienceSkinnable();
  QProgressBar* CreerJauge() override;
  TKvGaugeInfinie* CreerJaugeInfinie() override;
  TKvbsSkinButton* CreerBoutonInterrompre() override;
  void PreparerApparence() override;
  void AppliquerOptions() override;
  void RafraichirProgression() override;
  void Disposer() override;
  virtual void Initialiser(const std::string& AText, TypeOptionsProgression AOptions, TKvbsSkinData* ASkinData);
  void paintEvent(QPaintEvent* AEvent) override;

  QColor FCouleur;

 private:
  using TKvMerePatience::Initialiser;
  TKvCustomArrondi FArrondi;
  TRegionKorvo FRegion;
  int FRayonCreation = 0;
};

class TKvSkinPatience : public TKvCustomPatienceSkinnable {
 public:
  TKvSkinPatience(QWidget* AOwner, TKvbsSkinData* ASkinData, TypeOptionsProgression AOptions, const std::string& AText);

 protected:
  void Initialiser(const std::string& AText, TypeOptionsProgression AOptions, TKvbsSkinData* ASkinData) override;

 private:
  void SurSkinData(TKvbsSkinData* ASkinData);
};

void CreerFenetrePatience(QWidget* AOwner, const std::string& AText, TypeOptionsProgression AOptions,
                          TKvbsSkinData* ASkinData, TRef<IProgression>& AProgression);
void CreerFenetrePatienceInfinie(QWidget* AOwner, const std::string& AText, TKvbsSkinData* ASkinData,
                                 TRef<IProgression>& AProgression);
// With the skin manager's skin data number 1 (none without a manager); shown when AAfficher.
void OuvrirFenetrePatience(const std::string& AText, TypeOptionsProgression AOptions, bool AAfficher,
                           TRef<IProgression>& AProgression);

class TInstanciateurProgressionSkinnee : public TObjetInterfacable, public virtual IInstanciateurProgression {
  KORVO_CLASSE(TInstanciateurProgressionSkinnee, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IInstanciateurProgression)
 public:
  explicit TInstanciateurProgressionSkinnee(TRef<IGestionSkin> AGestionSkin)
      : TObjetInterfacable(true), FGestionSkin(std::move(AGestionSkin)) {}
  void CreerProgression(const std::string& AText, TypeOptionsProgression AOptions,
                        TRef<IProgression>& AProgression) override;

 private:
  TRef<IGestionSkin> FGestionSkin;
};

// The windowed FairePatienter: a wait window with the infinite gauge around the procedure, hidden also when it
// raises.
void FairePatienterFenetre(const std::string& AText, const std::function<void()>& AProc);
// A windowed role's start: the skinned instantiator (with the skin manager) and FairePatienterFenetre installed.
void InstallerPatienceFenetree(TRef<IGestionSkin> AGestionSkin);
// Puts the headless instantiator and FairePatienter back.
void DesinstallerPatienceFenetree();

}  // namespace korvo
