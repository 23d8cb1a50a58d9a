// The progress of long work without a display, and where code gets its progress from: the instantiator installed by
// the dialogs layer (the skinned wait windows) or, without one, the headless form, which shows nothing, is never
// interrupted and journals one debug line when shown (the title) and one when hidden (the duration). TPatience shows a
// progress for the length of a scope. Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Fichiers/IProgression.h"
#include "Librairies/LibrairiesKorvo/ReglesProgression.h"

namespace korvo {

KORVO_RS(FenetrePatience, Debut, "Début : %s");
KORVO_RS(FenetrePatience, Fin, "Fin : %s (%d ms)");

class TProgressionSansAffichage : public TObjetInterfacable, public virtual IProgression {
  KORVO_CLASSE(TProgressionSansAffichage, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IProgression)
 public:
  // Where the lines go: by default a debug line of the event journals (JournaliserDebug).
  using TypeJournal = std::function<void(const std::string& ALigne)>;

  explicit TProgressionSansAffichage(std::string ATitre = {}, TypeOptionsProgression AOptions = 0,
                                     TypeJournal AJournal = {});

  bool EstInterrompu() override { return false; }
  void SetTitre(const std::string& ATitre) override { FTitre = ATitre; }
  void SetTexteInfoProgression(const std::string& ATexte) override { FTexteInfo = ATexte; }
  uint32_t GetValeur() override { return FValeurs.Valeur; }
  void SetValeur(uint32_t AValeur) override { FValeurs.SetValeur(AValeur); }
  uint32_t GetValeurMin() override { return FValeurs.ValeurMin; }
  void SetValeurMin(uint32_t AValeur) override { FValeurs.SetValeurMin(AValeur); }
  uint32_t GetValeurMax() override { return FValeurs.ValeurMax; }
  void SetValeurMax(uint32_t AValeur) override { FValeurs.SetValeurMax(AValeur); }
  void Progresser(uint32_t APas) override { FValeurs.Progresser(APas); }
  void SetOptions(TypeOptionsProgression AOptions) override { FValeurs.Options = AOptions; }
  TypeOptionsProgression GetOptions() override { return FValeurs.Options; }
  void Afficher() override;
  void Masquer() override;

  const std::string& Titre() const { return FTitre; }
  const std::string& TexteInfo() const { return FTexteInfo; }
  bool EstAffiche() const { return FAffiche; }
  std::string TexteProgression() const { return FValeurs.TexteProgression(); }

 private:
  void Journaliser(const std::string& ALigne) const;

  TValeursProgression FValeurs;
  std::string FTitre, FTexteInfo;
  TypeJournal FJournal;
  bool FAffiche = false;
  std::chrono::steady_clock::time_point FDebut;
};

class TInstanciateurProgressionSansAffichage : public TObjetInterfacable, public virtual IInstanciateurProgression {
  KORVO_CLASSE(TInstanciateurProgressionSansAffichage, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IInstanciateurProgression)
 public:
  TInstanciateurProgressionSansAffichage() : TObjetInterfacable(true) {}
  void CreerProgression(const std::string& AText, TypeOptionsProgression AOptions,
                        TRef<IProgression>& AProgression) override;
};

// An instantiator over a function (tests, and code that wraps the progress it hands out).
class TInstanciateurProgressionFonction : public TObjetInterfacable, public virtual IInstanciateurProgression {
  KORVO_CLASSE(TInstanciateurProgressionFonction, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IInstanciateurProgression)
 public:
  using TypeFonction = std::function<TRef<IProgression>(const std::string& AText, TypeOptionsProgression AOptions)>;
  explicit TInstanciateurProgressionFonction(TypeFonction AFonction)
      : TObjetInterfacable(true), FFonction(std::move(AFonction)) {}
  void CreerProgression(const std::string& AText, TypeOptionsProgression AOptions,
                        TRef<IProgression>& AProgression) override {
    AProgression = FFonction(AText, AOptions);
  }

 private:
  TypeFonction FFonction;
};

// Installs the instantiator of the program's progresses and answers the previous one; nil puts the headless one
// back.
TRef<IInstanciateurProgression> DefinirInstanciateurProgression(TRef<IInstanciateurProgression> AInstanciateur);
// The installed instantiator (the headless one when none was installed).
TRef<IInstanciateurProgression> GetInstanciateurProgression();
// A progress from the installed instantiator, not shown; the headless form when the instantiator gives none.
TRef<IProgression> CreerProgression(const std::string& AText, TypeOptionsProgression AOptions = OP_JaugeInfinie);

// Shows a progress (the infinite gauge) when the scope begins and hides it when it ends, on every path.
class TPatience {
 public:
  explicit TPatience(const std::string& ATitre, TypeOptionsProgression AOptions = OP_JaugeInfinie);
  ~TPatience();
  TPatience(const TPatience&) = delete;
  TPatience& operator=(const TPatience&) = delete;
  IProgression* Fenetre() const { return FProgression.get(); }

 private:
  TRef<IProgression> FProgression;
};

}  // namespace korvo
