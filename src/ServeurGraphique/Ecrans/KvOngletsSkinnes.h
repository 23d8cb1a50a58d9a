// The skinned display model: TKvGroupeDeTravail (a fixed grey colour set while its groups are in grey display),
// TKvOnglet (its PNG pictures cached by resource name) and TKvAffichage (borrows its tab's pictures; carries the
// class reference of the frame it shows). A skinned tab or display takes as activation query the default one of the
// groups collection above it, else its work group's own. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ServeurGraphique/Ecrans/ClassesFrames.h"
#include "ServeurGraphique/Ecrans/GroupesDeTravail.h"

namespace korvo {

// The grey colour set of the grey display.
TJeuxCouleurs JeuCouleursGris();

class TKvGroupeDeTravail : public TGroupeDeTravail {
  KORVO_CLASSE(TKvGroupeDeTravail, TGroupeDeTravail)
 public:
  using TGroupeDeTravail::TGroupeDeTravail;
  TJeuxCouleurs GetJeuCouleurs() const override;
  // Ignored while the groups are in grey display.
  void SetJeuCouleurs(const TJeuxCouleurs& AJeu) override;

 private:
  bool EnGris() const;
};

class TKvOnglet : public TOnglet {
  KORVO_CLASSE(TKvOnglet, TOnglet)
 public:
  TKvOnglet(TOnglets* AOnglets, std::string AIdent);
  ~TKvOnglet() override;

  // The PNG of that resource name, loaded at the first request and cached (owned by the tab).
  TKvPngImage* Image(const std::string& ANom);

  // The resource loader (tests count its calls).
  static std::function<QImage(std::string_view ANom)>& ChargeurImages();

 private:
  std::map<std::string, std::unique_ptr<TKvPngImage>> FImages;
};

class TKvAffichage : public TAffichage {
  KORVO_CLASSE(TKvAffichage, TAffichage)
 public:
  // Without image of its own.
  TKvAffichage(TAffichages* AAffichages, std::string AIdent);

  // The class of the frame the display shows; nil from creation.
  TypeClasseFrame ClasseReference() const { return FClasseReference; }

 protected:
  TypeClasseFrame FClasseReference = nullptr;
};

// The activation query a skinned element takes: its groups collection's default, else its work group's own.
TMethode<TEvenementAvantSelectionObjetAffichage> RequeteActivationParDefaut(TGroupeDeTravail* AGroupe);

}  // namespace korvo
