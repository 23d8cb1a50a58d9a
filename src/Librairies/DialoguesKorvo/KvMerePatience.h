// TKvMerePatience: the wait window behind IProgression, a small frameless non-modal window: a logo on the left, the
// title, an optional information line, a progress bar or the infinite gauge, "Veuillez patienter." and an optional
// "&Interrompre" button. While shown every other window of the program is disabled; hiding it, or dropping its last
// counted reference while shown, enables again exactly the windows it disabled. It lives as long as its last
// counted reference. Refreshes are throttled to one per 250 ms (TickProgression), the step reaching the maximum
// excepted; only with OP_Interruptible does a refresh process the pending events. A close request is refused.
// Main thread only.
#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>
#include <string>
#include <vector>

#include "Librairies/DialoguesKorvo/FenetresDesactivees.h"
#include "Librairies/LibrairiesKorvo/Fichiers/IProgression.h"
#include "Librairies/LibrairiesKorvo/ReglesProgression.h"
#include "Librairies/ReseauKorvo/AttenteSynchrone.h"

class QProgressBar;

namespace korvo {

class TKvGaugeInfinie;
class TKvbsSkinButton;

KORVO_RS(KvMerePatience, VeuillezPatienter, "Veuillez patienter.");
KORVO_RS(KvMerePatience, Interrompre, "&Interrompre");

// The border around the client area (the window is the client plus twice this).
inline constexpr int kBordurePatience = 8;

class TKvMerePatience : public QWidget,
                        public TObjetInterfacable,
                        public virtual IProgression,
                        public virtual IRequeteFenetreDesactivable {
  KORVO_INTERFACES(TObjetInterfacable, IProgression, IRequeteFenetreDesactivable)
 public:
  ~TKvMerePatience() override;

  // IProgression.
  bool EstInterrompu() override { return FInterrompu; }
  void SetTitre(const std::string& ATitre) override;
  void SetTexteInfoProgression(const std::string& ATexte) override;
  uint32_t GetValeur() override { return FValeurs.Valeur; }
  void SetValeur(uint32_t AValeur) override { Rafraichir(FValeurs.SetValeur(AValeur)); }
  uint32_t GetValeurMin() override { return FValeurs.ValeurMin; }
  void SetValeurMin(uint32_t AValeur) override { Rafraichir(FValeurs.SetValeurMin(AValeur)); }
  uint32_t GetValeurMax() override { return FValeurs.ValeurMax; }
  void SetValeurMax(uint32_t AValeur) override { Rafraichir(FValeurs.SetValeurMax(AValeur)); }
  void Progresser(uint32_t APas) override;
  void SetOptions(TypeOptionsProgression AOptions) override;
  TypeOptionsProgression GetOptions() override { return FValeurs.Options; }
  void Afficher() override;
  void Masquer() override;
  // True exactly with OP_Interruptible.
  bool RequeteFenetreDesactivable() override { return (FValeurs.Options & OP_Interruptible) != 0; }

  QString Caption() const { return FTitre->text(); }
  int ClientWidth() const { return width() - 2 * kBordurePatience; }
  int ClientHeight() const { return height() - 2 * kBordurePatience; }
  QWidget* Client() const { return FClient; }
  QLabel* LabelTitre() const { return FTitre; }
  QLabel* LabelInfo() const { return FInfo; }
  QLabel* LabelPatienter() const { return FPatienter; }
  QProgressBar* Jauge() const { return FJauge; }
  TKvGaugeInfinie* JaugeInfinie() const { return FJaugeInfinie; }
  QLabel* Logo() const { return FLogo; }
  TKvbsSkinButton* BoutonInterrompre() const { return FBouton; }
  // The refreshes done (RafraichirProgression runs), for tests and measures.
  int NombreRafraichissements() const { return FRafraichissements; }
  const TLimiteurRafraichissement& Limiteur() const { return FLimiteur; }
  TLimiteurRafraichissement& Limiteur() { return FLimiteur; }
  const std::vector<QPointer<QWidget>>& FenetresDesactivees() const { return FDesactivees.Fenetres(); }

 protected:
  TKvMerePatience();
  virtual QProgressBar* CreerJauge() = 0;
  virtual TKvGaugeInfinie* CreerJaugeInfinie() = 0;
  virtual TKvbsSkinButton* CreerBoutonInterrompre() = 0;
  virtual void PreparerApparence() = 0;
  // Builds the window with its title and options (called by the constructors of the concrete classes).
  virtual void Initialiser(const std::string& AText, TypeOptionsProgression AOptions);
  virtual void AppliquerOptions();
  virtual void RafraichirProgression() {}
  // Places the controls in the client area.
  virtual void Disposer() = 0;
  // The client size from the texts and the visible parts (at least 400 × 80).
  void CalculerTaille();
  void ClicInterrompre() { FInterrompu = true; }

  void showEvent(QShowEvent* AEvent) override;
  void hideEvent(QHideEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

  TValeursProgression FValeurs;

 private:
  // A throttled change refreshes only once the delay has passed: most steps of a long loop stop at the tick read,
  // inlined into them.
  void Rafraichir(TypeRafraichissementProgression AQuand) {
    if (AQuand != TypeRafraichissementProgression::Limite || FLimiteur.Autoriser(TickProgression()))
      RafraichirAutorise(AQuand);
  }
  void RafraichirAutorise(TypeRafraichissementProgression AQuand);
  void RafraichirMaintenant();
  void LacherHorloge();

  QWidget* FClient = nullptr;
  QLabel* FTitre = nullptr;
  QLabel* FInfo = nullptr;
  QLabel* FPatienter = nullptr;
  QProgressBar* FJauge = nullptr;
  TKvGaugeInfinie* FJaugeInfinie = nullptr;
  QLabel* FLogo = nullptr;
  TKvbsSkinButton* FBouton = nullptr;
  TFenetresDesactivees FDesactivees;
  bool FInterrompu = false;
  TLimiteurRafraichissement FLimiteur;
  int FRafraichissements = 0;
  bool FEnDisposition = false;
  // Holds the shared progress clock while shown.
  bool FHorlogeRetenue = false;
};

}  // namespace korvo
